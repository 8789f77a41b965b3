#pragma once

#include <cstdint>
#include <vector>

#include "base/DateTime.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

class CBaseProject;
class CLine;

// A node of the double-code network. The network owns its nodes; `inLines`, `outLines` and
// `network` refer without owning and are rebuilt after reading from the lines' stored indexes.
class CNode : public CObject {
public:
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    CBaseProject* network = nullptr;
    int32_t critical = 0;
    int32_t placed = 0;    // has a row; reset by re-layout
    bool deleted = false;  // marked for purging; not stored
    std::vector<CLine*> inLines;
    std::vector<CLine*> outLines;
    int32_t number = 0;  // display number
    int32_t index = -1;  // position in the network's node list
    CDateTime date;
    CDateTime reservedDate;  // stored, never set
    int32_t x = 100;
    int32_t column = 0;
    int32_t row = -1;
    int32_t y = 100;
    int32_t staggerSlot = -1;
    int32_t reserved = 0;  // stored, not interpreted
    int32_t inner = 1;     // 0 only on the fixed boundary nodes of a temporary zone network

    CNode();

    const char* ClassName() const override { return "CNode"; }
    void Serialize(CArchive& ar) override;

    virtual void SetRow(int32_t newRow, int32_t layerDistance);
    // Link a line to this node as its head (in) or tail (out); a line with the same id is
    // listed once.
    virtual void AddInLine(CLine& line);
    virtual void AddOutLine(CLine& line);
    // Unlink the last listed line with this id, which then has no tail (head).
    virtual void RemoveOutLine(int32_t lineId);
    virtual void RemoveInLine(int32_t lineId);

protected:
    static bool Lists(const std::vector<CLine*>& lines, int32_t lineId);
    // Takes the last line with `lineId` out of `lines`; none when it is not there.
    static CLine* Unlist(std::vector<CLine*>& lines, int32_t lineId);
};

}  // namespace tarnevo

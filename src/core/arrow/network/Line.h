#pragma once

#include <cstdint>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

class CBaseProject;
class CNode;
class CRelatLine;
class CWorkLine;

// Base of the two line kinds of the double-code network: a tail and a head node and the row of
// the horizontal run. The network owns its lines; node references are rebuilt after reading
// from `fromIndex` and `toIndex`.
class CLine : public CObject {
public:
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    CBaseProject* network = nullptr;
    int32_t row = 0;
    bool removed = false;  // marked for purging; not stored
    CNode* fromNode = nullptr;
    CNode* toNode = nullptr;
    // Junctions standing in for the tail or head, in the flattened view only.
    CNode* joinFrom = nullptr;
    CNode* joinTo = nullptr;
    int32_t y = -1;  // row x layer distance; -1 marks a vertical line
    int32_t positioned = 0;
    int32_t id = -1;  // position in the network's line list
    int32_t fromIndex = -1;
    int32_t toIndex = -1;
    int32_t reserved = 1;  // stored, not interpreted

    const char* ClassName() const override { return "CLine"; }
    // The line part; the two kinds append their own.
    void Serialize(CArchive& ar) override;

    // The line's kind, without a cast: the network's walks ask it for every line they meet.
    virtual CWorkLine* AsWorkLine() { return nullptr; }
    virtual const CWorkLine* AsWorkLine() const { return nullptr; }
    virtual CRelatLine* AsRelatLine() { return nullptr; }
    virtual const CRelatLine* AsRelatLine() const { return nullptr; }

    // The ends that drawing and area tests use: a junction where there is one.
    CNode* EffectiveFrom() const { return joinFrom ? joinFrom : fromNode; }
    CNode* EffectiveTo() const { return joinTo ? joinTo : toNode; }
};

}  // namespace tarnevo

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/RelationList.h"
#include "model/SplitRec.h"
#include "model/TimeInfo.h"
#include "model/WorkCode.h"
#include "model/WorkInfo.h"
#include "model/archive/PersistentObject.h"
#include "resource/WorkResource.h"

namespace tarnevo {

class CBaseProject;
class CChildProject;

// A work (activity) of a network. The network owns it through its `workMap`; the work owns its
// entries, code values, splits and remarks. `project` and the entries' `work` do not own.
class CWork : public CObject {
public:
    int32_t version = 1;
    CWorkInfo info;
    CBaseProject* project = nullptr;
    int32_t workType = 0;
    int32_t critical = 0;
    std::string code;
    std::vector<CWorkCode> codeValues;
    CTimeInfo timeInfo;
    std::vector<CSplitRec> splits;
    std::vector<std::string> remarks;
    RelationList<CPreRelat> predecessors;
    RelationList<CPosRelat> successors;
    CWorkResource resources;
    int32_t quantityRate = 0;
    float completedQuantity = 0.0f;  // not stored
    std::string quantityUnit;
    float quantity = 0.0f;
    int32_t lineIndex = -1;
    int32_t reservedB = 0;
    std::string calendarCode = "1";

    // Scratch of the network's searches (sorting, reachability), which mark works instead of
    // keeping a set of them; never copied, compared or stored.
    mutable const void* searchOwner = nullptr;
    mutable uint64_t searchMark = 0;
    // Scratch of the time calculation: the work's position in its network's `works` while a
    // calculation runs, so relations find their work's dates without a lookup.
    mutable int32_t calcSlot = -1;

    CWork() = default;
    virtual ~CWork();
    CWork(const CWork&) = delete;
    CWork& operator=(const CWork&) = delete;

    // Copies every work member: entries are copied deep and keep their `work` references, and
    // `project` is kept. The inner network of a sub-project work is not a work member.
    void CopyFrom(const CWork& source);
    // A plain work holding a copy of this work's members (for editing and backups).
    std::unique_ptr<CWork> CloneWork() const;

    // False when the works differ in anything an edit can change: code, calendar, critical
    // flag, reserved integer, line index, quantities, unit, rate, type, texts, time record,
    // relations, splits, code values or remarks.
    bool SameContent(const CWork& other) const;

    const char* ClassName() const override { return "CWork"; }
    void Serialize(CArchive& ar) override;
    // The work's own record, which a sub-project record embeds after its own part.
    void SerializeWork(CArchive& ar);

    virtual CChildProject* AsChildProject() { return nullptr; }
    virtual const CChildProject* AsChildProject() const { return nullptr; }
};

}  // namespace tarnevo

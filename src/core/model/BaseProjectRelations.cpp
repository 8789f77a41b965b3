// The relation operations of a network: adding and deleting one relation, and setting a
// work's whole predecessor or successor list.
#include <algorithm>
#include <type_traits>

#include "model/BaseProject.h"
#include "model/ModelMessages.h"

namespace tarnevo {

namespace {

// The two directions of SetPredecessors and SetSuccessors: which list of the work is edited,
// which list of the neighbour holds the twin, and which way the relation runs.
struct CPredecessorSide {
    using OwnEntry = CPreRelat;
    using TwinEntry = CPosRelat;
    static RelationList<CPreRelat>& Own(CWork& work) { return work.predecessors; }
    static const RelationList<CPreRelat>& Own(const CWork& work) { return work.predecessors; }
    static RelationList<CPosRelat>& Twin(CWork& work) { return work.successors; }
    static CWork& Predecessor(CWork&, CWork& neighbour) { return neighbour; }
    static CWork& Successor(CWork& work, CWork&) { return work; }
    static constexpr const char* kName = "修改紧前工作";
};

struct CSuccessorSide {
    using OwnEntry = CPosRelat;
    using TwinEntry = CPreRelat;
    static RelationList<CPosRelat>& Own(CWork& work) { return work.successors; }
    static const RelationList<CPosRelat>& Own(const CWork& work) { return work.successors; }
    static RelationList<CPreRelat>& Twin(CWork& work) { return work.predecessors; }
    static CWork& Predecessor(CWork& work, CWork&) { return work; }
    static CWork& Successor(CWork&, CWork& neighbour) { return neighbour; }
    static constexpr const char* kName = "修改紧后工作";
};

}  // namespace

bool CBaseProject::AddRelation(const std::string& predecessorCode,
                               const std::string& successorCode, int32_t type, CSpan lag) {
    CChangeTransaction transaction(*this, kAddRelationName);
    CWork* predecessor = FindWork(predecessorCode);
    CWork* successor = FindWork(successorCode);
    if (!predecessor || !successor) return false;
    if (!ValidateRelation(predecessor, successor, type)) {
        GetUi().Message(IllegalRelationMessage(predecessor->code, successor->code));
        return false;
    }
    for (const auto& entry : predecessor->successors) {
        if (entry->code == successor->code) {
            GetUi().Message(kRelationExistsMessage);
            return false;
        }
    }
    predecessor->successors.push_back(
        std::make_unique<CPosRelat>(successor, successor->code, type, lag));
    successor->predecessors.push_back(
        std::make_unique<CPreRelat>(predecessor, predecessor->code, type, lag));
    SortWorks();
    ConnectRelation(*predecessor, *successor, type);
    CChangeSteps steps;
    steps.sort = false;
    EndChange(steps);
    return true;
}

void CBaseProject::DeleteRelation(const std::string& predecessorCode,
                                  const std::string& successorCode, bool refresh) {
    CChangeTransaction transaction(*this, kDeleteRelationName);
    CWork* predecessor = FindWork(predecessorCode);
    CWork* successor = FindWork(successorCode);
    if (!predecessor || !successor) return;
    auto& list = predecessor->successors;
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const auto& entry) { return entry->code == successor->code; });
    if (found == list.end()) return;
    // Kept until the end: the arrow network reads its relation line while it disconnects.
    std::unique_ptr<CPosRelat> entry = std::move(*found);
    list.erase(found);
    // The twin is the entry of the same type and lag, so that a pair of works carrying two
    // relations keeps the other one whole on both sides.
    auto& twins = successor->predecessors;
    auto twin = std::find_if(twins.begin(), twins.end(), [&](const auto& e) {
        return e->SameRelation(CRelationEntry(predecessor, predecessor->code,
                                              entry->relationType, entry->lag));
    });
    if (twin == twins.end())
        twin = std::find_if(twins.begin(), twins.end(),
                            [&](const auto& e) { return e->code == predecessor->code; });
    if (twin != twins.end()) twins.erase(twin);

    DisconnectRelation(*predecessor, *successor, entry->relationType);
    // Removing a relation keeps `works` a valid order, but sorting again keeps it the one a
    // reload would give: the order of works must not depend on the editing history.
    CChangeSteps steps;
    steps.recalculate = refresh;
    steps.refreshViews = refresh;
    EndChange(steps);
}

bool CBaseProject::SetPredecessors(CWork& work, const CWork& edited) {
    return SetRelationList<CPredecessorSide>(work, edited);
}

bool CBaseProject::SetSuccessors(CWork& work, const CWork& edited) {
    return SetRelationList<CSuccessorSide>(work, edited);
}

template <class Side>
bool CBaseProject::SetRelationList(CWork& work, const CWork& edited) {
    using OwnEntry = typename Side::OwnEntry;
    using TwinEntry = typename Side::TwinEntry;
    if (work.project && work.project != this)
        return work.project->SetRelationList<Side>(work, edited);
    CChangeTransaction transaction(*this, Side::kName);
    if (FindWork(work.code) != &work) return false;
    if (&edited == &work) return true;  // the list is already as wanted
    auto& own = Side::Own(work);
    const auto& wanted = Side::Own(edited);
    const auto relationOf = [&work](const CRelationEntry& entry, auto action) {
        action(Side::Predecessor(work, *entry.work), Side::Successor(work, *entry.work),
               entry.relationType);
    };
    const auto connect = [this](CWork& p, CWork& s, int32_t type) { ConnectRelation(p, s, type); };
    const auto disconnect = [this](CWork& p, CWork& s, int32_t type) {
        DisconnectRelation(p, s, type);
    };

    // Every new entry is checked before anything changes. Removing or adding entries on this
    // side of the work never changes what the work reaches (that would take a loop), so the
    // checks do not depend on each other; a refusal then leaves the plan exactly as it was.
    for (size_t i = wanted.size(); i-- > 0;) {
        const OwnEntry& entry = *wanted[i];
        if (ContainsEqual(own, entry)) continue;
        CWork* neighbour = FindWork(entry.code);
        if (!neighbour) continue;  // a row never given a code is dropped
        CWork& predecessor = Side::Predecessor(work, *neighbour);
        CWork& successor = Side::Successor(work, *neighbour);
        if (!ValidateRelation(&predecessor, &successor, entry.relationType)) {
            GetUi().Message(IllegalRelationMessage(predecessor.code, successor.code));
            return false;
        }
    }

    RelationList<OwnEntry> removed;
    for (size_t i = own.size(); i-- > 0;) {
        if (ContainsEqual(wanted, *own[i])) continue;
        std::unique_ptr<OwnEntry> entry = std::move(own[i]);
        own.erase(own.begin() + static_cast<std::ptrdiff_t>(i));
        if (entry->work)
            RemoveLastEqual(Side::Twin(*entry->work),
                            CRelationEntry(&work, work.code, entry->relationType, entry->lag));
        removed.push_back(std::move(entry));
    }
    for (const auto& entry : removed)
        if (entry->work) relationOf(*entry, disconnect);
    if (!removed.empty()) RebuildDummyLines();

    std::vector<const OwnEntry*> added;
    for (size_t i = wanted.size(); i-- > 0;) {
        const OwnEntry& entry = *wanted[i];
        if (ContainsEqual(own, entry)) continue;
        CWork* neighbour = FindWork(entry.code);
        if (!neighbour) continue;
        auto copy = std::make_unique<OwnEntry>(entry);
        copy->work = neighbour;
        if constexpr (std::is_same_v<OwnEntry, CPosRelat>) copy->relationLineIndex = -1;
        added.push_back(copy.get());
        own.push_back(std::move(copy));
        Side::Twin(*neighbour).push_back(
            std::make_unique<TwinEntry>(&work, work.code, entry.relationType, entry.lag));
    }
    if (removed.empty() && added.empty()) return true;

    // Neither the calculation nor the views: the caller finishes the change.
    CChangeSteps steps;
    steps.recalculate = false;
    steps.arrowEdits = [&] {
        for (const OwnEntry* entry : added) relationOf(*entry, connect);
    };
    steps.refreshDerived = false;
    steps.refreshViews = false;
    EndChange(steps);
    return true;
}

}  // namespace tarnevo

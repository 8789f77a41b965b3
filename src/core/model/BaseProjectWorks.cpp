// The work operations of a network: creating, inserting, editing and deleting works.
#include <algorithm>
#include <unordered_set>

#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "model/DocumentBase.h"
#include "model/ModelMessages.h"
#include "model/RelationType.h"

namespace tarnevo {

namespace {

// Sets each entry's `work`; entries that name no work (rows never given a code) are dropped
// rather than left dangling.
template <class Entry>
void ResolveOrDrop(CBaseProject& network, RelationList<Entry>& list) {
    // Entries are resolved by code alone, so a pointer an entry brought along is overwritten with
    // this network's work. InsertWork calls this after the new work is in the map, so an entry
    // naming the new work itself resolves too and is left to the sort to refuse.
    std::erase_if(list, [&](std::unique_ptr<Entry>& entry) {
        entry->work = network.FindWork(entry->code);
        return entry->work == nullptr;
    });
}

// Builds the entry that a neighbour holds for one of `work`'s own entries: same type and lag, but
// pointing back at `work`. InsertWork uses it to find and take off the twins it added.
CRelationEntry TwinOf(CWork& work, const CRelationEntry& entry) {
    return CRelationEntry(&work, work.code, entry.relationType, entry.lag);
}

}  // namespace

// The work gets a free code and placeholder dates from the plan's start date, late dates equal to
// early ones, so it has a sensible position before the first calculation. It points at this
// network but is not in `workMap`, so FindWork does not know it until InsertWork succeeds.
std::unique_ptr<CWork> CBaseProject::CreateWork() {
    auto work = std::make_unique<CWork>();
    work->project = this;
    work->code = NewWorkCode();
    CTimeInfo& time = work->timeInfo;
    time.earlyStart = planInfo.startDate.DateOnly();
    time.lateStart = time.earlyStart;
    time.earlyFinish = time.earlyStart + time.plannedDuration;
    time.lateFinish = time.earlyFinish;
    for (const auto& c : codes) {
        CWorkCode value;
        value.codeName = c->name;
        work->codeValues.push_back(value);
    }
    return work;
}

bool CBaseProject::InsertWork(std::unique_ptr<CWork>& owned, int row, int rowEnd,
                              ERowPlacement placement) {
    // A work without a code, or with one already taken, would break the map's invariant.
    if (!owned || owned->code.empty() || FindWork(owned->code)) return false;
    CChangeTransaction transaction(*this, kAddWorkName);
    CWaitCursor wait(GetUi());
    CWork& work = *owned;
    // Copied because the commit step below looks the work up by code after this function's locals,
    // and perhaps the work itself, are gone.
    const std::string code = work.code;
    work.project = this;
    // Only ownership moves here, so the reference `work` stays valid although `owned` is now
    // empty.
    workMap.emplace(code, std::move(owned));

    ResolveOrDrop(*this, work.predecessors);
    ResolveOrDrop(*this, work.successors);
    // Counted first: an entry naming the work itself adds to its own lists.
    const size_t ownPredecessors = work.predecessors.size();
    const size_t ownSuccessors = work.successors.size();
    // Each relation is stored twice, once in either work. The new work brought only its own half,
    // so the neighbours get theirs here.
    for (size_t i = 0; i < ownPredecessors; ++i) {
        const CPreRelat& entry = *work.predecessors[i];
        entry.work->successors.push_back(
            std::make_unique<CPosRelat>(&work, code, entry.relationType, entry.lag));
    }
    // The bound is the count taken before the loop above. With one predecessor entry naming the
    // work itself, that loop grows `successors` from 0 to 1; this loop still runs 0 times and adds
    // no second twin.
    for (size_t i = 0; i < ownSuccessors; ++i) {
        const CPosRelat& entry = *work.successors[i];
        entry.work->predecessors.push_back(
            std::make_unique<CPreRelat>(&work, code, entry.relationType, entry.lag));
    }

    // The sort is also the loop test. When it fails, `works` is incomplete, which is why the
    // refusal below sorts again once the work is out.
    if (!SortWorks()) {
        GetUi().Message(kLoopMessage);
        // The twins were appended at the end of the neighbours' lists, so removing the last equal
        // entry takes off exactly one added twin per own entry.
        for (size_t i = ownPredecessors; i-- > 0;) {
            const CPreRelat& entry = *work.predecessors[i];
            RemoveLastEqual(entry.work->successors, TwinOf(work, entry));
        }
        for (size_t i = ownSuccessors; i-- > 0;) {
            const CPosRelat& entry = *work.successors[i];
            RemoveLastEqual(entry.work->predecessors, TwinOf(work, entry));
        }
        // The caller gets the work back, less the entries that named no work. It has to leave the
        // map before the sort, or the loop would still be there.
        owned = std::move(workMap.extract(code).mapped());
        SortWorks();
        return false;
    }

    // The work line and its nodes must exist before the arrow edits below can join them to the
    // neighbours' nodes.
    CreateWorkLine(work, row, placement);
    if (document) document->WorkInserted(work);
    CChangeSteps steps;
    steps.sort = false;
    // Capturing `work` by reference is enough here because EndChange runs the arrow edits before
    // it returns, unlike `placeRows`, which waits for the commit.
    steps.arrowEdits = [this, &work] {
        for (const auto& entry : work.successors)
            ConnectRelation(work, *entry->work, entry->relationType);
        // The successors' joins are settled, with marked nodes purged and numbers renewed, before
        // the predecessors are connected. While a batch is open this call waits for the batch to
        // close.
        RebuildDummyLines();
        for (const auto& entry : work.predecessors)
            ConnectRelation(*entry->work, work, entry->relationType);
    };
    // Placed at the commit, when the new dates and x are known; the work is found again by its
    // code in case a later operation of the same action took it away.
    steps.placeRows = [this, code, row, rowEnd, placement] {
        if (CWork* placed = FindWork(code)) PlaceNewLine(*placed, row, rowEnd, placement);
    };
    EndChange(steps);
    return true;
}

bool CBaseProject::CanInsert(const CWork& work) {
    // An empty or taken code is refused without a message; only a loop is reported to the user.
    if (work.code.empty() || FindWork(work.code)) return false;
    // The work would close a loop when one of its successors already reaches one of its
    // predecessors: one search from all successors at once.
    const uint64_t reached = NewSearch();
    std::vector<const CWork*> stack;
    for (const auto& entry : work.successors) {
        const CWork* next = FindWork(entry->code);
        // Works are marked when pushed, not when popped, so a work reached along several paths is
        // stacked once. Codes that name no work are skipped, as InsertWork would drop those
        // entries.
        if (next && !HasMark(*next, reached)) {
            SetMark(*next, reached);
            stack.push_back(next);
        }
    }
    while (!stack.empty()) {
        const CWork* current = stack.back();
        stack.pop_back();
        for (const auto& entry : current->successors) {
            if (!entry->work || HasMark(*entry->work, reached)) continue;
            SetMark(*entry->work, reached);
            stack.push_back(entry->work);
        }
    }
    // Example: with A -> B in the network, a new work with successor A and predecessor B is
    // refused, because the search from A has marked A and B and finds the predecessor among them.
    for (const auto& entry : work.predecessors) {
        const CWork* predecessor = FindWork(entry->code);
        if (predecessor && HasMark(*predecessor, reached)) {
            GetUi().Message(kLoopMessage);
            return false;
        }
    }
    return true;
}

// The dialog edits `work` directly, and nothing has touched the network before it is confirmed.
// Without a document there is no dialog and the command does nothing.
CWork* CBaseProject::RunInsertCommand(
    std::unique_ptr<CWork> work, const std::function<bool(std::unique_ptr<CWork>&)>& insert) {
    if (!document || !document->AskWork(*work, true)) return nullptr;
    // Taken before `insert` moves the ownership into the map; the object itself stays where it is,
    // so the pointer can be returned afterwards.
    CWork* inserted = work.get();
    // A refused work is discarded with `work`.
    return insert(work) ? inserted : nullptr;
}

CWork* CBaseProject::AddNewWork(int row) {
    return RunInsertCommand(CreateWork(), [this, row](std::unique_ptr<CWork>& work) {
        return InsertWork(work, row, 0, ERowPlacement::Free);
    });
}

// Splices a work in behind the reference. With A -> C, inserting B after A gives A -> B -> C: B ->
// C keeps the type and lag of the old A -> C, and A -> B is finish-to-start without lag.
CWork* CBaseProject::InsertWorkAfter(const std::string& code) {
    // Opened here so that giving up the successors, inserting and a possible restore join one user
    // action and are calculated once.
    CChangeTransaction transaction(*this, kAddWorkName);
    CWork* reference = FindWork(code);
    if (!reference) return nullptr;
    auto work = CreateWork();
    CTimeInfo& time = work->timeInfo;
    time.earlyStart = reference->timeInfo.earlyFinish;
    time.earlyFinish = time.earlyStart + time.plannedDuration;
    work->successors = CopyEntries(reference->successors);
    // The copied entries still carry the index of the reference work's relation lines; the new
    // work has no such lines yet.
    for (auto& entry : work->successors) entry->relationLineIndex = -1;
    work->predecessors.push_back(
        std::make_unique<CPreRelat>(reference, reference->code, RelationType::FS, CSpan()));
    return RunInsertCommand(std::move(work), [this, reference](std::unique_ptr<CWork>& w) {
        // Refused before the reference work gives up its successors, so nothing moves.
        if (!CanInsert(*w)) return false;
        // The clone keeps the successor list for the way back. `none` has empty lists, so setting
        // from it removes every successor.
        auto before = reference->CloneWork();
        const CWork none;
        SetSuccessors(*reference, none);
        if (InsertWork(w, LineRow(*reference), 0, ERowPlacement::After)) return true;
        // A refused insertion must not cost the reference work its successors.
        SetSuccessors(*reference, *before);
        return false;
    });
}

// The mirror of InsertWorkAfter: with A -> C, inserting B before C gives A -> B -> C, where A -> B
// keeps the old type and lag. The dates run backwards, the finish being the reference's early
// start and the start lying one planned duration earlier.
CWork* CBaseProject::InsertWorkBefore(const std::string& code) {
    CChangeTransaction transaction(*this, kAddWorkName);
    CWork* reference = FindWork(code);
    if (!reference) return nullptr;
    auto work = CreateWork();
    CTimeInfo& time = work->timeInfo;
    time.earlyFinish = reference->timeInfo.earlyStart;
    time.earlyStart = time.earlyFinish - time.plannedDuration;
    work->predecessors = CopyEntries(reference->predecessors);
    auto entry = std::make_unique<CPosRelat>(reference, reference->code, RelationType::FS, CSpan());
    work->successors.push_back(std::move(entry));
    return RunInsertCommand(std::move(work), [this, reference](std::unique_ptr<CWork>& w) {
        if (!CanInsert(*w)) return false;
        auto before = reference->CloneWork();
        const CWork none;
        SetPredecessors(*reference, none);
        if (InsertWork(w, LineRow(*reference), 0, ERowPlacement::Before)) return true;
        SetPredecessors(*reference, *before);
        return false;
    });
}

// The relations come from the lines at the reference work's two nodes, not from its own entries.
// No existing work gives up a relation, so CanInsert is not needed first: InsertWork undoes its
// own additions when it finds a loop.
CWork* CBaseProject::InsertParallelWork(const std::string& code) {
    CWork* reference = FindWork(code);
    if (!reference) return nullptr;
    CNodeLinks links = ParallelLinks(*reference);
    const int row = LineRow(*reference);
    auto work = CreateWork();
    CTimeInfo& time = work->timeInfo;
    time.earlyStart = links.date;
    time.earlyFinish = time.earlyStart + time.plannedDuration;
    for (const CPreRelat& entry : links.endingHere)
        work->predecessors.push_back(std::make_unique<CPreRelat>(entry));
    for (const CPosRelat& entry : links.startingHere) {
        work->successors.push_back(std::make_unique<CPosRelat>(entry));
        work->successors.back()->relationLineIndex = -1;
    }
    return RunInsertCommand(std::move(work), [this, row](std::unique_ptr<CWork>& w) {
        return InsertWork(w, row, 0, ERowPlacement::Parallel);
    });
}

CWork* CBaseProject::AddWorkFromNode(int node, CSpan duration) {
    auto links = NodeLinks(node);
    if (!links) return nullptr;
    return InsertAtNodes(std::move(links), std::nullopt, duration);
}

CWork* CBaseProject::AddWorkToNode(int node, CSpan duration) {
    auto links = NodeLinks(node);
    if (!links) return nullptr;
    return InsertAtNodes(std::nullopt, std::move(links), duration);
}

CWork* CBaseProject::AddWorkBetweenNodes(int startNode, int endNode) {
    auto from = NodeLinks(startNode);
    auto to = NodeLinks(endNode);
    if (!from || !to) return nullptr;
    return InsertAtNodes(std::move(from), std::move(to), std::nullopt);
}

// At least one of `from` and `to` must be set, as `to` is read unchecked when `from` is empty. A
// given duration wins; otherwise the gap between the nodes is used when positive. Nodes dated day
// 10 and day 14 give 4 days, while equal or reversed dates keep the default duration.
CWork* CBaseProject::InsertAtNodes(std::optional<CNodeLinks> from, std::optional<CNodeLinks> to,
                                   std::optional<CSpan> duration) {
    auto work = CreateWork();
    CTimeInfo& time = work->timeInfo;
    if (duration)
        time.plannedDuration = *duration;
    else if (from && to && to->date > from->date)
        time.plannedDuration = to->date - from->date;
    time.remainingDuration = time.plannedDuration;
    // With both nodes given, the start node fixes the dates and the end node only adds successors.
    if (from) {
        time.earlyStart = from->date;
        time.earlyFinish = time.earlyStart + time.plannedDuration;
        for (const CPreRelat& entry : from->endingHere)
            work->predecessors.push_back(std::make_unique<CPreRelat>(entry));
    } else {
        time.earlyFinish = to->date;
        time.earlyStart = time.earlyFinish - time.plannedDuration;
    }
    if (to) {
        for (const CPosRelat& entry : to->startingHere) {
            work->successors.push_back(std::make_unique<CPosRelat>(entry));
            work->successors.back()->relationLineIndex = -1;
        }
    }
    const int row = from ? from->row : to->row;
    return RunInsertCommand(std::move(work), [this, row](std::unique_ptr<CWork>& w) {
        return InsertWork(w, row, 0, ERowPlacement::AtNode);
    });
}

bool CBaseProject::ModifyWork(CWork& work) {
    // Views show inner works in place and may hand one to the main project.
    if (work.project && work.project != this) return work.project->ModifyWork(work);
    // Compares the object and not just the code, so a work that is not in the map, such as one
    // fresh from CreateWork, is turned away.
    if (FindWork(work.code) != &work) return false;
    // The dialog works on a clone, so cancelling leaves the work untouched and the other overload
    // can compare old with new.
    auto copy = work.CloneWork();
    if (!document || !document->AskWork(*copy, false)) return false;
    return ModifyWork(work, *copy);
}

bool CBaseProject::ModifyWork(CWork& work, const CWork& edited) {
    if (work.project && work.project != this) return work.project->ModifyWork(work, edited);
    if (FindWork(work.code) != &work) return false;
    const CWork* copy = &edited;
    // A confirmed dialog that changed nothing leaves no trace.
    if (copy->SameContent(work) && work.info == copy->info) return false;
    CChangeTransaction transaction(*this, kModifyWorkName);
    CWaitCursor wait(GetUi());
    bool dateRelevant = false;
    // The code is not among the values taken over: it is the key in `workMap` and the text by
    // which the neighbours' entries name this work.
    if (!copy->SameContent(work)) {
        work.completedQuantity = copy->completedQuantity;
        work.quantityUnit = copy->quantityUnit;
        work.quantity = copy->quantity;
        work.quantityRate = copy->quantityRate;
        // Compared before the assignments below, which would make both sides equal.
        if (work.calendarCode != copy->calendarCode || work.workType != copy->workType)
            dateRelevant = true;
        work.calendarCode = copy->calendarCode;
        work.workType = copy->workType;
        work.remarks = copy->remarks;
        work.codeValues = copy->codeValues;
        work.splits = copy->splits;
    }
    work.info = copy->info;
    if (!(work.timeInfo == copy->timeInfo)) {
        work.timeInfo = copy->timeInfo;
        dateRelevant = true;
    }
    // The list setters leave out calculation and view updates, so their success is noted here and
    // the final EndChange asks for both. A refused list keeps its old entries and counts as no
    // change of dates.
    if (!SameEntries(work.predecessors, copy->predecessors) && SetPredecessors(work, *copy))
        dateRelevant = true;
    const bool successorsSet =
        !SameEntries(work.successors, copy->successors) && SetSuccessors(work, *copy);

    // An edit of texts only moves no date: no calculation, no rebuilt lists.
    const bool recompute = successorsSet || dateRelevant;
    CChangeSteps steps;
    steps.sort = false;
    steps.recalculate = recompute;
    steps.arrowUpdate = recompute;
    steps.refreshDerived = recompute;
    EndChange(steps);
    return true;
}

// The result tells whether predecessors and successors were reconnected, not whether the work was
// deleted: a plain deletion returns false as well.
bool CBaseProject::DeleteWork(const std::string& code, bool refresh) {
    // Copied: `code` may be the text of a work that is destroyed below.
    const std::string key = code;
    CWork* work = FindWork(key);
    if (!work) return false;
    CChangeTransaction transaction(*this, kDeleteWorkName);

    if (ownerWork && workMap.size() == 1) {
        // A sub-network never stands empty: its last work takes the sub-project work with it,
        // and with that this network.
        CChildProject* owner = ownerWork;
        owner->expanded = 0;
        // This can climb several levels: when the sub-project work is itself the last work of its
        // network, the outer call passes the deletion on to the next owner.
        if (CBaseProject* outer = owner->project) outer->DeleteWork(owner->code, refresh);
        return false;
    }

    CWaitCursor wait(GetUi());
    // Both answers are needed after the work is cut loose, so they are read while its relations
    // and line are still in place.
    const bool reconnect = IsOnlyLineAtAnEnd(*work);
    const bool hadBoth = !work->predecessors.empty() && !work->successors.empty();
    std::vector<CWork*> formerPredecessors;
    // Two works can be joined by more than one relation; the set lets each predecessor be
    // reconnected once.
    std::unordered_set<CWork*> seen;
    for (const auto& entry : work->predecessors)
        if (entry->work && seen.insert(entry->work).second)
            formerPredecessors.push_back(entry->work);
    // A copy, because clearing the successor list below destroys the original entries.
    const RelationList<CPosRelat> formerSuccessors = CopyEntries(work->successors);

    const CWork none;
    {
        // Both lists are cleared under one batch, and the block ends before the work line is
        // removed so that the pending zone is rebuilt first.
        CZoneBatch batch(*this);
        SetSuccessors(*work, none);
        SetPredecessors(*work, none);
    }
    RemoveWorkLine(*work);
    // The work leaves the map before the reconnection but stays alive in `owned` until the
    // document has been told about it.
    std::unique_ptr<CWork> owned = std::move(workMap.extract(key).mapped());

    bool reconnected = false;
    if (reconnect && hadBoth) {
        CZoneBatch batch(*this);
        // Example: deleting B from A -> B -> C gives A -> C with the type and lag of B -> C; those
        // of A -> B are dropped.
        for (CWork* predecessor : formerPredecessors) {
            auto copy = predecessor->CloneWork();
            for (const auto& entry : formerSuccessors) {
                // A successor the predecessor already reaches another way, say A -> D -> C, gets
                // no second relation. The test sees the network as it stands, not the entries
                // gathered in `copy`.
                if (!entry->work || IsReachable(entry->code, *predecessor)) continue;
                copy->successors.push_back(std::make_unique<CPosRelat>(*entry));
                copy->successors.back()->relationLineIndex = -1;
            }
            SetSuccessors(*predecessor, *copy);
        }
        // Set once this step has run, even if every pair was already linked and nothing was added.
        reconnected = true;
    }

    if (document) document->WorkRemoving(*owned);
    owned.reset();
    CChangeSteps steps;
    steps.recalculate = refresh;
    steps.arrowUpdate = refresh;
    steps.refreshDerived = refresh;
    steps.refreshViews = refresh;
    EndChange(steps);
    return reconnected;
}

// Collects codes from the work outwards and reverses them: work 1 inside sub-project 2 gathers
// "1", "2" and returns {"2", "1"}, the order FindByPath walks.
std::vector<std::string> CBaseProject::PathOf(const CWork& work) const {
    std::vector<std::string> path{work.code};
    for (const CBaseProject* net = work.project; net && net->ownerWork;
         net = net->ownerWork->project)
        path.push_back(net->ownerWork->code);
    std::reverse(path.begin(), path.end());
    return path;
}

CWork* CBaseProject::FindByPath(const std::vector<std::string>& path) {
    CBaseProject* net = this;
    // Every step but the last must be a sub-project work. Writing the bound as `i + 1` keeps an
    // empty path from wrapping around below zero.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        CWork* outer = net->FindWork(path[i]);
        CChildProject* child = outer ? outer->AsChildProject() : nullptr;
        if (!child) return nullptr;
        net = &child->network;
    }
    return path.empty() ? nullptr : net->FindWork(path.back());
}

void CBaseProject::DeleteWorks(const std::vector<CWork*>& offered) {
    if (offered.empty()) return;
    if (!document || !document->ConfirmDeleteWorks(offered)) return;
    // Surrounds all the deletions, so although each DeleteWork asks for a refresh, the plan is
    // calculated once at the end.
    CChangeTransaction transaction(*this, kDeleteWorkName);
    // Deleting one work can destroy others of the list (the last work of a sub-network takes
    // its sub-project work along), so each is found again by its codes from the top network.
    struct CTarget {
        CBaseProject* top;
        std::vector<std::string> path;
    };
    std::vector<CTarget> targets;
    // All paths are taken before the first deletion, while every offered pointer is still valid.
    for (CWork* work : offered) {
        CBaseProject* top = work->project;
        if (!top) continue;
        while (top->ownerWork && top->ownerWork->project) top = top->ownerWork->project;
        targets.push_back({top, PathOf(*work)});
    }
    for (const CTarget& target : targets) {
        // Example: sub-project 2 holds works 1 and 3, and all three are offered in the order 1, 3,
        // 2. Deleting 3 empties the sub-network and removes 2 as well, so the path {"2"} then
        // finds nothing and is skipped.
        CWork* work = target.top->FindByPath(target.path);
        if (work) work->project->DeleteWork(work->code, true);
    }
}

}  // namespace tarnevo

#include "model/BaseProject.h"

#include <climits>
#include <limits>

#include <algorithm>

#include "base/DateFormat.h"
#include "model/ChildProject.h"
#include "model/DocumentBase.h"
#include "model/MainProject.h"
#include "model/ModelMessages.h"
#include "model/RelationType.h"
#include "model/WorkIndex.h"

namespace tarnevo {

CBaseProject::CBaseProject() = default;

CBaseProject::~CBaseProject() = default;

CWork* CBaseProject::FindWork(const std::string& code) const {
    auto it = workMap.find(code);
    return it == workMap.end() ? nullptr : it->second.get();
}

long long CBaseProject::SmallestFreeNumber(long long below) const {
    // Numeric codes lead the map in value order, so one walk finds the smallest number below
    // `below` that no work uses.
    long long expected = 1;
    for (const auto& entry : workMap) {
        const std::string& code = entry.first;
        if (expected >= below || !CWorkCodeLess::IsNumber(code) || code.size() > 10) break;
        if (code.size() > 1 && code.front() == '0') continue;  // "007" is not how 7 is written
        long long value = 0;
        for (char c : code) value = value * 10 + (c - '0');
        if (value == expected)
            ++expected;
        else if (value > expected)
            break;
    }
    return expected;
}

int32_t CBaseProject::CodeStep() const {
    // The step is never stored; a step below 1 would hand out the same code for ever.
    return planInfo.codeStep > 0 ? planInfo.codeStep : 1;
}

std::string CBaseProject::NextWorkCode(bool advance) {
    if (const long long free = SmallestFreeNumber(nextCode); free < nextCode)
        return IntToText(free);
    std::string code = IntToText(nextCode);
    if (advance) nextCode += CodeStep();
    return code;
}

std::string CBaseProject::NewWorkCode() {
    // What calling NextWorkCode(true) until it names no work gives, in one walk: every number
    // below the smallest free one is taken, so the calls step `nextCode` past it and hand it
    // out. One call per taken number would cost the plan's size each, the square of it in all
    // for the first new work of a plan just read.
    const long long free = SmallestFreeNumber(std::numeric_limits<long long>::max());
    if (nextCode <= free) {
        const long long step = CodeStep();
        const long long next = nextCode + ((free - nextCode) / step + 1) * step;
        nextCode = static_cast<int32_t>(std::min<long long>(next, INT32_MAX));
    }
    return IntToText(free);
}

bool CBaseProject::SortWorks() {
    works.clear();
    works.reserve(workMap.size());
    const uint64_t onPath = NewSearch();
    const uint64_t placed = onPath + 1;
    struct CFrame {
        CWork* work;
        size_t next;
    };
    // An explicit path stack: long chains of works must not exhaust the call stack.
    std::vector<CFrame> path;
    bool acyclic = true;
    for (auto& entry : workMap) {
        CWork* root = entry.second.get();
        if (HasMark(*root, placed)) continue;
        SetMark(*root, onPath);
        path.push_back({root, 0});
        while (acyclic && !path.empty()) {
            CFrame& top = path.back();
            if (top.next < top.work->predecessors.size()) {
                CWork* predecessor = top.work->predecessors[top.next++]->work;
                if (!predecessor || HasMark(*predecessor, placed)) continue;
                if (HasMark(*predecessor, onPath)) {
                    acyclic = false;
                    break;
                }
                SetMark(*predecessor, onPath);
                path.push_back({predecessor, 0});
            } else {
                CWork* work = top.work;
                path.pop_back();
                works.push_back(work);
                SetMark(*work, placed);
                if (CChildProject* child = work->AsChildProject())
                    acyclic = child->network.SortWorks();
            }
        }
        if (!acyclic) break;
    }
    return acyclic;
}

void CBaseProject::FlattenWorks(std::vector<CWork*>& list) const {
    for (CWork* work : works) {
        const CChildProject* child = work->AsChildProject();
        if (child && child->expanded)
            child->network.FlattenWorks(list);
        else
            list.push_back(work);
    }
}

bool CBaseProject::IsReachable(const std::string& code, const CWork& work) const {
    // Visited works are marked, which keeps the search linear also where many paths meet.
    const uint64_t visited = NewSearch();
    SetMark(work, visited);
    std::vector<const CWork*> stack{&work};
    while (!stack.empty()) {
        const CWork* current = stack.back();
        stack.pop_back();
        for (const auto& entry : current->successors) {
            const CWork* next = entry->work;
            if (!next || HasMark(*next, visited)) continue;
            SetMark(*next, visited);
            if (next->code == code) return true;
            stack.push_back(next);
        }
    }
    return false;
}

bool CBaseProject::ValidateRelation(const CWork* predecessor, const CWork* successor,
                                    int32_t type) {
    if (!predecessor || !successor) return false;
    if (predecessor->AsChildProject() && (type == RelationType::SS || type == RelationType::SF)) {
        GetUi().Message(kChildSuccessorTypeMessage);
        return false;
    }
    if (successor->AsChildProject() && (type == RelationType::FF || type == RelationType::SF)) {
        GetUi().Message(kChildPredecessorTypeMessage);
        return false;
    }
    return predecessor != successor && !IsReachable(predecessor->code, *successor);
}

void CBaseProject::SetDocument(CDocumentBase* doc) {
    document = doc;
    for (auto& entry : workMap)
        if (CChildProject* child = entry.second->AsChildProject()) child->network.SetDocument(doc);
}

void CBaseProject::SetMainProject(CMainProject* main) {
    mainProject = main;
    keeper = main ? main->keeper : nullptr;
    for (auto& entry : workMap)
        if (CChildProject* child = entry.second->AsChildProject())
            child->network.SetMainProject(main);
}

void CBaseProject::ResolveAfterLoad() {
    const CWorkIndex index(*this);
    ResolveLinesAndNodes(index);
    for (auto& entry : workMap) {
        CWork& work = *entry.second;
        work.project = this;
        for (auto& pre : work.predecessors) pre->work = index.Find(pre->code);
        for (auto& pos : work.successors) pos->work = index.Find(pos->code);
        // Inner networks are read with their owner and need the same wiring.
        if (CChildProject* child = work.AsChildProject()) {
            child->network.ownerWork = child;
            child->network.keeper = keeper;
            child->network.ResolveAfterLoad();
        }
    }
}

Ui& CBaseProject::GetUi() { return document ? document->GetUi() : silentUi_; }

// --- The arrow network, kept by the plan's keeper ---

void CBaseProject::ResolveLinesAndNodes(const CWorkIndex& works) {
    if (keeper) keeper->ResolveLinesAndNodes(*this, works);
}

void CBaseProject::CreateWorkLine(CWork& work, int row, ERowPlacement placement) {
    if (keeper) keeper->CreateWorkLine(*this, work, row, placement);
}

void CBaseProject::RemoveWorkLine(CWork& work) {
    if (keeper) keeper->RemoveWorkLine(*this, work);
}

void CBaseProject::ConnectRelation(CWork& predecessor, CWork& successor, int32_t type) {
    if (keeper) keeper->RelationChanged(*this, predecessor, successor, type);
}

void CBaseProject::DisconnectRelation(CWork& predecessor, CWork& successor, int32_t type) {
    // The records are gone already; the zone around the pair is built again without them.
    ConnectRelation(predecessor, successor, type);
}

bool CBaseProject::HasPendingZone() const {
    return keeper && keeper->HasPendingZone(*this);
}

void CBaseProject::RebuildDummyLines() {
    if (zoneBatches_ > 0) return;
    if (keeper) keeper->RebuildPendingZone(*this);
}

void CBaseProject::MergeStartEndNodes() {
    if (keeper) keeper->MergeStartEndNodes(*this);
}

void CBaseProject::PlaceNewLine(CWork& work, int row, int rowEnd, ERowPlacement placement) {
    if (keeper) keeper->PlaceNewLine(*this, work, row, rowEnd, placement);
}

int CBaseProject::LineRow(const CWork& work) const {
    return keeper ? keeper->LineRow(*this, work) : -1;
}

bool CBaseProject::IsOnlyLineAtAnEnd(const CWork& work) const {
    return !keeper || keeper->IsOnlyLineAtAnEnd(*this, work);
}

CNodeLinks CBaseProject::ParallelLinks(const CWork& work) const {
    if (keeper) return keeper->ParallelLinks(*this, work);
    CNodeLinks links;
    links.date = work.timeInfo.earlyStart;
    return links;
}

std::optional<CNodeLinks> CBaseProject::NodeLinks(int node) const {
    return keeper ? keeper->NodeLinks(*this, node) : std::nullopt;
}

void CBaseProject::RebuildArrowNetwork() {
    if (keeper) keeper->RebuildArrowNetwork(*this);
}

CBaseProject& CBaseProject::RoadRoot() {
    return mainProject ? static_cast<CBaseProject&>(*mainProject) : *this;
}

void CBaseProject::EndChange(const CChangeSteps& steps) {
    CChangeTransaction join(*this, std::string());
    CChangeRoad& road = RoadRoot().road;
    road.changed = true;
    if (steps.sort && std::find(road.unsorted.begin(), road.unsorted.end(), this) ==
                          road.unsorted.end())
        road.unsorted.push_back(this);
    road.recalculate = road.recalculate || steps.recalculate;
    if (steps.arrowUpdate) {
        // New nodes of a zone take rows by their dates: a change that moves dates calculates
        // before its arrow step builds anything. Nested list edits keep the dates they find.
        if (steps.recalculate && (steps.arrowEdits || HasPendingZone())) RunPendingCalculation();
        if (steps.arrowEdits) steps.arrowEdits();
        RebuildDummyLines();
        // Inside a zone batch the nodes must hold still: the batch merges when it closes.
        if (ownerWork && zoneBatches_ == 0) MergeStartEndNodes();
        road.derived = true;
        if (steps.placeRows) road.placeRows.push_back(steps.placeRows);
    }
    road.derived = road.derived || steps.refreshDerived;
    road.views = road.views || steps.refreshViews;
}

void CBaseProject::RunPendingCalculation() {
    CChangeRoad& road = RoadRoot().road;
    for (CBaseProject* network : road.unsorted) network->SortWorks();
    road.unsorted.clear();
    if (road.recalculate && mainProject) mainProject->Recalculate();
    road.recalculate = false;
}

void CBaseProject::CommitChange() {
    if (!road.changed) {
        road.Reset();
        return;
    }
    RunPendingCalculation();
    const CChangeRoad done = std::move(road);
    road.Reset();
    // Whatever the derived lists touch joins this commit instead of starting another.
    road.depth = 1;
    RefreshAfterCommit(done);
    road.Reset();
    if (document) {
        document->ChangeCommitted(done.name);
        if (done.views) document->UpdateAllViews();
    }
}

}  // namespace tarnevo

#include "arrow/network/ZoneNetwork.h"

#include <algorithm>
#include <cstdint>

#include "arrow/network/NetworkSimplifier.h"
#include "arrow/network/WorkLines.h"
#include "arrow/network/ZoneCollector.h"
#include "model/BaseProject.h"
#include "model/RelationType.h"

namespace tarnevo {

CZoneNetwork::CZoneNetwork(const std::vector<CWork*>& ending, const std::vector<CWork*>& starting,
                           bool bounded)
    : ending_(ending), starting_(starting), bounded_(bounded) {}

// The order matters: the simplifier needs all nodes and lines in place, and the applier reads the
// simplified result. Only `Bounded` changes how the zone is built; the applier gets the way
// itself. An empty zone leaves the network untouched.
void CZoneNetwork::RebuildZone(CBaseProject& network, const std::vector<CWork*>& ending,
                               const std::vector<CWork*>& starting, EZoneWay way) {
    if (ending.empty() && starting.empty()) return;
    CZoneNetwork zone(ending, starting, way == EZoneWay::Bounded);
    zone.BuildZoneNetwork();
    zone.SimplifyNetwork();
    CZoneApplier(network, zone, way).Apply();
}

// A node's index is its position in `nodes_`. The returned reference outlives later growth of the
// list, since the list holds pointers to the nodes.
CNode& CZoneNetwork::NewNode() {
    auto node = std::make_unique<CNode>();
    node->index = static_cast<int32_t>(nodes_.size());
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

// Work i, counted through the ending works and then the starting ones, owns nodes 2i (start) and
// 2i + 1 (end). With two ending works and one starting work, the starting one is i = 2, with nodes
// 4 and 5. A work in both lists gets two lines, one for each end to be rebuilt.
void CZoneNetwork::BuildZoneNetwork() {
    const size_t count = ending_.size() + starting_.size();
    size_t lineCount = 0;
    for (size_t i = 0; i < count; ++i) {
        const CWork* work = i < ending_.size() ? ending_[i] : starting_[i - ending_.size()];
        // The maps reach up to the largest line index: indexes 3, 7 and -1 give 8 entries. A
        // negative index counts as 0 here and is not entered below.
        lineCount = std::max(lineCount, static_cast<size_t>(std::max(work->lineIndex, 0)) + 1);
    }
    endingLine_.assign(lineCount, -1);
    startingLine_.assign(lineCount, -1);
    nodes_.reserve(2 * count);
    lines_.reserve(count * 2);
    lineWork_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const bool isEnding = i < ending_.size();
        CWork* work = isEnding ? ending_[i] : starting_[i - ending_.size()];
        // The start node must be made before the end node, with no other node between, or the 2i
        // positions no longer hold.
        CNode& from = NewNode();
        CNode& to = NewNode();
        auto line = std::make_unique<CWorkLine>();
        // Work lines take ids 0 to count - 1, equal to their positions in `lines_` and
        // `lineWork_`; relation lines carry on from there.
        line->id = static_cast<int32_t>(i);
        line->work = work;
        from.AddOutLine(*line);
        to.AddInLine(*line);
        // The far end of the work lies outside the zone and stays as it is.
        (isEnding ? from : to).inner = 0;
        if (work->lineIndex >= 0)
            (isEnding ? endingLine_ : startingLine_)[static_cast<size_t>(work->lineIndex)] =
                static_cast<int32_t>(i);
        lineWork_.push_back(work);
        lines_.push_back(std::move(line));
    }
    const auto startOf = [this](size_t line) -> CNode& { return *nodes_[2 * line]; };
    const auto endOf = [this](size_t line) -> CNode& { return *nodes_[2 * line + 1]; };
    // The temporary line of a partner work in one of the two maps; -1 when it is not there.
    const auto partnerLine = [](const std::vector<int32_t>& map, const CWork* work) {
        // An index past the map belongs to a work that was not collected, so it counts as outside.
        if (!work || work->lineIndex < 0 || static_cast<size_t>(work->lineIndex) >= map.size())
            return -1;
        return map[static_cast<size_t>(work->lineIndex)];
    };
    // Relations are walked from the predecessor's side, so one between two collected ends is met
    // once. FS and FF leave the predecessor's end and are handled here; SF and SS leave its start
    // and follow in the next loop.
    for (size_t i = 0; i < ending_.size(); ++i) {
        CWork& work = *ending_[i];
        for (const auto& entry : work.successors) {
            const int32_t type = entry->relationType;
            if (type != RelationType::FS && type != RelationType::FF) continue;
            const int32_t partner =
                partnerLine(type == RelationType::FS ? startingLine_ : endingLine_, entry->work);
            // What counts is the end the relation touches: an FS successor collected only for its
            // end has no entry in `startingLine_` and is treated as outside.
            if (partner < 0) {
                AddLineOut(endOf(i), work, *entry);
                continue;
            }
            const size_t other = static_cast<size_t>(partner);
            CNode& head = type == RelationType::FS ? startOf(other) : endOf(other);
            AddRelationLine(endOf(i), head, type, entry->lag, work, *entry->work);
        }
    }
    for (size_t j = 0; j < starting_.size(); ++j) {
        CWork& work = *starting_[j];
        const size_t own = ending_.size() + j;
        for (const auto& entry : work.successors) {
            const int32_t type = entry->relationType;
            if (type != RelationType::SF && type != RelationType::SS) continue;
            const int32_t partner =
                partnerLine(type == RelationType::SS ? startingLine_ : endingLine_, entry->work);
            if (partner < 0) {
                AddLineOut(startOf(own), work, *entry);
                continue;
            }
            const size_t other = static_cast<size_t>(partner);
            CNode& head = type == RelationType::SS ? startOf(other) : endOf(other);
            AddRelationLine(startOf(own), head, type, entry->lag, work, *entry->work);
        }
    }
    if (bounded_) AddOutsideLines();
}

void CZoneNetwork::AddLineOut(CNode& from, CWork& work, const CRelationEntry& entry) {
    // A successor outside a bounded zone keeps its node; outside the closure there is none.
    CNode* outside =
        entry.work ? CZoneCollector::SuccessorNode(*entry.work, entry.relationType) : nullptr;
    // Without a bounded zone, or when the successor has no node yet, the relation gets no line.
    if (bounded_ && outside)
        AddRelationLine(from, OutsideNode(*outside), entry.relationType, entry.lag, work,
                        *entry.work);
}

void CZoneNetwork::AddOutsideLines() {
    // Relations from works outside: their lines were not met above, since only the
    // collected works' successors were walked.
    const auto outsidePredecessor = [this](const CRelationEntry& entry) -> CNode* {
        const CWork* predecessor = entry.work;
        if (!predecessor || predecessor->lineIndex < 0) return nullptr;
        const int32_t type = entry.relationType;
        const bool fromStart = type == RelationType::SF || type == RelationType::SS;
        const auto& map = fromStart ? startingLine_ : endingLine_;
        const auto at = static_cast<size_t>(predecessor->lineIndex);
        // This predecessor's end is in the zone, so its line was already made from its successors;
        // a second one would double the relation.
        if (at < map.size() && map[at] >= 0) return nullptr;
        return CZoneCollector::PredecessorNode(*predecessor, type);
    };
    for (size_t j = 0; j < starting_.size(); ++j) {
        CWork& work = *starting_[j];
        CNode& start = *nodes_[2 * (ending_.size() + j)];
        for (const auto& entry : work.predecessors) {
            const int32_t type = entry->relationType;
            // Only FS and SS arrive at a start; FF and SF arrive at an end and are taken in the
            // loop below.
            if (type != RelationType::FS && type != RelationType::SS) continue;
            if (CNode* outside = outsidePredecessor(*entry))
                AddRelationLine(OutsideNode(*outside), start, type, entry->lag, *entry->work, work);
        }
    }
    for (size_t i = 0; i < ending_.size(); ++i) {
        CWork& work = *ending_[i];
        CNode& end = *nodes_[2 * i + 1];
        for (const auto& entry : work.predecessors) {
            const int32_t type = entry->relationType;
            if (type != RelationType::FF && type != RelationType::SF) continue;
            if (CNode* outside = outsidePredecessor(*entry))
                AddRelationLine(OutsideNode(*outside), end, type, entry->lag, *entry->work, work);
        }
    }
}

// Gives one temporary node for each real one, however many relations meet there. The index is
// entered before the node exists, so `NewNode` must be the next to add to `nodes_`.
CNode& CZoneNetwork::OutsideNode(CNode& real) {
    const auto [at, added] = outsideIndex_.emplace(&real, static_cast<int32_t>(nodes_.size()));
    if (!added) return *nodes_[static_cast<size_t>(at->second)];
    CNode& node = NewNode();
    node.inner = 0;
    outside_.emplace_back(node.index, &real);
    return node;
}

void CZoneNetwork::AddRelationLine(CNode& from, CNode& to, int32_t type, const CSpan& lag,
                                   CWork& predecessor, const CWork& successor) {
    // Lines to or from a node outside that share their ends, type and lag tie the same works:
    // one line carries them all.
    if (from.inner == 0 || to.inner == 0) {
        // For example, two outside works ending at one real node, both FS with equal lag to the
        // same start, give one line with two records. Between two inner nodes each relation keeps
        // a line of its own.
        for (CLine* line : from.outLines) {
            CRelatLine* same = AsRelatLine(line);
            if (!same || same->toNode != &to || same->type != type || !(same->lag == lag)) continue;
            AddRecord(*same, predecessor, successor);
            return;
        }
    }
    auto line = std::make_unique<CRelatLine>();
    line->type = type;
    line->lag = lag;
    AddRecord(*line, predecessor, successor);
    line->id = static_cast<int32_t>(lines_.size());
    from.AddOutLine(*line);
    to.AddInLine(*line);
    lines_.push_back(std::move(line));
}

// The line owns its records; type and lag are held once on the line, so relations may share it
// only when both agree.
void CZoneNetwork::AddRecord(CRelatLine& line, CWork& predecessor, const CWork& successor) {
    line.records.push_back(std::make_unique<CRelatRec>(predecessor.code, successor.code));
    line.records.back()->predecessor = &predecessor;
}

// The simplifier gets plain pointers in index order, while `nodes_` keeps ownership.
void CZoneNetwork::SimplifyNetwork() {
    std::vector<CNode*> nodes;
    nodes.reserve(nodes_.size());
    for (auto& node : nodes_) nodes.push_back(node.get());
    CNetworkSimplifier(nodes).SimplifyNetwork();
}

}  // namespace tarnevo

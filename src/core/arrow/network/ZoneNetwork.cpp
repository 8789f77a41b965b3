#include "arrow/network/ZoneNetwork.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "arrow/settings/DiagramScale.h"
#include "arrow/network/FormerRows.h"
#include "arrow/network/NetworkSimplifier.h"
#include "arrow/network/NodeTimes.h"
#include "arrow/network/PositionSet.h"
#include "arrow/rows/RowSeam.h"
#include "arrow/network/WorkLines.h"
#include "model/BaseProject.h"
#include "model/RelationType.h"

namespace tarnevo {

namespace {

// The row of a new node: a row that a line both ends and starts on, else the lowest incoming,
// else the lowest outgoing, else the first row.
int32_t ChooseRow(std::vector<int32_t> inRows, std::vector<int32_t> outRows) {
    std::sort(inRows.begin(), inRows.end());
    std::sort(outRows.begin(), outRows.end());
    for (int32_t row : inRows)
        if (std::binary_search(outRows.begin(), outRows.end(), row)) return row;
    if (!inRows.empty()) return inRows.front();
    if (!outRows.empty()) return outRows.front();
    return 1;
}

// The spots that nodes stand on, so that a new node is never put on another one: two nodes on
// one spot draw a link that does not exist.
class CNodeSpots {
public:
    // Every placed node's spot but those of `moving`, by index: they are about to be placed.
    // The others take their new time first: the change may have moved them, and the display
    // refresh that would move them comes later.
    CNodeSpots(const CBaseProject& network, const CDiagramScale& scale, const CPositionSet& moving) {
        for (const auto& node : network.nodes) {
            if (!node->placed || node->deleted || moving.Contains(node->index)) continue;
            CNodeTimes::ComputeNodeTime(*node);
            node->x = scale.DateToX(node->date);
            Take(node->x, node->row);
        }
    }
    bool Taken(int32_t x, int32_t row) const { return spots_.count(Key(x, row)) != 0; }
    void Take(int32_t x, int32_t row) { spots_.insert(Key(x, row)); }

    // The chosen row when free, else the first free row among the node's lines, else the
    // first free row below them.
    int32_t FreeRow(int32_t x, int32_t chosen, const std::vector<int32_t>& inRows,
                    const std::vector<int32_t>& outRows) const {
        if (!Taken(x, chosen)) return chosen;
        int32_t lowest = chosen;
        for (const auto* rows : {&inRows, &outRows})
            for (int32_t row : *rows) {
                if (!Taken(x, row)) return row;
                lowest = std::max(lowest, row);
            }
        int32_t row = lowest + 1;
        while (Taken(x, row)) ++row;
        return row;
    }

private:
    static uint64_t Key(int32_t x, int32_t row) {
        return (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(row);
    }
    std::unordered_set<uint64_t> spots_;
};

// The places in the node and line lists of what a zone rebuild takes away, given to what it
// makes: the other nodes and lines keep their positions, so nothing is renumbered and the
// plan's stored form changes only where the change is. What is taken away lives until the
// rebuild ends (the former rows read its records). Without reuse, new things are appended
// and the purge closes the gaps.
class CSlots {
public:
    CSlots(CBaseProject& network, bool reuse) : network_(network), reuse_(reuse) {}

    void NodeGoes(CNode& node) {
        node.deleted = true;
        if (reuse_) nodes_.push_back(node.index);
    }
    void LineGoes(const CLine& line) {
        if (reuse_) lines_.push_back(line.id);
    }

    CNode& NewNode() {
        auto node = std::make_unique<CNode>();
        node->network = &network_;
        CNode& made = *node;
        if (nextNode_ < nodes_.size()) {
            const int32_t index = nodes_[nextNode_++];
            node->index = index;
            gone_.push_back(std::move(network_.nodes[static_cast<size_t>(index)]));
            network_.nodes[static_cast<size_t>(index)] = std::move(node);
        } else {
            node->index = static_cast<int32_t>(network_.nodes.size());
            network_.nodes.push_back(std::move(node));
        }
        return made;
    }

    CRelatLine& NewRelationLine() {
        auto line = std::make_unique<CRelatLine>();
        line->network = &network_;
        CRelatLine& made = *line;
        if (nextLine_ < lines_.size()) {
            const int32_t id = lines_[nextLine_++];
            line->id = id;
            goneLines_.push_back(std::move(network_.lines[static_cast<size_t>(id)]));
            network_.lines[static_cast<size_t>(id)] = std::move(line);
        } else {
            line->id = static_cast<int32_t>(network_.lines.size());
            network_.lines.push_back(std::move(line));
        }
        return made;
    }

private:
    CBaseProject& network_;
    bool reuse_;
    std::vector<int32_t> nodes_;
    std::vector<int32_t> lines_;
    size_t nextNode_ = 0;
    size_t nextLine_ = 0;
    std::vector<std::unique_ptr<CNode>> gone_;
    std::vector<std::unique_ptr<CLine>> goneLines_;
};

// The rows of the positioned work lines ending and starting at a node.
void WorkLineRows(const CNode& node, std::vector<int32_t>& inRows, std::vector<int32_t>& outRows) {
    for (const CLine* line : node.inLines)
        if (AsWorkLine(line) && line->positioned) inRows.push_back(line->row);
    for (const CLine* line : node.outLines)
        if (AsWorkLine(line) && line->positioned) outRows.push_back(line->row);
}

// Takes a relation line off both its nodes and marks it for purging.
void DetachRelationLine(CLine& line) {
    line.removed = true;
    if (line.fromNode) line.fromNode->RemoveOutLine(line.id);
    if (line.toNode) line.toNode->RemoveInLine(line.id);
}

}  // namespace

CZoneNetwork::CZoneNetwork(const std::vector<CWork*>& ending, const std::vector<CWork*>& starting)
    : ending_(ending), starting_(starting) {}

void CZoneNetwork::RebuildZone(CBaseProject& network, const std::vector<CWork*>& ending,
                               const std::vector<CWork*>& starting, EZoneApply apply) {
    if (ending.empty() && starting.empty()) return;
    CZoneNetwork zone(ending, starting);
    zone.BuildZoneNetwork();
    zone.SimplifyNetwork();
    zone.ApplyZoneNetwork(network, apply);
}

CNode& CZoneNetwork::NewNode() {
    auto node = std::make_unique<CNode>();
    node->index = static_cast<int32_t>(nodes_.size());
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

void CZoneNetwork::BuildZoneNetwork() {
    const size_t count = ending_.size() + starting_.size();
    size_t lineCount = 0;
    for (size_t i = 0; i < count; ++i) {
        const CWork* work = i < ending_.size() ? ending_[i] : starting_[i - ending_.size()];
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
        CNode& from = NewNode();
        CNode& to = NewNode();
        auto line = std::make_unique<CWorkLine>();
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
        if (!work || work->lineIndex < 0 || static_cast<size_t>(work->lineIndex) >= map.size())
            return -1;
        return map[static_cast<size_t>(work->lineIndex)];
    };
    for (size_t i = 0; i < ending_.size(); ++i) {
        CWork& work = *ending_[i];
        for (const auto& entry : work.successors) {
            const int32_t type = entry->relationType;
            if (type != RelationType::FS && type != RelationType::FF) continue;
            const int32_t partner =
                partnerLine(type == RelationType::FS ? startingLine_ : endingLine_, entry->work);
            if (partner < 0) continue;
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
            if (partner < 0) continue;
            const size_t other = static_cast<size_t>(partner);
            CNode& head = type == RelationType::SS ? startOf(other) : endOf(other);
            AddRelationLine(startOf(own), head, type, entry->lag, work, *entry->work);
        }
    }
}

void CZoneNetwork::AddRelationLine(CNode& from, CNode& to, int32_t type, const CSpan& lag,
                                   CWork& predecessor, const CWork& successor) {
    auto line = std::make_unique<CRelatLine>();
    line->type = type;
    line->lag = lag;
    line->records.push_back(std::make_unique<CRelatRec>(predecessor.code, successor.code));
    line->records.back()->predecessor = &predecessor;
    line->id = static_cast<int32_t>(lines_.size());
    from.AddOutLine(*line);
    to.AddInLine(*line);
    lines_.push_back(std::move(line));
}

void CZoneNetwork::SimplifyNetwork() {
    std::vector<CNode*> nodes;
    nodes.reserve(nodes_.size());
    for (auto& node : nodes_) nodes.push_back(node.get());
    CNetworkSimplifier(nodes).SimplifyNetwork();
}

CNode* CZoneNetwork::StandingNode(const CNode& temporary, const CPositionSet& zone) const {
    CNode* old = nullptr;
    size_t ends = 0;
    const auto meet = [&old, &ends](CNode* node) {
        if (!node || (old && node != old)) return false;
        old = node;
        ++ends;
        return true;
    };
    for (const CLine* line : temporary.inLines) {
        if (!AsWorkLine(line)) continue;
        const CWorkLine* real = LineOf(*lineWork_[static_cast<size_t>(line->id)]);
        if (!real || !meet(real->toNode)) return nullptr;
    }
    for (const CLine* line : temporary.outLines) {
        if (!AsWorkLine(line)) continue;
        const CWorkLine* real = LineOf(*lineWork_[static_cast<size_t>(line->id)]);
        if (!real || !meet(real->fromNode)) return nullptr;
    }
    if (!old || !zone.Contains(old->index)) return nullptr;
    // Every end met is at the old node; it stands again when it holds no other work's end.
    const auto workLines = [](const std::vector<CLine*>& lines) {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                 [](const CLine* l) { return AsWorkLine(l); }));
    };
    return workLines(old->inLines) + workLines(old->outLines) == ends ? old : nullptr;
}

CRelatLine* CZoneNetwork::StandingLine(CNode& tail, const CNode& head, const CRelatLine& source,
                                       CPositionSet& taken) {
    for (CLine* line : tail.outLines) {
        CRelatLine* old = AsRelatLine(line);
        if (!old || old->removed || old->toNode != &head || old->type != source.type ||
            !(old->lag == source.lag) || taken.Contains(old->id))
            continue;
        taken.Insert(old->id);
        return old;
    }
    return nullptr;
}

void CZoneNetwork::ApplyZoneNetwork(CBaseProject& network, EZoneApply apply) {
    const CDiagramScale scale = CDiagramScale::Of(network);
    CNodeTimes::BindWorks(network);

    // The old zone: the nodes where its works end and start.
    CPositionSet zone;
    std::vector<CNode*> oldNodes;
    for (CWork* work : ending_)
        if (CWorkLine* line = LineOf(*work))
            if (line->toNode && zone.Insert(line->toNode->index)) oldNodes.push_back(line->toNode);
    for (CWork* work : starting_)
        if (CWorkLine* line = LineOf(*work))
            if (line->fromNode && zone.Insert(line->fromNode->index))
                oldNodes.push_back(line->fromNode);

    // A rebuilt node that joins the same work ends as an old one is that node again, and a
    // rebuilt relation line between two such nodes the old line of the same type and lag:
    // they keep their places in the lists and their rows, so an edit moves only what it
    // changed and the network does not shift under the planner's eyes.
    std::vector<CNode*> real(nodes_.size(), nullptr);  // by temporary node index
    CPositionSet standing;                             // old nodes by index
    if (apply == EZoneApply::KeepStanding) {
        for (auto& temporary : nodes_) {
            if (temporary->deleted || temporary->inner == 0) continue;
            CNode* old = StandingNode(*temporary, zone);
            if (old && standing.Insert(old->index)) real[static_cast<size_t>(temporary->index)] = old;
        }
    }
    std::vector<CRelatLine*> kept(lines_.size(), nullptr);  // by temporary line id
    CPositionSet keptLines;                                 // old lines by id
    for (auto& temporary : lines_) {
        CRelatLine* source = AsRelatLine(temporary.get());
        if (!source || source->removed || !source->fromNode || !source->toNode) continue;
        CNode* tail = real[static_cast<size_t>(source->fromNode->index)];
        CNode* head = real[static_cast<size_t>(source->toNode->index)];
        if (tail && head)
            kept[static_cast<size_t>(source->id)] = StandingLine(*tail, *head, *source, keptLines);
    }

    // What does not stand again goes: the other old nodes and every other relation line at
    // an old node.
    CFormerRows formerRows;
    CSlots slots(network, apply == EZoneApply::KeepStanding);
    for (CNode* node : oldNodes) {
        if (!standing.Contains(node->index)) slots.NodeGoes(*node);
        for (auto* lines : {&node->outLines, &node->inLines}) {
            for (size_t i = lines->size(); i-- > 0;) {
                if (i >= lines->size()) continue;
                CRelatLine* line = AsRelatLine((*lines)[i]);
                if (!line || keptLines.Contains(line->id)) continue;
                formerRows.Remember(*line);
                DetachRelationLine(*line);
                slots.LineGoes(*line);
            }
        }
    }

    // Standing nodes take their new time and keep their rows unless another node stands
    // there now; then they take a row as a new node would. Lines at a node that moved are
    // placed again below.
    CPositionSet standingNodes;  // by index, for the spots
    std::vector<std::pair<CNode*, int32_t>> standingX;  // and the x they had
    for (CNode* node : oldNodes) {
        if (!standing.Contains(node->index) || !node->placed) continue;
        standingNodes.Insert(node->index);
        standingX.emplace_back(node, node->x);
        CNodeTimes::ComputeNodeTime(*node);
        node->x = scale.DateToX(node->date);
    }
    std::unique_ptr<CNodeSpots> spots;
    const auto spotsOf = [&]() -> CNodeSpots& {
        if (!spots) spots = std::make_unique<CNodeSpots>(network, scale, standingNodes);
        return *spots;
    };
    CPositionSet moved;  // standing nodes at another x or row, by index
    std::vector<int32_t> inRows;
    std::vector<int32_t> outRows;
    for (auto [node, before] : standingX) {
        if (node->x != before) moved.Insert(node->index);
        if (!spotsOf().Taken(node->x, node->row)) {
            spots->Take(node->x, node->row);
            continue;
        }
        inRows.clear();
        outRows.clear();
        WorkLineRows(*node, inRows, outRows);
        const int32_t row = spots->FreeRow(node->x, ChooseRow(inRows, outRows), inRows, outRows);
        spots->Take(node->x, row);
        node->SetRow(row, scale.layerDistance);
        moved.Insert(node->index);
    }

    for (auto& temporary : nodes_) {
        if (temporary->deleted || temporary->inner == 0) continue;
        if (real[static_cast<size_t>(temporary->index)]) continue;
        CNode& w = slots.NewNode();
        for (CLine* line : temporary->outLines) {
            if (!AsWorkLine(line)) continue;
            if (CWorkLine* workLine = LineOf(*lineWork_[static_cast<size_t>(line->id)]))
                w.AddOutLine(*workLine);
        }
        for (CLine* line : temporary->inLines) {
            if (!AsWorkLine(line)) continue;
            if (CWorkLine* workLine = LineOf(*lineWork_[static_cast<size_t>(line->id)]))
                w.AddInLine(*workLine);
        }
        inRows.clear();
        outRows.clear();
        WorkLineRows(w, inRows, outRows);
        CNodeTimes::ComputeNodeTime(w);
        w.x = scale.DateToX(w.date);
        const int32_t row = spotsOf().FreeRow(w.x, ChooseRow(inRows, outRows), inRows, outRows);
        spots->Take(w.x, row);
        w.SetRow(row, scale.layerDistance);
        w.placed = 1;
        real[static_cast<size_t>(temporary->index)] = &w;
    }

    // A kept line at a node that moved runs elsewhere now: it is placed again, back on its
    // row while that is free. It leaves the area before any placement reads it.
    std::vector<std::pair<CRelatLine*, int32_t>> replaced;
    for (CRelatLine* line : kept) {
        if (!line || !(moved.Contains(line->fromNode->index) || moved.Contains(line->toNode->index)))
            continue;
        replaced.emplace_back(line, line->y == -1 ? -1 : line->row);
        line->positioned = 0;
    }

    CRowSeam rows(network);
    size_t placements = replaced.size();
    for (auto& temporary : lines_) {
        const CRelatLine* source = AsRelatLine(temporary.get());
        if (source && !source->removed && !kept[static_cast<size_t>(source->id)]) ++placements;
    }
    rows.ExpectPlacements(placements);
    for (auto& [line, row] : replaced) rows.PlaceNewRelationLine(*line, row);
    for (auto& temporary : lines_) {
        CRelatLine* source = AsRelatLine(temporary.get());
        if (!source || source->removed) continue;
        if (CRelatLine* old = kept[static_cast<size_t>(source->id)]) {
            old->records = std::move(source->records);
            continue;
        }
        CNode* tail = source->fromNode ? real[static_cast<size_t>(source->fromNode->index)] : nullptr;
        CNode* head = source->toNode ? real[static_cast<size_t>(source->toNode->index)] : nullptr;
        if (!tail || !head) continue;
        CRelatLine& added = slots.NewRelationLine();
        added.type = source->type;
        added.lag = source->lag;
        added.records = std::move(source->records);
        tail->AddOutLine(added);
        head->AddInLine(added);
        rows.PlaceNewRelationLine(added, formerRows.RowOf(added));
        added.positioned = 1;
    }
}

}  // namespace tarnevo

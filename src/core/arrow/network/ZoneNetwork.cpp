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
    explicit CNodeSpots(const CBaseProject& network) {
        for (const auto& node : network.nodes)
            if (node->placed && !node->deleted) Take(node->x, node->row);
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
                               const std::vector<CWork*>& starting) {
    if (ending.empty() && starting.empty()) return;
    CZoneNetwork zone(ending, starting);
    zone.BuildZoneNetwork();
    zone.SimplifyNetwork();
    zone.ApplyZoneNetwork(network);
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

void CZoneNetwork::ApplyZoneNetwork(CBaseProject& network) {
    const CDiagramScale scale = CDiagramScale::Of(network);
    CNodeTimes::BindWorks(network);

    // The old zone goes: its nodes and every relation line at them.
    CPositionSet zone;
    CFormerRows formerRows;
    const auto detach = [&zone, &formerRows](CNode* node) {
        if (!node || !zone.Insert(node->index)) return;
        node->deleted = true;
        for (size_t i = node->outLines.size(); i-- > 0;) {
            if (i >= node->outLines.size()) continue;
            if (CRelatLine* line = AsRelatLine(node->outLines[i])) {
                formerRows.Remember(*line);
                DetachRelationLine(*line);
            }
        }
        for (size_t i = node->inLines.size(); i-- > 0;) {
            if (i >= node->inLines.size()) continue;
            if (CRelatLine* line = AsRelatLine(node->inLines[i])) {
                formerRows.Remember(*line);
                DetachRelationLine(*line);
            }
        }
    };
    for (CWork* work : ending_)
        if (CWorkLine* line = LineOf(*work)) detach(line->toNode);
    for (CWork* work : starting_)
        if (CWorkLine* line = LineOf(*work)) detach(line->fromNode);

    CNodeSpots spots(network);
    std::vector<CNode*> real(nodes_.size(), nullptr);  // by temporary node index
    for (auto& temporary : nodes_) {
        if (temporary->deleted || temporary->inner == 0) continue;
        auto node = std::make_unique<CNode>();
        node->network = &network;
        node->index = static_cast<int32_t>(network.nodes.size());
        CNode& w = *node;
        network.nodes.push_back(std::move(node));
        std::vector<int32_t> outRows;
        std::vector<int32_t> inRows;
        for (CLine* line : temporary->outLines) {
            if (!AsWorkLine(line)) continue;
            CWorkLine* workLine = LineOf(*lineWork_[static_cast<size_t>(line->id)]);
            if (!workLine) continue;
            w.AddOutLine(*workLine);
            if (workLine->positioned) outRows.push_back(workLine->row);
        }
        for (CLine* line : temporary->inLines) {
            if (!AsWorkLine(line)) continue;
            CWorkLine* workLine = LineOf(*lineWork_[static_cast<size_t>(line->id)]);
            if (!workLine) continue;
            w.AddInLine(*workLine);
            if (workLine->positioned) inRows.push_back(workLine->row);
        }
        CNodeTimes::ComputeNodeTime(w);
        w.x = scale.DateToX(w.date);
        const int32_t row = spots.FreeRow(w.x, ChooseRow(inRows, outRows), inRows, outRows);
        spots.Take(w.x, row);
        w.SetRow(row, scale.layerDistance);
        w.placed = 1;
        real[static_cast<size_t>(temporary->index)] = &w;
    }

    CRowSeam rows(network);
    for (auto& temporary : lines_) {
        CRelatLine* source = AsRelatLine(temporary.get());
        if (!source || source->removed) continue;
        CNode* tail = source->fromNode ? real[static_cast<size_t>(source->fromNode->index)] : nullptr;
        CNode* head = source->toNode ? real[static_cast<size_t>(source->toNode->index)] : nullptr;
        if (!tail || !head) continue;
        auto line = std::make_unique<CRelatLine>();
        line->network = &network;
        line->type = source->type;
        line->lag = source->lag;
        line->records = std::move(source->records);
        line->id = static_cast<int32_t>(network.lines.size());
        CRelatLine& added = *line;
        network.lines.push_back(std::move(line));
        tail->AddOutLine(added);
        head->AddInLine(added);
        rows.PlaceNewRelationLine(added, formerRows.RowOf(added));
        added.positioned = 1;
    }
}

}  // namespace tarnevo

#include "arrow/network/ZoneApplier.h"

#include <algorithm>
#include <unordered_set>

#include "arrow/network/NodeTimes.h"
#include "arrow/network/WorkLines.h"
#include "arrow/network/ZoneNetwork.h"
#include "arrow/rows/RowSeam.h"
#include "model/BaseProject.h"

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

// The spots that nodes stand on, so that a new node is never put on another one: two nodes on
// one spot draw a link that does not exist.
class CZoneApplier::CNodeSpots {
public:
    // Every placed node's spot but those of `moving`, by index: they are about to be placed.
    // The others take their new time first: the change may have moved them, and the display
    // refresh that would move them comes later.
    CNodeSpots(const CBaseProject& network, const CDiagramScale& scale, const CPositionSet& moving) {
        standing_.reserve(network.nodes.size());
        for (const auto& node : network.nodes) {
            if (!node->placed || node->deleted || moving.Contains(node->index)) continue;
            CNodeTimes::ComputeNodeTime(*node);
            node->x = scale.DateToX(node->date);
            standing_.push_back(Key(node->x, node->row));
        }
        std::sort(standing_.begin(), standing_.end());
    }
    bool Taken(int32_t x, int32_t row) const {
        const uint64_t key = Key(x, row);
        return std::binary_search(standing_.begin(), standing_.end(), key) || taken_.count(key);
    }
    void Take(int32_t x, int32_t row) { taken_.insert(Key(x, row)); }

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
    // The spots of the nodes that stand, sorted once, and those taken since: a network holds
    // many nodes, a rebuild places a few.
    std::vector<uint64_t> standing_;
    std::unordered_set<uint64_t> taken_;
};

// The places in the node and line lists of what a zone rebuild takes away, given to what it
// makes: the other nodes and lines keep their positions, so nothing is renumbered and the
// plan's stored form changes only where the change is. What is taken away lives until the
// rebuild ends (the former rows read its records). Without reuse, new things are appended
// and the purge closes the gaps.
class CZoneApplier::CSlots {
public:
    CSlots(CBaseProject& network, bool reuse) : network_(network), reuse_(reuse) {}

    void NodeGoes(CNode& node) {
        node.deleted = true;
        if (reuse_) nodes_.freed.push_back(node.index);
    }
    void LineGoes(const CLine& line) {
        if (reuse_) lines_.freed.push_back(line.id);
    }

    CNode& NewNode() {
        auto node = std::make_unique<CNode>();
        node->network = &network_;
        return nodes_.Put(network_.nodes, std::move(node), &CNode::index);
    }
    CRelatLine& NewRelationLine() {
        auto line = std::make_unique<CRelatLine>();
        line->network = &network_;
        return lines_.Put(network_.lines, std::move(line), &CLine::id);
    }

private:
    // The freed places of one list and what stood there.
    template <class Item>
    struct CPlaces {
        std::vector<int32_t> freed;
        size_t next = 0;
        std::vector<std::unique_ptr<Item>> gone;

        // Puts `made` in the next freed place of `list`, or at its end, and gives it its
        // position.
        template <class Made>
        Made& Put(std::vector<std::unique_ptr<Item>>& list, std::unique_ptr<Made> made,
                  int32_t Item::*position) {
            Made& placed = *made;
            if (next < freed.size()) {
                const auto at = static_cast<size_t>(freed[next++]);
                placed.*position = static_cast<int32_t>(at);
                gone.push_back(std::move(list[at]));
                list[at] = std::move(made);
            } else {
                placed.*position = static_cast<int32_t>(list.size());
                list.push_back(std::move(made));
            }
            return placed;
        }
    };

    CBaseProject& network_;
    bool reuse_;
    CPlaces<CNode> nodes_;
    CPlaces<CLine> lines_;
};

CZoneApplier::CZoneApplier(CBaseProject& network, CZoneNetwork& zone, EZoneWay way)
    : network_(network),
      zone_(zone),
      way_(way),
      scale_(CDiagramScale::Of(network)),
      real_(zone.Nodes().size(), nullptr),
      kept_(zone.Lines().size(), nullptr),
      slots_(std::make_unique<CSlots>(network, way != EZoneWay::Fresh)) {
    // A bounded zone's lines that leave it end at the old nodes outside.
    for (auto [temporary, real] : zone.Outside()) real_[static_cast<size_t>(temporary)] = real;
}

CZoneApplier::~CZoneApplier() = default;

void CZoneApplier::Apply() {
    CNodeTimes::BindWorks(network_);
    FindOldZone();
    if (way_ != EZoneWay::Fresh) MatchStanding();
    TakeAwayTheRest();
    PlaceStandingNodes();
    MakeNewNodes();
    PlaceLines();
}

CZoneApplier::CNodeSpots& CZoneApplier::Spots() {
    if (!spots_) spots_ = std::make_unique<CNodeSpots>(network_, scale_, standing_);
    return *spots_;
}

void CZoneApplier::FindOldZone() {
    for (CWork* work : zone_.Ending())
        if (CWorkLine* line = LineOf(*work))
            if (line->toNode && oldZone_.Insert(line->toNode->index))
                oldNodes_.push_back(line->toNode);
    for (CWork* work : zone_.Starting())
        if (CWorkLine* line = LineOf(*work))
            if (line->fromNode && oldZone_.Insert(line->fromNode->index))
                oldNodes_.push_back(line->fromNode);
}

void CZoneApplier::MatchStanding() {
    for (const auto& temporary : zone_.Nodes()) {
        if (temporary->deleted || temporary->inner == 0) continue;
        CNode* old = StandingNode(*temporary);
        if (old && standing_.Insert(old->index)) real_[static_cast<size_t>(temporary->index)] = old;
    }
    for (const auto& temporary : zone_.Lines()) {
        const CRelatLine* source = AsRelatLine(temporary.get());
        if (!source || source->removed || !source->fromNode || !source->toNode) continue;
        CNode* tail = real_[static_cast<size_t>(source->fromNode->index)];
        CNode* head = real_[static_cast<size_t>(source->toNode->index)];
        if (tail && head) kept_[static_cast<size_t>(source->id)] = StandingLine(*tail, *head, *source);
    }
}

CNode* CZoneApplier::StandingNode(const CNode& temporary) const {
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
        const CWorkLine* real = LineOf(*zone_.WorkOf(*line));
        if (!real || !meet(real->toNode)) return nullptr;
    }
    for (const CLine* line : temporary.outLines) {
        if (!AsWorkLine(line)) continue;
        const CWorkLine* real = LineOf(*zone_.WorkOf(*line));
        if (!real || !meet(real->fromNode)) return nullptr;
    }
    if (!old || !oldZone_.Contains(old->index)) return nullptr;
    // Every end met is at the old node; it stands again when it holds no other work's end.
    const auto workLines = [](const std::vector<CLine*>& lines) {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                 [](const CLine* l) { return AsWorkLine(l); }));
    };
    return workLines(old->inLines) + workLines(old->outLines) == ends ? old : nullptr;
}

CRelatLine* CZoneApplier::StandingLine(CNode& tail, const CNode& head, const CRelatLine& source) {
    for (CLine* line : tail.outLines) {
        CRelatLine* old = AsRelatLine(line);
        if (!old || old->removed || old->toNode != &head || old->type != source.type ||
            !(old->lag == source.lag) || keptLines_.Contains(old->id))
            continue;
        keptLines_.Insert(old->id);
        return old;
    }
    return nullptr;
}

void CZoneApplier::TakeAwayTheRest() {
    for (CNode* node : oldNodes_) {
        if (!standing_.Contains(node->index)) slots_->NodeGoes(*node);
        for (auto* lines : {&node->outLines, &node->inLines}) {
            for (size_t i = lines->size(); i-- > 0;) {
                if (i >= lines->size()) continue;
                CRelatLine* line = AsRelatLine((*lines)[i]);
                if (!line || keptLines_.Contains(line->id)) continue;
                formerRows_.Remember(*line);
                DetachRelationLine(*line);
                slots_->LineGoes(*line);
            }
        }
    }
}

void CZoneApplier::PlaceStandingNodes() {
    std::vector<std::pair<CNode*, int32_t>> before;  // and the x each had
    for (CNode* node : oldNodes_) {
        if (!standing_.Contains(node->index) || !node->placed) continue;
        before.emplace_back(node, node->x);
        CNodeTimes::ComputeNodeTime(*node);
        node->x = scale_.DateToX(node->date);
    }
    std::vector<int32_t> inRows;
    std::vector<int32_t> outRows;
    for (auto [node, x] : before) {
        if (node->x != x) moved_.Insert(node->index);
        if (!Spots().Taken(node->x, node->row)) {
            spots_->Take(node->x, node->row);
            continue;
        }
        inRows.clear();
        outRows.clear();
        WorkLineRows(*node, inRows, outRows);
        const int32_t row = spots_->FreeRow(node->x, ChooseRow(inRows, outRows), inRows, outRows);
        spots_->Take(node->x, row);
        node->SetRow(row, scale_.layerDistance);
        moved_.Insert(node->index);
    }
}

void CZoneApplier::MakeNewNodes() {
    std::vector<int32_t> inRows;
    std::vector<int32_t> outRows;
    for (const auto& temporary : zone_.Nodes()) {
        if (temporary->deleted || temporary->inner == 0) continue;
        if (real_[static_cast<size_t>(temporary->index)]) continue;
        CNode& w = slots_->NewNode();
        for (CLine* line : temporary->outLines)
            if (AsWorkLine(line))
                if (CWorkLine* workLine = LineOf(*zone_.WorkOf(*line))) w.AddOutLine(*workLine);
        for (CLine* line : temporary->inLines)
            if (AsWorkLine(line))
                if (CWorkLine* workLine = LineOf(*zone_.WorkOf(*line))) w.AddInLine(*workLine);
        inRows.clear();
        outRows.clear();
        WorkLineRows(w, inRows, outRows);
        CNodeTimes::ComputeNodeTime(w);
        w.x = scale_.DateToX(w.date);
        const int32_t row = Spots().FreeRow(w.x, ChooseRow(inRows, outRows), inRows, outRows);
        spots_->Take(w.x, row);
        w.SetRow(row, scale_.layerDistance);
        w.placed = 1;
        real_[static_cast<size_t>(temporary->index)] = &w;
    }
}

void CZoneApplier::PlaceLines() {
    // A kept line at a node that moved runs elsewhere now: it is placed again, back on its
    // row while that is free. It leaves the area before any placement reads it.
    std::vector<std::pair<CRelatLine*, int32_t>> replaced;
    for (CRelatLine* line : kept_) {
        if (!line ||
            !(moved_.Contains(line->fromNode->index) || moved_.Contains(line->toNode->index)))
            continue;
        replaced.emplace_back(line, line->y == -1 ? -1 : line->row);
        line->positioned = 0;
    }
    CRowSeam rows(network_);
    size_t placements = replaced.size();
    for (const auto& temporary : zone_.Lines()) {
        const CRelatLine* source = AsRelatLine(temporary.get());
        if (source && !source->removed && !kept_[static_cast<size_t>(source->id)]) ++placements;
    }
    rows.ExpectPlacements(placements);
    for (auto& [line, row] : replaced) rows.PlaceNewRelationLine(*line, row);
    for (auto& temporary : zone_.Lines()) {
        CRelatLine* source = AsRelatLine(temporary.get());
        if (!source || source->removed) continue;
        if (CRelatLine* old = kept_[static_cast<size_t>(source->id)]) {
            old->records = std::move(source->records);
            continue;
        }
        CNode* tail = source->fromNode ? real_[static_cast<size_t>(source->fromNode->index)] : nullptr;
        CNode* head = source->toNode ? real_[static_cast<size_t>(source->toNode->index)] : nullptr;
        if (!tail || !head) continue;
        CRelatLine& added = slots_->NewRelationLine();
        added.type = source->type;
        added.lag = source->lag;
        added.records = std::move(source->records);
        tail->AddOutLine(added);
        head->AddInLine(added);
        rows.PlaceNewRelationLine(added, formerRows_.RowOf(added));
        added.positioned = 1;
    }
}

}  // namespace tarnevo

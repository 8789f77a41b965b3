// The arrow-network side of a network's changes: every work has a line between two nodes, and
// each relation change rebuilds the zone of nodes it touches.
#include "arrow/network/ArrowNetworkKeeper.h"

#include <algorithm>
#include <unordered_set>

#include "arrow/network/NetworkRenumbering.h"
#include "arrow/network/WorkLines.h"
#include "arrow/network/ZoneCollector.h"
#include "arrow/network/ZoneNetwork.h"
#include "arrow/rows/RowLayout.h"
#include "arrow/rows/RowSeam.h"
#include "arrow/settings/DiagramScale.h"
#include "model/BaseProject.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"
#include "model/WorkIndex.h"

namespace tarnevo {

namespace {

// A range test, so it relies on FS and SS being the lowest and highest values of the accepted
// types.
bool KnownType(int32_t type) { return type >= RelationType::FS && type <= RelationType::SS; }

// The works met at `node` through the lines on one side of it, as relation entries: a work
// line gives its work (FS, no lag); a relation line of an accepted type is followed one step,
// giving the works at its far node with the line's own type and lag.
template <class Entry>
void CollectNeighbours(const CNode& node, bool incoming, std::vector<Entry>& out) {
    // A work reached by several lines gives one entry, with the type and lag of the first line
    // that led to it.
    std::unordered_set<const CWork*> met;
    const auto add = [&](CWork* work, int32_t type, CSpan lag) {
        if (work && met.insert(work).second) out.emplace_back(work, work->code, type, lag);
    };
    for (const CLine* line : incoming ? node.inLines : node.outLines) {
        if (const CWorkLine* workLine = AsWorkLine(line)) {
            add(WorkOf(*workLine), RelationType::FS, CSpan());
            continue;
        }
        const CRelatLine* relation = AsRelatLine(line);
        if (!relation) continue;
        const CNode* far = incoming ? line->fromNode : line->toNode;
        if (!far) continue;
        // Backward, FS and SS lines are followed; forward, only FS lines are. Relation lines of
        // other types add no entry.
        if (incoming && (relation->type == RelationType::FS || relation->type == RelationType::SS)) {
            // FS lines come from where works end, SS lines from where they start.
            const bool ends = relation->type == RelationType::FS;
            for (const CLine* l : ends ? far->inLines : far->outLines)
                if (const CWorkLine* w = AsWorkLine(l)) add(WorkOf(*w), relation->type, relation->lag);
        } else if (!incoming && relation->type == RelationType::FS) {
            for (const CLine* l : far->outLines)
                if (const CWorkLine* w = AsWorkLine(l)) add(WorkOf(*w), relation->type, relation->lag);
        }
    }
}

}  // namespace

// Restores the pointers between nodes, lines and works from the stored indexes and codes. The
// nodes are numbered and emptied in a first pass, because the second pass attaches lines to them
// in any order.
void CArrowNetworkKeeper::ResolveLinesAndNodes(CBaseProject& network, const CWorkIndex& works) {
    auto& nodes = network.nodes;
    auto& lines = network.lines;
    // Stored positions are 16-bit and may have wrapped in a large plan; the lists decide.
    for (size_t i = 0; i < nodes.size(); ++i) {
        CNode& node = *nodes[i];
        node.index = static_cast<int32_t>(i);
        node.network = &network;
        // Emptied so that calling this again does not attach the same line twice.
        node.inLines.clear();
        node.outLines.clear();
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        CLine& line = *lines[i];
        line.id = static_cast<int32_t>(i);
        line.network = &network;
        if (CWorkLine* workLine = AsWorkLine(&line))
            workLine->work = works.Find(workLine->workCode);
        if (CRelatLine* relation = AsRelatLine(&line))
            for (auto& record : relation->records)
                record->predecessor = works.Find(record->predCode);
        const int32_t from = line.fromIndex;
        const int32_t to = line.toIndex;
        // Cleared first, so that an end whose index is out of range stays null instead of keeping
        // an old pointer.
        line.fromNode = nullptr;
        line.toNode = nullptr;
        // An index outside the list is left detached; the network check after reading finds
        // it and the network is built again.
        if (from >= 0 && static_cast<size_t>(from) < nodes.size())
            nodes[static_cast<size_t>(from)]->AddOutLine(line);
        if (to >= 0 && static_cast<size_t>(to) < nodes.size())
            nodes[static_cast<size_t>(to)]->AddInLine(line);
    }
}

// Gives the work a line of its own between two new nodes, not yet joined to any other work;
// relations connect it later through the zone rebuild. Indexes and ids are list positions: with 4
// nodes and 2 lines present, the new nodes get 4 and 5 and the line gets 2.
void CArrowNetworkKeeper::CreateWorkLine(CBaseProject& network, CWork& work, int row,
                                         ERowPlacement placement) {
    auto& nodes = network.nodes;
    auto& lines = network.lines;
    auto start = std::make_unique<CNode>();
    auto end = std::make_unique<CNode>();
    start->network = &network;
    end->network = &network;
    start->index = static_cast<int32_t>(nodes.size());
    end->index = start->index + 1;
    auto line = std::make_unique<CWorkLine>();
    line->network = &network;
    line->id = static_cast<int32_t>(lines.size());
    line->workCode = work.code;
    line->work = &work;
    start->AddOutLine(*line);
    end->AddInLine(*line);
    // Only a definite row above 0 is fixed here: row 3 at a layer distance of 40 gives y 120.
    // Otherwise this method leaves the line's position unset, and PlaceNewLine or PlaceBulkLines
    // can place it.
    if ((placement == ERowPlacement::Before || placement == ERowPlacement::After) && row > 0) {
        line->row = row;
        line->y = row * CDiagramScale::Of(network).layerDistance;
        line->positioned = 1;
    }
    // Must come before the moves below, which leave `line` empty. The moves hand ownership to the
    // network but do not relocate the objects, so the links made above stay valid.
    work.lineIndex = line->id;
    nodes.push_back(std::move(start));
    nodes.push_back(std::move(end));
    lines.push_back(std::move(line));
}

// Detaches the line and marks what is to go; the purge comes last, once every mark is set. A work
// without a line is left as it is.
void CArrowNetworkKeeper::RemoveWorkLine(CBaseProject& network, CWork& work) {
    CWorkLine* line = LineOf(work);
    if (!line) return;
    CNode* start = line->fromNode;
    CNode* end = line->toNode;
    if (start) start->RemoveOutLine(line->id);
    if (end) end->RemoveInLine(line->id);
    line->removed = true;
    // A node still used by another line in either direction must stay, so it is marked only when
    // both lists are empty.
    for (CNode* node : {start, end})
        if (node && node->inLines.empty() && node->outLines.empty()) node->deleted = true;
    work.lineIndex = -1;
    CNetworkRenumbering::PurgeAndRenumber(network);
}

// Only adds to the network's pending zone; the lines and nodes are not rebuilt until
// RebuildPendingZone is called. Several changes can therefore share one rebuild. If either end has
// no node, nothing is collected.
void CArrowNetworkKeeper::RelationChanged(CBaseProject& network, CWork& predecessor,
                                          CWork& successor, int32_t type) {
    // Types the network does not know are drawn as nothing.
    if (!KnownType(type)) return;
    CNode* a = CZoneCollector::PredecessorNode(predecessor, type);
    CNode* b = CZoneCollector::SuccessorNode(successor, type);
    if (a && b) PendingZone(network).CollectZone(*a, *b, network.RoadRoot().zoneWay);
}

// Reads the state without creating it, so a network that never had a relation change simply
// reports false. The cast relies on PendingZone being what fills keeperState.
bool CArrowNetworkKeeper::HasPendingZone(const CBaseProject& network) const {
    const auto* state = static_cast<const CArrowNetworkState*>(network.keeperState.get());
    return state && !state->pendingZone.Empty();
}

// The zone is closed before its two node sets are used, and cleared afterwards so that the next
// relation change starts from an empty one. Renumbering follows the rebuild because that may
// change the lists.
void CArrowNetworkKeeper::RebuildPendingZone(CBaseProject& network) {
    if (!HasPendingZone(network)) return;
    CZoneCollector& zone = PendingZone(network);
    zone.Close();
    CZoneNetwork::RebuildZone(network, zone.ending, zone.starting, zone.Way());
    zone.Clear();
    CNetworkRenumbering::PurgeAndRenumber(network);
}

void CArrowNetworkKeeper::MergeStartEndNodes(CBaseProject& network) {
    CNetworkRenumbering::MergeStartAndEndNodes(network);
}

void CArrowNetworkKeeper::PlaceNewLine(CBaseProject& network, CWork& work, int row, int rowEnd,
                                       ERowPlacement placement) {
    if (CWorkLine* line = LineOf(work))
        CRowSeam(network).PlaceNewWork(*line, row, rowEnd, placement);
}

// A network without a layout gets all its rows afresh. One that is already laid out keeps the rows
// of its positioned lines, and only work lines still without a position are placed.
void CArrowNetworkKeeper::PlaceBulkLines(CBaseProject& network, bool wasLaidOut) {
    CRowSeam rows(network);
    if (!wasLaidOut) {
        rows.Relayout();
        return;
    }
    for (auto& line : network.lines)
        if (CWorkLine* workLine = line->AsWorkLine(); workLine && !workLine->positioned)
            rows.PlaceNewWork(*workLine, -1, 0, ERowPlacement::Free);
}

void CArrowNetworkKeeper::RowsToY(CBaseProject& network) {
    // Hidden sub-projects keep rows too: they must come back at the new layer distance.
    CRowLayout(network).RowsToY();
    // Calls itself for each child project, so nested sub-projects are converted at every depth.
    for (auto& [code, work] : network.workMap)
        if (CChildProject* child = work->AsChildProject()) RowsToY(child->network);
}

void CArrowNetworkKeeper::PlaceRelationLines(CBaseProject& network) {
    CRowSeam(network).PlaceRelationLines();
}

// Returns -1 for a work without a line, which ParallelLinks passes on as its row.
int CArrowNetworkKeeper::LineRow(const CBaseProject&, const CWork& work) const {
    const CWorkLine* line = LineOf(work);
    return line ? line->row : -1;
}

// True when the work's line is the only work line leaving its start node or the only one entering
// its end node; one such end is enough. Relation lines are not counted. With 3 work lines leaving
// the start and 1 entering the end, the answer is true. A work without a line also gives true.
bool CArrowNetworkKeeper::IsOnlyLineAtAnEnd(const CBaseProject&, const CWork& work) const {
    const CWorkLine* line = LineOf(work);
    if (!line) return true;
    const auto workLines = [](const std::vector<CLine*>& list) {
        return std::count_if(list.begin(), list.end(), [](const CLine* l) { return AsWorkLine(l); });
    };
    return (line->fromNode && workLines(line->fromNode->outLines) == 1) ||
           (line->toNode && workLines(line->toNode->inLines) == 1);
}

// Finds what a work parallel to this one would be linked to: the works arriving at its start node
// and those leaving its end node. Without a line both lists stay empty, the row is -1 and the date
// is the work's early start.
CNodeLinks CArrowNetworkKeeper::ParallelLinks(const CBaseProject& network,
                                              const CWork& work) const {
    CNodeLinks links;
    const CWorkLine* line = LineOf(work);
    links.row = LineRow(network, work);
    links.date = line && line->fromNode ? line->fromNode->date : work.timeInfo.earlyStart;
    if (!line) return links;
    if (line->fromNode) CollectNeighbours(*line->fromNode, true, links.endingHere);
    if (line->toNode) CollectNeighbours(*line->toNode, false, links.startingHere);
    return links;
}

// Unlike ParallelLinks, takes both sides from one node. A negative index or one past the end of
// the list gives no result rather than empty links.
std::optional<CNodeLinks> CArrowNetworkKeeper::NodeLinks(const CBaseProject& network,
                                                         int node) const {
    const auto& nodes = network.nodes;
    if (node < 0 || static_cast<size_t>(node) >= nodes.size()) return std::nullopt;
    const CNode& at = *nodes[static_cast<size_t>(node)];
    CNodeLinks links;
    links.date = at.date;
    links.row = at.row;
    CollectNeighbours(at, true, links.endingHere);
    CollectNeighbours(at, false, links.startingHere);
    return links;
}

// Builds the whole network again from the works and their relations. Every work gets its line
// before any relation is looked at, since RelationChanged needs nodes at both ends: 3 works start
// as 3 lines and 6 separate nodes.
void CArrowNetworkKeeper::RebuildArrowNetwork(CBaseProject& network) {
    // Emptied before the old nodes go, so that nothing collected from them reaches the rebuild
    // below.
    PendingZone(network).Clear();
    network.lines.clear();
    network.nodes.clear();
    for (auto& [code, work] : network.workMap) work->lineIndex = -1;
    for (auto& [code, work] : network.workMap)
        CreateWorkLine(network, *work, -1, ERowPlacement::Free);
    // Walking only the successor lists avoids meeting a relation again from its other end.
    // Relations to works of another project are passed over.
    for (auto& [code, work] : network.workMap) {
        for (const auto& entry : work->successors) {
            if (entry->work && entry->work->project == &network)
                RelationChanged(network, *work, *entry->work, entry->relationType);
        }
    }
    // Runs once for all relations collected above; with none collected it returns at once.
    RebuildPendingZone(network);
    // Only a network owned by a work, that is a sub-project's, has its start and end nodes merged
    // here.
    if (network.ownerWork) MergeStartEndNodes(network);
    CRowSeam(network).RelayoutBuilt();
}

// Creates the state on first use, so callers always get a zone, possibly an empty one.
CZoneCollector& CArrowNetworkKeeper::PendingZone(CBaseProject& network) {
    if (!network.keeperState) network.keeperState = std::make_unique<CArrowNetworkState>();
    return static_cast<CArrowNetworkState&>(*network.keeperState).pendingZone;
}

}  // namespace tarnevo

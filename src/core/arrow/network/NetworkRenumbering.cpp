#include "arrow/network/NetworkRenumbering.h"

#include <algorithm>

#include "arrow/rows/RowSeam.h"
#include "arrow/network/TypedTies.h"
#include "arrow/network/WorkLines.h"
#include "model/BaseProject.h"

namespace tarnevo {

namespace {

// A deleted node or removed line must not stay listed anywhere once it is freed.
void ScrubReferences(CBaseProject& network) {
    for (auto& node : network.nodes) {
        if (node->deleted) continue;
        std::erase_if(node->inLines, [](const CLine* l) { return l->removed; });
        std::erase_if(node->outLines, [](const CLine* l) { return l->removed; });
    }
    for (auto& line : network.lines) {
        if (line->removed) continue;
        if (line->fromNode && line->fromNode->deleted) {
            line->fromNode = nullptr;
            line->fromIndex = -1;
        }
        if (line->toNode && line->toNode->deleted) {
            line->toNode = nullptr;
            line->toIndex = -1;
        }
    }
}

}  // namespace

void CNetworkRenumbering::PurgeAndRenumber(CBaseProject& network) {
    ScrubReferences(network);
    std::erase_if(network.nodes, [](const std::unique_ptr<CNode>& n) { return n->deleted; });
    for (size_t i = 0; i < network.nodes.size(); ++i) {
        CNode& node = *network.nodes[i];
        const int32_t position = static_cast<int32_t>(i);
        if (node.index == position) continue;
        node.index = position;
        for (CLine* line : node.outLines) {
            line->fromNode = &node;
            line->fromIndex = position;
        }
        for (CLine* line : node.inLines) {
            line->toNode = &node;
            line->toIndex = position;
        }
    }
    std::erase_if(network.lines, [](const std::unique_ptr<CLine>& l) { return l->removed; });
    for (size_t i = 0; i < network.lines.size(); ++i) {
        CLine& line = *network.lines[i];
        const int32_t position = static_cast<int32_t>(i);
        if (line.id == position) continue;
        line.id = position;
        if (CWorkLine* workLine = AsWorkLine(&line))
            if (CWork* work = WorkOf(*workLine)) work->lineIndex = position;
    }
    // Every entry is pointed again, not only those of lines that moved: a new line may keep
    // the position of a line that went, and entries of a line that went must not keep it.
    PointRelationEntries(network);
}

void CNetworkRenumbering::PointRelationEntries(CBaseProject& network) {
    for (auto& [code, work] : network.workMap)
        for (auto& entry : work->successors) entry->relationLineIndex = -1;
    for (const auto& line : network.lines) {
        const CRelatLine* relation = AsRelatLine(line.get());
        if (!relation) continue;
        for (const auto& record : relation->records) {
            CWork* predecessor = PredecessorOf(*record, network);
            if (!predecessor) continue;
            for (auto& entry : predecessor->successors) {
                if (entry->code == record->succCode && entry->relationType == relation->type &&
                    entry->lag == relation->lag)
                    entry->relationLineIndex = relation->id;
            }
        }
    }
}

namespace {

bool EmptyLink(const CLine& line) {
    const CRelatLine* relation = AsRelatLine(&line);
    return relation && relation->records.empty() && IsPlain(line);
}

bool HoldsWorks(const CNode& node) {
    const auto work = [](const CLine* l) { return AsWorkLine(l) != nullptr; };
    return std::any_of(node.inLines.begin(), node.inLines.end(), work) ||
           std::any_of(node.outLines.begin(), node.outLines.end(), work);
}

void TakeAway(CLine& line) {
    line.removed = true;
    if (line.fromNode) line.fromNode->RemoveOutLine(line.id);
    if (line.toNode) line.toNode->RemoveInLine(line.id);
}

// The empty links of earlier merges that join no start or end node any more go, and so does
// a node left with nothing but such links when its work went: the merge below links again
// what needs it. Left alone, a link from a node that is no longer a start relates nothing.
void DropStaleLinks(CBaseProject& network) {
    for (auto& node : network.nodes) {
        if (node->deleted || HoldsWorks(*node)) continue;
        const auto links = [](const std::vector<CLine*>& lines) {
            return std::all_of(lines.begin(), lines.end(),
                               [](const CLine* l) { return EmptyLink(*l); });
        };
        if (!links(node->inLines) || !links(node->outLines)) continue;
        for (auto* lines : {&node->inLines, &node->outLines}) {
            const std::vector<CLine*> held = *lines;
            for (CLine* line : held) TakeAway(*line);
        }
        node->deleted = true;
    }
    for (auto& line : network.lines) {
        if (line->removed || !EmptyLink(*line) || !line->fromNode || !line->toNode) continue;
        if (line->fromNode->inLines.empty() || line->toNode->outLines.empty()) continue;
        TakeAway(*line);
    }
}

}  // namespace

void CNetworkRenumbering::MergeStartAndEndNodes(CBaseProject& network) {
    if (network.nodes.empty()) return;
    DropStaleLinks(network);
    std::vector<CNode*> starts;
    std::vector<CNode*> ends;
    for (auto& node : network.nodes) {
        if (node->deleted) continue;
        if (node->inLines.empty()) starts.push_back(node.get());
        if (node->outLines.empty()) ends.push_back(node.get());
    }
    CRowSeam rows(network);
    // Where joining two nodes would lend one's typed line to the other's works, an empty
    // plain dummy links them instead: from a start node, or into an end node, it relates
    // nothing, yet the network still has one start and one end.
    const auto link = [&network, &rows](CNode& from, CNode& to) {
        auto line = std::make_unique<CRelatLine>();
        line->network = &network;
        line->id = static_cast<int32_t>(network.lines.size());
        from.AddOutLine(*line);
        to.AddInLine(*line);
        rows.PlaceNewRelationLine(*line);
        network.lines.push_back(std::move(line));
    };
    if (starts.empty()) {
        PurgeAndRenumber(network);
        return;
    }
    CNode* start = starts.front();
    for (size_t i = 1; i < starts.size(); ++i) {
        CNode* node = starts[i];
        if (!MergeKeepsTypedLines(*start, *node)) {
            link(*start, *node);
            continue;
        }
        node->deleted = true;
        const std::vector<CLine*> moving = node->outLines;
        for (CLine* line : moving) start->AddOutLine(*line);
        node->outLines.clear();
    }
    CNode* end = ends.empty() ? nullptr : ends.front();
    for (size_t i = 1; i < ends.size(); ++i) {
        CNode* node = ends[i];
        if (!MergeKeepsTypedLines(*end, *node)) {
            link(*node, *end);
            continue;
        }
        node->deleted = true;
        const std::vector<CLine*> moving = node->inLines;
        for (CLine* line : moving) end->AddInLine(*line);
        node->inLines.clear();
    }
    PurgeAndRenumber(network);
}

}  // namespace tarnevo

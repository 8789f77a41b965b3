/*
 * Counts layout faults and rows without changing the network. Check first indexes the placed nodes
 * by spot and by row, since its pass over the lines looks up bends and runs there; that pass also
 * gathers the runs by row for the last step, which compares them in pairs. Describe turns the
 * counts into text. RowsUsed and RowsNeeded work apart from Check, the first from the rows as
 * given, the second from x alone.
 */
#include "arrow/rows/LayoutCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "arrow/rows/RowItems.h"
#include "model/BaseProject.h"

namespace tarnevo {

namespace {

struct Run {
    const CLine* line;
    int32_t low;
    int32_t high;
};

}  // namespace

CLayoutCheck::Counts CLayoutCheck::Check(const CBaseProject& network) {
    Counts counts;
    std::map<std::pair<int32_t, int32_t>, std::vector<const CNode*>> nodesAt;
    std::map<int32_t, std::vector<const CNode*>> nodesByRow;
    for (const auto& node : network.nodes) {
        if (node->deleted) continue;
        if (!node->placed) {
            ++counts.unplaced;
            continue;
        }
        auto& spot = nodesAt[{node->x, node->y}];
        // Each node after the first on a spot adds one, so three nodes on one spot count as 2.
        counts.stackedNodes += !spot.empty();
        spot.push_back(node.get());
        nodesByRow[node->y].push_back(node.get());
    }
    std::map<int32_t, std::vector<Run>> runsByRow;
    for (const auto& line : network.lines) {
        if (line->removed) continue;
        if (!line->positioned) {
            ++counts.unplaced;
            continue;
        }
        if (!CRowItems::HasRun(*line)) continue;
        runsByRow[line->y].push_back({line.get(), CRowItems::RunLow(*line), CRowItems::RunHigh(*line)});
        for (const CNode* end : {line->EffectiveFrom(), line->EffectiveTo()}) {
            // An end on another row makes the line bend at the end's x on the line's y; an end on
            // the line's own row has no bend to test.
            if (end->y == line->y) continue;
            auto spot = nodesAt.find({end->x, line->y});
            if (spot != nodesAt.end() && !spot->second.empty()) ++counts.bendOnNode;
        }
        auto row = nodesByRow.find(line->y);
        if (row == nodesByRow.end()) continue;
        // Both bounds are strict: for a run from 10 to 30 a node at 20 counts, nodes at 10 or 30
        // do not.
        for (const CNode* node : row->second)
            counts.runThroughNode += node->x > CRowItems::RunLow(*line) &&
                                     node->x < CRowItems::RunHigh(*line);
    }
    for (auto& [y, runs] : runsByRow) {
        // Sorting by left end lets the inner loop stop at the first run that starts at or beyond
        // the right end of run i. Runs 0-10, 5-8 and 10-20 give one pair, as touching ends do not
        // overlap.
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.low < b.low; });
        for (size_t i = 0; i < runs.size(); ++i) {
            for (size_t j = i + 1; j < runs.size() && runs[j].low < runs[i].high; ++j) {
                const bool aWork = runs[i].line->AsWorkLine() != nullptr;
                const bool bWork = runs[j].line->AsWorkLine() != nullptr;
                if (aWork && bWork)
                    ++counts.overlappingWorks;
                else
                    ++counts.relationOnLine;
            }
        }
    }
    return counts;
}

std::string CLayoutCheck::Describe(const Counts& c) {
    std::string text;
    const auto add = [&text](const char* name, int n) {
        if (n) text += std::string(text.empty() ? "" : ", ") + name + " " + std::to_string(n);
    };
    add("overlapping work runs", c.overlappingWorks);
    add("stacked nodes", c.stackedNodes);
    add("relation line on a line", c.relationOnLine);
    add("bend on a foreign node", c.bendOnNode);
    add("run through a node", c.runThroughNode);
    add("unplaced", c.unplaced);
    return text;
}

int32_t CLayoutCheck::RowsUsed(const CBaseProject& network) {
    std::set<int32_t> rows;
    for (const auto& node : network.nodes)
        if (node->placed && !node->deleted) rows.insert(node->y);
    for (const auto& line : network.lines)
        if (CRowItems::HasRun(*line)) rows.insert(line->y);
    return static_cast<int32_t>(rows.size());
}

int32_t CLayoutCheck::RowsNeeded(const CBaseProject& network) {
    // Sweep over the open work runs: an end before a start at the same x, as touching runs
    // may share a row.
    std::vector<std::pair<int32_t, int>> events;
    for (const auto& line : network.lines) {
        if (!line->AsWorkLine() || line->removed || !line->fromNode || !line->toNode) continue;
        const int32_t low = std::min(line->fromNode->x, line->toNode->x);
        const int32_t high = std::max(line->fromNode->x, line->toNode->x);
        if (low == high) continue;
        events.emplace_back(low, 1);
        events.emplace_back(high, -1);
    }
    // Pairs sort by x, then step, so -1 comes before 1. Works 0-10, 5-15 and 10-20 give open = 1,
    // 2, 1, 2, 1, 0 and the answer 2.
    std::sort(events.begin(), events.end());
    int32_t open = 0;
    int32_t most = events.empty() ? 0 : 1;
    for (const auto& [x, step] : events) most = std::max(most, open += step);
    return most;
}

}  // namespace tarnevo

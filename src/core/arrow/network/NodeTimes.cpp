/*
 * Derives each node's date, column and critical flag from the works whose lines touch it, read
 * through the `work` pointer of the work lines. Those pointers must therefore be bound first: the
 * pass over a network binds them, computes the nodes, copies dates onto the work lines and then
 * descends into expanded sub-projects. A junction goes through the same computation before it
 * takes a row.
 */
#include "arrow/network/NodeTimes.h"

#include <climits>

#include "arrow/network/Node.h"
#include "arrow/network/WorkLines.h"
#include "model/ChildProject.h"

namespace tarnevo {

namespace {

// Start values for the minimum and maximum searches, which the first bound work's dates normally
// replace.
const CDateTime kLatest = CDateTime::FromCivil(9999, 12, 31, 23, 59, 59);
const CDateTime kEarliest = CDateTime::FromCivil(100, 1, 1);

CWork* BoundWork(const CLine* line) {
    const CWorkLine* workLine = AsWorkLine(line);
    return workLine ? workLine->work : nullptr;
}

}  // namespace

void CNodeTimes::BindWorks(CBaseProject& network) {
    // Every pointer is cleared first, so a line that no work claims ends up null instead of
    // keeping an earlier work.
    for (auto& line : network.lines)
        if (CWorkLine* workLine = AsWorkLine(line.get())) workLine->work = nullptr;
    for (auto& [code, work] : network.workMap)
        if (CWorkLine* line = LineOf(*work)) line->work = work.get();
}

void CNodeTimes::ComputeNodeTimes(CBaseProject& network) {
    BindWorks(network);
    for (auto& node : network.nodes) ComputeNodeTime(*node);
    for (auto& line : network.lines) {
        CWorkLine* workLine = AsWorkLine(line.get());
        // A line without a bound work keeps the dates it had.
        if (!workLine || !workLine->work) continue;
        workLine->startDate = workLine->work->timeInfo.earlyStart;
        workLine->finishDate = workLine->work->timeInfo.earlyFinish;
    }
    for (CWork* work : network.works) {
        CChildProject* child = work->AsChildProject();
        // The recursion binds the child's lines itself, as binding covers one network only.
        if (child && child->expanded) ComputeNodeTimes(child->network);
    }
}

// With no bound work at the node, date and column stay as they were, while the critical flag,
// stagger slot and number are reset all the same.
void CNodeTimes::ComputeNodeTime(CNode& node) {
    CDateTime earliestStart = kLatest;
    CDateTime latestFinish = kEarliest;
    int32_t startColumn = INT32_MAX;
    int32_t endColumn = INT32_MIN;
    bool starts = false;
    bool ends = false;
    bool critical = false;
    for (const CLine* line : node.outLines) {
        const CWork* work = BoundWork(line);
        if (!work) continue;
        starts = true;
        if (work->timeInfo.earlyStart < earliestStart) earliestStart = work->timeInfo.earlyStart;
        if (work->timeInfo.logicStart < startColumn) startColumn = work->timeInfo.logicStart;
        critical = critical || work->critical;
    }
    for (const CLine* line : node.inLines) {
        const CWork* work = BoundWork(line);
        if (!work) continue;
        ends = true;
        if (work->timeInfo.earlyFinish > latestFinish) latestFinish = work->timeInfo.earlyFinish;
        if (work->timeInfo.logicEnd > endColumn) endColumn = work->timeInfo.logicEnd;
        critical = critical || work->critical;
    }
    if (starts) {
        node.date = earliestStart;
        node.column = startColumn;
        // The later of earliest start and latest finish wins: works starting on days 5 and 8 with
        // one ending on day 6 give day 6. Columns follow the same rule separately.
        if (ends && latestFinish > node.date) node.date = latestFinish;
        if (ends && endColumn > node.column) node.column = endColumn;
    } else if (ends) {
        node.date = latestFinish;
        node.column = endColumn;
    }
    node.critical = critical ? 1 : 0;
    node.staggerSlot = -1;
    node.number = 0;
}

void CNodeTimes::ComputeJunctionTime(CNode& junction, int32_t layerDistance) {
    ComputeNodeTime(junction);
    std::vector<const CLine*> incoming;
    std::vector<const CLine*> outgoing;
    for (const CLine* line : junction.inLines)
        if (AsWorkLine(line)) incoming.push_back(line);
    for (const CLine* line : junction.outLines)
        if (AsWorkLine(line)) outgoing.push_back(line);
    int32_t row = junction.row;
    bool chosen = false;
    // The first incoming line whose row also has an outgoing line decides: incoming rows 2, 4 and
    // outgoing rows 4, 2 give row 2.
    for (const CLine* in : incoming) {
        for (const CLine* out : outgoing) {
            if (in->row == out->row) {
                row = in->row;
                chosen = true;
                break;
            }
        }
        if (chosen) break;
    }
    if (!chosen && incoming.size() == 1) {
        row = incoming.front()->row;
    } else if (!chosen && outgoing.size() == 1) {
        row = outgoing.front()->row;
    } else if (!chosen && !junction.outLines.empty()) {
        // Here the first outgoing line of any kind counts, relation lines included; without
        // outgoing lines the junction keeps its row.
        row = junction.outLines.front()->row;
    }
    junction.row = row;
    // Unlike `SetRow`, this recomputes `y` even when the row is unchanged.
    junction.y = row * layerDistance;
}

}  // namespace tarnevo

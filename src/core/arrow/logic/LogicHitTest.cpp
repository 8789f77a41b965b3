/*
 * Finds what lies under a point by walking the laid-out lines and then the nodes. A work line
 * returns at once, even if relation lines earlier in the list have already been collected.
 * Relation lines add up in one hit, which is returned after the line loop, and nodes are tried
 * only when no relation was found. Each index serves both the project's list and the layout, which
 * is why At first asks the diagram whether it is current.
 */
#include "arrow/logic/LogicHitTest.h"

#include <algorithm>
#include <cstdlib>

#include "arrow/network/JoinNode.h"
#include "arrow/logic/LogicDiagram.h"
#include "arrow/network/WorkLines.h"
#include "model/MainProject.h"

namespace tarnevo {

namespace {

// Where along a work line's run the point lies: near the tail, near the head or between.
EArrowHitKind Along(int distanceFromTail, int distanceFromHead, int reach) {
    // The tail is tested first, so on a run short enough for both ends to be within reach the
    // point counts as the start.
    if (distanceFromTail <= reach) return EArrowHitKind::LineStart;
    if (distanceFromHead <= reach) return EArrowHitKind::LineEnd;
    return EArrowHitKind::LineMiddle;
}

// Appends one entry per record of the line, all with the line's type and lag. The predecessor
// comes from the record when it holds one and otherwise from a lookup by code; the successor is
// looked up by code whenever the line has a network.
void AddRelations(const CRelatLine& line, CArrowHit& hit) {
    for (const auto& record : line.records) {
        CRelationHit r;
        r.predCode = record->predCode;
        r.succCode = record->succCode;
        if (line.network) {
            r.predecessor = record->predecessor ? record->predecessor
                                                : line.network->FindWork(record->predCode);
            r.successor = line.network->FindWork(record->succCode);
        }
        r.type = line.type;
        r.lag = line.lag;
        hit.relations.push_back(std::move(r));
    }
}

}  // namespace

bool CLogicHitTest::Near(CPoint p, CPoint a, CPoint b) {
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    // Each axis gives 0 inside the segment's range and otherwise the gap to the nearer end. For a
    // segment from (10,50) to (60,50), the point (63,47) has gaps 3 and 3 and is near, while
    // (64,50) has a gap of 4 and is not.
    const int dx = p.x < left ? left - p.x : (p.x > right ? p.x - right : 0);
    const int dy = p.y < top ? top - p.y : (p.y > bottom ? p.y - bottom : 0);
    return dx <= kNear && dy <= kNear;
}

CArrowHit CLogicHitTest::At(const CLogicDiagram& diagram, CPoint p) {
    if (!diagram.Current()) return CArrowHit{};
    const CMainProject& project = diagram.Project();
    const CLogicLayout& layout = diagram.Layout();
    // The ends of a work line take a quarter of the column width each: with lineLength 120, a
    // point up to 30 from the tail counts as the start.
    const int reach = diagram.Metrics().lineLength / 4;
    CArrowHit hit;
    for (size_t i = 0; i < project.displayLines.size(); ++i) {
        if (!layout.lineShown[i]) continue;
        const CLine* line = project.displayLines[i];
        const CLinePath& path = layout.linePaths[i];
        // Cheap rejection before the runs are looked at.
        if (!path.Bounds().Inflated(kNear + 1, kNear + 1).Contains(p)) continue;
        if (const CWorkLine* workLine = AsWorkLine(line)) {
            CArrowHit work;
            if (path.HasHorizontalRun() && Near(p, path.p3, path.p4)) {
                work.kind = Along(std::abs(p.x - path.p3.x), std::abs(p.x - path.p4.x), reach);
                work.rect = CRect{std::min(path.p3.x, path.p4.x), path.p3.y - kDragHalfHeight,
                                  std::max(path.p3.x, path.p4.x), path.p3.y + kDragHalfHeight};
            } else if (path.single && path.p1 != path.p2 && Near(p, path.p1, path.p2)) {
                // A zero-duration work is one vertical arrow: its run is the whole line.
                work.kind = Along(std::abs(p.y - path.p1.y), std::abs(p.y - path.p2.y), reach);
                work.rect = CRect{path.p1.x - kDragHalfHeight, std::min(path.p1.y, path.p2.y),
                                  path.p1.x + kDragHalfHeight, std::max(path.p1.y, path.p2.y)};
            } else {
                // The upright legs of a work line with a horizontal run do not count as hits, so
                // the search goes on to later lines.
                continue;
            }
            work.line = line;
            work.work = workLine->work ? workLine->work : WorkOf(*workLine);
            return work;
        }
        const CRelatLine* relation = AsRelatLine(line);
        if (!relation) continue;
        bool near = false;
        for (const CRun& run : path.Runs()) near = near || Near(p, run.from, run.to);
        if (!near) continue;
        // The hit keeps the first relation line near the point, while the relations of later ones
        // are still added to it.
        if (!hit.line) hit.line = line;
        AddRelations(*relation, hit);
    }
    if (!hit.relations.empty()) {
        hit.kind = EArrowHitKind::Relation;
        return hit;
    }
    // A relation line without records may have set the line and added no relation; the reset keeps
    // it out of a node hit or an empty result.
    hit = CArrowHit{};
    const int hr = diagram.Metrics().hr;
    const int vr = diagram.Metrics().vr;
    for (size_t i = 0; i < project.displayNodes.size(); ++i) {
        const CNode* node = project.displayNodes[i];
        if (node->deleted || dynamic_cast<const CJoinNode*>(node)) continue;
        const CPoint c = layout.nodeCentres[i];
        // Tests the box round the ellipse, so its corners count as the node. The added 1 includes
        // the right and bottom edges.
        if (CRect{c.x - hr, c.y - vr, c.x + hr + 1, c.y + vr + 1}.Contains(p)) {
            hit.kind = EArrowHitKind::Node;
            hit.node = node;
            hit.centre = c;
            return hit;
        }
    }
    return hit;
}

}  // namespace tarnevo

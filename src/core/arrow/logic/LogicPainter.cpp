/*
 * Draws the diagram in layers: bands, nodes, end flag, then lines. Nodes are filled with white, so
 * drawing the lines after them keeps line ends and arrow heads from being covered. LinePainter is
 * built once per paint and holds the clip box, the settings and the label reach for all lines. For
 * each line it tests path and labels against the clip box separately, then draws runs, head and
 * labels in that order. Each drawing step sets the pen, brush or font it needs, because the steps
 * before it change them.
 */
#include "arrow/logic/LogicPainter.h"

#include <algorithm>

#include "arrow/logic/ArrowHead.h"
#include "arrow/logic/ArrowPens.h"
#include "arrow/logic/EndFlag.h"
#include "arrow/logic/LineLabels.h"
#include "arrow/logic/LogicDiagram.h"
#include "arrow/logic/NodePainter.h"
#include "arrow/logic/RowBands.h"
#include "arrow/settings/TextShow.h"
#include "arrow/logic/VerticalRun.h"
#include "arrow/network/WorkLines.h"
#include "model/MainProject.h"
#include "table/FieldCatalogue.h"

namespace tarnevo {

namespace {

constexpr int kHeadReach = 16;  // an arrow head or a hop reaches this far beside its path

// Draws lines one after another with shared state. It keeps references to the diagram, canvas and
// plan settings, so it must not outlive them.
class LinePainter {
public:
    LinePainter(const CLogicDiagram& diagram, Canvas& canvas)
        : diagram_(diagram),
          canvas_(canvas),
          clip_(canvas.ClipBox()),
          setting_(diagram.Project().planSetting),
          items_(setting_.arrowSetting.textShows),
          catalogue_(diagram.Project()),
          labelReach_(LabelReach()) {}

    void Paint(const CLine& line, const CLinePath& path) {
        const CArrowMetrics& m = diagram_.Metrics();
        // The margin covers what sticks out beside the bare path. Labels get their own test below,
        // since they can reach into the clip box while the path lies outside it.
        const bool pathVisible = clip_.Intersects(path.Bounds().Inflated(kHeadReach, kHeadReach));
        const bool labelsVisible =
            labelReach_ > 0 && clip_.Intersects(CLineLabels::Reach(path, m.lineLength, m.hr,
                                                                     labelReach_));
        if (!pathVisible && !labelsVisible) return;
        if (const CWorkLine* workLine = AsWorkLine(&line)) {
            // The work may be null even after the fallback; the line and its head are still drawn,
            // but no labels are made.
            const CWork* work = workLine->work ? workLine->work : WorkOf(*workLine);
            const CPen pen = CArrowPens::WorkLine(work, setting_);
            if (pathVisible) {
                Runs(path, pen);
                Head(CArrowHead::ForWorkLine(path.LastRun(), pen.width), pen.colour);
            }
            if (labelsVisible && work)
                Labels(CLineLabels::ForWorkLine(path, *work, items_, catalogue_, m.lineLength,
                                                m.hr, canvas_));
        } else if (const CRelatLine* relation = AsRelatLine(&line)) {
            const CPen pen = CArrowPens::RelationLine(setting_);
            if (pathVisible) {
                Runs(path, pen);
                Head(CArrowHead::ForRelationLine(path.LastRun()), pen.colour);
            }
            if (labelsVisible)
                Labels(CLineLabels::ForRelationLine(path, *relation, items_,
                                                    diagram_.Project().planInfo.timeUnit,
                                                    m.lineLength, m.hr, canvas_));
        }
    }

private:
    // How far above or below its run a label may reach: the tallest wrapped label of the
    // shown items; 0 when no item is shown, so that no label work is done at all.
    int LabelReach() {
        // This measuring sets fonts on the canvas during construction, which does no harm because
        // the drawing steps set their own.
        int tallest = 0;
        for (size_t i = 0; i < items_.size() && i < 6; ++i) {
            if (!items_[i] || items_[i]->field == CTextShow::kNoField) continue;
            canvas_.SetFont(items_[i]->font);
            tallest = std::max(tallest, std::max(1, canvas_.TextExtent("国").cy));
        }
        // Must stay in step with the line limit and gap used by CLineLabels: a larger limit there
        // would let labels reach past this box and be skipped while still in view. With a tallest
        // line of 16 the reach is 5 + 20 * 16 + 1 = 326. The bound of 6 above likewise matches the
        // number of label positions.
        return tallest == 0 ? 0 : CLineLabels::kGap + 20 * tallest + 1;
    }

    void Runs(const CLinePath& path, const CPen& pen) {
        const CArrowMetrics& m = diagram_.Metrics();
        canvas_.SetPen(pen);
        for (const CRun& run : path.Runs()) {
            if (!run.Vertical()) {
                // A run may go leftwards, so its box is put in order first; the pen width and the
                // added 1 give a flat run an area to intersect with.
                const CRect box = CRect{run.from.x, run.from.y, run.to.x, run.to.y}.Normalized();
                if (clip_.Intersects(CRect{box.left, box.top - pen.width, box.right + 1,
                                           box.bottom + pen.width + 1}))
                    canvas_.DrawLine(run.from, run.to);
                continue;
            }
            const int top = std::min(run.from.y, run.to.y);
            const int bottom = std::max(run.from.y, run.to.y);
            // Arcs round a node reach its far side.
            const int side = 2 * m.hr + CVerticalRun::kNodeMargin + pen.width;
            if (!clip_.Intersects(CRect{run.from.x - side, top - 1, run.from.x + side + 1,
                                        bottom + 2}))
                continue;
            // The obstacles are gathered only for an upright run that passed the clip test, into a
            // vector kept as a member so that its memory can be reused from run to run.
            diagram_.Obstacles().Collect(run.from.x, top, bottom, obstacles_);
            // The run is drawn as straight pieces and arcs, each tested alone, so a long run that
            // crosses the clip box costs only the pieces in view.
            for (const CRunPiece& piece : CVerticalRun::Pieces(run.from, run.to, obstacles_)) {
                if (piece.arc) {
                    if (clip_.Intersects(piece.box.Inflated(pen.width, pen.width)))
                        canvas_.DrawArc(piece.box, piece.from, piece.to);
                } else if (clip_.Intersects(CRect{piece.from.x - pen.width, piece.from.y,
                                                  piece.from.x + pen.width + 1,
                                                  piece.to.y + 1})) {
                    canvas_.DrawLine(piece.from, piece.to);
                }
            }
        }
    }

    void Head(const std::vector<CPoint>& triangle, CColour colour) {
        // Starts from the first point, so the triangle must not be empty.
        CRect box{triangle[0].x, triangle[0].y, triangle[0].x, triangle[0].y};
        for (const CPoint p : triangle)
            box = CRect{std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                        std::max(box.bottom, p.y)};
        if (!clip_.Intersects(box.Inflated(1, 1))) return;
        // The head gets a solid pen of width 1 in the line's colour, so the style and width of the
        // line's pen do not carry over to its outline.
        canvas_.SetPen(CPen{EPenStyle::Solid, 1, colour});
        canvas_.SetBrush(CBrush::Solid(colour));
        canvas_.DrawPolygon(triangle);
    }

    void Labels(const std::vector<CLineLabel>& labels) {
        for (const CLineLabel& label : labels) {
            if (!clip_.Intersects(label.box)) continue;
            // Set again for each label, because measuring has left the canvas with the font of the
            // last label measured.
            canvas_.SetFont(label.font);
            canvas_.SetTextColour(label.colour);
            canvas_.DrawTextInRect(label.box, label.text, label.flags);
        }
    }

    const CLogicDiagram& diagram_;
    Canvas& canvas_;
    const CRect clip_;
    const CPlanSetting& setting_;
    const std::vector<std::unique_ptr<CTextShow>>& items_;
    const CFieldCatalogue catalogue_;
    // Members are initialised in the order they are declared, and LabelReach reads the canvas and
    // the items, so this one must stay below them.
    const int labelReach_;
    std::vector<CObstacle> obstacles_;
};

}  // namespace

void CLogicPainter::Paint(const CLogicDiagram& diagram, Canvas& canvas, const CRect& visible) {
    // Must come before the loops below, which use the project's list lengths to index the layout.
    if (!diagram.Current()) return;
    const CMainProject& project = diagram.Project();
    const CArrowMetrics& m = diagram.Metrics();
    const CLogicLayout& layout = diagram.Layout();
    // One answer decides both the bands and the end flag; the last node is dereferenced only when
    // it is true.
    const bool hasWorks = CEndFlag::Shown(project);
    if (hasWorks)
        CRowBands::Draw(canvas, project.planSetting.rowFlagSetting, m.layerDistance, visible);
    for (size_t i = 0; i < project.displayNodes.size(); ++i) {
        const CNode* node = project.displayNodes[i];
        if (!node->deleted)
            CNodePainter::Draw(canvas, *node, layout.nodeCentres[i], m, project.planSetting);
    }
    if (hasWorks)
        CEndFlag::Draw(canvas, CLogicLayout::NodeCentre(*project.lastNode, m.lineLength), m.hr,
                       m.vr);
    LinePainter lines(diagram, canvas);
    for (size_t i = 0; i < project.displayLines.size(); ++i)
        if (layout.lineShown[i]) lines.Paint(*project.displayLines[i], layout.linePaths[i]);
}

}  // namespace tarnevo

/*
 * Holds a laid-out diagram together with the scroll position, client size, status texts and last
 * hit that belong to it. Both update calls go through Refresh, which replaces the diagram and then
 * adjusts the rest to it. Drawing and hit testing read that stored diagram, so they show the plan
 * as of the last refresh.
 */
#include "arrow/logic/ArrowView.h"

#include <algorithm>

#include "arrow/logic/ArrowStatusTexts.h"
#include "arrow/logic/LogicDiagram.h"
#include "arrow/logic/LogicHitTest.h"
#include "arrow/logic/LogicPainter.h"
#include "arrow/logic/OffsetCanvas.h"
#include "model/MainProject.h"

namespace tarnevo {

// Lays out with an empty client size, so Diagram() and Extent() already work before the first
// update.
CArrowView::CArrowView(CMainProject& project)
    : project_(project),
      diagram_(std::make_unique<CLogicDiagram>(
          project, CArrowMetrics::From(project.planSetting.arrowSetting), CSize{})) {
    extent_ = diagram_->Layout().extent;
}

// Defined here because unique_ptr needs the complete CLogicDiagram to delete it, and the header
// only declares that class.
CArrowView::~CArrowView() = default;

void CArrowView::OnInitialUpdate(CSize client) { Refresh(client, true); }

void CArrowView::OnUpdate(CSize client) { Refresh(client, false); }

void CArrowView::Refresh(CSize client, bool resetScroll) {
    client_ = client;
    const CArrowMetrics metrics = CArrowMetrics::From(project_.planSetting.arrowSetting);
    // The old diagram refers to lines the recomputation may have replaced: the hit goes too.
    lastHit_ = CArrowHit{};
    diagram_ = std::make_unique<CLogicDiagram>(project_, metrics, client);
    extent_ = diagram_->Layout().extent;
    if (resetScroll) scroll_ = CPoint{};
    // Must follow the new extent: a plan that shrank can leave the old scroll position past the
    // end.
    ClampScroll();
    panes_[5] = CArrowStatusTexts::TotalDuration(project_);
}

void CArrowView::ClampScroll() {
    // With extent 1000 and client 300 the limit is 700. If the client is larger than the diagram,
    // the inner max keeps the upper bound at 0, since std::clamp requires it not to be below the
    // lower one.
    scroll_.x = std::clamp(scroll_.x, 0, std::max(0, extent_.cx - client_.cx));
    scroll_.y = std::clamp(scroll_.y, 0, std::max(0, extent_.cy - client_.cy));
}

void CArrowView::ScrollTo(CPoint position) {
    scroll_ = position;
    ClampScroll();
}

// Does not lay out again; the diagram keeps the client size of the last refresh.
void CArrowView::SetClientSize(CSize client) {
    client_ = client;
    ClampScroll();
}

CRect CArrowView::VisibleRect() const {
    return CRect{scroll_.x, scroll_.y, scroll_.x + client_.cx, scroll_.y + client_.cy};
}

void CArrowView::OnDraw(Canvas& canvas) const {
    COffsetCanvas view(canvas, scroll_);
    // Before the first update the window size is unknown: the bands span what is repainted.
    const CRect visible = client_.cx > 0 && client_.cy > 0 ? VisibleRect() : view.ClipBox();
    CLogicPainter::Paint(*diagram_, view, visible);
}

const CArrowView::StatusPanes& CArrowView::OnMouseMove(CPoint viewPoint) {
    lastHit_ = HitTest(viewPoint);
    panes_[0] = CArrowStatusTexts::Position(viewPoint);
    if (lastHit_.IsWorkLine() && lastHit_.work) {
        const ETimeUnit unit = project_.planInfo.timeUnit;
        panes_[1] = CArrowStatusTexts::WorkTitle(*lastHit_.work);
        panes_[2] = CArrowStatusTexts::Duration(*lastHit_.work, unit);
        panes_[3] = CArrowStatusTexts::TotalFloat(*lastHit_.work, unit);
        panes_[4] = CArrowStatusTexts::FreeFloat(*lastHit_.work, unit);
    } else {
        // Clears the previous work's texts; pane 5 keeps the total duration that Refresh wrote.
        for (int i = 1; i <= 4; ++i) panes_[i].clear();
    }
    return panes_;
}

CArrowHit CArrowView::HitTest(CPoint viewPoint) const {
    return CLogicHitTest::At(*diagram_, viewPoint);
}

EArrowCursor CArrowView::CursorAt(CPoint viewPoint, EEditState state) const {
    return CursorFor(HitTest(viewPoint).kind, state);
}

EArrowMenu CArrowView::ContextMenuAt(CPoint viewPoint) const {
    return MenuFor(HitTest(viewPoint).kind);
}

}  // namespace tarnevo

#pragma once

#include <array>
#include <memory>
#include <string>

#include "arrow/logic/ArrowCursor.h"
#include "arrow/logic/ArrowHit.h"
#include "arrow/logic/ArrowMenu.h"
#include "base/EditState.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CMainProject;
class CLogicDiagram;

// The view logic of the logic double-code diagram: nodes in logical columns on their rows,
// work lines and dashed relation lines, labels, row annotation bands, the end flag; the hit
// test, cursor, status texts and context menu under the mouse; the scroll position.
//
// Coordinates. "View coordinates" are diagram coordinates with (0, 0) at the diagram's top
// left; the scroll position is the view coordinate shown at the window's top left. Window
// coordinates are view coordinates minus the scroll position. OnDraw draws in window
// coordinates: the canvas's clip box is the window area to repaint, and only what meets it is
// drawn. Mouse points passed to OnMouseMove, HitTest, CursorAt and ContextMenuAt are in view
// coordinates (window point + ScrollPosition()).
//
// The view reads the main project and never changes the plan; only the refresh recomputes
// the plan's derived diagram data. The project must outlive the view. Layout is rebuilt by
// OnInitialUpdate / OnUpdate only: call one of them after every change of the plan before
// drawing or hit testing again.
class CArrowView {
public:
    static constexpr int kLineStep = 30;
    static constexpr int kPageStep = 180;
    static constexpr int kPaneCount = 6;
    using StatusPanes = std::array<std::string, kPaneCount>;

    explicit CArrowView(CMainProject& project);
    ~CArrowView();
    CArrowView(const CArrowView&) = delete;
    CArrowView& operator=(const CArrowView&) = delete;

    // The first showing: read the settings, recompute the diagram, lay out, set the extent,
    // scroll to the origin and write the total duration to pane 5.
    void OnInitialUpdate(CSize client);
    // Every refresh of the document: the same, keeping the scroll position (limited to the
    // new extent).
    void OnUpdate(CSize client);

    // The diagram's size in view coordinates (the client size where the diagram has none).
    CSize Extent() const { return extent_; }
    CPoint ScrollPosition() const { return scroll_; }
    // Scrolls to a view coordinate, limited to 0 .. extent - client on each axis; also the
    // navigator's scroll-to request.
    void ScrollTo(CPoint position);
    // The client area in view coordinates.
    CRect VisibleRect() const;
    CSize ClientSize() const { return client_; }
    // Remembers a resized window (and keeps the scroll position in range).
    void SetClientSize(CSize client);

    // Draws the diagram in window coordinates (see above), skipping what lies outside the
    // canvas's clip box.
    void OnDraw(Canvas& canvas) const;

    // The six status pane texts for the mouse at a view point; also remembers the hit.
    const StatusPanes& OnMouseMove(CPoint viewPoint);
    const StatusPanes& StatusTexts() const { return panes_; }
    // The hit of the last mouse move.
    const CArrowHit& LastHit() const { return lastHit_; }

    // What lies at a view point.
    CArrowHit HitTest(CPoint viewPoint) const;
    EArrowCursor CursorAt(CPoint viewPoint, EEditState state) const;
    EArrowMenu ContextMenuAt(CPoint viewPoint) const;

    // "总工期:%d天" or "总工期:%d小时" (pane 5); a negative duration shows 0.
    const std::string& TotalDurationText() const { return panes_[5]; }

    // The laid-out diagram (valid after an update).
    const CLogicDiagram& Diagram() const { return *diagram_; }

private:
    void Refresh(CSize client, bool resetScroll);
    void ClampScroll();

    CMainProject& project_;
    std::unique_ptr<CLogicDiagram> diagram_;
    CSize client_;
    CSize extent_;
    CPoint scroll_;
    StatusPanes panes_;
    CArrowHit lastHit_;
};

}  // namespace tarnevo

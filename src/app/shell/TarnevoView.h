#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include "base/Colour.h"
#include "platform/Geometry.h"

namespace tarnevo {

class Canvas;
class CTarnevoDoc;

// The base of every diagram view: a scroll origin (the document coordinate at the window's
// top left) moved by scroll bars and keys in lines of 30 and pages of 180 units, scroll ranges
// from the diagram's extent, double-buffered painting through the QPainter canvas, the
// document's refreshes and the main window's status panes.
//
// The document outlives the view. The view asks the derived class to lay out once at its first
// showing (OnInitialUpdate) and after every change of the plan (OnUpdate).
class CTarnevoView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kLineStep = 30;
    static constexpr int kPageStep = 180;
    static constexpr int kStatusPanes = 6;

    explicit CTarnevoView(CTarnevoDoc& doc, QWidget* parent = nullptr);
    ~CTarnevoView() override;

    CTarnevoDoc& Doc() const { return doc_; }

    CPoint ScrollOrigin() const;
    // Scrolls to a document coordinate, limited to the scroll ranges.
    void ScrollTo(CPoint origin);
    // The client area in document coordinates.
    CRect VisibleRect() const;
    CSize ClientSize() const;
    CSize Extent() const { return extent_; }
    CPoint WindowToDoc(QPoint window) const;
    QPoint DocToWindow(CPoint doc) const;

    // Writes a status pane of the main window (0 stretches; 1-4 the work under the mouse; 5 the
    // project duration).
    void SetPaneText(int pane, const QString& text);

signals:
    // Every pane text the view writes, for a frame that shows them itself.
    void PaneTextChanged(int pane, const QString& text);

protected:
    virtual void OnInitialUpdate() = 0;
    virtual void OnUpdate() = 0;
    // Draws the part of the diagram in the canvas's clip box, in window coordinates.
    virtual void OnDraw(Canvas& canvas) = 0;
    // The scroll origin moved (by bars, keys or ScrollTo).
    virtual void OnScrolled() {}
    virtual CColour BackgroundColour() const { return Rgb(255, 255, 255); }

    // Sets the scroll ranges so that the whole extent can be shown.
    void SetExtent(CSize extent);
    bool Updated() const { return initialised_; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateRanges();
    void Refresh();

    CTarnevoDoc& doc_;
    CSize extent_;
    int observer_ = 0;
    bool initialised_ = false;
};

}  // namespace tarnevo

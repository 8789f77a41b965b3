/*
 * Gives a drawing larger than its window scrolling, keyboard control and flicker-free painting,
 * and leaves the content to overridable hooks. The scroll bar values are the document point at the
 * window's top left corner, and every coordinate conversion is based on them. Layout waits for the
 * first showing; after that a document change runs OnUpdate and repaints. SetExtent supplies the
 * drawing's size, from which the scroll ranges follow.
 */
#include "shell/TarnevoView.h"

#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "document/TarnevoDoc.h"
#include "platform/PainterCanvas.h"
#include "shell/MainFrame.h"

namespace tarnevo {

CTarnevoView::CTarnevoView(CTarnevoDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(kLineStep);
        bar->setPageStep(kPageStep);
    }
    // The whole client area is drawn from the off-screen image: Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    // The destructor removes this observer, so the document must outlive the view.
    observer_ = doc_.AddObserver([this] { Refresh(); });
}

CTarnevoView::~CTarnevoView() { doc_.RemoveObserver(observer_); }

CPoint CTarnevoView::ScrollOrigin() const {
    return CPoint{horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// Values beyond the range are clamped by the scroll bars, so the extent has to be set before
// scrolling to a far point.
void CTarnevoView::ScrollTo(CPoint origin) {
    horizontalScrollBar()->setValue(origin.x);
    verticalScrollBar()->setValue(origin.y);
}

CSize CTarnevoView::ClientSize() const {
    return CSize{viewport()->width(), viewport()->height()};
}

// Right and bottom are exclusive: scrolled to (100, 50) in an 800 by 600 window this is 100, 50,
// 900, 650.
CRect CTarnevoView::VisibleRect() const {
    const CPoint o = ScrollOrigin();
    const CSize c = ClientSize();
    return CRect{o.x, o.y, o.x + c.cx, o.y + c.cy};
}

CPoint CTarnevoView::WindowToDoc(QPoint window) const {
    // Scrolled to (100, 50), window point (10, 20) is document point (110, 70); DocToWindow
    // reverses this.
    const CPoint o = ScrollOrigin();
    return CPoint{window.x() + o.x, window.y() + o.y};
}

QPoint CTarnevoView::DocToWindow(CPoint doc) const {
    const CPoint o = ScrollOrigin();
    return QPoint(doc.x - o.x, doc.y - o.y);
}

void CTarnevoView::SetPaneText(int pane, const QString& text) {
    // Works only when the top-level window is the main frame; the signal is sent in either case.
    if (auto* frame = qobject_cast<CMainFrame*>(window())) frame->SetPaneText(pane, text);
    emit PaneTextChanged(pane, text);
}

void CTarnevoView::SetExtent(CSize extent) {
    extent_ = CSize{std::max(0, extent.cx), std::max(0, extent.cy)};
    UpdateRanges();
}

// The range is what doesn't fit: an extent of 1000 in a client width of 800 scrolls from 0 to 200.
// A drawing that fits gets range 0, which also hides the bar.
void CTarnevoView::UpdateRanges() {
    const CSize client = ClientSize();
    horizontalScrollBar()->setRange(0, std::max(0, extent_.cx - client.cx));
    verticalScrollBar()->setRange(0, std::max(0, extent_.cy - client.cy));
}

void CTarnevoView::Refresh() {
    if (!initialised_) return;  // the first showing lays out anyway
    OnUpdate();
    viewport()->update();
}

void CTarnevoView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (initialised_) return;
    // Set before the first layout, so a document change reported during it is not dropped by
    // Refresh.
    initialised_ = true;
    OnInitialUpdate();
    OnScrolled();
}

// The client size has changed, so the ranges are recomputed, which may also move the origin. This
// can run before the first showing, so OnScrolled must not rely on OnInitialUpdate having run.
void CTarnevoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
    OnScrolled();
}

void CTarnevoView::scrollContentsBy(int dx, int dy) {
    // Moves what is on screen and repaints only the uncovered strip (all of it when the
    // scroll is at least the window's size).
    viewport()->scroll(dx, dy);
    OnScrolled();
}

void CTarnevoView::paintEvent(QPaintEvent* event) {
    const QRect clip = event->rect();
    if (clip.isEmpty()) return;
    const qreal ratio = viewport()->devicePixelRatioF();
    // Drawn off screen into an image of the clip box, then copied in one operation, so a
    // repaint never shows half a diagram.
    QImage buffer(clip.size() * ratio, QImage::Format_RGB32);
    // The image has device pixels but is drawn in logical units: at ratio 2 a clip of 100 by 50
    // needs 200 by 100 pixels.
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(CPainterCanvas::ToQColor(BackgroundColour()));
    if (initialised_) {
        QPainter painter(&buffer);
        // Shifts the clip's corner to the image's origin, so OnDraw works in window coordinates.
        // Scrolling is not included in this shift.
        painter.translate(-clip.topLeft());
        // Built from left plus width because QRect's right() is one less: left 10 and width 100
        // give 110, not 109.
        CPainterCanvas canvas(painter, CRect{clip.left(), clip.top(), clip.left() + clip.width(),
                                             clip.top() + clip.height()});
        OnDraw(canvas);
    }
    QPainter screen(viewport());
    screen.drawImage(clip.topLeft(), buffer);
}

void CTarnevoView::keyPressEvent(QKeyEvent* event) {
    // With Ctrl the vertical keys act on the horizontal axis.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    QScrollBar* axis = ctrl ? horizontalScrollBar() : verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up: axis->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: axis->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp: axis->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: axis->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home: axis->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_End: axis->triggerAction(QAbstractSlider::SliderToMaximum); break;
    // Other keys go to the base class, which decides whether to accept them, so accept below is
    // skipped.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace tarnevo

/*
 * Connects Qt's paint, scroll, mouse and context-menu events to the core view logic and puts its
 * answers back on screen. Both update handlers give the logic the client size first, then take
 * over the extent and the duration text it arrives at. Window points become document points before
 * the logic sees them. Context menus are built recursively from the logic's entries, and the two
 * settings commands leave the widget as signals.
 */
#include "arrow/ArrowViewWidget.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "arrow/logic/ArrowCursor.h"
#include "arrow/logic/ArrowMenu.h"
#include "arrow/logic/ArrowView.h"
#include "document/TarnevoDoc.h"

namespace tarnevo {

namespace {

// A cross-hair with a mark beside it, one per add cursor, so the user sees what a press adds.
QCursor MarkedCross(const QString& mark) {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(8, 0, 8, 16);
    p.drawLine(0, 8, 16, 8);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(14, 14, 18, 18), Qt::AlignCenter, mark);
    // The painter has to let go of the pixmap before the cursor is made from it.
    p.end();
    // The hot spot (8, 8) is where the two lines cross, so the press lands at the centre of the
    // cross and not at the image corner.
    return QCursor(image, 8, 8);
}

QCursor CursorImage(EArrowCursor cursor) {
    switch (cursor) {
    case EArrowCursor::AddLineStart: return MarkedCross(QStringLiteral("<"));
    case EArrowCursor::AddLineEnd: return MarkedCross(QStringLiteral(">"));
    case EArrowCursor::AddLineMiddle: return MarkedCross(QStringLiteral("+"));
    case EArrowCursor::AddNode: return MarkedCross(QStringLiteral("o"));
    case EArrowCursor::Modify: return QCursor(Qt::PointingHandCursor);
    case EArrowCursor::Move: return QCursor(Qt::SizeAllCursor);
    case EArrowCursor::Delete: return QCursor(Qt::ForbiddenCursor);
    case EArrowCursor::Arrow: break;
    }
    return QCursor(Qt::ArrowCursor);
}

// Fills a menu depth first. An entry with children becomes a submenu, which is greyed when nothing
// directly inside it is enabled. Since inner submenus settle their own state first, a usable
// command deep down keeps its whole path open.
void AddEntries(QMenu& menu, const std::vector<CMenuEntry>& entries, CArrowViewWidget& view) {
    for (const CMenuEntry& entry : entries) {
        const QString text = QString::fromStdString(entry.text);
        if (!entry.items.empty()) {
            QMenu* sub = menu.addMenu(text);
            AddEntries(*sub, entry.items, view);
            bool any = false;
            for (const QAction* a : sub->actions()) any = any || a->isEnabled();
            sub->menuAction()->setEnabled(any);
            continue;
        }
        // Commands are recognised by their exact text, so an entry reworded in the menu data falls
        // through to the last branch and stays disabled.
        QAction* action = menu.addAction(text);
        // Only the settings dialogs exist so far; the other commands come with their editors.
        if (entry.text == "双代号图样式") {
            QObject::connect(action, &QAction::triggered, &view,
                             &CArrowViewWidget::ArrowSettingsRequested);
        } else if (entry.text == "颜色线宽设置") {
            QObject::connect(action, &QAction::triggered, &view,
                             &CArrowViewWidget::ColourSettingsRequested);
        } else {
            action->setEnabled(false);
        }
    }
}

}  // namespace

CArrowViewWidget::CArrowViewWidget(CTarnevoDoc& doc, QWidget* parent)
    : CTarnevoView(doc, parent), logic_(std::make_unique<CArrowView>(doc.Project())) {
    setObjectName(QStringLiteral("logicDiagram"));
}

// Defaulted here because the header only forward-declares CArrowView, and the unique_ptr needs the
// complete type to delete it.
CArrowViewWidget::~CArrowViewWidget() = default;

void CArrowViewWidget::OnInitialUpdate() {
    logic_->OnInitialUpdate(ClientSize());
    SetExtent(logic_->Extent());
    // Only the first update goes to the origin; OnUpdate leaves the scroll position alone.
    ScrollTo(CPoint{0, 0});
    ShowDuration();
}

void CArrowViewWidget::OnUpdate() {
    logic_->OnUpdate(ClientSize());
    SetExtent(logic_->Extent());
    ShowDuration();
}

void CArrowViewWidget::ShowDuration() {
    // Pane 5 comes right after panes 0 to 4, which mouse moves rewrite, so the duration survives
    // them.
    SetPaneText(5, QString::fromStdString(logic_->TotalDurationText()));
}

void CArrowViewWidget::OnDraw(Canvas& canvas) { logic_->OnDraw(canvas); }

void CArrowViewWidget::OnScrolled() {
    logic_->SetClientSize(ClientSize());
    logic_->ScrollTo(ScrollOrigin());
}

void CArrowViewWidget::mouseMoveEvent(QMouseEvent* event) {
    const CPoint at = WindowToDoc(event->position().toPoint());
    const CArrowView::StatusPanes& panes = logic_->OnMouseMove(at);
    for (int pane = 0; pane < 5; ++pane)
        SetPaneText(pane, QString::fromStdString(panes[static_cast<size_t>(pane)]));
    // No editing state acts in this view yet: every hit shows the standard arrow.
    viewport()->setCursor(CursorImage(logic_->CursorAt(at, EEditState::Select)));
    CTarnevoView::mouseMoveEvent(event);
}

// Returns null when the logic offers no menu at the point, so callers must check before using the
// result.
QMenu* CArrowViewWidget::CreateContextMenu(QPoint windowPoint, QWidget* parent) {
    const EArrowMenu kind = logic_->ContextMenuAt(WindowToDoc(windowPoint));
    if (kind == EArrowMenu::None) return nullptr;
    auto* menu = new QMenu(parent);
    AddEntries(*menu, MenuEntries(kind), *this);
    return menu;
}

void CArrowViewWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu(event->pos(), this);
    if (!menu) return;
    // popup() returns at once, so the menu must outlive this call. Without this attribute, each
    // one opened would stay a child of the widget until the widget goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace tarnevo

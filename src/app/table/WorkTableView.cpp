/*
 * Shows one item model through two table views placed side by side, one for the leading columns
 * and one for the rest. Data comes in through Refresh, which runs at construction and on each
 * notice from the document: it renews the model, lays out both views from the setting and puts the
 * current cell back. User actions take the other way and end in a call on commands_, so a dragged
 * column is first put back in its header. The two views line up because they share the selection,
 * the row heights and the scroll position.
 */
#include "table/WorkTableView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>

#include "document/TarnevoDoc.h"
#include "platform/PainterCanvas.h"
#include "table/TableHeadView.h"
#include "table/WorkTableDelegate.h"
#include "table/WorkTableItemModel.h"

namespace tarnevo {

namespace {

QTableView* NewTableView(CTableHeadView* header, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setHorizontalHeader(header);
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(1);
    // Fixed stops the user from dragging row borders, while the heights set by ApplySetting still
    // take effect.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setShowGrid(false);  // the delegate draws the grid in the setting's colour
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling by item would jump a whole column at a time.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With this policy the view emits customContextMenuRequested, which the constructor connects
    // to ShowContextMenu.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setWordWrap(false);
    return view;
}

}  // namespace

// table_ is built from rows_, so rows_ has to stay declared before it in the class.
CWorkTableView::CWorkTableView(CTarnevoDoc& doc, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      rows_(doc.Project()),
      table_(doc.Project(), rows_),
      commands_(doc.Project()) {
    model_ = new CWorkTableItemModel(table_, this);
    fixedHead_ = new CTableHeadView(table_, true, this);
    bodyHead_ = new CTableHeadView(table_, false, this);
    fixed_ = NewTableView(fixedHead_, this);
    body_ = NewTableView(bodyHead_, this);
    fixed_->setObjectName(QStringLiteral("fixedColumns"));
    body_->setObjectName(QStringLiteral("scrollingColumns"));
    fixed_->setModel(model_);
    body_->setModel(model_);
    // One selection and one current cell for both halves of the table.
    QItemSelectionModel* selection = body_->selectionModel();
    // setModel gave each view a selection model of its own, so the sharing can only come after
    // both setModel calls. Qt does not delete the one that is replaced, hence the delete below.
    QItemSelectionModel* own = fixed_->selectionModel();
    fixed_->setSelectionModel(selection);
    delete own;
    // setItemDelegate takes no ownership, so the delegate is a child of this widget. One delegate
    // can serve both views because edit triggers are off and no editor is opened that both would
    // react to.
    auto* delegate = new CWorkTableDelegate(table_, selection, this);
    fixed_->setItemDelegate(delegate);
    body_->setItemDelegate(delegate);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hidden bar still has a value and a range, and the scroll coupling below works through
    // it.
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setFrameShape(QFrame::NoFrame);
    body_->setFrameShape(QFrame::NoFrame);
    // The selected row is drawn across both halves when either half's current cell moves.
    connect(selection, &QItemSelectionModel::currentChanged, this, [this] {
        fixed_->viewport()->update();
        body_->viewport()->update();
    });

    // The two connections do not loop, because setValue emits nothing when the value stays the
    // same: body moves to 7, fixed follows to 7, and the call back to body with 7 ends there.
    connect(body_->verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, body_->verticalScrollBar(),
            &QScrollBar::setValue);

    fixedHead_->setSectionsMovable(false);  // nothing is dropped on a fixed position
    bodyHead_->setSectionsMovable(true);
    for (CTableHeadView* head : {fixedHead_, bodyHead_})
        connect(head, &CTableHeadView::ColumnResized, this,
                [this](int position, int width) { commands_.ResizeColumn(position, width); });
    // The logical index is dropped: visual and logical order are equal before a drag, so it is the
    // same number as oldVisual.
    connect(bodyHead_, &QHeaderView::sectionMoved, this,
            [this](int, int oldVisual, int newVisual) { ColumnMoved(oldVisual, newVisual); });

    // The view is captured as well, since the menu position is relative to the view that was
    // clicked.
    for (QTableView* view : {fixed_, body_}) {
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { ActivateRow(index.row()); });
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& pos) { ShowContextMenu(view, pos); });
    }
    auto* find = new QAction(QStringLiteral("查找"), this);
    find->setShortcut(QKeySequence::Find);
    // The shortcut works while the focus is in this widget or a child, thus in either table, and
    // needs the addAction below to be active.
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QAction::triggered, this, &CWorkTableView::FindWork);
    addAction(find);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(fixed_);
    layout->addWidget(body_, 1);

    // Registered last, because the callback runs Refresh, which uses the model, both views and
    // both headers.
    observer_ = doc_.AddObserver([this] { Refresh(); });
    Refresh();
}

// The callback holds `this`, so it has to be gone from the document before the view is.
CWorkTableView::~CWorkTableView() {
    doc_.RemoveObserver(observer_);
}

// Row and column are read as plain numbers before the model is renewed, since an index may not
// outlive that. The position is kept, not the work: row 5 stays row 5. With column 9 and 8 columns
// left, column 7 becomes current; if the row no longer exists, no current cell is set here.
void CWorkTableView::Refresh() {
    const QModelIndex current = body_->selectionModel()->currentIndex();
    const int row = current.row();
    const int column = current.column();
    model_->Refresh();
    ApplySetting();
    if (row >= 0 && row < model_->rowCount())
        body_->selectionModel()->setCurrentIndex(
            model_->index(row, std::max(0, std::min(column, model_->columnCount() - 1))),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Both headers hold all columns and hide opposite parts, so a column has the same number in
// either. With 10 columns and 2 fixed, the fixed view shows 0 and 1 and the body 2 to 9.
void CWorkTableView::ApplySetting() {
    const CWorkTableSetting& setting = table_.Setting();
    const int count = table_.ColumnCount();
    const int fixedCount = setting.FixedCount();
    for (CTableHeadView* head : {fixedHead_, bodyHead_}) {
        // The widths set below come from the setting and not from the user, so they are applied
        // between SetApplying(true) and SetApplying(false).
        head->SetApplying(true);
        {
            // The model's columns are already in display order: no visual reordering.
            const QSignalBlocker block(head);
            // Goes from left to right and fetches the section that belongs at each position; what
            // lies to the left is already settled. The order 2,0,1 becomes 0,2,1 and then 0,1,2.
            // The blocker keeps these moves from reaching ColumnMoved.
            for (int visual = 0; visual < count; ++visual) {
                const int logical = head->logicalIndex(visual);
                if (logical != visual) head->moveSection(head->visualIndex(visual), visual);
            }
        }
        head->setFont(CPainterCanvas::ToQFont(setting.headerFont));
        for (int p = 0; p < count; ++p) {
            head->resizeSection(p, setting.WidthAt(p));
            const bool fixed = p < fixedCount;
            head->setSectionHidden(p, head == fixedHead_ ? !fixed : fixed);
        }
        head->SetApplying(false);
    }
    for (QTableView* view : {fixed_, body_}) {
        view->setFont(CPainterCanvas::ToQFont(setting.dataFont));
        view->verticalHeader()->setDefaultSectionSize(setting.rowHeight);
        // Rows with a height of their own are set one by one after the default, in both views
        // alike, or the halves would no longer line up.
        for (int r = 0; r < model_->rowCount(); ++r) {
            const int height = table_.Row(static_cast<size_t>(r)).height;
            if (height != setting.rowHeight) view->setRowHeight(r, height);
        }
    }
    fixed_->setVisible(fixedCount > 0);
    fixed_->setFixedWidth(setting.FixedWidth());
}

// Qt has already moved the section when this runs. For a drag from 2 to 5 the section goes back
// from 5 to 2 without a signal, then MoveColumn(2, 5) carries out the change.
void CWorkTableView::ColumnMoved(int oldVisual, int newVisual) {
    {
        // The table keeps visual and logical order equal; the setting's order does the moving.
        const QSignalBlocker block(bodyHead_);
        bodyHead_->moveSection(newVisual, oldVisual);
    }
    commands_.MoveColumn(oldVisual, newVisual);
}

// An invalid index has row -1 and is ignored, as is a row for which WorkAt gives no work.
void CWorkTableView::ActivateRow(int row) {
    if (row < 0) return;
    if (CWork* work = table_.WorkAt(static_cast<size_t>(row)))
        commands_.DoubleClickWork(*work, doc_.editState);
}

// Keeps the current column, or takes column 0 when there is no current cell yet. A row out of
// range leaves the selection as it is.
void CWorkTableView::SelectRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const int column = std::max(0, body_->selectionModel()->currentIndex().column());
    const QModelIndex index = model_->index(row, std::min(column, model_->columnCount() - 1));
    body_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    body_->scrollTo(index);
}

void CWorkTableView::FindWork() {
    bool ok = false;
    const QString code = QInputDialog::getText(this, QStringLiteral("查找"),
                                               QString::fromUtf8(CWorkTableCommands::kFindPrompt),
                                               QLineEdit::Normal, QString(), &ok);
    // Cancel ends here, while an empty entry confirmed with OK still goes to Find. When Find
    // returns no row, the selection stays.
    if (!ok) return;
    if (const auto row = commands_.Find(table_, code.trimmed().toStdString()))
        SelectRow(static_cast<int>(*row));
}

// Builds the menu without showing it; `parent` owns it, and its actions call back into this view.
QMenu* CWorkTableView::CreateContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* settings = menu->addAction(QStringLiteral("工作表设置"));
    connect(settings, &QAction::triggered, this, [this] { commands_.EditSettings(); });
    // Grouping and filtering come with the group tree.
    for (const char* text : {"分组...", "过滤...", "重新分组", "重新过滤"})
        menu->addAction(QString::fromUtf8(text))->setEnabled(false);
    menu->addSeparator();
    QAction* find = menu->addAction(QStringLiteral("查找..."));
    connect(find, &QAction::triggered, this, &CWorkTableView::FindWork);
    return menu;
}

void CWorkTableView::ShowContextMenu(QTableView* view, const QPoint& pos) {
    QMenu* menu = CreateContextMenu(this);
    // popup returns at once, so the menu has to delete itself when it closes; otherwise one would
    // pile up under this widget with each click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(view->viewport()->mapToGlobal(pos));
}

}  // namespace tarnevo

/*
 * Paints cells and gives their sizes straight from the core table's setting; only the text comes
 * through the Qt index. The highlight follows the current index of selection_, not the state flags
 * in the style option, so a cell's look depends on where the current cell is.
 */
#include "table/WorkTableDelegate.h"

#include <QItemSelectionModel>
#include <QPainter>

#include "platform/PainterCanvas.h"
#include "table/WorkTableItemModel.h"
#include "table/WorkTableModel.h"

namespace tarnevo {

CWorkTableDelegate::CWorkTableDelegate(const CWorkTableModel& table, QItemSelectionModel* selection,
                                       QObject* parent)
    : QStyledItemDelegate(parent), table_(table), selection_(selection) {}

void CWorkTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const CWorkTableSetting& setting = table_.Setting();
    // Without a selection model the index stays invalid and no row is highlighted. With the
    // current cell at row 4, column 2, that cell gets the current-cell colour, row 4's other cells
    // the selected-row colour, and row 3 the plain one.
    const QModelIndex current = selection_ ? selection_->currentIndex() : QModelIndex();
    const bool selectedRow = current.isValid() && current.row() == index.row();
    CColour background = setting.cellColour;
    if (selectedRow)
        background = current.column() == index.column() ? setting.currentCellColour
                                                        : setting.selectedRowColour;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, CPainterCanvas::ToQColor(background));
    painter->setPen(CPainterCanvas::ToQColor(setting.gridColour));
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->setFont(CPainterCanvas::ToQFont(setting.dataFont));
    painter->setPen(CPainterCanvas::ToQColor(setting.dataTextColour));
    const QRect inner = r.adjusted(2, 2, -2, -2);
    // Text too long for the cell is cut off here instead of running over the grid lines; restore()
    // lifts the clip again.
    painter->setClipRect(inner);
    painter->drawText(
        inner,
        static_cast<int>(CWorkTableItemModel::ToQtAlignment(setting.AlignmentAt(index.column()))) |
            Qt::TextSingleLine,
        index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize CWorkTableDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // Sizes come from the setting and the rows, never from measuring texts (which would read
    // every cell of the table).
    const int height = index.row() >= 0 && static_cast<size_t>(index.row()) < table_.RowCount()
                           ? table_.Row(static_cast<size_t>(index.row())).height
                           : table_.Setting().rowHeight;
    // A row outside the table, such as -1 from an invalid index, has taken the setting's default
    // height.
    return QSize(table_.Setting().WidthAt(index.column()), height);
}

}  // namespace tarnevo

/*
 * Answers Qt's requests for cells, headers and sizes from the core table and its setting, keeping
 * no copy of either. Since nothing is cached, a change in the core table reaches the views through
 * Refresh, which makes them ask again.
 */
#include "table/WorkTableItemModel.h"

#include "platform/PainterCanvas.h"
#include "table/WorkTableModel.h"

namespace tarnevo {

CWorkTableItemModel::CWorkTableItemModel(const CWorkTableModel& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

// A valid parent means a cell, and cells have no children, so the table stays flat.
int CWorkTableItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.RowCount());
}

int CWorkTableItemModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColumnCount();
}

// 1 is left and 2 is right; any other number is centred, so an unknown value still gives a usable
// alignment.
Qt::Alignment CWorkTableItemModel::ToQtAlignment(int alignment) {
    switch (alignment) {
        case 1: return Qt::AlignLeft | Qt::AlignVCenter;
        case 2: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
}

QVariant CWorkTableItemModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes and those beyond the present rows and columns before the row is cast
    // to size_t.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const CWorkTableSetting& setting = table_.Setting();
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(
                table_.CellText(static_cast<size_t>(index.row()), index.column()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ToQtAlignment(setting.AlignmentAt(index.column())));
        case Qt::FontRole: return CPainterCanvas::ToQFont(setting.dataFont);
        case Qt::ForegroundRole: return CPainterCanvas::ToQColor(setting.dataTextColour);
        case Qt::BackgroundRole: return CPainterCanvas::ToQColor(setting.cellColour);
        default: return QVariant();
    }
}

QVariant CWorkTableItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // Vertical sections supply only a height, each row's own; the width of 0 asks for no room.
        if (role == Qt::SizeHintRole && section >= 0 &&
            static_cast<size_t>(section) < table_.RowCount())
            return QSize(0, table_.Row(static_cast<size_t>(section)).height);
        return QVariant();
    }
    if (section < 0 || section >= table_.ColumnCount()) return QVariant();
    const CWorkTableSetting& setting = table_.Setting();
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(table_.HeaderText(section));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ToQtAlignment(setting.headerAlignment));
        case Qt::FontRole: return CPainterCanvas::ToQFont(setting.headerFont);
        case Qt::ForegroundRole: return CPainterCanvas::ToQColor(setting.headerTextColour);
        case Qt::BackgroundRole: return CPainterCanvas::ToQColor(setting.headerBackgroundColour);
        default: return QVariant();
    }
}

void CWorkTableItemModel::Refresh() {
    // Nothing stands between the two calls because the data lives in the core table, which must
    // already have changed. A reset also clears the selection and current index of attached views,
    // so a caller that needs them must restore them.
    beginResetModel();
    endResetModel();
}

}  // namespace tarnevo

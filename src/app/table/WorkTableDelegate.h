#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QItemSelectionModel;

namespace tarnevo {

class CWorkTableModel;

// Paints a cell of the work table as the table setting says: the cell colour, or in the
// selected row the current-cell colour for the current column and the selected-row colour for
// the others; the grid lines; the text in the data font and colour, aligned by its column,
// inside the cell shrunk by 2 pixels. The core table outlives the delegate.
class CWorkTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CWorkTableDelegate(const CWorkTableModel& table, QItemSelectionModel* selection,
                       QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const CWorkTableModel& table_;
    QPointer<QItemSelectionModel> selection_;
};

}  // namespace tarnevo

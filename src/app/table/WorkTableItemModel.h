#pragma once

#include <QAbstractTableModel>

namespace tarnevo {

class CWorkTableModel;

// The work table for Qt's views: one Qt column per display position. Every call asks the core
// table for just that cell, so painting the visible part of a 10,000-row table costs only the
// visible cells. The core table outlives this model.
class CWorkTableItemModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CWorkTableItemModel(const CWorkTableModel& table, QObject* parent = nullptr);

    const CWorkTableModel& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The plan changed: rows, columns and texts are read again.
    void Refresh();

    static Qt::Alignment ToQtAlignment(int alignment);

private:
    const CWorkTableModel& table_;
};

}  // namespace tarnevo

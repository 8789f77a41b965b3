#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace tarnevo {

// The read-only grid of the diagram dialogs: whole rows are picked one at a time, and the
// rows are edited beside it, through the dialog model.
inline QTableWidget* NewRowGrid(const QString& name, const QStringList& headings,
                                QWidget* parent) {
    auto* grid = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(headings);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

}  // namespace tarnevo

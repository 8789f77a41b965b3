/*
 * Sets up grids of equal, stretching cells that report clicks but can't be edited, selected or
 * focused, and fills them cell by cell. The row and column counts are set once, and cells are then
 * redrawn in place.
 */
#include "schedule/GridMarks.h"

#include <QHeaderView>
#include <QTableWidget>

namespace tarnevo {

void SetUpClickGrid(QTableWidget& grid, int rows, int columns) {
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid.horizontalHeader()->setSectionsClickable(false);
    grid.verticalHeader()->setSectionsClickable(false);
}

void SetGridCell(QTableWidget& grid, int row, int column, const char* text, bool marked) {
    // A fresh grid has no items, so the first call for a cell creates one and later calls reuse
    // it. An unmarked cell gets an empty brush, which removes an earlier yellow.
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;  // the grid owns it
        item->setTextAlignment(Qt::AlignCenter);
        grid.setItem(row, column, item);
    }
    item->setText(QString::fromUtf8(text));
    // Marked cells are yellow, as in every grid of the program's dialogs.
    item->setBackground(marked ? QBrush(QColor(255, 255, 0)) : QBrush());
}

}  // namespace tarnevo

#pragma once

class QTableWidget;

namespace tarnevo {

// The dialog grids: fixed cells that are clicked rather than edited, marked by a yellow
// background.
void SetUpClickGrid(QTableWidget& grid, int rows, int columns);
void SetGridCell(QTableWidget& grid, int row, int column, const char* text, bool marked);

}  // namespace tarnevo

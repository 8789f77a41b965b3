#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "table/FieldCatalogue.h"
#include "table/TableRowSource.h"
#include "table/WorkTableSetting.h"

namespace tarnevo {

class CMainProject;

// The work table as rows, display positions and cell texts: the table setting's columns over
// the rows of a row source. Nothing is cached: every text is made when asked for, so a view
// that asks only for its visible cells costs only those, and a refresh costs nothing here.
// The project and the row source outlive the model.
class CWorkTableModel {
public:
    CWorkTableModel(const CMainProject& project, const CTableRowSource& rows);

    const CWorkTableSetting& Setting() const;
    const CFieldCatalogue& Catalogue() const { return catalogue_; }

    size_t RowCount() const { return rows_.RowCount(); }
    int ColumnCount() const { return static_cast<int>(Setting().PositionCount()); }
    CTableRow Row(size_t row) const { return rows_.RowAt(row); }
    // The work of a work or summary row; none for other rows and rows outside the table.
    CWork* WorkAt(size_t row) const;

    // The heading of a display position.
    std::string HeaderText(int position) const;
    // The text of a cell: the column's field of the row's work; empty for rows without a
    // work, headings' and sub-project rows' cells, and positions without a column.
    std::string CellText(size_t row, int position) const;

    // The first row whose work has this code.
    std::optional<size_t> FindRow(const std::string& code) const;

private:
    const CMainProject& project_;
    const CTableRowSource& rows_;
    CFieldCatalogue catalogue_;
};

}  // namespace tarnevo

/*
 * Answers the table's text and search queries by combining the row source, which gives the work of
 * a row, the table setting, which gives the column of a position, and the field catalogue, which
 * gives the text. The model keeps no rows or columns itself, and the row source must outlive it.
 */
#include "table/WorkTableModel.h"

#include "model/MainProject.h"

namespace tarnevo {

CWorkTableModel::CWorkTableModel(const CMainProject& project, const CTableRowSource& rows)
    : project_(project), rows_(rows), catalogue_(project) {}

const CWorkTableSetting& CWorkTableModel::Setting() const {
    return project_.barDocument.tableSetting;
}

CWork* CWorkTableModel::WorkAt(size_t row) const {
    // RowAt requires a row below RowCount(), so the check has to come first.
    if (row >= rows_.RowCount()) return nullptr;
    const CTableRow r = rows_.RowAt(row);
    return r.kind == CTableRow::EKind::Work || r.kind == CTableRow::EKind::Summary ? r.work
                                                                                   : nullptr;
}

std::string CWorkTableModel::HeaderText(int position) const {
    const CColumn* column = Setting().ColumnAt(position);
    return column ? column->title : std::string();
}

std::string CWorkTableModel::CellText(size_t row, int position) const {
    const CColumn* column = Setting().ColumnAt(position);
    if (!column) return std::string();
    const CWork* work = WorkAt(row);
    return work ? catalogue_.GetFieldText(*work, column->field, column->codeNumber) : std::string();
}

std::optional<size_t> CWorkTableModel::FindRow(const std::string& code) const {
    const size_t count = rows_.RowCount();
    for (size_t row = 0; row < count; ++row) {
        const CTableRow r = rows_.RowAt(row);
        // Summary rows also carry a work but are passed over, so a match is an ordinary work row.
        // The first one from the top wins.
        if (r.work && r.kind == CTableRow::EKind::Work && r.work->code == code) return row;
    }
    return std::nullopt;
}

}  // namespace tarnevo

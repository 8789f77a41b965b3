/*
 * Builds the whole CSV text in memory and returns it as one string. Write lays the project out as
 * flat rows, puts the table model over them and gathers each line's cells as plain text, headings
 * first. AppendLine then quotes and joins them, so escaping happens in one place and cells must
 * arrive unescaped.
 */
#include "io/PlanCsvWriter.h"

#include <vector>

#include "table/FlatWorkRows.h"
#include "table/WorkTableModel.h"

namespace tarnevo {

namespace {

void AppendLine(std::string& csv, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) csv += ',';
        csv += CPlanCsvWriter::Field(cells[i]);
    }
    csv += "\r\n";
}

}  // namespace

std::string CPlanCsvWriter::Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside the text is doubled: a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CPlanCsvWriter::Write(const CMainProject& project, EColumns columns) const {
    const CFlatWorkRows rows(project);
    const CWorkTableModel table(project, rows);
    const CFieldCatalogue& catalogue = table.Catalogue();
    const std::vector<CFieldRef> fields = catalogue.AllWorkFields();
    const bool all = columns == EColumns::AllFields;
    std::string csv = "\xEF\xBB\xBF";
    std::vector<std::string> cells;
    if (all) {
        for (const CFieldRef& f : fields)
            cells.push_back(catalogue.GetFieldName(f.field, f.codeNumber));
    } else {
        for (int p = 0; p < table.ColumnCount(); ++p) cells.push_back(table.HeaderText(p));
    }
    AppendLine(csv, cells);
    for (size_t row = 0; row < table.RowCount(); ++row) {
        cells.clear();
        const CWork* work = table.WorkAt(row);
        if (all) {
            // A row without a work still gets one empty cell per field, which keeps its line as
            // wide as the heading line and leaves a first cell for the label.
            for (const CFieldRef& f : fields)
                cells.push_back(work ? catalogue.GetFieldText(*work, f.field, f.codeNumber)
                                     : std::string());
        } else {
            for (int p = 0; p < table.ColumnCount(); ++p) cells.push_back(table.CellText(row, p));
        }
        // Rows without a work (group headings) carry their label in the first column.
        if (!work && !cells.empty()) cells[0] = table.Row(row).label;
        AppendLine(csv, cells);
    }
    return csv;
}

}  // namespace tarnevo

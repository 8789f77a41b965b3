#pragma once

#include <string>

#include "model/MainProject.h"

namespace tarnevo {

// The work table as CSV for spreadsheets: UTF-8 with a byte-order mark (so that spreadsheet
// programs read the Chinese texts right), one line per row of the table with the same texts
// the table shows. By default the columns are the plan's table columns in display order under
// their headings; with every field, one column per field a table column can show, under the
// field titles.
class CPlanCsvWriter {
public:
    enum class EColumns { Table, AllFields };

    std::string Write(const CMainProject& project, EColumns columns = EColumns::Table) const;

    // The field as CSV: quoted when it holds a comma, a quote or a line break.
    static std::string Field(const std::string& text);
};

}  // namespace tarnevo

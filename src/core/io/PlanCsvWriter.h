#pragma once

#include <string>

#include "model/MainProject.h"

namespace tarnevo {

// The work list as CSV for spreadsheets: UTF-8 with a byte-order mark, one row per work of the
// flattened list with code, name, duration, the four dates, the two floats and the critical
// flag, shown as the program shows them (dates by the plan's unit, finishes one unit earlier,
// spans in whole units).
class CPlanCsvWriter {
public:
    std::string Write(const CMainProject& project) const;

    // The field as CSV: quoted when it holds a comma, a quote or a line break.
    static std::string Field(const std::string& text);
};

}  // namespace tarnevo

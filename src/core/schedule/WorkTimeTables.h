#pragma once

#include <memory>
#include <unordered_map>

#include "schedule/WorkTimeTable.h"

namespace tarnevo {

class CCalendarData;

// The tables of a plan's calendars, one per calendar; owns them. Kept from one calculation to
// the next, since building a table's window costs more than a whole calculation of a small
// plan: a table is reused while its calendar is unchanged and made anew when it changed.
class CWorkTimeTables {
public:
    CWorkTimeTables() = default;
    CWorkTimeTables(const CWorkTimeTables&) = delete;
    CWorkTimeTables& operator=(const CWorkTimeTables&) = delete;

    // The table of `calendar` for this calculation.
    CWorkTimeTable& For(const CCalendarData& calendar);
    // After a calculation: drops the tables of calendars it did not meet.
    void DropUnused();

private:
    struct Entry {
        std::unique_ptr<CWorkTimeTable> table;
        bool used = false;
    };
    std::unordered_map<const CCalendarData*, Entry> tables_;
};

}  // namespace tarnevo

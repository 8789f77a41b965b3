#include "schedule/WorkTimeTables.h"

namespace tarnevo {

CWorkTimeTable& CWorkTimeTables::For(const CCalendarData& calendar) {
    std::unique_ptr<CWorkTimeTable>& table = tables_[&calendar];
    if (!table) table = std::make_unique<CWorkTimeTable>(calendar);
    return *table;
}

}  // namespace tarnevo

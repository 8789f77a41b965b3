#include "schedule/WorkTimeTables.h"

namespace tarnevo {

CWorkTimeTable& CWorkTimeTables::For(const CCalendarData& calendar) {
    Entry& entry = tables_[&calendar];
    // The address may now hold another calendar, or the same one changed: the content decides.
    if (!entry.table || !entry.table->Matches(calendar))
        entry.table = std::make_unique<CWorkTimeTable>(calendar);
    entry.table->Bind(calendar);
    entry.used = true;
    return *entry.table;
}

void CWorkTimeTables::DropUnused() {
    std::erase_if(tables_, [](const auto& item) { return !item.second.used; });
    for (auto& item : tables_) item.second.used = false;
}

}  // namespace tarnevo

#pragma once

#include <memory>
#include <unordered_map>

#include "schedule/WorkTimeTable.h"

namespace tarnevo {

class CCalendarData;

// One table per calendar met during a calculation; owns them. Calendars of every network of the
// plan may meet here, each keeps its own table.
class CWorkTimeTables {
public:
    CWorkTimeTable& For(const CCalendarData& calendar);

private:
    std::unordered_map<const CCalendarData*, std::unique_ptr<CWorkTimeTable>> tables_;
};

}  // namespace tarnevo

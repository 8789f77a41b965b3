#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One dated exception of a working calendar: the day works, or rests, whatever the week rows
// say. Owned by its calendar, which must be told of every change (see CalendarData.h).
class CSpacialDay : public CObject {
public:
    static constexpr int32_t kSchema = 1;

    int32_t schema = kSchema;
    CDateTime date;       // the day, at 00:00; only its year, month and day count
    int32_t working = 0;  // 1 working, 0 rest

    CSpacialDay() = default;
    CSpacialDay(const CDateTime& day, int32_t isWorking) : date(day), working(isWorking) {}

    const char* ClassName() const override { return "CSpacialDay"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

#pragma once

#include "base/DateTime.h"

namespace tarnevo {

// Where "now" comes from. The program passes the system clock; tests pass a fixed one, so a new
// plan that starts "today" is repeatable.
class Clock {
public:
    virtual ~Clock() = default;
    virtual CDateTime Now() const = 0;
};

// The local wall clock.
class CSystemClock : public Clock {
public:
    CDateTime Now() const override;
};

// Always the same instant.
class CFixedClock : public Clock {
public:
    explicit CFixedClock(const CDateTime& now) : now_(now) {}
    CDateTime Now() const override { return now_; }

private:
    CDateTime now_;
};

}  // namespace tarnevo

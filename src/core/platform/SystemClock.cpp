/*
 * Reads the system time and breaks it down into local civil fields, to the whole second.
 */
#include <ctime>

#include "platform/Clock.h"

namespace tarnevo {

CDateTime CSystemClock::Now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so December arrives as 11.
    return CDateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace tarnevo

#pragma once

#include "base/DateTime.h"

namespace tarnevo {

// The calculation works on linear day counts (see CDateTime::ToLinear): plain numbers that
// compare and add like dates. Dates from 1899-12-30 on are their own linear count, so the
// common case costs nothing.
inline double Linear(const CDateTime& date) {
    return date.value >= 0.0 ? date.value : date.ToLinear();
}

inline CDateTime DateOfLinear(double linear) {
    return linear >= 0.0 ? CDateTime(linear) : CDateTime::FromLinear(linear);
}

}  // namespace tarnevo

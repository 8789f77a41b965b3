#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "model/archive/Archive.h"

namespace tarnevo {

// A list position stored as a 2-byte signed word. Plans may hold more than 32767 nodes or
// lines, so the position is kept in 32 bits and rebuilt from the list after reading; the file
// keeps its low word.
// Storing leaves the value in memory as it is: a plan is stored for every undo step, and a
// position past 32767 must not come back cut to its low word.
inline void StoredPosition(CArchive& ar, int32_t& v) {
    uint16_t word = static_cast<uint16_t>(v);
    ar.UInt16(word);
    if (ar.IsLoading()) v = static_cast<int16_t>(word);
}

// A date as it lies in memory: the day count first, then the status; the archive's own date
// form has them the other way round.
inline void StoredRawDate(CArchive& ar, CDateTime& d) {
    ar.Double(d.value);
    int32_t status = static_cast<int32_t>(d.status);
    ar.Int32(status);
    d.status = static_cast<EDateStatus>(status);
}

}  // namespace tarnevo

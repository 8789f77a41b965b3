#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "model/archive/Archive.h"

namespace tarnevo {

// A 2-byte signed word (node and line positions).
inline void StoredInt16(CArchive& ar, int16_t& v) {
    uint16_t word = static_cast<uint16_t>(v);
    ar.UInt16(word);
    v = static_cast<int16_t>(word);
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

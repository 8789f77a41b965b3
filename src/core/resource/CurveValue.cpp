/*
 * Stores a curve value in a field order unlike the declaration's.
 */
#include "resource/CurveValue.h"

#include "model/archive/Archive.h"

namespace tarnevo {

namespace {

// Passes the bits through an unsigned word: -1 is written as 65535 and reads back as -1.
void StoredShort(CArchive& ar, int16_t& v) {
    uint16_t word = static_cast<uint16_t>(v);
    ar.UInt16(word);
    v = static_cast<int16_t>(word);
}

}  // namespace

void CCurveValue::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CCurveValue");
    ar.Int32(number2);
    StoredShort(ar, short2);
    ar.Int32(number3);
    ar.DateTime(dateTime1);
    ar.Int32(number1);
    StoredShort(ar, short3);
    StoredShort(ar, short1);
}

}  // namespace tarnevo

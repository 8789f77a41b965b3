/*
 * Stores a limit with number2 ahead of number1, then the date.
 */
#include "resource/ResLimit.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CResLimit::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CResLimit");
    ar.Int32(number2);
    ar.Int32(number1);
    ar.DateTime(dateTime1);
}

}  // namespace tarnevo

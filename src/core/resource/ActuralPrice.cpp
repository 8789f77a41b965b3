/*
 * Stores a version, then a number and a date, in that fixed order.
 */
#include "resource/ActuralPrice.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CActuralPrice::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CActuralPrice");
    ar.Int32(number1);
    ar.DateTime(dateTime1);
}

}  // namespace tarnevo

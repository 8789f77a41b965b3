/*
 * Stores a curve in file order, not the order of the numbered names; sorting these calls would
 * misread existing files.
 */
#include "resource/ResCurve.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CResCurve::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CResCurve");
    ar.Text(text1);
    ar.Int32(number6);
    ar.Int32(number5);
    ar.Int32(number2);
    ar.Int32(number1);
    ar.Int32(number3);
    ar.Int32(number4);
    ar.Int32(number7);
    ar.ObjectList(list3);
    ar.ObjectList(list1);
    ar.ObjectList(list2);
}

}  // namespace tarnevo

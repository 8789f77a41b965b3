/*
 * Stores a group member as a version, a text and a number.
 */
#include "resource/ResInGroup.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CResInGroup::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CResInGroup");
    ar.Text(text1);
    ar.Int32(number1);
}

}  // namespace tarnevo

/*
 * Stores a group's texts and number, then its list; number1 sits between the first two texts.
 */
#include "resource/ResGroup.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CResGroup::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CResGroup");
    ar.Text(text1);
    ar.Int32(number1);
    ar.Text(text2);
    ar.Text(text3);
    ar.ObjectList(list1);
}

}  // namespace tarnevo

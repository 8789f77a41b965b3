/*
 * Stores a resource definition; number2 falls between the second and third texts, and the nested
 * lists end the record.
 */
#include "resource/Resource.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CResource::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CResource");
    ar.Int32(number1);
    ar.Text(text1);
    ar.Text(text2);
    ar.Int32(number2);
    ar.Text(text3);
    ar.ObjectList(list1);
    ar.ObjectList(list2);
}

}  // namespace tarnevo

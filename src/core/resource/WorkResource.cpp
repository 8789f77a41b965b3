#include "resource/WorkResource.h"

#include "model/archive/Archive.h"
#include "table/StoredList.h"

namespace tarnevo {

void CWorkResource::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CWorkResource");
    StoredList(ar, actual, "CWorkResource");
    StoredList(ar, budget, "CWorkResource");
    StoredList(ar, planned, "CWorkResource");
}

}  // namespace tarnevo

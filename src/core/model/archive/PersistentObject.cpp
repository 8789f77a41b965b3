/*
 * Reports a destroyed object's load index to the archive it names.
 */
#include "model/archive/PersistentObject.h"

#include "model/archive/Archive.h"

namespace tarnevo {

CObject::~CObject() {
    if (loadingArchive_) loadingArchive_->Forget(loadIndex_);
}

}  // namespace tarnevo

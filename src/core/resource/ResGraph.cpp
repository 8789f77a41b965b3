/*
 * Stores one word and, on loading, empties the list so that earlier records do not linger.
 */
#include "resource/ResGraph.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CResGraph::Serialize(CArchive& ar) {
    int32_t stored = version;
    ar.Int32(stored);
    if (ar.IsLoading()) list1.clear();
}

}  // namespace tarnevo

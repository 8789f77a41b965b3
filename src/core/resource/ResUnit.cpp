/*
 * Stores a resource unit as a version, a number and a span.
 */
#include "resource/ResUnit.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CResUnit::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CResUnit");
    ar.Int32(number1);
    ar.Span(span1);
}

}  // namespace tarnevo

#pragma once

#include <cstdint>

#include "base/Colour.h"
#include "model/archive/Archive.h"

namespace tarnevo {

// A colour lies in the file as a raw 4-byte word.
inline void StoredColour(CArchive& ar, CColour& colour) {
    int32_t word = static_cast<int32_t>(colour);
    ar.RawWord(word);
    colour = static_cast<CColour>(word);
}

}  // namespace tarnevo

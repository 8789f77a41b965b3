#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace tarnevo {

class CBaseProject;

// What the network operations need of the diagrams' geometry: the row height and the x of a
// date. Until the time-scaled diagram brings its calendar axis, x is a plain day scale of
// `kUnitsPerDay` from the project start.
class CDiagramScale {
public:
    static constexpr int32_t kUnitsPerDay = 10;
    // No x lies further from the origin: a difference of two xs still fits 32 bits.
    static constexpr int32_t kMaxX = 1'000'000'000;

    int32_t layerDistance = 50;
    CDateTime origin;

    // The scale of the document that holds `network` (defaults when it has none).
    static CDiagramScale Of(const CBaseProject& network);

    int32_t DateToX(const CDateTime& date) const;
};

}  // namespace tarnevo

#pragma once

#include "base/Colour.h"

namespace tarnevo {

// The desktop's colours that a new work table setting takes over. The defaults are the
// classic desktop scheme, for use where no desktop is asked (tests, the command line); the
// desktop shell fills them from its palette.
struct CSystemColours {
    CColour windowText = Rgb(0, 0, 0);
    CColour activeBorder = Rgb(212, 208, 200);
};

}  // namespace tarnevo

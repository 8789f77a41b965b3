#pragma once

#include <string>

#include "model/MainProject.h"

namespace tarnevo {

// The JSON text of a plan, or the message that names what could not be written and where.
struct CPlanJsonText {
    std::string text;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Writes a plan in its JSON form (format "tarnevo-plan", version 1): what the reader takes,
// plus the computed dates, floats, critical flags and logic levels of every work and the
// finish and duration of the project. Dates are the stored instants, spans days. What the
// reader would refuse is not written: a date outside years 100 to 9999, a missing start or
// special-day date, a span beyond the range of dates, contradictory progress. A blank project
// name is left out (the reader refuses one given), as a plan without a name is read.
class CPlanJsonWriter {
public:
    // Indented text, ending with a newline. Never throws.
    CPlanJsonText Write(const CMainProject& project) const;
};

}  // namespace tarnevo

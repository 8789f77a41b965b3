#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "model/MainProject.h"

namespace tarnevo {

// Writes a plan in its JSON form (format "tarnevo-plan", version 1): what the reader takes,
// plus the computed dates, floats, critical flags and logic levels of every work and the
// finish and duration of the project. Dates are the stored instants, spans days.
class CPlanJsonWriter {
public:
    nlohmann::ordered_json ToJson(const CMainProject& project) const;
    // Indented text, ending with a newline.
    std::string Write(const CMainProject& project) const;
};

}  // namespace tarnevo

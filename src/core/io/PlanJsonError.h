#pragma once

#include <stdexcept>
#include <string>

namespace tarnevo {

// Why a plan JSON was refused: the user's message, naming the place in the input. Thrown only
// inside the reader, which turns it into its result.
class CPlanJsonError : public std::runtime_error {
public:
    explicit CPlanJsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tarnevo

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarnevo {

// Why a plan file could not be read or written. Thrown inside the archive only and caught where
// a document is read or written, which turns it into the user's message: a half-read file
// must never reach the model.
class CArchiveError : public std::runtime_error {
public:
    CArchiveError(const std::string& message, uint64_t offset)
        : std::runtime_error(message), offset_(offset) {}
    // Byte position in the stream where the fault was found.
    uint64_t Offset() const { return offset_; }

private:
    uint64_t offset_;
};

}  // namespace tarnevo

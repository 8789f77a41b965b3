#pragma once

#include <string>

namespace tarnevo {

// Writes a whole file so that a failure half-way never leaves a damaged file behind: the bytes
// go to a temporary file beside the target, reach the disk, and then replace the target in one
// rename. A replaced file keeps its permissions.
class CAtomicFile {
public:
    // False with `error` set (naming the file) when the file could not be written.
    static bool Write(const std::string& path, const std::string& bytes, std::string& error);
};

}  // namespace tarnevo

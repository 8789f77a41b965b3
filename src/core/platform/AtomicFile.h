#pragma once

#include <string>

namespace tarnevo {

// Writes a whole file so that a failure half-way never leaves a damaged file behind: the bytes
// go to a temporary file beside the target, reach the disk, and then replace the target in one
// rename.
//
// - A symbolic link (or a chain of them) is followed: the file it names is replaced and the
//   link stays. A link to a missing file creates that file, if its folder exists.
// - A replaced file keeps its permissions, and its owner and group where the system allows.
// - A file the user may not write is refused, not replaced, even in a folder the user may write.
// - A file with other hard links is replaced like any other: the saved name gets the new
//   contents and the other names keep the old ones (see AtomicFile.cpp for why).
// - Temporaries a killed save left beside the same file are removed by a later save of it.
class CAtomicFile {
public:
    // False with `error` set when the file could not be written: a message in the program's
    // words beginning "无法写入文件“PATH”：" and ending with a full stop.
    static bool Write(const std::string& path, const std::string& bytes, std::string& error);
};

}  // namespace tarnevo

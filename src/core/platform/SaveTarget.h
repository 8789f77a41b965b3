#pragma once

#include <sys/stat.h>

#include <string>

namespace tarnevo {

// The file a save of a path really writes: a symbolic link, or a chain of them, is followed to
// the file it names, so that the file is replaced and the link stays a link. A link naming a
// file that does not exist yet leads to that name, which the save then creates.
struct CSaveTarget {
    std::string path;    // the file to replace or create
    std::string folder;  // its folder, "." for a bare name
    std::string name;    // its last component
    bool exists = false;
    struct stat info {};  // of the existing file (never a link)

    // 0, or the error number that keeps `path` from naming a file: a loop or too many links,
    // a folder on the way that cannot be searched, a path ending in "/".
    static int Resolve(const std::string& path, CSaveTarget& target);
};

}  // namespace tarnevo

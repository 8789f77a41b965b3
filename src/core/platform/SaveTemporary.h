#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace tarnevo {

// The temporary file a save writes beside its target before renaming it over the target.
//
// Its name is short whatever the target's length, so that every valid file name stays savable:
// ".tarnevo-" + eight hex digits of a hash of the target's name + "." + six random letters or
// digits, 24 bytes in all. The hash lets a later save of the same file find and remove what a
// killed save left behind, and leave other files' temporaries alone.
class CSaveTemporary {
public:
    // ".tarnevo-HHHHHHHH." for the file named `targetName`.
    static std::string Prefix(const std::string& targetName);
    // True when `entry` is exactly a temporary name of the target with this prefix.
    static bool Matches(const std::string& entry, const std::string& prefix);

    // Creates a new temporary of `targetName` in `folder` with `mode` (less the umask); its
    // descriptor, with `path` set, or -1 with errno set.
    static int Create(const std::string& folder, const std::string& targetName, mode_t mode,
                      std::string& path);

    // Removes the target's temporaries in `folder` that are this user's and were last written
    // well before `fresh` (a temporary just created): a save still under way writes into its own
    // file and renames it at once, so an old one belongs to a save that was killed. Times are
    // the file system's own, so a clock that differs from the file server's does not matter.
    // Nothing here can fail the save: what cannot be removed stays.
    static void SweepStale(const std::string& folder, const std::string& targetName,
                           const struct stat& fresh);
};

}  // namespace tarnevo

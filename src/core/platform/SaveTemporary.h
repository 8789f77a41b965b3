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

    // Creates a new temporary of `targetName` in `folder` with `mode` (less the umask), locked
    // for as long as the descriptor is open; its descriptor, with `path` set, or -1 with errno
    // set.
    static int Create(const std::string& folder, const std::string& targetName, mode_t mode,
                      std::string& path);

    // Removes the target's temporaries in `folder` that are this user's and that no save is
    // writing: a save holds a lock on its temporary from creating it until it is renamed, and
    // the system drops the lock of a killed save. Nothing here can fail the save: what cannot
    // be removed stays.
    static void SweepAbandoned(const std::string& folder, const std::string& targetName);
};

}  // namespace tarnevo

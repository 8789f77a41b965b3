#pragma once

#include <string>

namespace tarnevo {

// How another program asked for the next plan to be opened.
enum class EOpenMode { Normal, Edit, ReadOnly };

// The open-mode signal between programs: before asking Tarnevo to open a plan, another program
// of the same user creates the marker file "PlanEdit" or "PlanReadOnly" in the user's runtime
// folder; opening a plan takes the marker it finds and deletes it. Only regular files owned by
// the user count, and no symbolic link is followed, so nobody else can choose the mode.
class COpenModeMarkers {
public:
    static constexpr const char* kEditMarker = "PlanEdit";
    static constexpr const char* kReadOnlyMarker = "PlanReadOnly";

    explicit COpenModeMarkers(std::string folder) : folder_(std::move(folder)) {}

    // $XDG_RUNTIME_DIR/tarnevo, or a private per-user folder in the temporary directory.
    static std::string DefaultFolder();

    // Reads and deletes the marker found ("PlanEdit" first); Normal when there is none.
    EOpenMode Take() const;
    // Creates the marker of `mode` (what the other program does); false on failure.
    bool Set(EOpenMode mode) const;

    const std::string& Folder() const { return folder_; }

private:
    // Creates the folder 0700 when missing; false when it is not a private folder of the user.
    bool EnsureFolder() const;
    bool TakeMarker(const char* name) const;

    std::string folder_;
};

}  // namespace tarnevo

/*
 * Passes an open mode between programs as marker files in a per-user folder. Set and Take both go
 * through EnsureFolder first; Take then deletes the marker it reports, and any failure reads as
 * Normal.
 */
#include "document/OpenModeMarkers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tarnevo {

std::string COpenModeMarkers::DefaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty or relative value is ignored.
    if (runtime && *runtime == '/') return std::string(runtime) + "/tarnevo";
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = (tmp && *tmp == '/') ? tmp : "/tmp";
    return base + "/tarnevo-" + std::to_string(::getuid());
}

bool COpenModeMarkers::EnsureFolder() const {
    // An existing folder is no failure here; the checks below decide whether it is used.
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    // lstat: a symbolic link in the folder's place is not ours to use.
    if (::lstat(folder_.c_str(), &info) != 0) return false;
    // Any group or other permission refuses the folder: 0755 & 077 is 055, not 0.
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

bool COpenModeMarkers::TakeMarker(const char* name) const {
    const std::string path = folder_ + "/" + name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::getuid()) return false;
    // A marker that cannot be deleted is not obeyed, or it would apply to every later open.
    return ::unlink(path.c_str()) == 0;
}

EOpenMode COpenModeMarkers::Take() const {
    if (!EnsureFolder()) return EOpenMode::Normal;
    // With both markers present, the read-only one stays for the next Take.
    if (TakeMarker(kEditMarker)) return EOpenMode::Edit;
    if (TakeMarker(kReadOnlyMarker)) return EOpenMode::ReadOnly;
    return EOpenMode::Normal;
}

bool COpenModeMarkers::Set(EOpenMode mode) const {
    if (mode == EOpenMode::Normal || !EnsureFolder()) return false;
    const std::string path =
        folder_ + "/" + (mode == EOpenMode::Edit ? kEditMarker : kReadOnlyMarker);
    // Without O_EXCL, setting a marker that already exists succeeds.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace tarnevo

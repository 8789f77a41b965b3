#include "platform/SaveTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>

namespace tarnevo {

namespace {

constexpr char kLead[] = ".tarnevo-";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLength = 6;
constexpr int kAttempts = 100;

// FNV-1a: stable across builds and runs, unlike std::hash, so that a later program finds the
// temporaries an earlier one left.
uint32_t NameHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string CSaveTemporary::Prefix(const std::string& targetName) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string prefix = kLead;
    const uint32_t hash = NameHash(targetName);
    for (int shift = 28; shift >= 0; shift -= 4) prefix += kHex[(hash >> shift) & 0xF];
    prefix += '.';
    return prefix;
}

bool CSaveTemporary::Matches(const std::string& entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + kRandomLength || entry.compare(0, prefix.size(), prefix))
        return false;
    for (size_t i = prefix.size(); i < entry.size(); ++i)
        if (!IsAlphabet(entry[i])) return false;
    return true;
}

int CSaveTemporary::Create(const std::string& folder, const std::string& targetName, mode_t mode,
                           std::string& path) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    const std::string lead = folder + "/" + Prefix(targetName);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = lead;
        for (size_t i = 0; i < kRandomLength; ++i) path += kAlphabet[pick(random)];
        // Opened by the system with the mode less the umask (and a folder's default ACL), as
        // any new file; no process-wide umask is touched.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Held until the descriptor closes, or the process ends however it ends.
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void CSaveTemporary::SweepAbandoned(const std::string& folder, const std::string& targetName) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = Prefix(targetName);
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!Matches(entry->d_name, prefix)) continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // A lock that can be taken belongs to no save under way.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace tarnevo

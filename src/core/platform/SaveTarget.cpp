#include "platform/SaveTarget.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

namespace tarnevo {

namespace {

// As many links as the system itself follows in one path before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// The text a link holds; false with errno set when it cannot be read.
bool ReadLink(const std::string& link, std::string& text) {
    text.assign(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
    if (n < 0) return false;
    if (static_cast<size_t>(n) >= text.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    text.resize(static_cast<size_t>(n));
    return true;
}

}  // namespace

int CSaveTarget::Resolve(const std::string& path, CSaveTarget& target) {
    target = CSaveTarget{};
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) return errno;
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            target.exists = true;
            target.info = info;
            break;
        }
        if (links == kMaxLinks) return ELOOP;
        std::string text;
        if (!ReadLink(current, text)) return errno;
        if (text.empty()) return ENOENT;
        // A relative link is read from the folder the link sits in.
        const size_t slash = current.find_last_of('/');
        if (text.front() != '/' && slash != std::string::npos)
            text.insert(0, current, 0, slash + 1);
        current = std::move(text);
    }
    const size_t slash = current.find_last_of('/');
    target.name = slash == std::string::npos ? current : current.substr(slash + 1);
    // The system itself refuses to create "name/" as a file.
    if (target.name.empty() || target.name == "." || target.name == "..") return EISDIR;
    target.folder = slash == std::string::npos ? "." : slash == 0 ? "/" : current.substr(0, slash);
    target.path = std::move(current);
    return 0;
}

}  // namespace tarnevo

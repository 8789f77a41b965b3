#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/SaveTarget.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemErrorText.h"

namespace tarnevo {

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Why the user may not replace an existing file, or empty when they may. Checked before
// anything is written: renaming over a file needs only the folder's write permission, so the
// rename alone would replace a read-only file without a word.
std::string ReplaceRefusal(const CSaveTarget& target) {
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) == 0) return {};
    if (errno == EROFS) return SystemErrorText(EROFS);
    if (errno == EACCES || errno == EPERM) return "文件是只读的，或没有修改它的权限，未覆盖";
    return {};
}

// Why no temporary could be made beside the target, in the words of that step.
std::string CreateRefusal(int error) {
    if (error == EACCES || error == EPERM) return "没有在文件所在的文件夹中建立文件的权限";
    if (error == ENOENT) return "文件所在的文件夹不存在";
    return SystemErrorText(error);
}

// A replacing file takes over the owner, group and mode of the file it replaces. Changing the
// owner is allowed to fail (only the superuser may give a file away); keeping the group often
// is not, and matters in a shared folder whose group may read and write the plan.
bool TakeOverPermissions(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, -1, old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes the rename itself durable.
void SyncFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

// A file with other hard links is replaced, which parts it from its other names; it is not
// rewritten in place. Rewriting in place would carry the new plan to every name, but a crash or
// a full disk half-way would then damage the plan under all of them, which is what this class
// exists to prevent; and hard links to a plan are mostly backups and snapshots (copies made
// with links), which must keep the version they hold.
bool CAtomicFile::Write(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string failed = "无法写入文件“" + path + "”：";
    CSaveTarget target;
    if (const int reason = CSaveTarget::Resolve(path, target); reason != 0) {
        error = failed + SystemErrorText(reason) + "。";
        return false;
    }
    const std::string through = target.path == path ? "" : "（链接指向“" + target.path + "”）";
    const auto refuse = [&](const std::string& reason) {
        error = failed + reason + through + "。";
        return false;
    };
    if (target.exists && !S_ISREG(target.info.st_mode))
        return refuse("该名称已被文件夹或其它非普通文件占用");
    if (target.exists) {
        if (const std::string reason = ReplaceRefusal(target); !reason.empty())
            return refuse(reason);
    }

    // A new file gets the usual mode of new files; a replacing one stays private until it has
    // the replaced file's permissions.
    std::string temp;
    const int fd =
        CSaveTemporary::Create(target.folder, target.name, target.exists ? 0600 : 0666, temp);
    if (fd < 0) return refuse(CreateRefusal(errno));
    CSaveTemporary::SweepAbandoned(target.folder, target.name);

    bool ok = (!target.exists || TakeOverPermissions(fd, target.info)) && WriteAll(fd, bytes) &&
              ::fsync(fd) == 0;
    int reason = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok && ::rename(temp.c_str(), target.path.c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return refuse(SystemErrorText(reason));
    }
    SyncFolder(target.folder);
    return true;
}

}  // namespace tarnevo

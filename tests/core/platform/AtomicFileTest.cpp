/*
 * Tests CAtomicFile::Write through a table of cases, each of which lays out a folder, names the
 * path to save to and checks what the folder holds afterwards. The fixture provides a folder per
 * case and a fixed umask; the one test body arranges, saves, judges the result and its message,
 * and then runs the case's own check. Cases that depend on file modes save from a child process
 * with an ordinary user's rights when the tests run as root. At the end the folder is searched for
 * temporaries the save left behind.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/SaveTemporary.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "旧的计划";
// The length is given because the text contains a zero byte, at which a plain C string would end:
// 12 bytes, the zero and 12 more make 25. A save that treated the plan as a C string would fail
// the comparison.
const std::string kNew = std::string("新的计划\0带零字节", 25);

std::string Read(const fs::path& file) {
    // A file that cannot be opened reads as an empty string, which matches neither plan, so a
    // missing file fails the content checks.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path& file, const std::string& text, fs::perms mode = fs::perms(0644)) {
    // The stream is a temporary and closes at the end of this statement, so the text is written
    // out before the mode, possibly a read-only one, is applied.
    std::ofstream(file, std::ios::binary) << text;
    fs::permissions(file, mode);
}

fs::perms Mode(const fs::path& file) {
    // This follows links, so asking about a link gives the mode of the file it leads to.
    return fs::status(file).permissions();
}

// Names in a folder and its subfolders that look like a save's temporaries.
std::set<std::string> Temporaries(const fs::path& dir) {
    // Full paths are collected, not bare names, so equal names in two subfolders stay apart.
    std::set<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().filename().string().rfind(".tarnevo-", 0) == 0) found.insert(e.path());
    return found;
}

// A message without the paths it quotes: what is left is the program's own words.
std::string Words(std::string message) {
    const std::string open = "“", close = "”";
    // Each pass removes one quoted part together with its marks: 无法写入文件“/tmp/a”：只读。 becomes
    // 无法写入文件：只读。 An opening mark without its partner ends the loop, which would otherwise find the
    // same mark for ever.
    for (size_t at; (at = message.find(open)) != std::string::npos;) {
        const size_t end = message.find(close, at);
        if (end == std::string::npos) break;
        message.erase(at, end + close.size() - at);
    }
    return message;
}

// Detects English, such as a system error text, in a message meant to be Chinese. The bytes of
// Chinese characters in UTF-8 are all above 127 and never match.
bool HasAsciiLetter(const std::string& text) {
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// Holds the lock a save under way holds on its temporary, until the case is checked.
int HoldAsASaveUnderWay(const fs::path& file) {
    // An flock lock belongs to this opening of the file, so another open finds it taken even
    // within the same process. The caller must close the descriptor, which releases the lock;
    // LOCK_NB makes a conflict fail the case at once instead of hanging it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
}

// One row of the table. The test calls arrange, then saves, then calls check, each with the same
// folder. The name also becomes part of the test's name and of the folder's, so it is kept to
// letters and digits.
struct SaveCase {
    std::string name;
    // Lays out the case's folder; the path to save to.
    std::function<fs::path(const fs::path& dir)> arrange;
    // Empty when the save must succeed; else words its message must hold.
    std::string refusal;
    // What must hold in the folder afterwards.
    std::function<void(const fs::path& dir)> check;
    // Relies on file modes, which the superuser passes by.
    bool needsModes = false;
};

// GoogleTest uses this to print the parameter, giving the case's name in its output.
std::ostream& operator<<(std::ostream& out, const SaveCase& c) {
    return out << c.name;
}

// The result of a save, filled either by a direct call or from a child process's exit code and
// pipe.
struct Outcome {
    bool saved = false;
    std::string error;
};

// Serves as both the user id and the group id.
constexpr uid_t kNobody = 65534;

// The superuser may write any file whatever its mode; a case about modes saves as an ordinary
// user in a child process instead. Nothing when the child could not become that user.
std::optional<Outcome> SaveAsOrdinaryUser(const fs::path& dir, const fs::path& path) {
    // The child must own what it works on, so that the modes decide the outcome and not the
    // ownership. lchown changes a link itself and leaves the file it points to alone.
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (::lchown(e.path().c_str(), kNobody, kNobody) != 0) return std::nullopt;
    if (::lchown(dir.c_str(), kNobody, kNobody) != 0) return std::nullopt;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // Groups go first and the user last: once setuid has given up root's rights, the other two
        // calls would no longer be allowed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        // The exit code carries the result: 0 for saved, 1 for refused, 2 when the change of user
        // failed and 3 when the message could not be passed on. The child leaves through _exit, so
        // it does not run the test program's exit handlers or flush buffers copied by fork.
        std::string error;
        const bool saved = CAtomicFile::Write(path.string(), kNew, error);
        if (::write(pipeFds[1], error.data(), error.size()) != ssize_t(error.size())) ::_exit(3);
        ::_exit(saved ? 0 : 1);
    }
    ::close(pipeFds[1]);
    Outcome outcome;
    char buffer[512];
    // The parent has closed its own writing end, so read returns 0 once the child is gone. The
    // pipe is emptied before waiting, because a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        outcome.error.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    // A failed fork also ends up here, after the loop has found the pipe empty. Codes above 1 mean
    // that no save was properly tried, so they give nothing instead of a refusal.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1)
        return std::nullopt;
    outcome.saved = WEXITSTATUS(status) == 0;
    return outcome;
}

std::vector<SaveCase> Cases() {
    std::vector<SaveCase> cases;
    // The usual mode is 0666 without the bits of the fixture's umask 022, which is 0644.
    cases.push_back({"NewFileGetsTheUsualMode", [](const fs::path& d) { return d / "新计划.pln"; },
                     "",
                     [](const fs::path& d) {
                         EXPECT_EQ(Read(d / "新计划.pln"), kNew);
                         EXPECT_EQ(Mode(d / "新计划.pln"), fs::perms(0644));
                     }});
    // The mode 0640 differs from the 0644 a new file would get, so the check can tell a kept mode
    // from a fresh one.
    cases.push_back({"ReplacedFileKeepsItsMode",
                     [](const fs::path& d) {
                         Put(d / "plan.pln", kOld, fs::perms(0640));
                         return d / "plan.pln";
                     },
                     "",
                     [](const fs::path& d) {
                         EXPECT_EQ(Read(d / "plan.pln"), kNew);
                         EXPECT_EQ(Mode(d / "plan.pln"), fs::perms(0640));
                     }});
    // Replacing the path as given would put a plain file where the link was; the save has to find
    // the link's target and replace that, keeping its mode.
    cases.push_back({"LinkStaysAndItsFileIsReplaced",
                     [](const fs::path& d) {
                         Put(d / "real.pln", kOld, fs::perms(0600));
                         fs::create_symlink("real.pln", d / "link.pln");
                         return d / "link.pln";
                     },
                     "",
                     [](const fs::path& d) {
                         EXPECT_TRUE(fs::is_symlink(d / "link.pln"));
                         EXPECT_EQ(fs::read_symlink(d / "link.pln"), "real.pln");
                         EXPECT_EQ(Read(d / "real.pln"), kNew);
                         EXPECT_EQ(Mode(d / "real.pln"), fs::perms(0600));
                     }});
    // The second link is relative to its own folder, not to the first link's.
    cases.push_back({"ChainOfLinksAcrossFolders",
                     [](const fs::path& d) {
                         fs::create_directories(d / "sub");
                         Put(d / "real.pln", kOld);
                         // A decoy with the target's name beside the second link. From sub,
                         // ../real.pln leads to the outer file, so this one must stay as it is.
                         Put(d / "sub" / "real.pln", "诱饵");
                         fs::create_symlink("../real.pln", d / "sub" / "b.pln");
                         fs::create_symlink(d / "sub" / "b.pln", d / "a.pln");
                         return d / "a.pln";
                     },
                     "",
                     [](const fs::path& d) {
                         EXPECT_TRUE(fs::is_symlink(d / "a.pln"));
                         EXPECT_TRUE(fs::is_symlink(d / "sub" / "b.pln"));
                         EXPECT_EQ(Read(d / "real.pln"), kNew);
                         EXPECT_EQ(Read(d / "sub" / "real.pln"), "诱饵");
                     }});
    // The link's target does not exist yet, so the save creates it with a new file's mode and
    // leaves the link in place.
    cases.push_back({"DanglingLinkCreatesTheFileItNames",
                     [](const fs::path& d) {
                         fs::create_symlink("made.pln", d / "link.pln");
                         return d / "link.pln";
                     },
                     "",
                     [](const fs::path& d) {
                         EXPECT_TRUE(fs::is_symlink(d / "link.pln"));
                         EXPECT_EQ(Read(d / "made.pln"), kNew);
                         EXPECT_EQ(Mode(d / "made.pln"), fs::perms(0644));
                     }});
    // The folder named by the link is not created for the user. The message has to say where the
    // link points, since the path the user gave does not show it.
    cases.push_back({"DanglingLinkIntoAMissingFolder",
                     [](const fs::path& d) {
                         fs::create_symlink("missing/made.pln", d / "link.pln");
                         return d / "link.pln";
                     },
                     "文件夹不存在（链接指向",
                     [](const fs::path& d) {
                         EXPECT_TRUE(fs::is_symlink(d / "link.pln"));
                         EXPECT_FALSE(fs::exists(d / "missing"));
                     }});
    // Each link points to the other, so following them must come to an end and be reported as a
    // loop.
    cases.push_back({"LoopOfLinks",
                     [](const fs::path& d) {
                         fs::create_symlink("b.pln", d / "a.pln");
                         fs::create_symlink("a.pln", d / "b.pln");
                         return d / "a.pln";
                     },
                     "环",
                     [](const fs::path& d) {
                         EXPECT_TRUE(fs::is_symlink(d / "a.pln"));
                         EXPECT_TRUE(fs::is_symlink(d / "b.pln"));
                     }});
    // Replacing a file by renaming needs write permission on the folder only, so the file's own
    // read-only mode would not stop it. The save has to check that mode and refuse.
    cases.push_back({"ReadOnlyFileIsRefusedAndUntouched",
                     [](const fs::path& d) {
                         Put(d / "plan.pln", kOld, fs::perms(0444));
                         return d / "plan.pln";
                     },
                     "只读",
                     [](const fs::path& d) {
                         EXPECT_EQ(Read(d / "plan.pln"), kOld);
                         EXPECT_EQ(Mode(d / "plan.pln"), fs::perms(0444));
                     },
                     true});
    cases.push_back({"ReadOnlyFileBehindALink",
                     [](const fs::path& d) {
                         Put(d / "real.pln", kOld, fs::perms(0444));
                         fs::create_symlink("real.pln", d / "link.pln");
                         return d / "link.pln";
                     },
                     "只读",
                     [](const fs::path& d) {
                         EXPECT_TRUE(fs::is_symlink(d / "link.pln"));
                         EXPECT_EQ(Read(d / "real.pln"), kOld);
                     },
                     true});
    // Here the file is writable but its folder is not, so no new entry can be made beside it; the
    // message must speak of the folder.
    cases.push_back({"FileInAReadOnlyFolder",
                     [](const fs::path& d) {
                         fs::create_directories(d / "locked");
                         Put(d / "locked" / "plan.pln", kOld);
                         fs::permissions(d / "locked", fs::perms(0555));
                         return d / "locked" / "plan.pln";
                     },
                     "文件夹",
                     [](const fs::path& d) { EXPECT_EQ(Read(d / "locked" / "plan.pln"), kOld); },
                     true});
    // 251 letters and the 4 of .pln make 255 bytes, the usual limit for one name. A temporary
    // named by adding to the full name would be too long, so the save must succeed without doing
    // that.
    cases.push_back(
        {"LongestValidNameIsSavable",
         [](const fs::path& d) {
             Put(d / (std::string(251, 'a') + ".pln"), kOld);
             return d / (std::string(251, 'a') + ".pln");
         },
         "",
         [](const fs::path& d) { EXPECT_EQ(Read(d / (std::string(251, 'a') + ".pln")), kNew); }});
    // One letter more gives 256 bytes, which has to be refused with the program's own wording.
    cases.push_back({"NamePastTheLimit",
                     [](const fs::path& d) { return d / (std::string(252, 'a') + ".pln"); }, "太长",
                     [](const fs::path&) {}});
    cases.push_back({"FolderWhereTheFileShouldBe",
                     [](const fs::path& d) {
                         fs::create_directories(d / "folder.pln");
                         return d / "folder.pln";
                     },
                     "文件夹",
                     [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "folder.pln")); }});
    // Joining an empty part leaves a slash at the end, which names a folder; the save must not
    // drop it and create plan.pln.
    cases.push_back({"PathEndingInASlash", [](const fs::path& d) { return d / "plan.pln" / ""; },
                     "文件夹",
                     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "plan.pln")); }});
    // The saved name gets the new plan; a hard-linked copy keeps the version it holds.
    cases.push_back({"HardLinkedCopyKeepsItsVersion",
                     [](const fs::path& d) {
                         Put(d / "plan.pln", kOld);
                         fs::create_hard_link(d / "plan.pln", d / "backup.pln");
                         return d / "plan.pln";
                     },
                     "",
                     [](const fs::path& d) {
                         EXPECT_EQ(Read(d / "plan.pln"), kNew);
                         EXPECT_EQ(Read(d / "backup.pln"), kOld);
                         // A count of 1 shows that plan.pln is now a different file; writing into
                         // the old one would have left both names sharing the new text.
                         EXPECT_EQ(fs::hard_link_count(d / "backup.pln"), 1u);
                     }});
    // Only an abandoned temporary of the same file goes, not one another save is writing.
    auto underWay = std::make_shared<int>(-1);
    // arrange and check are separate closures, so they share the lock's descriptor through this
    // pointer. It stays open during the save, and check closes it.
    cases.push_back({"AbandonedTemporaryOfTheFileIsSwept",
                     [underWay](const fs::path& d) {
                         Put(d / "plan.pln", kOld);
                         const std::string mine = CSaveTemporary::Prefix("plan.pln");
                         const std::string other = CSaveTemporary::Prefix("other.pln");
                         // Just the first name may be swept. The second is locked, the third
                         // belongs to another file, the fourth has five characters after the
                         // prefix instead of six, and the last carries an extra ending.
                         for (const std::string& name :
                              {mine + "Ab12Cd", mine + "Xy34Zw", other + "Ab12Cd", mine + "Ab12C",
                               mine + "Ab12Cd.keep"}) {
                             Put(d / name, "残留");
                             if (name == mine + "Xy34Zw") *underWay = HoldAsASaveUnderWay(d / name);
                         }
                         return d / "plan.pln";
                     },
                     "",
                     [underWay](const fs::path& d) {
                         ::close(*underWay);
                         const std::string mine = CSaveTemporary::Prefix("plan.pln");
                         const std::string other = CSaveTemporary::Prefix("other.pln");
                         EXPECT_FALSE(fs::exists(d / (mine + "Ab12Cd")));
                         EXPECT_TRUE(fs::exists(d / (mine + "Xy34Zw")));
                         EXPECT_TRUE(fs::exists(d / (other + "Ab12Cd")));
                         EXPECT_TRUE(fs::exists(d / (mine + "Ab12C")));
                         EXPECT_TRUE(fs::exists(d / (mine + "Ab12Cd.keep")));
                         EXPECT_EQ(Read(d / "plan.pln"), kNew);
                     }});
    return cases;
}

class AtomicFileTest : public ::testing::TestWithParam<SaveCase> {
protected:
    // The process id and the case's name keep runs going on at the same time, and cases within a
    // run, out of each other's folders.
    fs::path dir = fs::temp_directory_path() /
                   ("tarnevo-atomic-" + std::to_string(::getpid()) + "-" + GetParam().name);
    mode_t mask = 0;

    void SetUp() override {
        // The mask is fixed so that the modes expected above do not depend on the environment of
        // the run. The old one is kept for TearDown to restore.
        mask = ::umask(022);
        fs::create_directories(dir);
    }
    // symlink_status looks at the entry itself, so looped or dangling links left by a case are not
    // followed, and only real folders have their mode changed.
    void TearDown() override {
        // A folder made read-only by a case must be writable again to be removed.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.symlink_status().type() == fs::file_type::directory)
                fs::permissions(e.path(), fs::perms(0755));
        fs::remove_all(dir);
        ::umask(mask);
    }
};

TEST_P(AtomicFileTest, SavesOrRefusesInTheProgramsWords) {
    const SaveCase& c = GetParam();
    const std::string path = c.arrange(dir).string();
    // Taken after arrange, so that temporaries planted by the case count as already there and only
    // ones added by the save are reported.
    const std::set<std::string> before = Temporaries(dir);

    Outcome outcome;
    // Root bypasses the mode checks, so a read-only file would be no obstacle to it. Any other
    // user can save directly.
    if (c.needsModes && ::geteuid() == 0) {
        const std::optional<Outcome> asUser = SaveAsOrdinaryUser(dir, path);
        // Without the change of user the case would prove nothing, so it is skipped, not failed.
        if (!asUser) GTEST_SKIP() << "cannot save as an ordinary user here";
        outcome = *asUser;
    } else {
        outcome.saved = CAtomicFile::Write(path, kNew, outcome.error);
    }

    if (c.refusal.empty()) {
        EXPECT_TRUE(outcome.saved) << outcome.error;
    } else {
        EXPECT_FALSE(outcome.saved);
        // A refusal has a fixed shape: it opens with the quoted path exactly as the caller gave
        // it, not the target of a link, and then gives the reason.
        EXPECT_EQ(outcome.error.rfind("无法写入文件“" + path + "”：", 0), 0u) << outcome.error;
        EXPECT_NE(outcome.error.find(c.refusal), std::string::npos) << outcome.error;
        // Quoted paths are taken out first, since they contain Latin letters of their own.
        EXPECT_FALSE(HasAsciiLetter(Words(outcome.error))) << outcome.error;
        // The Chinese full stop takes three bytes in UTF-8, hence the last three bytes.
        EXPECT_EQ(outcome.error.substr(outcome.error.size() - 3), "。") << outcome.error;
    }
    c.check(dir);
    // Saved or refused, the save leaves no temporary of its own behind.
    for (const std::string& name : Temporaries(dir)) EXPECT_EQ(before.count(name), 1u) << name;
}

// The generator turns each case's name into the test's suffix, so a single case can be picked out
// by name and not by its place in the table.
INSTANTIATE_TEST_SUITE_P(Cases, AtomicFileTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarnevo

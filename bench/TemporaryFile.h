#pragma once

// A file of its own in the temporary directory, removed with the object.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tarnevo::bench {

class CTemporaryFile {
public:
    // `suffix` ends the name (".pln"); a file whose extension says what it holds is read as that.
    explicit CTemporaryFile(const std::string& suffix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("tarnevo-bench-XXXXXX" + suffix)).string();
        const int fd = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
        if (fd < 0) return;
        close(fd);
        path_ = pattern;
    }
    ~CTemporaryFile() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    // Empty when no file could be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace tarnevo::bench

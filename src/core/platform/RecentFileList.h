#pragma once

#include <string>
#include <vector>

namespace tarnevo {

// The most recently used plans, newest first, without duplicates, at most `capacity` entries.
class CRecentFileList {
public:
    explicit CRecentFileList(size_t capacity = 4) : capacity_(capacity) {}

    // Puts the path first (moving it there when it is already listed).
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Paths() const { return paths_; }
    size_t Capacity() const { return capacity_; }
    // Replaces the list (as read from the profile), dropping empties, duplicates and overflow.
    void Assign(const std::vector<std::string>& paths);

private:
    size_t capacity_;
    std::vector<std::string> paths_;
};

}  // namespace tarnevo

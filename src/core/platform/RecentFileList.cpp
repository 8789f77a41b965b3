/*
 * Keeps a short list of paths in order of use, held free of duplicates by each way of adding to
 * it.
 */
#include "platform/RecentFileList.h"

#include <algorithm>

namespace tarnevo {

void CRecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    // Removing first means that re-adding a listed path pushes nothing out: A B C D becomes C A B
    // D after adding C.
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > capacity_) paths_.resize(capacity_);
}

void CRecentFileList::Remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

void CRecentFileList::Assign(const std::vector<std::string>& paths) {
    paths_.clear();
    for (const std::string& p : paths) {
        // The first of several equal paths wins, which keeps the newest position.
        if (p.empty() || std::find(paths_.begin(), paths_.end(), p) != paths_.end()) continue;
        if (paths_.size() == capacity_) break;
        paths_.push_back(p);
    }
}

}  // namespace tarnevo

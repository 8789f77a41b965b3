#pragma once

#include <cstdint>
#include <vector>

namespace tarnevo {

// A set of list positions (node indexes, line ids) kept as one flag per position: the walks
// over a network of many thousand nodes visit most of them, where hashing would cost more
// than the walk.
class CPositionSet {
public:
    // False when the position was in the set already; negative positions are never kept.
    bool Insert(int32_t position) {
        if (position < 0) return true;
        const size_t at = static_cast<size_t>(position);
        if (at >= flags_.size()) flags_.resize(at + 1 + at / 2, 0);
        if (flags_[at]) return false;
        flags_[at] = 1;
        return true;
    }
    bool Contains(int32_t position) const {
        return position >= 0 && static_cast<size_t>(position) < flags_.size() &&
               flags_[static_cast<size_t>(position)];
    }
    void Clear() { flags_.clear(); }

private:
    std::vector<uint8_t> flags_;
};

}  // namespace tarnevo

#include "document/UndoHistory.h"

#include <algorithm>
#include <cstring>

namespace tarnevo {

CUndoHistory::CUndoHistory(size_t memoryLimit) : memoryLimit_(memoryLimit) {}

void CUndoHistory::Reset(std::string current, bool saved) {
    current_ = std::move(current);
    steps_.clear();
    position_ = 0;
    stepBytes_ = 0;
    state_ = nextState_++;
    savedState_ = saved ? state_ : UINT64_MAX;
}

namespace {

constexpr size_t kChunk = 32;
// Differences closer than this join one patch: a patch costs more than the equal bytes
// between.
constexpr size_t kJoin = 48;

// Walks two byte ranges of `length` side by side, from their start or from their end, and
// notes where they differ, as [first, last) distances from where the walk began. Stops where
// the differences turn dense (the ranges are shifted against each other from there) and gives
// how far the walk got: up to there the ranges agree except in the runs noted.
size_t SparseRuns(const char* a, const char* b, size_t length, bool backwards,
                  std::vector<std::pair<size_t, size_t>>& runs) {
    const auto at = [backwards, length](const char* p, size_t i) {
        return backwards ? p[length - 1 - i] : p[i];
    };
    // The chunks that differ one after the other, and the runs as they were before them.
    size_t streak = 0;
    size_t streakStart = 0;
    size_t streakRuns = 0;
    size_t streakRunEnd = 0;
    for (size_t i = 0; i < length;) {
        const size_t n = std::min(kChunk, length - i);
        const size_t from = backwards ? length - i - n : i;
        if (std::memcmp(a + from, b + from, n) == 0) {
            streak = 0;
            i += n;
            continue;
        }
        if (streak++ == 0) {
            streakStart = i;
            streakRuns = runs.size();
            streakRunEnd = runs.empty() ? 0 : runs.back().second;
        }
        if (streak == 8) {
            runs.resize(streakRuns);
            if (!runs.empty()) runs.back().second = streakRunEnd;
            return streakStart;
        }
        size_t first = i;
        while (at(a, first) == at(b, first)) ++first;
        size_t last = i + n;
        while (at(a, last - 1) == at(b, last - 1)) --last;
        if (!runs.empty() && first - runs.back().second < kJoin)
            runs.back().second = last;
        else
            runs.emplace_back(first, last);
        i += n;
    }
    return length;
}

}  // namespace

CUndoHistory::Step CUndoHistory::Difference(const std::string& before, const std::string& after) {
    Step step;
    const size_t shorter = std::min(before.size(), after.size());
    std::vector<std::pair<size_t, size_t>> runs;
    step.head = SparseRuns(before.data(), after.data(), shorter, false, runs);
    for (const auto& [first, last] : runs)
        step.patches.push_back({first, false, before.substr(first, last - first)});
    runs.clear();
    // Behind the shift, side by side from the two ends, up to the front part.
    const size_t rest = shorter - step.head;
    step.tail = SparseRuns(before.data() + before.size() - rest, after.data() + after.size() - rest,
                           rest, true, runs);
    for (const auto& [first, last] : runs)
        step.patches.push_back({last, true, before.substr(before.size() - last, last - first)});
    step.other = before.substr(step.head, before.size() - step.head - step.tail);
    step.bytes = sizeof(Step) + step.other.size();
    for (const Patch& patch : step.patches) step.bytes += sizeof(Patch) + patch.other.size();
    return step;
}

bool CUndoHistory::Record(const std::string& name, std::string after) {
    if (after == current_) return false;
    DropRedo();
    Step step = Difference(current_, after);
    step.name = name;
    step.bytes += name.size();
    step.beforeState = state_;
    step.afterState = state_ = nextState_++;
    stepBytes_ += step.bytes;
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    current_ = std::move(after);
    Trim();
    return true;
}

const std::string& CUndoHistory::UndoName() const {
    static const std::string none;
    return CanUndo() ? steps_[position_ - 1].name : none;
}

const std::string& CUndoHistory::RedoName() const {
    static const std::string none;
    return CanRedo() ? steps_[position_].name : none;
}

void CUndoHistory::Swap(Step& step) {
    // Patches first: those from the end are placed by the current length.
    for (Patch& patch : step.patches) {
        const size_t start = patch.fromEnd ? current_.size() - patch.offset : patch.offset;
        std::swap_ranges(patch.other.begin(), patch.other.end(),
                         current_.begin() + static_cast<std::ptrdiff_t>(start));
    }
    const size_t middle = current_.size() - step.head - step.tail;
    std::string current = current_.substr(step.head, middle);
    current_.replace(step.head, middle, step.other);
    step.bytes += current.size();
    step.bytes -= step.other.size();
    stepBytes_ += current.size();
    stepBytes_ -= step.other.size();
    step.other = std::move(current);
}

const std::string& CUndoHistory::Undo() {
    Step& step = steps_[--position_];
    Swap(step);
    state_ = step.beforeState;
    return current_;
}

const std::string& CUndoHistory::Redo() {
    Step& step = steps_[position_++];
    Swap(step);
    state_ = step.afterState;
    return current_;
}

void CUndoHistory::DropRedo() {
    while (steps_.size() > position_) {
        stepBytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
}

void CUndoHistory::Trim() {
    // The newest step stays even when it alone passes the bound: the last action can always
    // be taken back.
    while (steps_.size() > 1 && MemoryUsed() > memoryLimit_) {
        stepBytes_ -= steps_.front().bytes;
        steps_.pop_front();
        --position_;
    }
}

}  // namespace tarnevo

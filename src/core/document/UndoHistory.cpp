/*
 * Keeps one whole stored form and a row of deltas, and moves through them by swapping bytes.
 * Record appends a step and starts its delta on another thread, which reads spare_ and current_.
 * Methods that change those buffers or the steps therefore call Settle first, which waits for the
 * result and then applies the memory bound.
 */
#include "document/UndoHistory.h"

#include <algorithm>

namespace tarnevo {

CUndoHistory::CUndoHistory(size_t memoryLimit) : memoryLimit_(memoryLimit) {}

CUndoHistory::~CUndoHistory() {
    Settle();
}

void CUndoHistory::Settle() {
    if (!pending_.valid()) return;
    // A pending delta belongs to the last step, since no step is added or removed before it is
    // settled. Its size was counted with an empty delta, so it is taken off and added again.
    Step& newest = steps_.back();
    stepBytes_ -= newest.Bytes();
    newest.delta = pending_.get();
    stepBytes_ += newest.Bytes();
    Trim();
}

std::string CUndoHistory::TakeSpare() {
    Settle();
    return std::move(spare_);
}

size_t CUndoHistory::MemoryUsed() {
    Settle();
    return HeldBytes();
}

size_t CUndoHistory::StepCount() {
    Settle();
    return steps_.size();
}

size_t CUndoHistory::StepBytes() {
    Settle();
    return stepBytes_;
}

void CUndoHistory::Reset(std::string current, bool saved) {
    Settle();
    current_ = std::move(current);
    steps_.clear();
    position_ = 0;
    stepBytes_ = 0;
    state_ = nextState_++;
    // UINT64_MAX matches no form's number, so AtSaved stays false until MarkSaved.
    savedState_ = saved ? state_ : UINT64_MAX;
}

bool CUndoHistory::Record(const std::string& name, std::string after) {
    Settle();
    if (after == current_) {
        spare_ = std::move(after);
        return false;
    }
    // With three steps and position_ 1, two steps go and the new one brings position_ to 2.
    DropRedo();
    Step step;
    step.name = name;
    step.beforeState = state_;
    step.afterState = state_ = nextState_++;
    stepBytes_ += step.Bytes();
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    spare_ = std::move(current_);
    current_ = std::move(after);
    // Both forms stay put until the delta is settled: the spare is handed out and the current
    // form swapped only after Settle.
    pending_ =
        std::async(std::launch::async, [this] { return CFormDelta::Between(spare_, current_); });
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
    stepBytes_ -= step.Bytes();
    step.delta.Swap(current_);
    stepBytes_ += step.Bytes();
}

const std::string& CUndoHistory::Undo() {
    Settle();
    // Position 2 means steps 0 and 1 are done, so step 1 is undone and position_ becomes 1.
    Step& step = steps_[--position_];
    Swap(step);
    state_ = step.beforeState;
    return current_;
}

const std::string& CUndoHistory::Redo() {
    Settle();
    Step& step = steps_[position_++];
    Swap(step);
    state_ = step.afterState;
    return current_;
}

void CUndoHistory::DropRedo() {
    while (steps_.size() > position_) {
        stepBytes_ -= steps_.back().Bytes();
        steps_.pop_back();
    }
}

void CUndoHistory::Trim() {
    // The newest step stays even when it alone passes the bound: the last action can always
    // be taken back.
    while (steps_.size() > 1 && HeldBytes() > memoryLimit_) {
        stepBytes_ -= steps_.front().Bytes();
        steps_.pop_front();
        // Indexes shift down with the front step gone. Trim runs while position_ equals the step
        // count, so it stays at least 1.
        --position_;
    }
}

}  // namespace tarnevo

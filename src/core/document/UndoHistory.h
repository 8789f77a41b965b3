#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <string>

#include "document/FormDelta.h"

namespace tarnevo {

// The undo and redo steps of one document. A step keeps only what differs between the plan's
// stored form before and after one user action, and of that only the side that is not the
// current form: undoing a step swaps its bytes with the current form's, redoing swaps them
// back. The history holds the current stored form whole; steps beyond the memory bound are
// dropped, the oldest first. The newest step's delta is worked out beside the caller, on the
// other core, while the views refresh; whatever needs it waits for it.
class CUndoHistory {
public:
    static constexpr size_t kDefaultMemoryLimit = size_t{256} << 20;

    explicit CUndoHistory(size_t memoryLimit = kDefaultMemoryLimit);
    ~CUndoHistory();
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    // Forgets every step; `current` is the plan as it stands (just opened or created).
    void Reset(std::string current, bool saved);
    // One user action left the plan as `after`. False when it equals the current form: nothing
    // changed and no step is kept. Steps that could have been redone are dropped.
    bool Record(const std::string& name, std::string after);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // The name of the step Undo or Redo would take back or do again; empty when none.
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    // The plan's stored form after taking one step back / doing one again; call only when
    // CanUndo / CanRedo.
    const std::string& Undo();
    const std::string& Redo();

    const std::string& Current() const { return current_; }
    // A buffer to write the next form into: the room of a form the history no longer needs.
    std::string TakeSpare();
    // The number of the form the plan has now: each recorded action and each reset gives a
    // new one, undo and redo go back to the number the form had.
    uint64_t State() const { return state_; }
    // The current form is the one last saved (or read from the file).
    void MarkSaved() { savedState_ = state_; }
    bool AtSaved() const { return savedState_ == state_; }
    // Bytes held by the steps, the current form and the spare buffer.
    size_t MemoryUsed();
    size_t StepCount();
    size_t StepBytes();

private:
    struct Step {
        std::string name;
        CFormDelta delta;
        uint64_t beforeState = 0;
        uint64_t afterState = 0;
        size_t Bytes() const { return sizeof(Step) + name.size() + delta.Bytes(); }
    };
    // Waits for the newest step's delta, counts its bytes and drops what passes the bound.
    void Settle();
    size_t HeldBytes() const { return stepBytes_ + current_.size() + spare_.capacity(); }
    // Puts the step's other bytes in place of the current form's and keeps those instead.
    void Swap(Step& step);
    void DropRedo();
    void Trim();

    size_t memoryLimit_;
    std::string current_;
    std::string spare_;
    std::deque<Step> steps_;
    size_t position_ = 0;  // steps_[0 .. position_) are done
    size_t stepBytes_ = 0;
    // The delta of the newest step while it is worked out; it reads the spare and the current
    // form, which stay as they are until it is settled.
    std::future<CFormDelta> pending_;
    // Every form the plan takes gets a number, so the modified flag can tell whether undo and
    // redo came back to what was saved.
    uint64_t state_ = 0;
    uint64_t nextState_ = 1;
    uint64_t savedState_ = UINT64_MAX;
};

}  // namespace tarnevo

#pragma once

#include <cstddef>
#include <string>

namespace tarnevo {

// What differs between two stored forms of a plan, as the stretches where they differ and the
// bytes of one side. An action that moves dates changes a few bytes in each of thousands of
// records; one that adds or removes a record shifts everything behind it. The stretches are
// found walking both forms side by side and, where they stop agreeing, looking for where they
// agree again: close by at the same distance (bytes changed in place), or further on in one of
// them (bytes inserted or removed). Any stretches found are exact, so a poor find costs only
// memory.
class CFormDelta {
public:
    // The delta from `after` back to `before`; it holds the bytes of `before` and expects
    // `after` to be the form at hand.
    static CFormDelta Between(const std::string& before, const std::string& after);

    // Turns the form at hand into the other one and keeps what it took out in its place.
    void Swap(std::string& form);
    // Memory the delta holds.
    size_t Bytes() const;
    // The two forms were the same.
    bool Empty() const { return layout_.empty(); }

private:
    // A stretch at `at[s]` of `length[s]` bytes in side s (0 before, 1 after).
    struct Stretch {
        size_t at[2] = {0, 0};
        size_t length[2] = {0, 0};
    };
    // Calls `f` with every stretch in order.
    template <class F>
    void ForEach(F f) const;

    // The stretches, each as three numbers of a few bytes: the equal bytes before it (the
    // same in both forms) and its two lengths. Most stretches are a changed date or number,
    // smaller than their positions would be.
    std::string layout_;
    // The stretches' bytes of the side not at hand, one after the other.
    std::string others_;
    int atHand_ = 1;
};

}  // namespace tarnevo

#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarnevo {

// Cumulative count of working units on a unit grid, answered in O(log n) without walking.
//
// A calendar repeats every 14 days (two alternating week rows), so the count is the count of
// whole 14-day cycles plus a prefix within the cycle, corrected by the dated exceptions that
// differ from the cycle. Nothing is stored per day, so the index covers the whole date range at
// the cost of one cycle and one entry per exception. It is a snapshot: the calendar drops it
// whenever it changes.
class CWorkUnitIndex {
public:
    static constexpr int kCycleDays = 14;

    // cycleDays[i]: whether day number i (and every day 14k + i) is a working day by the week
    // rows; unitFlags: which units of a working day work (one entry per unit of the day);
    // exceptions: effective exception days (day number, working), sorted by day, unique.
    CWorkUnitIndex(const std::array<bool, kCycleDays>& cycleDays,
                   const std::vector<bool>& unitFlags,
                   const std::vector<std::pair<int64_t, bool>>& exceptions);

    // Working units in [0, unit) — negative for units before 0. Only differences matter.
    int64_t CountBefore(int64_t unit) const;
    bool IsWorking(int64_t unit) const { return CountBefore(unit + 1) > CountBefore(unit); }

    // Smallest q in [lo, hi] with CountBefore(q) >= target; hi when there is none. The search
    // starts at `hint` and widens from there, so a short move costs only a few probes.
    int64_t FirstReaching(int64_t target, int64_t lo, int64_t hi, int64_t hint) const;
    // Smallest q in [from, hi] such that unit q does not work; hi when there is none.
    int64_t EndOfRun(int64_t from, int64_t hi) const;

private:
    struct Exception {
        int64_t day;
        int delta;       // +1: an exceptional working day, -1: an exceptional rest day
        int64_t before;  // sum of the corrections of the exceptions before this one
    };

    int64_t Correction(int64_t unit) const;
    template <class Pred>
    static int64_t Gallop(const Pred& reached, int64_t lo, int64_t hi, int64_t hint);

    int unitsPerDay_;
    int64_t cycleUnits_;
    std::vector<int64_t> cyclePrefix_;  // working units in [0, i) of one cycle
    std::vector<int64_t> dayPrefix_;    // working units in [0, i) of a working day
    std::vector<Exception> exceptions_;
};

}  // namespace tarnevo

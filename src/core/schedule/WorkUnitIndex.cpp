/*
 * Turns a two-week day pattern, a daily unit pattern and dated exceptions into prefix sums, then
 * counts and searches with them. The constructor fills the tables and the const methods afterwards
 * just read them. CountBefore adds Correction to the count from the repeating cycle, and both
 * searches pass Gallop a predicate built on CountBefore. Gallop can bisect because a unit adds 0
 * or 1 to the count, so neither the working nor the idle total falls as the position rises.
 */
#include "schedule/WorkUnitIndex.h"

#include <algorithm>

#include "schedule/UnitGrid.h"

namespace tarnevo {

CWorkUnitIndex::CWorkUnitIndex(const std::array<bool, kCycleDays>& cycleDays,
                               const std::vector<bool>& unitFlags,
                               const std::vector<std::pair<int64_t, bool>>& exceptions)
    : unitsPerDay_(static_cast<int>(unitFlags.size())),
      cycleUnits_(static_cast<int64_t>(kCycleDays) * static_cast<int64_t>(unitFlags.size())) {
    dayPrefix_.assign(unitsPerDay_ + 1, 0);
    for (int u = 0; u < unitsPerDay_; ++u)
        dayPrefix_[u + 1] = dayPrefix_[u] + (unitFlags[u] ? 1 : 0);
    const int64_t perDay = dayPrefix_[unitsPerDay_];

    cyclePrefix_.assign(cycleUnits_ + 1, 0);
    for (int64_t i = 0; i < cycleUnits_; ++i) {
        const bool works = cycleDays[i / unitsPerDay_] && unitFlags[i % unitsPerDay_];
        cyclePrefix_[i + 1] = cyclePrefix_[i] + (works ? 1 : 0);
    }

    // The list must arrive sorted, since Correction binary-searches the entries in this order.
    // With 8 working units a day, an added rest day 10 and then an added working day 12 store
    // `before` as 0 and -8.
    int64_t sum = 0;
    for (const auto& [day, working] : exceptions) {
        const bool byRows = cycleDays[CUnitGrid::FloorMod(day, kCycleDays)];
        if (working == byRows) continue;  // changes nothing
        const int delta = working ? 1 : -1;
        exceptions_.push_back({day, delta, sum});
        sum += delta * perDay;
    }
}

int64_t CWorkUnitIndex::Correction(int64_t unit) const {
    const int64_t day = CUnitGrid::FloorDiv(unit, unitsPerDay_);
    auto it = std::lower_bound(exceptions_.begin(), exceptions_.end(), day,
                               [](const Exception& e, int64_t d) { return e.day < d; });
    // Past the last exception its whole day counts as well, which `before` leaves out.
    if (it == exceptions_.end()) {
        if (exceptions_.empty()) return 0;
        const Exception& last = exceptions_.back();
        return last.before + last.delta * dayPrefix_[unitsPerDay_];
    }
    if (it->day != day) return it->before;
    // Inside an exceptional day just the units already passed are corrected: with 24 units a day,
    // unit 250 is offset 10 of day 10.
    return it->before + it->delta * dayPrefix_[unit - day * unitsPerDay_];
}

int64_t CWorkUnitIndex::CountBefore(int64_t unit) const {
    // Floor division keeps `within` in [0, cycleUnits_) for negative units too: unit -1 is cycle
    // -1, last unit.
    const int64_t cycles = CUnitGrid::FloorDiv(unit, cycleUnits_);
    const int64_t within = unit - cycles * cycleUnits_;
    return cycles * cyclePrefix_[cycleUnits_] + cyclePrefix_[within] + Correction(unit);
}

// Smallest q in [lo, hi] with reached(q), hi when there is none; `reached` must be monotone
// (false, then true). Doubling steps from the hint keep short moves cheap.
template <class Pred>
int64_t CWorkUnitIndex::Gallop(const Pred& reached, int64_t lo, int64_t hi, int64_t hint) {
    if (lo >= hi) return hi;
    hint = std::clamp(hint, lo, hi);
    int64_t below = lo - 1;  // known not reached (or before the range)
    int64_t above = hi;      // known reached, or the answer when nothing is
    if (reached(hint)) {
        above = hint;
        for (int64_t step = 1; above > lo; step *= 2) {
            const int64_t probe = std::max(lo, above - step);
            if (!reached(probe)) {
                below = probe;
                break;
            }
            above = probe;
        }
    } else {
        below = hint;
        for (int64_t step = 1; below < hi; step *= 2) {
            const int64_t probe = std::min(hi, below + step);
            // `hi` is accepted untested, as it is also the answer when nothing is reached.
            if (probe == hi || reached(probe)) {
                above = probe;
                break;
            }
            below = probe;
        }
    }
    while (above - below > 1) {
        const int64_t mid = below + (above - below) / 2;
        if (reached(mid))
            above = mid;
        else
            below = mid;
    }
    return above;
}

int64_t CWorkUnitIndex::FirstReaching(int64_t target, int64_t lo, int64_t hi, int64_t hint) const {
    return Gallop([&](int64_t q) { return CountBefore(q) >= target; }, lo, hi, hint);
}

int64_t CWorkUnitIndex::EndOfRun(int64_t from, int64_t hi) const {
    // q - CountBefore(q) counts the non-working units; it grows past its value at `from`
    // just after the first non-working unit.
    const int64_t idle = from - CountBefore(from);
    // If units 100 to 103 work and 104 does not, the predicate first holds at 105, hence the step
    // back by one.
    const int64_t after =
        Gallop([&](int64_t q) { return q - CountBefore(q) > idle; }, from, hi, from + 1);
    return after == hi && !(hi - CountBefore(hi) > idle) ? hi : after - 1;
}

}  // namespace tarnevo

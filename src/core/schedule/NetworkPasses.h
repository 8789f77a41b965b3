#pragma once

#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeUnit.h"
#include "schedule/NetworkLinks.h"
#include "schedule/PlacedDates.h"

namespace tarnevo {

class CBaseProject;
class CWorkTimeTable;
class CWorkTimeTables;

// The forward and backward pass over one network, in the order of its `works`, every date moved
// through the work's own calendar. A sub-project work runs the passes of its inner network.
//
// Scratch is kept in flat arrays indexed by the work's position in `works`: the relations, the
// calendar table of each work, the late dates and the placed dates each work shows the
// others, worked out once per pass when the pass is done with the work. Dates are worked on
// as linear day counts and stored back into the works as dates; a date's status plays no part.
class CNetworkPasses {
public:
    // Placed dates as linear day counts.
    struct Placed {
        double start;
        double finish;
    };
    // The flat arrays, kept by the caller from one calculation to the next so that their
    // memory is reused rather than asked for again.
    struct Scratch {
        CNetworkLinks links;
        std::vector<CWorkTimeTable*> calendars;
        std::vector<Placed> placed;
        std::vector<double> lateStart;
        std::vector<double> lateFinish;
        std::vector<std::pair<int32_t, int32_t>> levels;
    };

    // The network's calendars are brought to `unit` first. The tables and the scratch must
    // outlive the passes.
    CNetworkPasses(CBaseProject& network, ETimeUnit unit, CWorkTimeTables& tables,
                   Scratch& scratch);

    // Early dates from the network's start date; returns the network's finish.
    CDateTime ForwardPass();
    // Late dates, floats and critical flags back from the network's finish date; returns the
    // earliest late start.
    CDateTime BackwardPass();

    const CNetworkLinks& Links() const { return links_; }

private:
    Placed Place(const CWork& work, size_t slot, double earlyStart, double earlyFinish,
                 double lateStart) const;
    void ForwardWork(size_t slot);
    void ForwardSubProject(size_t slot);
    void BackwardWork(size_t slot);
    // The inner network's backward pass from the work's late finish; returns its late start.
    CDateTime BackwardSubProject(size_t slot);
    // Total float and the critical flag.
    void SetFloat(CWork& work, double lateFinish, double earlyFinish) const;

    CBaseProject& network_;
    ETimeUnit unit_;
    CWorkTimeTables& tables_;
    CNetworkLinks& links_;
    std::vector<CWorkTimeTable*>& calendars_;
    std::vector<Placed>& placed_;
    std::vector<double>& lateStart_;
    std::vector<double>& lateFinish_;
};

}  // namespace tarnevo

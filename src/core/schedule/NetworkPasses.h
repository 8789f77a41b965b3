#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/TimeUnit.h"
#include "schedule/PlacedDates.h"

namespace tarnevo {

class CBaseProject;
class CWorkTimeTable;
class CWorkTimeTables;

// The forward and backward pass over one network, in the order of its `works`, every date moved
// through the work's own calendar. A sub-project work runs the passes of its inner network.
//
// Scratch is kept in flat arrays indexed by the work's position in `works` (its `calcSlot`):
// the calendar table of each work and the placed dates each work shows the others, worked out
// once per pass when the pass is done with the work.
class CNetworkPasses {
public:
    // The network's calendars are brought to `unit` first. The tables must outlive the passes.
    CNetworkPasses(CBaseProject& network, ETimeUnit unit, CWorkTimeTables& tables);

    // Early dates from the network's start date; returns the network's finish.
    CDateTime ForwardPass();
    // Late dates, floats and critical flags back from the network's finish date; returns the
    // earliest late start.
    CDateTime BackwardPass();

private:
    void ForwardSubProject(size_t slot);
    // The inner network's backward pass from the work's late finish; returns the work's late start.
    CDateTime BackwardSubProject(size_t slot);
    // Total float and the critical flag from the stored dates.
    void SetFloat(size_t slot);

    CBaseProject& network_;
    ETimeUnit unit_;
    CWorkTimeTables& tables_;
    std::vector<CWorkTimeTable*> calendars_;
    std::vector<CPlacedDates> placed_;
};

}  // namespace tarnevo

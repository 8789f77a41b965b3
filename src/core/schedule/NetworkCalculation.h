#pragma once

#include "schedule/NetworkPasses.h"
#include "schedule/WorkTimeTables.h"

namespace tarnevo {

class CBaseProject;

// The network time calculation of a whole plan: the forward and backward passes, the spans of
// auxiliary works, the logical levels and the plan range of every calendar, through every inner
// network. It writes the results into the works and the plan information and cannot fail.
// Between runs it keeps only its calendar tables, which follow any change of the calendars,
// and the memory of its scratch arrays.
class CNetworkCalculation {
public:
    void Run(CBaseProject& plan);

private:
    CWorkTimeTables tables_;
    CNetworkPasses::Scratch scratch_;
};

}  // namespace tarnevo

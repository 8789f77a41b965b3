#pragma once

namespace tarnevo {

class CBaseProject;

// The network time calculation of a whole plan: the forward and backward passes, the spans of
// auxiliary works, the logical levels and the plan range of every calendar, through every inner
// network. It writes the results into the works and the plan information and cannot fail.
class CNetworkCalculation {
public:
    explicit CNetworkCalculation(CBaseProject& plan) : plan_(plan) {}

    void Run();

private:
    CBaseProject& plan_;
};

}  // namespace tarnevo

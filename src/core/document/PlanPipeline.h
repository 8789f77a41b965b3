#pragma once

#include "arrow/network/ArrowNetworkKeeper.h"
#include "schedule/NetworkCalculation.h"

namespace tarnevo {

// The keeper a plan is assembled with: the arrow networks (its network half), the network
// time calculation, and the display network the views draw from.
class CPlanPipeline final : public CArrowNetworkKeeper {
public:
    void Recalculate(CMainProject& plan) override;
    void RefreshDerived(CMainProject& plan,
                        const std::vector<std::function<void()>>& placeRows) override;
    void NumberDisplayNodes(CMainProject& plan) override;

private:
    CNetworkCalculation calculation_;  // keeps its calendar tables between runs
};

}  // namespace tarnevo

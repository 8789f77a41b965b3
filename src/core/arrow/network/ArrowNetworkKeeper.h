#pragma once

#include "arrow/network/ZoneCollector.h"
#include "model/PlanKeeper.h"

namespace tarnevo {

// The network half of the plan keeper: keeps every network's arrow network in step with its
// works and relations. Relation changes collect a zone per network, rebuilt once when the
// change asks for it. The plan half (calculation, derived lists) is added by the pipeline that
// assembles the keepers.
class CArrowNetworkKeeper : public CPlanKeeper {
public:
    void ResolveLinesAndNodes(CBaseProject& network, const CWorkIndex& works) override;
    void CreateWorkLine(CBaseProject& network, CWork& work, int row,
                        ERowPlacement placement) override;
    void RemoveWorkLine(CBaseProject& network, CWork& work) override;
    void RelationChanged(CBaseProject& network, CWork& predecessor, CWork& successor,
                         int32_t type) override;
    bool HasPendingZone(const CBaseProject& network) const override;
    void RebuildPendingZone(CBaseProject& network) override;
    void MergeStartEndNodes(CBaseProject& network) override;
    void PlaceNewLine(CBaseProject& network, CWork& work, int row, int rowEnd,
                      ERowPlacement placement) override;
    void PlaceBulkLines(CBaseProject& network, bool wasLaidOut) override;
    int LineRow(const CBaseProject& network, const CWork& work) const override;
    bool IsOnlyLineAtAnEnd(const CBaseProject& network, const CWork& work) const override;
    CNodeLinks ParallelLinks(const CBaseProject& network, const CWork& work) const override;
    std::optional<CNodeLinks> NodeLinks(const CBaseProject& network, int node) const override;
    void RebuildArrowNetwork(CBaseProject& network) override;
    void RowsToY(CBaseProject& network) override;
    void PlaceRelationLines(CBaseProject& network) override;

private:
    // What waits in a network between a relation change and its zone rebuild.
    struct CArrowNetworkState : CKeeperState {
        CZoneCollector pendingZone;
    };
    static CZoneCollector& PendingZone(CBaseProject& network);
};

}  // namespace tarnevo

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "arrow/rows/RowPlacement.h"
#include "model/NodeLinks.h"

namespace tarnevo {

class CBaseProject;
class CMainProject;
class CWork;
class CWorkIndex;

// What a keeper holds for one network between calls (the zone its relation changes wait in).
// The network owns it; the keeper that made it is the only one that reads it.
class CKeeperState {
public:
    virtual ~CKeeperState() = default;
};

// The subsystems that keep what is derived from a plan's works and relations, hooked into the
// model from above: the arrow network of every network (work lines, relation zones, rows), the
// time calculation, and the lists the views draw from. The model calls it at the points of its
// change road and never includes what implements it. A plan without one keeps its works,
// relations and stored records only: every work then counts as having nodes of its own.
class CPlanKeeper {
public:
    virtual ~CPlanKeeper() = default;

    // --- The arrow network of one network ---
    // After loading: lines and nodes refer to the network and register with their nodes.
    virtual void ResolveLinesAndNodes(CBaseProject& network, const CWorkIndex& works) = 0;
    // The work's two nodes and its work line; placements Before and After put it on `row`.
    virtual void CreateWorkLine(CBaseProject& network, CWork& work, int row,
                                ERowPlacement placement) = 0;
    // Takes the work's line off its nodes, drops what is left empty, purges and renumbers.
    virtual void RemoveWorkLine(CBaseProject& network, CWork& work) = 0;
    // A relation of the pair was added or removed: its zone waits for the next rebuild.
    virtual void RelationChanged(CBaseProject& network, CWork& predecessor, CWork& successor,
                                 int32_t type) = 0;
    virtual bool HasPendingZone(const CBaseProject& network) const = 0;
    // Rebuilds the waiting zone's dummy lines, then purges and renumbers.
    virtual void RebuildPendingZone(CBaseProject& network) = 0;
    // A sub-network keeps one start node and one end node.
    virtual void MergeStartEndNodes(CBaseProject& network) = 0;
    virtual void PlaceNewLine(CBaseProject& network, CWork& work, int row, int rowEnd,
                              ERowPlacement placement) = 0;
    // Rows for the lines of works inserted in bulk: all of them again when the network had
    // none laid out before.
    virtual void PlaceBulkLines(CBaseProject& network, bool wasLaidOut) = 0;
    virtual int LineRow(const CBaseProject& network, const CWork& work) const = 0;
    virtual bool IsOnlyLineAtAnEnd(const CBaseProject& network, const CWork& work) const = 0;
    virtual CNodeLinks ParallelLinks(const CBaseProject& network, const CWork& work) const = 0;
    virtual std::optional<CNodeLinks> NodeLinks(const CBaseProject& network, int node) const = 0;
    // The network's arrow network built afresh from its works and relations.
    virtual void RebuildArrowNetwork(CBaseProject& network) = 0;
    // Every row of the network and its sub-networks takes the layer distance again.
    virtual void RowsToY(CBaseProject& network) = 0;
    virtual void PlaceRelationLines(CBaseProject& network) = 0;

    // --- The whole plan ---
    virtual void Recalculate(CMainProject& plan) = 0;
    // The flattened works and display network, node places, rows of new lines (`placeRows`,
    // once node dates and x are known) and display numbers.
    virtual void RefreshDerived(CMainProject& plan,
                                const std::vector<std::function<void()>>& placeRows) = 0;
    // Junction rows and display numbers again, once rows are settled.
    virtual void NumberDisplayNodes(CMainProject& plan) = 0;
};

}  // namespace tarnevo

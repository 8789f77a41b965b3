#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/network/ZoneApplier.h"

namespace tarnevo {

class CBaseProject;
class CWork;

// The temporary network of one zone rebuild: every collected work gets its own line and two
// nodes of its own, every relation between collected works its own dummy line; the merge rules
// then simplify it, and the result replaces the zone in the real network (`CZoneApplier`).
// The boundary nodes (the far ends of the collected works' lines) have `inner` = 0 and are
// never merged. A bounded zone has one more kind of boundary node: a real node outside the
// zone where a typed or lagged relation of a collected work ends; its lines end there again.
class CZoneNetwork {
public:
    CZoneNetwork(const std::vector<CWork*>& ending, const std::vector<CWork*>& starting,
                 bool bounded = false);

    // Rebuilds the zone of `network` from the works' relation records: builds, simplifies and
    // applies. Nothing happens when both lists are empty. Marks the old zone for purging;
    // the caller purges and renumbers.
    // A bounded zone (`EZoneWay::Bounded`) must hold every work end of its nodes.
    static void RebuildZone(CBaseProject& network, const std::vector<CWork*>& ending,
                            const std::vector<CWork*>& starting,
                            EZoneWay way = EZoneWay::KeepStanding);

    void BuildZoneNetwork();
    void SimplifyNetwork();

    const std::vector<CWork*>& Ending() const { return ending_; }
    const std::vector<CWork*>& Starting() const { return starting_; }
    const std::vector<std::unique_ptr<CNode>>& Nodes() const { return nodes_; }
    // Applying takes the relation records out of the lines.
    std::vector<std::unique_ptr<CLine>>& Lines() { return lines_; }
    const std::vector<std::unique_ptr<CLine>>& Lines() const { return lines_; }
    // The work a temporary work line stands for.
    CWork* WorkOf(const CLine& temporary) const {
        return lineWork_[static_cast<size_t>(temporary.id)];
    }
    // The real nodes outside a bounded zone, by the index of the boundary node standing for
    // each.
    const std::vector<std::pair<int32_t, CNode*>>& Outside() const { return outside_; }

private:
    void AddRelationLine(CNode& from, CNode& to, int32_t type, const class CSpan& lag,
                         CWork& predecessor, const CWork& successor);
    static void AddRecord(CRelatLine& line, CWork& predecessor, const CWork& successor);
    // The line of a relation whose successor has its end outside the zone.
    void AddLineOut(CNode& from, CWork& work, const class CRelationEntry& entry);
    // The lines of relations whose predecessor has its end outside a bounded zone.
    void AddOutsideLines();
    CNode& OutsideNode(CNode& real);
    CNode& NewNode();

    const std::vector<CWork*>& ending_;
    const std::vector<CWork*>& starting_;
    const bool bounded_;
    std::vector<std::unique_ptr<CNode>> nodes_;
    std::vector<std::unique_ptr<CLine>> lines_;
    std::vector<CWork*> lineWork_;  // the work of each temporary work line, by id
    // The temporary line of each collected work, by the id of its real line; -1 for none.
    std::vector<int32_t> endingLine_;
    std::vector<int32_t> startingLine_;
    std::vector<std::pair<int32_t, CNode*>> outside_;
    std::unordered_map<const CNode*, int32_t> outsideIndex_;
};

}  // namespace tarnevo

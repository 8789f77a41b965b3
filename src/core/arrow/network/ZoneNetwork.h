#pragma once

#include <memory>
#include <vector>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/network/ZoneApply.h"

namespace tarnevo {

class CBaseProject;
class CPositionSet;
class CRelatLine;
class CWork;

// The temporary network of one zone rebuild: every collected work gets its own line and two
// nodes of its own, every relation between collected works its own dummy line; the merge rules
// then simplify it, and the result replaces the zone in the real network. The boundary nodes
// (the far ends of the collected works' lines) have `inner` = 0 and are never merged.
class CZoneNetwork {
public:
    CZoneNetwork(const std::vector<CWork*>& ending, const std::vector<CWork*>& starting);

    // Rebuilds the zone of `network` from the works' relation records: builds, simplifies and
    // applies. Nothing happens when both lists are empty. Marks the old zone for purging;
    // the caller purges and renumbers.
    static void RebuildZone(CBaseProject& network, const std::vector<CWork*>& ending,
                            const std::vector<CWork*>& starting,
                            EZoneApply apply = EZoneApply::KeepStanding);

    void BuildZoneNetwork();
    void SimplifyNetwork();
    void ApplyZoneNetwork(CBaseProject& network, EZoneApply apply = EZoneApply::KeepStanding);

    const std::vector<std::unique_ptr<CNode>>& Nodes() const { return nodes_; }
    const std::vector<std::unique_ptr<CLine>>& Lines() const { return lines_; }

private:
    void AddRelationLine(CNode& from, CNode& to, int32_t type, const class CSpan& lag,
                         CWork& predecessor, const CWork& successor);
    CNode& NewNode();
    // The old node of the zone that holds exactly the work ends of a rebuilt node; null when
    // none does.
    CNode* StandingNode(const CNode& temporary, const CPositionSet& zone) const;
    // An old relation line from `tail` to `head` with the type and lag of `source` that no
    // rebuilt line has taken yet; it is taken.
    static CRelatLine* StandingLine(CNode& tail, const CNode& head, const CRelatLine& source,
                                    CPositionSet& taken);

    const std::vector<CWork*>& ending_;
    const std::vector<CWork*>& starting_;
    std::vector<std::unique_ptr<CNode>> nodes_;
    std::vector<std::unique_ptr<CLine>> lines_;
    std::vector<CWork*> lineWork_;  // the work of each temporary work line, by id
    // The temporary line of each collected work, by the id of its real line; -1 for none.
    std::vector<int32_t> endingLine_;
    std::vector<int32_t> startingLine_;
};

}  // namespace tarnevo

#pragma once

#include <memory>
#include <vector>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/network/ZoneApplier.h"

namespace tarnevo {

class CBaseProject;
class CWork;

// The temporary network of one zone rebuild: every collected work gets its own line and two
// nodes of its own, every relation between collected works its own dummy line; the merge rules
// then simplify it, and the result replaces the zone in the real network (`CZoneApplier`). The boundary nodes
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

private:
    void AddRelationLine(CNode& from, CNode& to, int32_t type, const class CSpan& lag,
                         CWork& predecessor, const CWork& successor);
    CNode& NewNode();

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

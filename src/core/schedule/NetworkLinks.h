#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Span.h"

namespace tarnevo {

class CBaseProject;

// The relations of one network as flat arrays by work position: every work's predecessors and
// successors as (position in `works`, type, lag). Built once per calculation from the works'
// entries, so that the passes read neighbours from contiguous memory instead of chasing the
// entries and the works they name. Gives each work its `calcSlot`.
class CNetworkLinks {
public:
    struct Link {
        int32_t slot;
        int32_t type;
        CSpan lag;
    };

    CNetworkLinks() = default;
    explicit CNetworkLinks(const CBaseProject& network) { Build(network); }
    // Lays out the network's relations again, reusing the arrays' memory.
    void Build(const CBaseProject& network);

    std::span<const Link> Predecessors(size_t slot) const {
        return {predecessors_.data() + predecessorStart_[slot],
                predecessorStart_[slot + 1] - predecessorStart_[slot]};
    }
    std::span<const Link> Successors(size_t slot) const {
        return {successors_.data() + successorStart_[slot],
                successorStart_[slot + 1] - successorStart_[slot]};
    }

private:
    std::vector<size_t> predecessorStart_;
    std::vector<Link> predecessors_;
    std::vector<size_t> successorStart_;
    std::vector<Link> successors_;
    std::vector<size_t> successorCount_;
};

}  // namespace tarnevo

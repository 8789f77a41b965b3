#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tarnevo {

class CBaseProject;
class CNetworkLinks;

// Numbers the logical levels (the columns of the logic diagrams) of every work, in the order of
// `works`, the network's works starting no earlier than `base`; inner networks are numbered
// inside their sub-project work. Stores and returns the highest level end (0 for no works).
int32_t ComputeLevels(CBaseProject& network, int32_t base);
// The same with the network's relations already laid out and an array to work in (level start
// and end by work position) whose memory is reused.
int32_t ComputeLevels(CBaseProject& network, int32_t base, const CNetworkLinks& links,
                      std::vector<std::pair<int32_t, int32_t>>& levels);

}  // namespace tarnevo

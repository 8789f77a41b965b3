#pragma once

#include <cstdint>

namespace tarnevo {

class CBaseProject;

// Numbers the logical levels (the columns of the logic diagrams) of every work, in the order of
// `works`, the network's works starting no earlier than `base`; inner networks are numbered
// inside their sub-project work. Stores and returns the highest level end (0 for no works).
int32_t ComputeLevels(CBaseProject& network, int32_t base);

}  // namespace tarnevo

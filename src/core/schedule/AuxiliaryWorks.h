#pragma once

namespace tarnevo {

class CBaseProject;

// Stretches every auxiliary work of the network (and of its inner networks) from the latest
// finish of its real predecessors to the earliest start of its real successors, in dates and in
// logical levels. Runs after both passes; reads the level count of the previous calculation.
void SpanAuxiliaryWorks(CBaseProject& network);

}  // namespace tarnevo

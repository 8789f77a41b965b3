/*
 * Gathers the node and line lists of a network and its expanded sub-projects, and decides which
 * items count and where a line's run lies. The lists are held by pointer, so the network must
 * outlive the gathered object.
 */
#include "arrow/rows/RowItems.h"

#include <algorithm>

#include "model/BaseProject.h"
#include "model/ChildProject.h"

namespace tarnevo {

CRowNetworks::CRowNetworks(const CBaseProject& network) {
    Gather(network, false);
}

// A collapsed sub-project hides everything nested in it, even expanded ones. Expanding one
// afterwards is not noticed.
void CRowNetworks::Gather(const CBaseProject& network, bool inner) {
    networks_.push_back({&network.nodes, &network.lines, inner});
    for (const auto& [code, work] : network.workMap)
        if (const CChildProject* child = work->AsChildProject())
            if (child->expanded) Gather(child->network, true);
}

void CRowItems::ForEachNode(const CBaseProject& network, const std::function<void(CNode&)>& f) {
    CRowNetworks(network).ForEachNode(f);
}

void CRowItems::ForEachLine(const CBaseProject& network, const std::function<void(CLine&)>& f) {
    CRowNetworks(network).ForEachLine(f);
}

bool CRowItems::Counts(const CLine& line) {
    return line.positioned != 0 && !line.removed && line.EffectiveFrom() && line.EffectiveTo();
}

// Both ends must exist; the four x helpers do not test for null, so ask Counts first.
int32_t CRowItems::TailX(const CLine& line) { return line.EffectiveFrom()->x; }
int32_t CRowItems::HeadX(const CLine& line) { return line.EffectiveTo()->x; }
int32_t CRowItems::RunLow(const CLine& line) { return std::min(TailX(line), HeadX(line)); }
int32_t CRowItems::RunHigh(const CLine& line) { return std::max(TailX(line), HeadX(line)); }

// Counts comes first because it guards the reads of both ends.
bool CRowItems::HasRun(const CLine& line) {
    return Counts(line) && line.y != -1 && TailX(line) != HeadX(line);
}

}  // namespace tarnevo

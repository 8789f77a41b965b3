#include "arrow/rows/RowItems.h"

#include <algorithm>

#include "model/BaseProject.h"
#include "model/ChildProject.h"

namespace tarnevo {

namespace {

void VisitNetworks(const CBaseProject& network, bool inner,
                   const std::function<void(const CBaseProject&, bool)>& f) {
    f(network, inner);
    for (const auto& [code, work] : network.workMap)
        if (const CChildProject* child = work->AsChildProject())
            if (child->expanded) VisitNetworks(child->network, true, f);
}

}  // namespace

void CRowItems::ForEachNode(const CBaseProject& network, const std::function<void(CNode&)>& f) {
    VisitNetworks(network, false, [&f](const CBaseProject& net, bool inner) {
        for (const auto& node : net.nodes) {
            if (inner && (node->inLines.empty() || node->outLines.empty())) continue;
            f(*node);
        }
    });
}

void CRowItems::ForEachLine(const CBaseProject& network, const std::function<void(CLine&)>& f) {
    VisitNetworks(network, false, [&f](const CBaseProject& net, bool) {
        for (const auto& line : net.lines) f(*line);
    });
}

bool CRowItems::Counts(const CLine& line) {
    return line.positioned != 0 && !line.removed && line.EffectiveFrom() && line.EffectiveTo();
}

int32_t CRowItems::TailX(const CLine& line) { return line.EffectiveFrom()->x; }
int32_t CRowItems::HeadX(const CLine& line) { return line.EffectiveTo()->x; }
int32_t CRowItems::RunLow(const CLine& line) { return std::min(TailX(line), HeadX(line)); }
int32_t CRowItems::RunHigh(const CLine& line) { return std::max(TailX(line), HeadX(line)); }

bool CRowItems::HasRun(const CLine& line) {
    return Counts(line) && line.y != -1 && TailX(line) != HeadX(line);
}

}  // namespace tarnevo

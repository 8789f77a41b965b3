#pragma once

#include <functional>
#include <vector>

namespace tarnevo {

class CMainProject;

// The lists the diagrams draw from, derived from the whole plan after every change: the
// flattened works, the flattened arrow network with its junctions, node dates and x, rows of
// new lines, and the display numbers.
class CDisplayNetwork {
public:
    // Every derived list again. `placeRows` give new lines their rows once the node dates and
    // x are known, before the nodes are numbered.
    static void Refresh(CMainProject& plan, const std::vector<std::function<void()>>& placeRows);
    // Junction rows and display numbers of the flattened network, once rows are settled.
    static void NumberNodes(CMainProject& plan);

private:
    static void Flatten(CMainProject& plan);
    static void ComputeNodePlaces(CMainProject& plan);
};

}  // namespace tarnevo

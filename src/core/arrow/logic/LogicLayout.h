#pragma once

#include <cstdint>
#include <vector>

#include "arrow/logic/ArrowMetrics.h"
#include "arrow/logic/LinePath.h"
#include "platform/Geometry.h"

namespace tarnevo {

class CMainProject;
class CNode;

// Where the logic diagram puts the main project's flat network: node centres from logical
// columns and rows, line paths between them, and the diagram's extent. A value computed from
// the model; the entries follow `displayNodes` and `displayLines` position by position.
struct CLogicLayout {
    std::vector<CPoint> nodeCentres;
    std::vector<CLinePath> linePaths;
    // A line is drawn and hit only when it is not removed and has both ends.
    std::vector<uint8_t> lineShown;
    CSize extent;

    // Column c is centred at L x (c + 1) - L / 2.
    static CPoint NodeCentre(const CNode& node, int32_t lineLength);
    // The extent falls back, per axis, to `client` where the diagram has no positive size.
    static CLogicLayout Compute(const CMainProject& project, const CArrowMetrics& metrics,
                                CSize client);
};

}  // namespace tarnevo

#pragma once

#include <cstddef>
#include <cstdint>

#include "arrow/rows/RowArea.h"
#include "arrow/rows/RowItems.h"

namespace tarnevo {

class CBaseProject;

// The area tests as plain scans over every node and line of a network and of its expanded
// sub-projects: cheap for one placement, the reference that the index is held to.
class CRowScan : public CRowArea {
public:
    CRowScan(const CBaseProject& network, int32_t layerDistance);

    int32_t FreeRowBelow(int32_t x) const override;
    bool RunBlocked(int32_t x1, int32_t x2, int32_t y, const CLine* except) const override;
    bool NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override;
    bool NodeAt(int32_t x, int32_t y, const CNode* except) const override;
    bool LineEndAt(int32_t x, int32_t y, const CNode* own, const CLine* except) const override;
    bool AreaOccupied(const CRowRect& rect, const CLine* exceptLine, const CNode* exceptNode,
                      const CNode* exceptOther) const override;

    // How many questions were asked: each costs a pass over every item.
    size_t Questions() const { return questions_; }

private:
    CRowNetworks items_;
    int32_t layerDistance_;
    mutable size_t questions_ = 0;
};

}  // namespace tarnevo

#pragma once

#include <cstdint>
#include <memory>

#include "arrow/rows/RowArea.h"
#include "arrow/rows/RowPlacement.h"

namespace tarnevo {

class CBaseProject;
class CLine;
class CNode;

// Rows of the new lines of one network and of all its relation lines, the insertion of empty
// rows and the y of every row. Rows persist: apart from inserted rows nothing already placed
// moves. The network owns everything; this only changes `row`, `y`, `placed`, `positioned`.
class CRowLayout {
public:
    // Answers its area questions by scanning every item.
    explicit CRowLayout(CBaseProject& network);
    // Answers them from `area`, which the caller keeps up to date with what this places;
    // inserted rows are reported to it.
    CRowLayout(CBaseProject& network, CRowArea& area);
    ~CRowLayout();

    // The layer distance that rows are laid out with: the setting, held to a range in which
    // row x distance cannot overflow.
    static int32_t LayerDistance(const CBaseProject& network);

    int32_t FreeRowBelow(int32_t x) const { return area_.FreeRowBelow(x); }
    bool RunBlocked(int32_t x1, int32_t x2, int32_t y) const {
        return area_.RunBlocked(x1, x2, y, nullptr);
    }
    bool NodeOnRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
        return area_.NodeOnRun(x1, y1, x2, y2);
    }
    bool NodeAt(int32_t x, int32_t y, const CNode* except) const {
        return area_.NodeAt(x, y, except);
    }
    int32_t BelowLinesInto(const CNode& node) const { return BelowLinesInto(node, layerDistance_); }
    // A row below the node and below every positioned line that ends at it.
    static int32_t BelowLinesInto(const CNode& node, int32_t layerDistance);
    // On the network's own items and those of its expanded sub-projects.
    bool AreaOccupied(CRowRect rect, const CLine* exceptLine, const CNode* exceptNode,
                      const CNode* exceptOther = nullptr) const;

    void InsertRows(int32_t row, int32_t count);
    void RowsToY();

    void PlaceNewWork(CLine& line, int32_t rowA, int32_t rowB, ERowPlacement mode);
    void PlaceNewRelationLine(CLine& line);
    // Puts a line with a horizontal run on `row` when its run there is not taken.
    bool KeepRow(CLine& line, int32_t row);
    void PlaceRelationLines();

private:
    // A row for a line's run is free of other runs, of nodes inside it and of foreign nodes
    // and line ends at its two ends.
    bool RunFree(const CLine& line, int32_t row, bool narrowed) const;
    bool RunTaken(const CLine& line, int32_t y) const;
    void Take(CLine& line, int32_t row);
    // Takes the row for a line the area already holds.
    void Move(CLine& line, int32_t row);

    CBaseProject& network_;
    int32_t layerDistance_;
    std::unique_ptr<CRowArea> ownArea_;
    CRowArea& area_;
};

}  // namespace tarnevo

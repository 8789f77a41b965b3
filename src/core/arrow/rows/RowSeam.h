#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "arrow/rows/RowPlacement.h"

namespace tarnevo {

class CBaseProject;
class CLine;
class CRowArea;
class CRowIndex;
class CRowScan;

// Where the network operations ask for rows: new work lines by their placement mode, new
// relation lines, all relation lines at once, and the re-layout of the whole network.
class CRowSeam {
public:
    explicit CRowSeam(CBaseProject& network);
    ~CRowSeam();

    // A network without any work line on a row (one being built in bulk) has no layout to fit
    // into: its relation lines take their tail's row and wait for the re-layout.
    // The seam answers for a whole zone of new lines from one index of the area, so it must
    // outlive no change to the network other than the lines it places itself.
    // A line that takes the place of a former one goes back to the former row while that is
    // free, so an edit does not shuffle the lines it only redrew.
    void PlaceNewRelationLine(CLine& line, int32_t formerRow = -1);
    // How many relation lines this seam is about to place. An index of the whole area costs
    // more to build than a few scans, so a few lines are placed by scanning.
    void ExpectPlacements(size_t count);
    // Before and After on `rowA` as given, Parallel and Below below `rowA`, AtNode and OnRow on
    // `rowA`, Between between `rowA` and `rowB`, Free wherever there is room.
    void PlaceNewWork(CLine& line, int32_t rowA, int32_t rowB, ERowPlacement mode);
    void PlaceRelationLines();
    // Every row of the network's own nodes and lines given again, from an index of the area.
    void Relayout();
    // The same after a bulk build: node dates and x are computed first, as nothing has yet.
    void RelayoutBuilt();

private:
    // Whether any work line of the network has a row; asked once per seam.
    bool LaidOut();
    // What answers the placements' questions: the scan or the index of the area.
    CRowArea& Area();

    CBaseProject& network_;
    int laidOut_ = -1;
    // The index can follow placements only while every item stands on its row; asked once.
    int aligned_ = -1;
    bool scanFirst_ = false;
    std::unique_ptr<CRowScan> scan_;
    std::unique_ptr<CRowIndex> index_;
};

}  // namespace tarnevo

#pragma once

#include <cstdint>

namespace tarnevo {

class CBaseProject;
class CLine;
class CNode;

// Where new lines and nodes of a network get their rows. The row layout proper replaces
// these placements; until then every new line takes the next row below all rows in use, and
// its unplaced nodes take the same row.
class CRowSeam {
public:
    explicit CRowSeam(const CBaseProject& network);

    void PlaceNewRelationLine(CLine& line);
    // A new work line: `row` when the placement asks for a given row (1 or 2), else the next
    // free row; its nodes follow unless they are placed already.
    void PlaceNewWork(CLine& line, int32_t row, int32_t placement);

private:
    void Place(CLine& line, int32_t row);
    void PlaceNode(CNode* node, int32_t row);

    int32_t layerDistance_;
    int32_t nextRow_;
};

}  // namespace tarnevo

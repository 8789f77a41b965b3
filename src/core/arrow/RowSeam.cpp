/*
 * Hands out rows by keeping nextRow_ above the highest row in use. The constructor scans the
 * network once, and each later placement goes through Place, which raises the mark again.
 */
#include "arrow/RowSeam.h"

#include <algorithm>

#include "arrow/DiagramScale.h"
#include "model/BaseProject.h"

namespace tarnevo {

CRowSeam::CRowSeam(const CBaseProject& network)
    : layerDistance_(CDiagramScale::Of(network).layerDistance), nextRow_(1) {
    for (const auto& line : network.lines)
        if (!line->removed && line->positioned) nextRow_ = std::max(nextRow_, line->row + 1);
    // Nodes count too: with lines down to row 3 and a placed node on row 5, the next free row is
    // 6.
    for (const auto& node : network.nodes)
        if (!node->deleted && node->placed) nextRow_ = std::max(nextRow_, node->row + 1);
}

void CRowSeam::PlaceNewRelationLine(CLine& line) { Place(line, nextRow_++); }

void CRowSeam::PlaceNewWork(CLine& line, int32_t row, int32_t placement) {
    const bool given = (placement == 1 || placement == 2) && row > 0;
    Place(line, given ? row : nextRow_++);
    PlaceNode(line.fromNode, line.row);
    PlaceNode(line.toNode, line.row);
}

void CRowSeam::Place(CLine& line, int32_t row) {
    line.row = row;
    line.y = row * layerDistance_;
    line.positioned = 1;
    // A given row may lie below the mark: row 7 with nextRow_ at 3 moves it to 8.
    nextRow_ = std::max(nextRow_, row + 1);
}

void CRowSeam::PlaceNode(CNode* node, int32_t row) {
    // A node shared with an earlier line keeps its row.
    if (!node || node->placed) return;
    node->SetRow(row, layerDistance_);
    node->placed = 1;
}

}  // namespace tarnevo

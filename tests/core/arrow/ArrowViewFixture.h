#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arrow/network/Node.h"
#include "arrow/network/RelatLine.h"
#include "arrow/network/WorkLine.h"
#include "document/Plan.h"
#include "model/MainProject.h"
#include "model/Work.h"

namespace tarnevo::test {

// A flat network laid by hand, for the drawing and hit tests of the arrow diagrams: nodes at
// chosen columns and rows, lines between them, with the main project's flat lists pointing at
// them. Numbering them (CMainProject::NumberDisplayNodes) keeps hand-set columns and rows, as
// they are not the network's own nodes.
class HandDiagram {
public:
    static constexpr int kRh = 50;

    HandDiagram();
    ~HandDiagram();

    CPlan main;

    CNode& Node(int column, int row);
    // A junction of the flattened view at a column and row.
    CNode& Junction(int column, int row);
    // A work line of a new work with this code, duration and line row (-1: no row).
    CWorkLine& Work(const std::string& code, CNode& from, CNode& to, int row,
                    double days = 1.0);
    CRelatLine& Relation(CNode& from, CNode& to, int row, double lagDays = 0.0,
                         const std::vector<std::string>& records = {});
    // Every display item set to none.
    void NoLabels();

private:
    std::vector<std::unique_ptr<CNode>> nodes_;
    std::vector<std::unique_ptr<CLine>> lines_;
    std::vector<std::unique_ptr<CWork>> works_;
};

}  // namespace tarnevo::test

/*
 * Builds small arrow diagrams by hand, without the model's operations. Each call makes one item,
 * keeps it in an owning vector and adds its raw pointer to the main project's flat lists, which
 * the view reads; a line is also entered in the lists of its two end nodes. Nodes must therefore
 * exist before the lines that join them, and the diagram must outlive a view on it.
 */
#include "ArrowViewFixture.h"

#include "arrow/network/JoinNode.h"
#include "arrow/settings/TextShow.h"

namespace tarnevo::test {

HandDiagram::HandDiagram() {
    main.SetMainProject(&main);
    main.planSetting.arrowSetting.SetDefaults();
}

// main is declared before the owning vectors and so destroyed after them; emptying its lists here
// keeps it from holding pointers to items already gone.
HandDiagram::~HandDiagram() {
    main.displayNodes.clear();
    main.displayLines.clear();
    main.displayWorks.clear();
    main.firstNode = main.lastNode = nullptr;
}

CNode& HandDiagram::Node(int column, int row) {
    auto node = std::make_unique<CNode>();
    node->column = column;
    node->row = row;
    node->y = row * kRh;
    node->index = static_cast<int32_t>(nodes_.size());
    main.displayNodes.push_back(node.get());
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

// No index is set here, yet a junction takes a place in nodes_, so the index of a later Node
// counts it.
CNode& HandDiagram::Junction(int column, int row) {
    auto node = std::make_unique<CJoinNode>();
    node->column = column;
    node->row = row;
    node->y = row * kRh;
    main.displayNodes.push_back(node.get());
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

CWorkLine& HandDiagram::Work(const std::string& code, CNode& from, CNode& to, int row,
                             double days) {
    auto work = std::make_unique<CWork>();
    work->code = code;
    work->project = &main;
    work->info.name = "工作" + code;
    work->timeInfo.plannedDuration = CSpan(days);
    auto line = std::make_unique<CWorkLine>();
    line->workCode = code;
    line->work = work.get();
    line->fromNode = &from;
    line->toNode = &to;
    line->row = row;
    line->y = row < 0 ? -1 : row * kRh;
    line->id = static_cast<int32_t>(lines_.size());
    from.outLines.push_back(line.get());
    to.inLines.push_back(line.get());
    main.displayWorks.push_back(work.get());
    main.displayLines.push_back(line.get());
    // The reference is taken before the pointer moves; the object keeps its address on the heap
    // while lines_ grows.
    CWorkLine& result = *line;
    works_.push_back(std::move(work));
    lines_.push_back(std::move(line));
    return result;
}

CRelatLine& HandDiagram::Relation(CNode& from, CNode& to, int row, double lagDays,
                                  const std::vector<std::string>& records) {
    auto line = std::make_unique<CRelatLine>();
    line->fromNode = &from;
    line->toNode = &to;
    line->row = row;
    line->y = row < 0 ? -1 : row * kRh;
    line->lag = CSpan(lagDays);
    line->id = static_cast<int32_t>(lines_.size());
    // Codes are read in pairs: A, B, C, D gives A>B and C>D, and an odd last code is ignored.
    for (size_t i = 0; i + 1 < records.size(); i += 2)
        line->records.push_back(std::make_unique<CRelatRec>(records[i], records[i + 1]));
    from.outLines.push_back(line.get());
    to.inLines.push_back(line.get());
    main.displayLines.push_back(line.get());
    CRelatLine& result = *line;
    lines_.push_back(std::move(line));
    return result;
}

void HandDiagram::NoLabels() {
    for (auto& item : main.planSetting.arrowSetting.textShows) item->field = CTextShow::kNoField;
}

}  // namespace tarnevo::test

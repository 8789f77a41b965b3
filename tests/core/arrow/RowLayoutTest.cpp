/*
 * Checks how works and relation lines are placed on the rows of a network drawing. RowFixture
 * builds small networks by hand for single placements and for the fault checker; the other tests
 * work on whole plans and then compare rows or ask CLayoutCheck for faults. Several tests rest on
 * having two ways to answer the same question, a search index and a plain scan of the network,
 * which must lead to the same rows. Row and y are stored side by side and have to agree, y being
 * the row times the row height, except that a line without a horizontal run keeps y at -1.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <array>
#include <map>
#include <functional>
#include <stdexcept>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "arrow/rows/LayoutCheck.h"
#include "arrow/rows/Relayout.h"
#include "arrow/rows/RelayoutCommand.h"
#include "arrow/network/RelatLine.h"
#include "arrow/rows/RowIndex.h"
#include "arrow/rows/RowItems.h"
#include "arrow/rows/RowLayout.h"
#include "arrow/rows/RowScan.h"
#include "arrow/rows/RowSeam.h"
#include "arrow/network/WorkLine.h"
#include "model/BulkWorks.h"
#include "model/MainProject.h"
#include "model/RelationType.h"
#include "RandomPlans.h"
#include "TestDocument.h"

namespace tarnevo {
namespace {

// The height of one row in y units. It has to match the layer distance the plans start with,
// because y values set by the layout are compared with row * kRh.
constexpr int32_t kRh = 50;

using test::MakePlan;
using test::RandomPlan;

// Searches from the front and gives the first work line with this code. It throws instead of
// returning null, so a missing work ends the test with its code in the message.
const CWorkLine& LineOf(const CBaseProject& net, const std::string& code) {
    for (const auto& line : net.lines)
        if (const CWorkLine* w = line->AsWorkLine(); w && w->workCode == code) return *w;
    throw std::runtime_error("no line " + code);
}

// The reference for layouts made through CRowSeam. Rows are reset first, so that an earlier layout
// of the same plan does not steer the new one.
void RelayoutWithScan(CBaseProject& net) {
    CRelayout::ResetRows(net);
    CRowScan scan(net, kRh);
    CRelayout(net, scan, kRh).Run();
}

// A snapshot for comparing layouts. Row and y are both in it, so a row that moved without its y
// shows up. Nodes and lines appear in list order, so two snapshots compare well only when the
// lists are ordered alike.
std::string Rows(const CBaseProject& net) {
    std::string text;
    for (const auto& node : net.nodes)
        text += std::to_string(node->row) + ":" + std::to_string(node->y) + " ";
    text += "| ";
    for (const auto& line : net.lines)
        text += std::to_string(line->row) + ":" + std::to_string(line->y) + " ";
    return text;
}

// A hand-made network of placed nodes and positioned lines, for the single placements.
class RowFixture : public ::testing::Test {
public:
    // Holds its nodes and lines through unique_ptr, so the references that Node and Line hand out
    // stay valid while the lists grow, and end when a test clears the lists.
    CBaseProject net;

    CNode& Node(int32_t x, int32_t row) {
        auto node = std::make_unique<CNode>();
        node->network = &net;
        // The index is the node's position in the list; linking a line copies it into the line, so
        // it has to be set before Line is called.
        node->index = static_cast<int32_t>(net.nodes.size());
        node->x = x;
        node->SetRow(row, kRh);
        node->placed = 1;
        net.nodes.push_back(std::move(node));
        return *net.nodes.back();
    }
    CLine& Line(CNode& from, CNode& to, int32_t row, bool work = false) {
        std::unique_ptr<CLine> line;
        if (work)
            line = std::make_unique<CWorkLine>();
        else
            line = std::make_unique<CRelatLine>();
        line->network = &net;
        // The id must be set before linking: a node does not list the same id twice, so lines
        // sharing one id would be missing from its list.
        line->id = static_cast<int32_t>(net.lines.size());
        from.AddOutLine(*line);
        to.AddInLine(*line);
        // A negative row leaves the line without a position, as the placement tests need it.
        if (row >= 0) {
            line->row = row;
            line->y = row * kRh;
            line->positioned = 1;
        }
        net.lines.push_back(std::move(line));
        return *net.lines.back();
    }
    // A work run on `row` from x1 to x2, with its own nodes.
    void Blocker(int32_t x1, int32_t x2, int32_t row) { Line(Node(x1, row), Node(x2, row), row, true); }
};

TEST_F(RowFixture, NewRelationLineTakesTheRowsOfTheEdgeCases) {
    struct Case {
        const char* name;
        int32_t tailRow, headRow, tailX, headX;
        std::vector<std::array<int32_t, 3>> blockers;  // x1, x2, row
        int32_t row;                                   // the line's row
        int32_t headRowAfter;                          // the head node's row afterwards
    };
    // Where every row in question is blocked, one is inserted and the rows from there on move
    // down. With ends on rows 2 and 5 and runs on 3 and 4, the new line gets row 3 and the head
    // goes from 5 to 6. With both ends on row 2 the insertion happens at row 3, below them, so the
    // head stays.
    const std::vector<Case> cases = {
        {"same row, run free", 2, 2, 0, 100, {}, 2, 2},
        {"same row, blocked, lower run free", 2, 2, 0, 100, {{20, 80, 2}}, 3, 2},
        {"same row, both blocked: a row is inserted", 2, 2, 0, 100, {{20, 80, 2}, {0, 100, 3}}, 3, 2},
        {"rows 2 and 5, channel on row 3", 2, 5, 0, 100, {}, 3, 5},
        {"rows 2 and 5, rows 3 and 4 blocked", 2, 5, 0, 100, {{10, 90, 3}, {10, 90, 4}}, 3, 6},
        {"vertical between rows 2 and 5", 2, 5, 40, 40, {}, 3, 5},
        {"neighbouring rows take the lower end's row", 2, 3, 0, 100, {}, 3, 3},
    };
    for (const Case& c : cases) {
        net.lines.clear();
        net.nodes.clear();
        for (const auto& b : c.blockers) Blocker(b[0], b[1], b[2]);
        CNode& tail = Node(c.tailX, c.tailRow);
        CNode& head = Node(c.headX, c.headRow);
        CLine& line = Line(tail, head, -1);
        CRowLayout(net).PlaceNewRelationLine(line);
        EXPECT_EQ(line.row, c.row) << c.name;
        EXPECT_EQ(line.y, c.row * kRh) << c.name;
        EXPECT_EQ(head.row, c.headRowAfter) << c.name;
        EXPECT_EQ(line.positioned, 1) << c.name;
    }
}

// A work from x 0 to 100 placed by mode among work runs (x1, x2, row) that are in the way.
TEST_F(RowFixture, NewWorkTakesTheRowOfItsMode) {
    struct Case {
        const char* name;
        int32_t mode, rowA, rowB;
        std::vector<std::array<int32_t, 3>> blockers;
        int32_t row;            // the work's row
        int32_t firstBlockerRow;  // where the first blocker ends up
        int32_t startRow = -1;    // a start node placed beforehand on this row
    };
    // Mode 1 leaves the blocker where it is, overlapping the work, while modes 3, 5 and 7 push it
    // down one row. Mode 3 counts from below its row: 1 gives row 2. Mode 6 accepts its limits in
    // either order: 3 and 1 search rows 1 to 3, and row 3 is the first free one. With rows 1 and 2
    // both taken the work gets row 2, and the blocker on row 1 stays.
    const std::vector<Case> cases = {
        {"free into nothing: row 1", 0, -1, 0, {}, 1, 0},
        {"free: below what starts left of the end", 0, -1, 0, {{-50, 20, 1}}, 2, 1},
        {"free: a placed start keeps its row", 0, -1, 0, {}, 6, 0, 5},
        {"given row, untested", 1, 4, 0, {{0, 100, 4}}, 4, 4},
        {"below a row, occupied: pushed down", 3, 1, 0, {{10, 90, 2}}, 2, 3},
        {"on a row, free", 5, 2, 0, {{110, 200, 2}}, 2, 2},
        {"on a row, a foreign node where the end goes", 7, 2, 0, {{100, 200, 2}}, 2, 3},
        {"on a row, a node at the end of another run", 5, 3, 0, {{-60, 0, 3}}, 3, 4},
        {"between rows: the first free", 6, 3, 1, {{0, 100, 1}, {50, 60, 2}}, 3, 1},
        {"between rows, none free", 6, 1, 2, {{0, 100, 1}, {50, 60, 2}}, 2, 1},
    };
    for (const Case& c : cases) {
        net.lines.clear();
        net.nodes.clear();
        for (const auto& b : c.blockers) Blocker(b[0], b[1], b[2]);
        CNode& start = Node(0, c.startRow);
        CNode& end = Node(100, 0);
        // Node marks every node as placed, so the flags are set anew. An unplaced node takes the
        // row chosen for the work; a start placed on row 5 keeps it while the work runs on row 6.
        start.placed = c.startRow >= 0;
        end.placed = 0;
        CLine& work = Line(start, end, -1, true);
        CRowLayout(net).PlaceNewWork(work, c.rowA, c.rowB, static_cast<ERowPlacement>(c.mode));
        EXPECT_EQ(work.row, c.row) << c.name;
        EXPECT_EQ(end.row, c.row) << c.name;
        EXPECT_EQ(start.row, c.startRow >= 0 ? c.startRow : c.row) << c.name;
        // The blockers were added before the work, so lines[0] is the first of them.
        if (!c.blockers.empty()) {
            EXPECT_EQ(net.lines[0]->row, c.firstBlockerRow) << c.name;
        }
    }
}

TEST_F(RowFixture, TheCheckerCountsEachKindOfFault) {
    struct Case {
        const char* name;
        std::function<void(RowFixture&)> build;
        const char* faults;
    };
    // In the overlap case the runs 0 to 50 and 40 to 90 share the stretch from 40 to 50, and each
    // has an end node of the other inside it, hence the two further faults. Runs that only meet at
    // x 50 do not overlap, but their end nodes then stand on one spot and count as stacked.
    const std::vector<Case> cases = {
        {"sound", [](RowFixture& f) { f.Blocker(0, 50, 1); f.Blocker(50, 90, 2); }, ""},
        {"work runs overlap", [](RowFixture& f) { f.Blocker(0, 50, 1); f.Blocker(40, 90, 1); },
         "overlapping work runs 1, run through a node 2"},
        {"nodes stacked", [](RowFixture& f) { f.Blocker(0, 50, 1); f.Blocker(50, 90, 1); },
         "stacked nodes 1"},
        {"relation on a work", [](RowFixture& f) {
             f.Line(f.Node(0, 1), f.Node(60, 2), 3, true);
             f.Line(f.Node(20, 2), f.Node(90, 4), 3);
         }, "relation line on a line 1"},
        {"bend on a foreign node", [](RowFixture& f) {
             // The line below starts at x 0 on row 1 and runs on row 2, so it bends at x 0 on row
             // 2, just where this unrelated node stands.
             f.Node(0, 2);
             f.Line(f.Node(0, 1), f.Node(50, 2), 2, true);
         }, "bend on a foreign node 1"},
        {"unplaced", [](RowFixture& f) { f.Line(f.Node(0, 1), f.Node(50, 1), -1, true); },
         "unplaced 1"},
        {"vertical lines have no run", [](RowFixture& f) {
             // This node stands between the two ends at the same x, yet no fault is expected,
             // because y -1 marks a line without a horizontal run.
             f.Node(0, 2);
             f.Line(f.Node(0, 1), f.Node(0, 3), 0).y = -1;
         }, ""},
    };
    for (const Case& c : cases) {
        net.lines.clear();
        net.nodes.clear();
        c.build(*this);
        EXPECT_EQ(CLayoutCheck::Describe(CLayoutCheck::Check(net)), c.faults) << c.name;
    }
}

TEST_F(RowFixture, InsertRowsShiftsFromTheRowDownAndKeepsVerticalLines) {
    CNode& a = Node(0, 1);
    CNode& b = Node(50, 3);
    CNode& c = Node(50, 4);
    CLine& vertical = Line(b, c, 0);
    // -1 is a mark and not a position: shifting it with the rows, or working it out again from the
    // row, would turn it into a real y.
    vertical.y = -1;
    CLine& run = Line(a, b, 3);
    // Rows from 2 on move down by 2: a on row 1 stays, b goes from 3 to 5 and c from 4 to 6.
    CRowLayout(net).InsertRows(2, 2);
    EXPECT_EQ(a.row, 1);
    EXPECT_EQ(b.row, 5);
    EXPECT_EQ(b.y, 250);
    EXPECT_EQ(run.row, 5);
    EXPECT_EQ(run.y, 250);
    EXPECT_EQ(vertical.y, -1);
    CRowLayout(net).RowsToY();
    EXPECT_EQ(vertical.y, -1);
    EXPECT_EQ(c.y, 300);
}

TEST_F(RowFixture, ConfirmingRelationRowsTwiceMovesNothing) {
    Blocker(0, 200, 1);
    Blocker(0, 200, 3);
    CNode& a = Node(0, 1);
    CNode& b = Node(100, 3);
    CNode& c = Node(100, 1);
    CNode& d = Node(200, 2);
    // The first pass has to move this line. The second must then accept the rows it finds, or each
    // further pass would shift the drawing again.
    Line(a, b, 1);  // on the work run of row 1
    Line(c, d, 2);
    Line(a, d, -1);
    CRowLayout(net).PlaceRelationLines();
    const std::string first = Rows(net);
    CRowLayout(net).PlaceRelationLines();
    EXPECT_EQ(Rows(net), first);
    EXPECT_EQ(CLayoutCheck::Check(net).relationOnLine, 0);
}

// Starts from an empty plan, where the first work has nothing to be placed against; its two nodes
// must take over the row as well.
TEST(RowPlacementTest, AFirstFreeWorkLandsOnRowOne) {
    auto plan = MakePlan({}, {});
    for (const char* code : {"A", "B"}) {
        auto work = plan->CreateWork();
        work->code = code;
        work->timeInfo.plannedDuration = CSpan(3);
        ASSERT_TRUE(plan->InsertWork(work));
    }
    EXPECT_EQ(LineOf(*plan, "A").row, 1);
    EXPECT_EQ(LineOf(*plan, "A").fromNode->row, 1);
    EXPECT_EQ(LineOf(*plan, "A").toNode->row, 1);
    EXPECT_EQ(LineOf(*plan, "B").row, 2);
}

TEST(RowPlacementTest, PlacingOnAnOccupiedRowPushesItDown) {
    auto plan = MakePlan({{"A", 3}, {"B", 2}}, {});
    CRowSeam(*plan).Relayout();
    ASSERT_EQ(LineOf(*plan, "A").row, 1);
    ASSERT_EQ(LineOf(*plan, "B").row, 2);
    auto c = plan->CreateWork();
    c->code = "C";
    c->timeInfo.plannedDuration = CSpan(2);
    // Row 1 is asked for while A is on it. C gets the row and everything from there moves down
    // one, so A and B keep their order. A's end node goes along: 2 * 50 = 100.
    ASSERT_TRUE(plan->InsertWork(c, 1, 0, ERowPlacement::AtNode));
    EXPECT_EQ(LineOf(*plan, "C").row, 1);
    EXPECT_EQ(LineOf(*plan, "A").row, 2);
    EXPECT_EQ(LineOf(*plan, "A").toNode->y, 100);
    EXPECT_EQ(LineOf(*plan, "B").row, 3);
}

TEST(RelayoutTest, TheCommandAsksFirstAndCancelChangesNothing) {
    test::TestDocument doc;
    auto plan = MakePlan({{"A", 1}, {"B", 2}}, {});
    plan->SetDocument(&doc);
    for (auto& line : plan->lines) {
        // A fresh layout puts these two works on rows 1 and 2, so row 7 shows whether it ran.
        line->row = 7;
        line->y = 350;
    }
    const std::string before = Rows(*plan);
    doc.ui.answers.push_back(EMessageAnswer::Cancel);
    EXPECT_FALSE(CRelayoutCommand::Run(*plan));
    EXPECT_EQ(Rows(*plan), before);
    EXPECT_FALSE(doc.modified);
    doc.ui.answers.push_back(EMessageAnswer::Ok);
    EXPECT_TRUE(CRelayoutCommand::Run(*plan));
    EXPECT_EQ(doc.ui.messages.size(), 2u);
    EXPECT_EQ(doc.ui.messages[0].text, CRelayoutCommand::kQuestion);
    EXPECT_EQ(LineOf(*plan, "A").row, 1);
    EXPECT_EQ(LineOf(*plan, "B").row, 2);
    EXPECT_TRUE(doc.modified);
    // Counted over both runs, so the cancelled one did not update the view.
    EXPECT_EQ(doc.viewUpdates, 1);
}

TEST(RelayoutTest, NoLayoutFaultOnALargePlan) {
    auto plan = RandomPlan(2000, 99);
    CRowSeam(*plan).Relayout();
    // No rows are written down for a plan of this size; the checker's empty text is the whole
    // test.
    EXPECT_EQ(CLayoutCheck::Describe(CLayoutCheck::Check(*plan)), "");
}

// A chain of works is walked without a call per work: on a thread with a small stack it lays
// out as on any other.
TEST(RelayoutTest, LongChainOnASmallStack) {
    std::vector<test::PlanWork> works;
    std::vector<test::PlanRelation> relations;
    for (int i = 1; i <= 4000; ++i) {
        works.push_back({std::to_string(i), 1});
        if (i > 1) relations.push_back({std::to_string(i - 1), std::to_string(i)});
    }
    // The plan is built on the normal stack; only the re-layout runs on the small one.
    auto plan = MakePlan(works, relations);
    ASSERT_TRUE(plan);
    struct Job {
        CMainProject* plan;
    } job{plan.get()};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // 256 * 1024 bytes over 4000 works are about 65 bytes each, too little for a nested call per
    // work, so a recursive walk would overflow the stack. std::thread has no way to set this size,
    // hence the pthread calls.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer that
    // pthread_create takes, and the plan travels through job. job is a local variable and has to
    // outlive the thread, which the join below ensures.
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* arg) -> void* {
                      CRowSeam(*static_cast<Job*>(arg)->plan).Relayout();
                      return nullptr;
                  },
                  &job),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    for (const auto& line : plan->lines)
        if (const CWorkLine* work = line->AsWorkLine()) {
            ASSERT_EQ(work->row, 1) << work->workCode;
        }
    EXPECT_EQ(CLayoutCheck::Describe(CLayoutCheck::Check(*plan)), "");
}

TEST(RelayoutTest, ChainsAndTheLayerDistance) {
    auto plan = MakePlan({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 2}, {"E", 1}},
                         {{"A", "B"}, {"B", "C"}, {"A", "D"}, {"D", "E"}});
    CRowSeam(*plan).Relayout();
    // A, B and C follow one another and share row 1. D follows A too, so this second branch goes
    // on row 2, and E continues it there.
    for (const char* code : {"A", "B", "C"}) EXPECT_EQ(LineOf(*plan, code).row, 1) << code;
    for (const char* code : {"D", "E"}) EXPECT_EQ(LineOf(*plan, code).row, 2) << code;
    std::vector<int32_t> before;
    for (const auto& node : plan->nodes) before.push_back(node->y);
    // Only the distance between rows changes, from 50 to 100, and the rows stay. So each y
    // doubles, and D on row 2 gets 2 * 100 = 200.
    plan->planSetting.arrowSetting.layerDistance = 100;
    CRowLayout(*plan).RowsToY();
    for (size_t i = 0; i < plan->nodes.size(); ++i) EXPECT_EQ(plan->nodes[i]->y, 2 * before[i]);
    EXPECT_EQ(LineOf(*plan, "D").y, 200);
}

// The plans that the literal rules drew with false links, and random plans of every kind:
// after re-layout the checker finds nothing, and the index answers as the plain scan does.
TEST(RelayoutTest, NoLayoutFaultAndTheIndexAgreesWithTheScan) {
    std::vector<std::unique_ptr<CMainProject>> plans;
    plans.push_back(MakePlan({{"A", 2}, {"B", 1}, {"C", 1}}, {{"A", "C", 1}}));
    plans.push_back(MakePlan({{"A", 3}, {"B", 4}, {"C", 2}, {"D", 1}},
                             {{"A", "D"}, {"B", "D"}, {"A", "C", 1}}));
    plans.push_back(MakePlan({{"A", 3}, {"B", 4}, {"C", 1}},
                             {{"A", "B", 0, 1}, {"A", "C"}, {"B", "C", 2, 2}}));
    // The plans grow from 65 works for seed 1 to 230 for seed 12. Fixed seeds make a failure
    // repeatable.
    for (unsigned seed = 1; seed <= 12; ++seed) plans.push_back(RandomPlan(50 + 15 * seed, seed));
    for (size_t i = 0; i < plans.size(); ++i) {
        CMainProject& plan = *plans[i];
        CRowSeam(plan).Relayout();
        EXPECT_EQ(CLayoutCheck::Describe(CLayoutCheck::Check(plan)), "") << "plan " << i;
        // Has to be taken before the scan run, which lays out the same plan again in place.
        const std::string indexed = Rows(plan);
        RelayoutWithScan(plan);
        EXPECT_EQ(Rows(plan), indexed) << "plan " << i;
        // The needed rows are only a lower bound: the layout may use more, as it also has to keep
        // lines and nodes apart.
        EXPECT_GE(CLayoutCheck::RowsUsed(plan), CLayoutCheck::RowsNeeded(plan));
    }
}

// An index kept through inserted rows answers every area question as a fresh scan does.
TEST(RowIndexTest, FollowsInsertedRows) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        auto plan = RandomPlan(120, seed);
        CRowSeam(*plan).Relayout();
        ASSERT_TRUE(CRowIndex::Aligned(*plan, kRh));
        // One index lives through all six insertions, so an error in keeping it up to date carries
        // on into the later steps. The scan is built anew after each insertion and is the
        // reference.
        CRowIndex index(*plan, kRh);
        std::mt19937 rng(seed);
        for (int step = 0; step < 6; ++step) {
            const int32_t row = std::uniform_int_distribution<int32_t>(0, 40)(rng);
            // Inserts one and two rows by turns, so that a shift fixed at one row would be
            // noticed.
            CRowLayout(*plan, index).InsertRows(row, 1 + step % 2);
            const CRowScan scan(*plan, kRh);
            for (const auto& node : plan->nodes) {
                if (!node->placed || node->deleted) continue;
                const int32_t x = node->x;
                const int32_t y = node->y;
                ASSERT_EQ(index.FreeRowBelow(x), scan.FreeRowBelow(x)) << seed << " " << step;
                ASSERT_EQ(index.NodeAt(x, y, nullptr), scan.NodeAt(x, y, nullptr));
                ASSERT_EQ(index.NodeAt(x, y + kRh, nullptr), scan.NodeAt(x, y + kRh, nullptr));
                // A vertical run over three rows above and three below the node, so other nodes at
                // the same x can be met too.
                ASSERT_EQ(index.NodeOnRun(x, y - 3 * kRh, x, y + 3 * kRh),
                          scan.NodeOnRun(x, y - 3 * kRh, x, y + 3 * kRh));
                ASSERT_EQ(index.LineEndAt(x, y, nullptr, nullptr),
                          scan.LineEndAt(x, y, nullptr, nullptr));
                // Two thin areas: one around the node's own row, to both sides of it, and one
                // around the next row, starting at the node's x and reaching 90 to the right.
                for (const CRowRect& rect : {CRowRect{x - 40, y - 2, x + 40, y + 2},
                                             CRowRect{x, y + kRh - 3, x + 90, y + kRh + 3}})
                    ASSERT_EQ(index.AreaOccupied(rect, nullptr, node.get(), nullptr),
                              scan.AreaOccupied(rect, nullptr, node.get(), nullptr));
            }
            for (const auto& line : plan->lines) {
                // Lines that have no position, are removed or have no horizontal run offer nothing
                // to ask about.
                if (!line->positioned || line->removed || line->y < 0) continue;
                for (int32_t dy : {-kRh, 0, kRh})
                    ASSERT_EQ(index.RunTaken(*line, line->y + dy), scan.RunTaken(*line, line->y + dy))
                        << seed << " " << step;
            }
        }
    }
}

// Placing every relation line again from the index moves them as the plain scan does, also
// after their rows were scrambled so that many must move and rows be inserted.
TEST(RowPlacementTest, RelationLinesPlacedFromTheIndexAsFromTheScan) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // Placing changes the plan it works on, so each way gets its own copy, built from the same
        // seed.
        std::array<std::unique_ptr<CMainProject>, 2> plans{RandomPlan(150, seed),
                                                           RandomPlan(150, seed)};
        for (auto& plan : plans) {
            CRowSeam(*plan).Relayout();
            // A new generator with the same seed for each plan scrambles both alike; one generator
            // shared by the two would give them different rows and make the comparison pointless.
            std::mt19937 rng(seed);
            for (auto& line : plan->lines) {
                // About one relation line in three is moved, to a row from 1 to 8. Lines at y -1
                // have no run and must keep their mark.
                if (!line->AsRelatLine() || line->y == -1 || rng() % 3 != 0) continue;
                line->row = 1 + static_cast<int32_t>(rng() % 8);
                line->y = line->row * kRh;
            }
        }
        CRowLayout(*plans[0]).PlaceRelationLines();
        CRowSeam(*plans[1]).PlaceRelationLines();
        EXPECT_EQ(Rows(*plans[1]), Rows(*plans[0])) << seed;
        EXPECT_EQ(CLayoutCheck::Describe(CLayoutCheck::Check(*plans[1])), "") << seed;
    }
}

// The runs of the work lines by code: row, left and right x.
std::map<std::string, std::array<int32_t, 3>> WorkRuns(const CBaseProject& plan) {
    // The first number is the line's y, which serves as the row here: equal y means the same row.
    // Works without a horizontal run are left out.
    std::map<std::string, std::array<int32_t, 3>> runs;
    for (const auto& line : plan.lines)
        if (const CWorkLine* work = line->AsWorkLine(); work && CRowItems::HasRun(*work))
            runs[work->workCode] = {work->y, CRowItems::RunLow(*work), CRowItems::RunHigh(*work)};
    return runs;
}

// Work runs lying over each other on one row where neither run's x changed since `before`:
// the rows put them there. A run that the new dates stretched may cross another, as rows are
// kept and not chosen again.
int PlacedOverEachOther(const CBaseProject& plan,
                        const std::map<std::string, std::array<int32_t, 3>>& before) {
    const auto now = WorkRuns(plan);
    // Compares the left and right x only. The y is left out on purpose, as a changed row is just
    // what may have put one run on another. A work missing from the earlier state does not count
    // as unchanged.
    const auto same = [&before](const auto& run) {
        auto found = before.find(run.first);
        return found != before.end() && found->second[1] == run.second[1] &&
               found->second[2] == run.second[2];
    };
    // Starting b after a counts each pair once. The strict comparison lets runs touch: for 0 to 50
    // and 50 to 90 the larger left end, 50, is not below the smaller right end, 50.
    int count = 0;
    for (auto a = now.begin(); a != now.end(); ++a)
        for (auto b = std::next(a); b != now.end(); ++b)
            count += a->second[0] == b->second[0] &&
                     std::max(a->second[1], b->second[1]) < std::min(a->second[2], b->second[2]) &&
                     same(*a) && same(*b);
    return count;
}

// Adding and deleting relations on a laid-out plan never puts a node on another one, nor a work
// on another work, and leaves nothing without a row.
TEST(RowPlacementTest, EditsStackNoNodesAndPlaceEverything) {
    test::TestDocument doc;
    auto plan = RandomPlan(400, 7);
    plan->SetDocument(&doc);
    CRowSeam(*plan).Relayout();
    plan->RefreshDerived();
    std::mt19937 rng(7);
    const auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    for (int step = 0; step < 12; ++step) {
        // At most 360 + 40 = 400, so the second number stays within the size of the plan and is
        // always higher than the first.
        const int from = pick(1, 360);
        const std::string a = std::to_string(from);
        const std::string b = std::to_string(from + pick(1, 40));
        // Takes the state before the edit as an argument, because adding and deleting are each
        // judged against their own. Only these three counts are checked; faults of relation lines
        // are not part of this test.
        const auto faults = [&plan](const auto& before) {
            const CLayoutCheck::Counts counts = CLayoutCheck::Check(*plan);
            return std::array{counts.stackedNodes, PlacedOverEachOther(*plan, before),
                              counts.unplaced};
        };
        auto before = WorkRuns(*plan);
        // Where the plan refuses the relation there is nothing to check or to delete again.
        if (!plan->AddRelation(a, b, RelationType::FS, CSpan())) continue;
        EXPECT_EQ(faults(before), (std::array{0, 0, 0})) << "add " << step;
        // Taken again because the added relation may have changed dates, and with them the x of
        // the runs.
        before = WorkRuns(*plan);
        plan->DeleteRelation(a, b, true);
        EXPECT_EQ(faults(before), (std::array{0, 0, 0})) << "delete " << step;
    }
}

}  // namespace
}  // namespace tarnevo

/*
 * Checks how works and their relations are drawn as an arrow network, where a work is a line
 * between two nodes and a relation is either a shared node or a line of its own. Tests build a
 * small plan from relations, then look at which nodes coincide, which relation lines remain and
 * which relations they record. Later tests delete, refuse, expand and number, then send plans
 * through the file format. The fixture ends its tests with a general fault check of the main plan,
 * so a test body need only state what is special to its case.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../model/ModelTestSupport.h"
#include "ArrowTestSupport.h"
#include "arrow/network/NetworkCheck.h"
#include "arrow/network/WorkLines.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"

namespace tarnevo {
namespace {

using test::AddWork;
using test::Build;
using test::NetworkFaults;
using test::Rel;
using test::RelationLines;
using test::RecordTexts;
using test::StartNode;
using test::EndNode;

class ArrowNetworkTest : public ::testing::Test, public test::ModelFixtureBase {
protected:
    // Runs after each test of this fixture and of the one derived from it, but covers only the
    // main plan. Inner networks and plans made inside a test need their own check.
    void TearDown() override { EXPECT_EQ(NetworkFaults(main), ""); }
};

// Both A and B precede both C and D, so one node can end A and B and start C and D without
// implying anything extra. That leaves five nodes: two starts, the shared one and two ends.
TEST_F(ArrowNetworkTest, FullBipartitePlainRelationsNeedNoDummy) {
    Build(main, {"A", "B", "C", "D"},
          {{"A", "C"}, {"A", "D"}, {"B", "C"}, {"B", "D"}});
    EXPECT_TRUE(RelationLines(main).empty());
    EXPECT_EQ(EndNode(main, "A"), EndNode(main, "B"));
    EXPECT_EQ(StartNode(main, "C"), EndNode(main, "A"));
    EXPECT_EQ(StartNode(main, "D"), EndNode(main, "A"));
    // An index of -1 marks a relation that the shared node expresses, with no line to point to.
    for (const auto& [code, work] : main.workMap)
        for (const auto& entry : work->successors) EXPECT_EQ(entry->relationLineIndex, -1);
    EXPECT_EQ(main.nodes.size(), 5u);
}

// C follows A and B, but D follows B only. One common node would also make D follow A, so B ends
// at its own node with D, and a dummy leads from there to the node where A ends and C starts.
TEST_F(ArrowNetworkTest, OneDummyCarriesTheCrossRelation) {
    Build(main, {"A", "B", "C", "D"}, {{"A", "C"}, {"B", "C"}, {"B", "D"}});
    const auto lines = RelationLines(main);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->fromNode, EndNode(main, "B"));
    EXPECT_EQ(lines[0]->fromNode, StartNode(main, "D"));
    EXPECT_EQ(lines[0]->toNode, EndNode(main, "A"));
    EXPECT_EQ(lines[0]->toNode, StartNode(main, "C"));
    EXPECT_EQ(RecordTexts(*lines[0]), std::vector<std::string>{"B>C"});
    // The relation entry finds its line by id, so the two have to be kept in step when lines are
    // renumbered.
    EXPECT_EQ(main.FindWork("B")->successors[0]->relationLineIndex, lines[0]->id);
}

// One row of the table below: a relation from A to B and the nodes its line must touch.
struct TypedCase {
    int32_t type;
    double lag;
    bool fromEnd;  // the line leaves A's end node (else its start node)
    bool toEnd;    // the line reaches B's end node (else its start node)
};

class TypedRelationTest : public ArrowNetworkTest,
                          public ::testing::WithParamInterface<TypedCase> {};

// A shared node can only say "starts after the end, with no lag". Other types or lags need a line,
// so A and B keep all four of their nodes.
TEST_P(TypedRelationTest, KeepsItsOwnLineBetweenTheTouchedNodes) {
    const TypedCase c = GetParam();
    Build(main, {"A", "B"}, {{"A", "B", c.type, c.lag}});
    const auto lines = RelationLines(main);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->type, c.type);
    EXPECT_EQ(lines[0]->lag.days, c.lag);
    EXPECT_EQ(lines[0]->fromNode, c.fromEnd ? EndNode(main, "A") : StartNode(main, "A"));
    EXPECT_EQ(lines[0]->toNode, c.toEnd ? EndNode(main, "B") : StartNode(main, "B"));
    EXPECT_EQ(RecordTexts(*lines[0]), std::vector<std::string>{"A>B"});
    EXPECT_EQ(main.nodes.size(), 4u);
}

// The FS rows have lags of 2 and -1, because FS with no lag would merge the nodes and leave no
// line. The other types need a line even with lag 0, as the FF and SF rows show.
INSTANTIATE_TEST_SUITE_P(Table, TypedRelationTest,
                         ::testing::Values(TypedCase{RelationType::FS, 2, true, false},
                                           TypedCase{RelationType::FS, -1, true, false},
                                           TypedCase{RelationType::FF, 0, true, true},
                                           TypedCase{RelationType::SF, 0, false, true},
                                           TypedCase{RelationType::SS, 3, false, false}));

// X and Y have the same single predecessor with equal type and lag, so they can start at one node.
// Their two lines would then join the same pair of nodes, and one line carries both records.
TEST_F(ArrowNetworkTest, EqualTypedRelationsToSuccessorsWithTheSamePredecessorsShareANode) {
    Build(main, {"P", "X", "Y"}, {{"P", "X", RelationType::SS, 2}, {"P", "Y", RelationType::SS, 2}});
    EXPECT_EQ(StartNode(main, "X"), StartNode(main, "Y"));
    const auto lines = RelationLines(main);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(RecordTexts(*lines[0]), (std::vector<std::string>{"P>X", "P>Y"}));
    // Both entries point at the one surviving line.
    for (const auto& entry : main.FindWork("P")->successors)
        EXPECT_EQ(entry->relationLineIndex, lines[0]->id);
}

TEST_F(ArrowNetworkTest, SharedNodeDoesNotLendATypedLineToAnotherWork) {
    // X and Z follow P alike, but only X has the SS relation to Q: starting X and Z at one
    // node would draw Z SS Q too.
    Build(main, {"P", "X", "Z", "Q"},
          {{"P", "X", RelationType::SS}, {"P", "Z", RelationType::SS}, {"X", "Q", RelationType::SS}});
    // A difference in what follows is enough to keep the starts apart, even though the
    // predecessors are equal.
    EXPECT_NE(StartNode(main, "X"), StartNode(main, "Z"));
}

// D after C and before A would close the circle A, B, C, D, A. The refusal comes from InsertWork
// itself, so both the network lists and the plan's own entries are compared to show that no
// half-inserted work stays behind.
TEST_F(ArrowNetworkTest, LoopRefusalLeavesTheNetworkAsItWas) {
    Build(main, {"A", "B", "C"}, {{"A", "B", RelationType::FS, 1}, {"B", "C"}});
    const std::string before = test::NetworkLists(main);
    const std::string entries = test::Snapshot(main);
    auto work = main.CreateWork();
    work->code = "D";
    work->predecessors.push_back(test::Pre("C"));
    work->successors.push_back(test::Pos("A"));
    // Earlier messages are dropped so that the loop message must be the only one.
    doc.ui.Clear();
    EXPECT_FALSE(main.InsertWork(work));
    EXPECT_EQ(doc.ui.Texts(), std::vector<std::string>{"形成了回路！"});
    EXPECT_EQ(test::NetworkLists(main), before);
    EXPECT_EQ(test::Snapshot(main), entries);
}

// The merge rule that moves a node's works onto its predecessor's node fires only where that
// gives no work a relation it lacks and loses none (each plan once broke it literally).
TEST_F(ArrowNetworkTest, MergesNeitherCloseLoopsNorLoseRelations) {
    // In the first plan B and C both precede A, but B also precedes C with a lag. Ending B and C
    // at one node would let the lagged line and C's own line run back to where they began. In the
    // third, C needs only the start of B, so it may not start at a node where B ends. The last
    // plan names the relation from A to C twice.
    const std::vector<std::vector<Rel>> plans{
        {{"B", "A"}, {"C", "A"}, {"B", "C", RelationType::FS, 2}},
        {{"A", "B"}, {"A", "C", RelationType::FF}, {"D", "B"}, {"D", "E"}, {"C", "E"}},
        {{"A", "C"}, {"B", "C", RelationType::SS}, {"A", "D"}, {"B", "D"}},
        {{"A", "C"}, {"A", "D"}, {"B", "C"}, {"B", "D"}, {"A", "C"}},
    };
    // Each list gets a fresh plan with the same five works, whether or not it relates them. The
    // result of AddRelation is not looked at; what counts is that the network is sound afterwards.
    for (const auto& relations : plans) {
        CPlan plan;
        plan.SetMainProject(&plan);
        for (const char* code : {"A", "B", "C", "D", "E"}) AddWork(plan, code);
        for (const Rel& r : relations) plan.AddRelation(r.from, r.to, r.type, CSpan(r.lag));
        EXPECT_EQ(NetworkFaults(plan), "");
    }
}

// The shared node has to split again, taking the network from three nodes to four.
TEST_F(ArrowNetworkTest, DeletingARelationSeparatesTheNodes) {
    Build(main, {"A", "B"}, {{"A", "B"}});
    EXPECT_EQ(EndNode(main, "A"), StartNode(main, "B"));
    main.DeleteRelation("A", "B", true);
    EXPECT_NE(EndNode(main, "A"), StartNode(main, "B"));
    EXPECT_EQ(main.nodes.size(), 4u);
}

// Before the deletion there are three work lines, one SS line and five nodes. C takes its own
// line, the SS line and its two nodes with it, which leaves two lines and three nodes.
TEST_F(ArrowNetworkTest, DeletingAWorkRemovesItsLineAndLoneNodes) {
    Build(main, {"A", "B", "C"}, {{"A", "B"}, {"B", "C", RelationType::SS, 1}});
    main.DeleteWork("C", true);
    EXPECT_EQ(main.lines.size(), 2u);
    EXPECT_EQ(main.nodes.size(), 3u);
    // Removing lines may shift the numbering, so the index kept in the work is compared with the
    // id of its line.
    EXPECT_EQ(main.FindWork("B")->lineIndex, LineOf(*main.FindWork("B"))->id);
}

TEST_F(ArrowNetworkTest, SingleStartAndEndSetting) {
    Build(main, {"A", "B"}, {});
    // A node without incoming lines is a start, and one without outgoing lines is an end; the flag
    // picks which is counted.
    const auto count = [this](bool starts) {
        size_t n = 0;
        for (const auto& node : main.nodes) n += (starts ? node->inLines : node->outLines).empty();
        return n;
    };
    EXPECT_EQ(count(true), 2u);
    EXPECT_EQ(count(false), 2u);
    const CNode* firstStart = StartNode(main, "A");
    main.planSetting.arrowSetting.singleStartEnd = 1;
    // The setting is a plain value, so the network is brought into line with it by this call.
    main.RefreshDerived();
    EXPECT_EQ(count(true), 1u);
    EXPECT_EQ(count(false), 1u);
    // The node of A survives as the common start, and B is the work that moves to it.
    EXPECT_EQ(StartNode(main, "B"), firstStart);
}

TEST_F(ArrowNetworkTest, InnerNetworkKeepsOneStartAndOneEnd) {
    std::unique_ptr<CWork> owner = std::make_unique<CChildProject>();
    owner->code = "S";
    CChildProject& child = *owner->AsChildProject();
    // The inner network is tied to the main project and the document before the owner is inserted
    // and before works are added to it.
    child.network.SetMainProject(&main);
    child.network.SetDocument(&doc);
    ASSERT_TRUE(main.InsertWork(owner));
    for (const char* code : {"1", "2", "3"}) AddWork(child.network, code);
    // Work 2 stays unrelated, so without joining there would be two starts, 1 and 2, and two ends,
    // 3 and 2. The single start and end are required here although the setting from the test above
    // has not been switched on.
    child.network.AddRelation("1", "3", RelationType::FS, CSpan(0));
    size_t starts = 0;
    size_t ends = 0;
    for (const auto& node : child.network.nodes) {
        starts += node->inLines.empty();
        ends += node->outLines.empty();
    }
    EXPECT_EQ(starts, 1u);
    EXPECT_EQ(ends, 1u);
    EXPECT_EQ(NetworkFaults(child.network), "");

    // Expanded, the inner works take the sub-project work's place between two junctions.
    child.expanded = 1;
    main.RefreshDerived();
    EXPECT_EQ(main.joinNodes.size(), 2u);
    // The sub-project's own line must leave the display, or it would be drawn beside the works
    // that replace it.
    EXPECT_EQ(std::count(main.displayLines.begin(), main.displayLines.end(), LineOf(child)), 0);
    // The outer work has two nodes of its own, yet the number shown equals that of the inner
    // network alone, so the junctions do not add to it.
    EXPECT_EQ(main.displayNodes.size(), child.network.nodes.size());
    // The line keeps its place in the inner network; EffectiveFrom gives the node it is drawn from
    // while expanded.
    EXPECT_EQ(LineOf(*child.network.FindWork("1"))->EffectiveFrom(), main.joinNodes[0].get());
}

TEST_F(ArrowNetworkTest, NumbersFollowTimeThenLinksThenRows) {
    // The plan is still empty, and refreshing it must leave the first node null.
    main.RefreshDerived();
    EXPECT_EQ(main.firstNode, nullptr);
    Build(main, {"A", "B"}, {{"A", "B"}});
    main.RefreshDerived();
    ASSERT_EQ(main.displayNodes.size(), 3u);
    // Numbers start at 0 and rise along the chain: start of A, the node shared by A and B, end of
    // B.
    EXPECT_EQ(StartNode(main, "A")->number, 0);
    EXPECT_EQ(StartNode(main, "B")->number, 1);
    EXPECT_EQ(EndNode(main, "B")->number, 2);
    EXPECT_EQ(main.firstNode, StartNode(main, "A"));
    EXPECT_EQ(main.lastNode, EndNode(main, "B"));
}

TEST_F(ArrowNetworkTest, NodeCommandsTakeTheNeighboursOfTheNode) {
    Build(main, {"A", "B"}, {{"A", "B"}});
    // The answer is queued before the command, which asks through a dialog; returning true accepts
    // it.
    doc.ui.dialogs.push_back([](CDialogModel&) { return true; });
    const int node = StartNode(main, "B")->index;
    CWork* added = main.AddWorkFromNode(node, CSpan(3));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(StartNode(main, added->code), StartNode(main, "B"));
    // The node both ends A and starts B, so the new work becomes a further successor of A, listed
    // after B.
    EXPECT_EQ(test::SuccessorTexts(*main.FindWork("A")),
              (std::vector<std::string>{"A>B", "A>" + added->code}));
}

TEST_F(ArrowNetworkTest, ReadingRebuildsTheListsInLineOrder) {
    Build(main, {"A", "B", "C"}, {{"A", "C"}, {"B", "C"}, {"A", "B", RelationType::SS, 1}});
    std::ostringstream out;
    CPlanFile().Write(out, main, EEditState::Select);
    std::istringstream in(out.str());
    CPlanReadResult read = CPlanFile().Read(in, out.str().size());
    ASSERT_TRUE(read.Ok()) << read.error;
    // False means the stored network was accepted as it stood, so the comparison below tests
    // reading and not a rebuild.
    EXPECT_FALSE(read.networkRebuilt);
    const CMainProject& back = *read.project;
    EXPECT_EQ(NetworkFaults(back), "");
    EXPECT_EQ(test::NetworkShape(back), test::NetworkShape(main));
    for (const auto& node : back.nodes) {
        // Incoming and outgoing lists are both expected in rising line id, whatever order earlier
        // edits had given them in memory.
        for (const auto* list : {&node->inLines, &node->outLines})
            EXPECT_TRUE(std::is_sorted(list->begin(), list->end(),
                                       [](const CLine* a, const CLine* b) { return a->id < b->id; }));
    }
}

TEST_F(ArrowNetworkTest, AFileWithABrokenNetworkIsRebuiltFromItsRelations) {
    Build(main, {"A", "B", "C"}, {{"A", "C"}, {"B", "C", RelationType::FF, 2}});
    // The damages are a line index far outside the node list, a missing line, a line naming an
    // unknown work, and no network at all.
    const std::vector<std::function<void(CMainProject&)>> damages{
        [](CMainProject& p) { p.lines[0]->fromIndex = 99; },
        [](CMainProject& p) { p.lines.pop_back(); },
        [](CMainProject& p) { AsWorkLine(p.lines[1].get())->workCode = "nobody"; },
        [](CMainProject& p) { p.lines.clear(); p.nodes.clear(); },
    };
    for (size_t i = 0; i < damages.size(); ++i) {
        std::ostringstream out;
        CPlanFile().Write(out, main, EEditState::Select);
        std::istringstream in(out.str());
        CPlanReadResult read = CPlanFile().Read(in, out.str().size());
        ASSERT_TRUE(read.Ok());
        // The damage is done to a copy read back from the file, so the main plan stays sound for
        // the next round and for the check at the end. Writing and reading that copy again puts
        // the fault in front of the reader.
        damages[i](*read.project);
        std::ostringstream damaged;
        CPlanFile().Write(damaged, *read.project, EEditState::Select);
        std::istringstream again(damaged.str());
        CPlanReadResult repaired = CPlanFile().Read(again, damaged.str().size());
        ASSERT_TRUE(repaired.Ok()) << "damage " << i << ": " << repaired.error;
        EXPECT_TRUE(repaired.networkRebuilt) << "damage " << i;
        EXPECT_EQ(NetworkFaults(*repaired.project), "") << "damage " << i;
        EXPECT_EQ(repaired.project->workMap.size(), 3u);
        // The relations survive because they are stored with the works, apart from the broken
        // lines. In the text "B>C:1:2" the 1 is the FF type and the 2 its lag; a plain relation
        // would show as "B>C".
        EXPECT_EQ(test::SuccessorTexts(*repaired.project->FindWork("B")),
                  std::vector<std::string>{"B>C:1:2"});
    }
}

}  // namespace
}  // namespace tarnevo

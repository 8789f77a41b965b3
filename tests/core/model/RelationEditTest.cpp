/*
 * Checks adding, deleting and refusing relations, one at a time and as whole lists, on a small
 * plan with one sub-project work. The fixture clears the texts, the modified flag and the view
 * count last, so what a test reads there comes from its own calls. AddRelation and DeleteRelation
 * end in a view update, while the list setters leave the refresh to their caller. After a refusal
 * the Snapshot must equal the one taken before, and the messages must match in text and order.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "document/Plan.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"

namespace tarnevo::test {
namespace {

using V = std::vector<std::string>;

// For a sub-project work the first text rules out SS and SF towards a successor, the second SF and
// FF from a predecessor. FS is allowed on both sides.
const std::string kSubSuccessor = "作为子工程的工作与其它工作之间不能有SS，SF类型的紧后关系！";
const std::string kSubPredecessor = "作为子工程的工作与其它工作之间不能有SF，FF类型的紧前关系！";

// A > B, B > C, and a sub-project work S with D > S.
class RelationEdit : public ModelFixtureBase, public ::testing::Test {
protected:
    // Points to S, which the plan owns, so it is valid only while S stays in the plan.
    CChildProject* sub = nullptr;

    void SetUp() override {
        Build(main, {"A", "B", "C", "D"}, {{"A", "B"}, {"B", "C"}});
        std::unique_ptr<CWork> owned = std::make_unique<CChildProject>();
        owned->code = "S";
        sub = owned->AsChildProject();
        ASSERT_TRUE(main.InsertWork(owned));
        sub->network.SetDocument(&doc);
        sub->network.SetMainProject(&main);
        AddWork(sub->network, "1");
        ASSERT_TRUE(main.AddRelation("D", "S", RelationType::FS, CSpan()));
        doc.ui.Clear();
        doc.modified = false;
        doc.viewUpdates = 0;
    }
};

// Holds the messages in the order they are shown. A broken sub-project rule gives two: the rule
// first, then the general refusal.
struct RefusedRelation {
    const char* name;
    Rel relation;
    V messages;
};

// A > B > C stands, so C > A would close a loop of three works. A second A > B is refused even
// with another type and lag, because AddRelation allows one relation per pair.
TEST_F(RelationEdit, RefusalsShowTheirMessagesInOrderAndChangeNothing) {
    const RefusedRelation cases[] = {
        {"reverse of an existing relation", {"B", "A"}, {"新加入的B与A之间的关系不合法！"}},
        {"closing a longer loop", {"C", "A", RelationType::SS}, {"新加入的C与A之间的关系不合法！"}},
        {"same pair again, other type", {"A", "B", RelationType::SS, 2},
         {"两工作之间的关系已经存在！"}},
        {"a work to itself", {"A", "A"}, {"新加入的A与A之间的关系不合法！"}},
        {"FF into a sub-project", {"C", "S", RelationType::FF},
         {kSubPredecessor, "新加入的C与S之间的关系不合法！"}},
        {"SF into a sub-project", {"C", "S", RelationType::SF},
         {kSubPredecessor, "新加入的C与S之间的关系不合法！"}},
        {"SS out of a sub-project", {"S", "C", RelationType::SS},
         {kSubSuccessor, "新加入的S与C之间的关系不合法！"}},
    };
    for (const auto& c : cases) {
        const std::string before = Snapshot(main);
        // Texts pile up from case to case, so they are cleared before each call.
        doc.ui.Clear();
        EXPECT_FALSE(main.AddRelation(c.relation.from, c.relation.to, c.relation.type,
                                      CSpan(c.relation.lag)))
            << c.name;
        EXPECT_EQ(doc.ui.Texts(), c.messages) << c.name;
        EXPECT_EQ(Snapshot(main), before) << c.name;
        EXPECT_FALSE(doc.modified) << c.name;
    }
}

// The FF rule concerns a sub-project work as the direct successor. D only leads to S, so C > D
// passes, and its text C>D:1:1 reads as type 1 with a lag of 1.
TEST_F(RelationEdit, FinishToFinishTowardsWorksThatLeadToASubProjectIsAccepted) {
    ASSERT_TRUE(main.AddRelation("C", "D", RelationType::FF, CSpan(1.0)));
    EXPECT_TRUE(doc.ui.Texts().empty());
    EXPECT_EQ(SuccessorTexts(*main.FindWork("C")), V{"C>D:1:1"});
    EXPECT_EQ(BrokenInvariant(main), "");
}

TEST_F(RelationEdit, AddedRelationIsStoredOnBothSidesAndEndsInOneRefresh) {
    // A negative lag is a valid value and must arrive unchanged on the entry of D.
    ASSERT_TRUE(main.AddRelation("C", "D", RelationType::SS, CSpan(-2.0)));
    const CWork& d = *main.FindWork("D");
    ASSERT_EQ(d.predecessors.size(), 1u);
    EXPECT_EQ(d.predecessors[0]->work, main.FindWork("C"));
    EXPECT_EQ(d.predecessors[0]->lag, CSpan(-2.0));
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.viewUpdates, 1);
}

TEST_F(RelationEdit, DeletedRelationLeavesBothSidesAndAMissingOneDoesNothing) {
    main.DeleteRelation("A", "B", true);
    EXPECT_TRUE(main.FindWork("A")->successors.empty());
    EXPECT_TRUE(main.FindWork("B")->predecessors.empty());
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_EQ(doc.viewUpdates, 1);

    const std::string before = Snapshot(main);
    // The first deletion counted one view update. The two calls below name a pair without a
    // relation and an unknown code, and both must pass without a change or a refresh.
    doc.viewUpdates = 0;
    main.DeleteRelation("A", "C", true);
    main.DeleteRelation("A", "nobody", true);
    EXPECT_EQ(Snapshot(main), before);
    EXPECT_EQ(doc.viewUpdates, 0);
}

TEST(RelationDelete, DeletingOneOfTwoRelationsOfAPairKeepsTheOtherWholeOnBothSides) {
    // A pair may carry two relations (entered through the work dialog's lists), and a plan
    // read from a file may hold their entries in another order on each side.
    CPlan net;
    auto a = std::make_unique<CWork>();
    a->code = "A";
    a->successors.push_back(Pos("C", RelationType::FS));
    a->successors.push_back(Pos("C", RelationType::SS, 3.0));
    auto c = std::make_unique<CWork>();
    c->code = "C";
    c->predecessors.push_back(Pre("A", RelationType::SS, 3.0));
    c->predecessors.push_back(Pre("A", RelationType::FS));
    // The works go straight into the map because AddRelation would refuse the second relation of
    // the pair.
    net.workMap.emplace("A", std::move(a));
    net.workMap.emplace("C", std::move(c));
    net.ResolveAfterLoad();
    net.SortWorks();
    ASSERT_EQ(BrokenInvariant(net), "");

    // The call names just the pair, and the first entry of A, the FS one, goes. Its twin stands
    // second in the list of C, so removing by position would take the SS entry there and leave the
    // two sides different.
    net.DeleteRelation("A", "C", true);
    EXPECT_EQ(BrokenInvariant(net), "");
    EXPECT_EQ(SuccessorTexts(*net.FindWork("A")), V{"A>C:3:3"});
}

TEST_F(RelationEdit, RefusedListEditRestoresEveryTouchedWorkExactly) {
    // With C > D in place, the D > C in the edited list becomes the entry that is refused.
    ASSERT_TRUE(main.AddRelation("C", "D", RelationType::FS, CSpan()));
    const std::string before = Snapshot(main);
    // B > C goes, A > C (valid, added first: the list is added from its end) comes, and
    // D > C closes a loop through C > D: B, A, C and D are all touched before the refusal.
    CWork& c = *main.FindWork("C");
    auto edited = c.CloneWork();
    edited->predecessors.clear();
    edited->predecessors.push_back(Pre("D", RelationType::FS));
    edited->predecessors.push_back(Pre("A", RelationType::SS, 1.0));
    doc.ui.Clear();
    doc.modified = false;
    EXPECT_FALSE(main.SetPredecessors(c, *edited));
    EXPECT_EQ(doc.ui.Texts(), V{"新加入的D与C之间的关系不合法！"});
    // This snapshot includes the line indexes, so they have to come back as well as the entries.
    EXPECT_EQ(Snapshot(main), before);
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_FALSE(doc.modified);
}

TEST_F(RelationEdit, ListEditSkipsAndDropsRowsWithoutAWork) {
    CWork& c = *main.FindWork("C");
    auto edited = c.CloneWork();
    edited->predecessors.push_back(Pre("", RelationType::FS));
    edited->predecessors.push_back(Pre("D", RelationType::FF));
    ASSERT_TRUE(main.SetPredecessors(c, *edited));
    EXPECT_TRUE(doc.ui.Texts().empty());
    // B was there before and D is new. The row without a code is dropped without a message and
    // does not make the call fail.
    EXPECT_EQ(c.predecessors.size(), 2u);
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_EQ(doc.viewUpdates, 0);  // the caller refreshes
}

// S > A breaks the sub-project rule, while S > C with FS would be valid on its own. The list is
// taken whole or not at all, so the valid entry must not stay either.
TEST_F(RelationEdit, SuccessorListRefusesASubProjectRuleWithBothMessages) {
    CWork& s = *main.FindWork("S");
    auto edited = s.CloneWork();
    edited->successors.push_back(Pos("C", RelationType::FS));
    edited->successors.push_back(Pos("A", RelationType::SS));
    const std::string before = Snapshot(main);
    EXPECT_FALSE(main.SetSuccessors(s, *edited));
    EXPECT_EQ(doc.ui.Texts(), (V{kSubSuccessor, "新加入的S与A之间的关系不合法！"}));
    EXPECT_EQ(Snapshot(main), before);
}

}  // namespace
}  // namespace tarnevo::test

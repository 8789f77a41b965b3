#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModelTestSupport.h"

namespace tarnevo::test {
namespace {

// A → B → C and A → D → E, with the pipeline's counters at zero.
struct Plan : ModelFixtureBase {
    Plan() {
        Build(main, {"A", "B", "C", "D", "E"}, {{"A", "B"}, {"B", "C"}, {"A", "D"}, {"D", "E"}});
        doc.viewUpdates = 0;
        doc.modified = false;
        main.counts = CPipelineCounts{};
    }
    // Calculations, display recomputations, view updates, commits.
    std::vector<uint64_t> Runs() const {
        return {main.counts.recalculations, main.counts.diagramRecomputations,
                static_cast<uint64_t>(doc.viewUpdates), main.counts.commits};
    }
};

using Action = std::function<void(Plan&)>;

// One user action runs the pipeline once, however many operations it nests.
TEST(PipelineOnceTest, EachActionRunsThePipelineOnce) {
    const std::vector<std::pair<std::string, Action>> actions = {
        {"add relation", [](Plan& p) { EXPECT_TRUE(p.main.AddRelation("C", "E", 0, CSpan())); }},
        {"delete relation", [](Plan& p) { p.main.DeleteRelation("A", "D", true); }},
        // Both lists set inside ModifyWork: two nested operations that each end a change.
        {"modify work with both lists",
         [](Plan& p) {
             CWork& b = *p.main.FindWork("B");
             auto edited = b.CloneWork();
             edited->predecessors.clear();
             edited->predecessors.push_back(Pre("D"));
             edited->successors.push_back(Pos("E"));
             edited->timeInfo.plannedDuration = CSpan(3.0);
             EXPECT_TRUE(p.main.ModifyWork(b, *edited));
         }},
        // The neighbours are joined again: several list edits inside one deletion.
        {"delete work reconnecting", [](Plan& p) { EXPECT_TRUE(p.main.DeleteWork("B", true)); }},
        {"insert work after",
         [](Plan& p) {
             p.doc.ui.dialogs.push_back([](CDialogModel&) { return true; });
             EXPECT_NE(p.main.InsertWorkAfter("A"), nullptr);
         }},
        {"delete three works",
         [](Plan& p) {
             p.doc.ui.dialogs.push_back([](CDialogModel&) { return true; });
             p.main.DeleteWorks({p.main.FindWork("B"), p.main.FindWork("C"), p.main.FindWork("E")});
             EXPECT_EQ(p.main.workMap.size(), 2u);
         }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        Plan plan;
        action(plan);
        EXPECT_EQ(plan.Runs(), (std::vector<uint64_t>{1, 1, 1, 1}));
        EXPECT_TRUE(plan.doc.modified);
        EXPECT_EQ(BrokenInvariant(plan.main), "");
    }
}

TEST(PipelineOnceTest, RefusedOrCancelledActionsRunNothing) {
    const std::vector<std::pair<std::string, Action>> actions = {
        {"loop", [](Plan& p) { EXPECT_FALSE(p.main.AddRelation("C", "A", 0, CSpan())); }},
        {"duplicate", [](Plan& p) { EXPECT_FALSE(p.main.AddRelation("A", "B", 3, CSpan())); }},
        {"cancelled work dialog",
         [](Plan& p) { EXPECT_FALSE(p.main.ModifyWork(*p.main.FindWork("A"))); }},
        {"unchanged work",
         [](Plan& p) {
             CWork& a = *p.main.FindWork("A");
             EXPECT_FALSE(p.main.ModifyWork(a, *a.CloneWork()));
         }},
        {"list closing a loop",
         [](Plan& p) {
             CWork& a = *p.main.FindWork("A");
             auto edited = a.CloneWork();
             edited->predecessors.push_back(Pre("E"));
             EXPECT_FALSE(p.main.SetPredecessors(a, *edited));
         }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        Plan plan;
        const std::string before = Snapshot(plan.main);
        action(plan);
        EXPECT_EQ(plan.Runs(), (std::vector<uint64_t>{0, 0, 0, 0}));
        EXPECT_FALSE(plan.doc.modified);
        EXPECT_EQ(Snapshot(plan.main), before);
    }
}

// The model stands without what keeps its derived data: works and relations are edited and
// committed as ever, and no arrow network or calculation is asked for.
TEST(PipelineOnceTest, AModelWithoutAKeeperKeepsItsWorksAndRelationsOnly) {
    TestDocument doc;
    CMainProject bare;
    bare.SetDocument(&doc);
    Build(bare, {"A", "B", "C"}, {{"A", "B"}});
    EXPECT_TRUE(bare.AddRelation("B", "C", 0, CSpan()));
    bare.DeleteRelation("A", "B", true);
    bare.DeleteWork("A", true);
    EXPECT_EQ(bare.FindWork("A"), nullptr);
    EXPECT_EQ(bare.FindWork("B")->successors.size(), 1u);
    EXPECT_TRUE(bare.nodes.empty());
    EXPECT_TRUE(bare.lines.empty());
    EXPECT_EQ(bare.counts.recalculations, 0u);
    EXPECT_GT(bare.counts.commits, 0u);
}

}  // namespace
}  // namespace tarnevo::test

/*
 * Takes works through insertion, deletion and modification, by direct calls and through the
 * commands that open a dialog. The answer to a dialog is queued in doc.ui.dialogs before the
 * command runs: a function that receives the dialog's model, may change the work in it, and
 * returns true to confirm or false to cancel. The tests then read the plan as successor texts and
 * works order, and the document for inserted and removed codes, the modified flag and the wait
 * depth. The last test stands apart from the fixture and compares two ways to reach a new work's
 * code.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "document/DeleteWorksDialogModel.h"
#include "document/Plan.h"
#include "document/WorkDialogModel.h"
#include "model/ChildProject.h"
#include "model/RelationType.h"

namespace tarnevo::test {
namespace {

using V = std::vector<std::string>;

class WorkEdit : public ModelFixtureBase, public ::testing::Test {
protected:
    // Queues a work dialog that checks its mode, lets `edit` change the work and confirms.
    void ConfirmWorkDialog(EWorkDialogMode mode, std::function<void(CWork&)> edit = {}) {
        // Mode and edit are captured by value because the function runs later, when the command
        // opens its dialog and this helper has long returned.
        doc.ui.dialogs.push_back([mode, edit](CDialogModel& model) {
            auto* dialog = dynamic_cast<CWorkDialogModel*>(&model);
            EXPECT_NE(dialog, nullptr);
            // EXPECT_NE does not leave the function, so a dialog of another kind is cancelled here
            // before the null pointer is used.
            if (!dialog) return false;
            EXPECT_EQ(dialog->mode, mode);
            if (edit) edit(dialog->work);
            return true;
        });
    }
    void CancelDialog() {
        doc.ui.dialogs.push_back([](CDialogModel&) { return false; });
    }
    // Returns a reference into the plan, valid until the sub-project work is deleted. The
    // sub-network gets its document and main project before its inner works are added, and the
    // sub-project is expanded, so its inner works take its place in the display list.
    CChildProject& AddSubProject(const std::string& code, const V& innerCodes) {
        std::unique_ptr<CWork> owned = std::make_unique<CChildProject>();
        owned->code = code;
        CChildProject& child = *owned->AsChildProject();
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(main.InsertWork(owned));
        child.network.SetDocument(&doc);
        child.network.SetMainProject(&main);
        child.expanded = 1;
        for (const auto& inner : innerCodes) AddWork(child.network, inner);
        return child;
    }
};

TEST_F(WorkEdit, LoopRefusedAtInsertionLeavesEveryWorkAsItWas) {
    Build(main, {"1", "2", "3"}, {{"1", "2"}, {"2", "3", RelationType::SS, 2}});
    const std::string before = Snapshot(main);
    // Building the plan records insertions too, so the list is emptied for the check at the end.
    doc.inserted.clear();
    auto work = main.CreateWork();
    ASSERT_EQ(work->code, "4");
    // With 2 > 3 in the plan, 3 > 4 and 4 > 2 close the loop 2 > 3 > 4 > 2. The entry from 2
    // closes none with 3 > 4 alone, yet nothing of it may remain on work 2 after the refusal.
    work->predecessors.push_back(Pre("3", 0));
    work->predecessors.push_back(Pre("2", 1));
    work->successors.push_back(Pos("2", 3, 1.0));
    work->successors.push_back(Pos("1", 0));

    EXPECT_FALSE(main.InsertWork(work));
    EXPECT_EQ(doc.ui.Texts(), V{"形成了回路！"});
    ASSERT_NE(work, nullptr);  // left to the caller
    EXPECT_EQ(Snapshot(main), before);
    EXPECT_TRUE(doc.inserted.empty());
}

TEST_F(WorkEdit, InsertionDropsEntriesThatNameNoWorkAndRefusesATakenCode) {
    AddWork(main, "1");
    // The entries with an empty code and with the unknown 9 are dropped, 1 > 2 stays, and the
    // insertion succeeds.
    CWork& two = AddWork(main, "2", {{"1", "2"}, {"", "2"}, {"9", "2"}});
    EXPECT_EQ(two.predecessors.size(), 1u);
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_EQ(doc.inserted, (V{"1", "2"}));

    auto twin = main.CreateWork();
    // CreateWork gives a free code, so the taken one has to be set by hand.
    twin->code = "2";
    EXPECT_FALSE(main.InsertWork(twin));
    EXPECT_EQ(main.workMap.size(), 2u);
}

// Pairs the relations before W is deleted with the successor texts that A must show afterwards.
struct ReconnectCase {
    const char* name;
    std::vector<Rel> relations;
    V successorsOfA;
};

// In the first case the new A > B has type 3 and lag 2, as W > B had, while A > W was plain. In
// the second A still reaches B through C, so no direct relation is added. In the third the
// existing FF relation stays as it is, without a second one beside it.
TEST_F(WorkEdit, DeletingAMiddleWorkReconnectsItsNeighboursUnlessAlreadyLinked) {
    const ReconnectCase cases[] = {
        {"A > W > B", {{"A", "W"}, {"W", "B", RelationType::SS, 2}}, {"A>B:3:2"}},
        {"A reaches B another way",
         {{"A", "W"}, {"W", "B", RelationType::SS, 2}, {"A", "C"}, {"C", "B"}},
         {"A>C"}},
        {"A > B already", {{"A", "W"}, {"W", "B"}, {"A", "B", RelationType::FF}}, {"A>B:1:0"}},
    };
    for (const auto& c : cases) {
        TestDocument d;
        CPlan net;
        net.SetDocument(&d);
        Build(net, {"A", "B", "C", "W"}, c.relations);
        // The result is true in the last two cases as well, where W had neighbours on both sides
        // but no relation had to be added.
        EXPECT_TRUE(net.DeleteWork("W", true)) << c.name;
        EXPECT_EQ(net.FindWork("W"), nullptr);
        EXPECT_EQ(SuccessorTexts(*net.FindWork("A")), c.successorsOfA) << c.name;
        EXPECT_EQ(BrokenInvariant(net), "") << c.name;
        EXPECT_EQ(d.removed, V{"W"});
        EXPECT_EQ(d.ui.waitDepth, 0);
    }
}

// False is no refusal here: the entry of W on A is gone. W had no successor, so there was nothing
// to join. An unknown code gives false too.
TEST_F(WorkEdit, DeletingAWorkWithoutBothSidesReconnectsNothing) {
    Build(main, {"A", "W"}, {{"A", "W"}});
    EXPECT_FALSE(main.DeleteWork("W", true));
    EXPECT_TRUE(main.FindWork("A")->successors.empty());
    EXPECT_FALSE(main.DeleteWork("nobody", true));
}

TEST_F(WorkEdit, DeletingTheOnlyWorkOfASubNetworkDeletesTheSubProjectWork) {
    Build(main, {"1", "2"}, {});
    CChildProject& sub = AddSubProject("3", {"1"});
    ASSERT_TRUE(main.AddRelation("1", "3", 0, CSpan()));
    ASSERT_TRUE(main.AddRelation("3", "2", 0, CSpan()));
    doc.removed.clear();

    // Work 1 is the last of its network, so the deletion passes to the sub-project work 3 in the
    // main plan. The document is told of 3 alone, and sub must not be used after this call.
    EXPECT_FALSE(sub.network.DeleteWork("1", true));
    EXPECT_EQ(main.FindWork("3"), nullptr);
    EXPECT_EQ(doc.removed, V{"3"});
    EXPECT_EQ(SuccessorTexts(*main.FindWork("1")), V{"1>2"});  // reconnected around it
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_EQ(main.displayWorks, (std::vector<CWork*>{main.FindWork("1"), main.FindWork("2")}));
}

TEST_F(WorkEdit, DeleteWorksSurvivesAListWhoseFirstDeletionTakesAnotherAlong) {
    Build(main, {"1"}, {});
    CChildProject& sub = AddSubProject("2", {"1"});
    // The order matters: deleting the inner 1, the last of its network, takes sub-project 2 along,
    // so the second pointer is stale when its turn comes. DeleteWorks has to notice this without
    // reading through the pointer. In the record below, 2 therefore appears once, followed by the
    // outer 1.
    std::vector<CWork*> offered{sub.network.FindWork("1"), &sub, main.FindWork("1")};

    CancelDialog();
    main.DeleteWorks(offered);
    EXPECT_EQ(main.workMap.size(), 2u);

    doc.ui.dialogs.push_back([&](CDialogModel& model) {
        auto* dialog = dynamic_cast<CDeleteWorksDialogModel*>(&model);
        EXPECT_NE(dialog, nullptr);
        // Confirms only if the dialog offers the same works in the same order; otherwise it
        // cancels and the map below is not empty.
        return dialog && dialog->works == offered;
    });
    main.DeleteWorks(offered);
    EXPECT_TRUE(main.workMap.empty());
    EXPECT_EQ(doc.removed, (V{"2", "1"}));
}

TEST_F(WorkEdit, AddNewWorkInsertsOnlyAConfirmedWork) {
    CancelDialog();
    EXPECT_EQ(main.AddNewWork(0), nullptr);
    EXPECT_TRUE(main.workMap.empty());
    EXPECT_FALSE(doc.modified);

    ConfirmWorkDialog(EWorkDialogMode::Add, [](CWork& w) { w.info.name = "基础开挖"; });
    CWork* added = main.AddNewWork(0);
    ASSERT_NE(added, nullptr);
    // The cancelled attempt has not used up a code, so the first work still becomes 1.
    EXPECT_EQ(added->code, "1");
    EXPECT_EQ(main.FindWork("1")->info.name, "基础开挖");
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.viewUpdates, 1);
    EXPECT_EQ(doc.ui.waitDepth, 0);
}

// The command is a pointer to member, so one loop can run the three insert methods on equal plans.
struct InsertCase {
    const char* name;
    CWork* (CBaseProject::*command)(const std::string&);
    V expected;  // successor texts of every work afterwards, in code order
};

// The plan is 1 > 2 > 3 with type 3 and lag 1 on the second relation, and the new work is 4 beside
// 2. After: 4 takes over the relation to 3 with its type and lag, and a plain 2 > 4 is added.
// Before: 4 takes over the relation from 1, and a plain 4 > 2 is added. Parallel: 4 gets the
// predecessor 1 but not the successor 3.
TEST_F(WorkEdit, InsertCommandsPlaceTheNewWorkBesideTheReferenceWork) {
    const InsertCase cases[] = {
        {"after", &CBaseProject::InsertWorkAfter, {"1>2", "2>4", "4>3:3:1"}},
        {"before", &CBaseProject::InsertWorkBefore, {"1>4", "2>3:3:1", "4>2"}},
        {"parallel", &CBaseProject::InsertParallelWork, {"1>2", "1>4", "2>3:3:1"}},
    };
    for (const auto& c : cases) {
        TestDocument d;
        CPlan net;
        net.SetDocument(&d);
        net.SetMainProject(&net);
        Build(net, {"1", "2", "3"}, {{"1", "2"}, {"2", "3", RelationType::SS, 1}});

        // The cancelled run comes first on the same plan, so the code 4 further down also shows
        // that it used up no number.
        d.ui.dialogs.push_back([](CDialogModel&) { return false; });
        const std::string before = Snapshot(net);
        EXPECT_EQ((net.*c.command)("2"), nullptr) << c.name;
        EXPECT_EQ(Snapshot(net), before) << c.name;

        // The cast to a reference throws for another kind of dialog, and a wrong mode cancels, so
        // both make the case fail.
        d.ui.dialogs.push_back([](CDialogModel& m) {
            return dynamic_cast<CWorkDialogModel&>(m).mode == EWorkDialogMode::Add;
        });
        CWork* added = (net.*c.command)("2");
        ASSERT_NE(added, nullptr) << c.name;
        EXPECT_EQ(added->code, "4");
        V all;
        // The map runs in code order, which gives the texts the order of the expected list.
        for (const auto& [code, work] : net.workMap)
            for (const auto& text : SuccessorTexts(*work)) all.push_back(text);
        EXPECT_EQ(all, c.expected) << c.name;
        EXPECT_EQ(BrokenInvariant(net), "") << c.name;
        EXPECT_EQ((net.*c.command)("nobody"), nullptr);
    }
}

TEST_F(WorkEdit, InsertAfterStartsTheNewWorkAtTheReferenceFinish) {
    main.planInfo.startDate = CDateTime::FromCivil(2024, 1, 1);
    AddWork(main, "1");
    CDateTime startShown;
    // The variable is captured by reference because the dialog runs inside InsertWorkAfter. It
    // keeps the start shown in the dialog, which the calculation after the insertion could
    // replace.
    ConfirmWorkDialog(EWorkDialogMode::Add, [&](CWork& w) { startShown = w.timeInfo.earlyStart; });
    ASSERT_NE(main.InsertWorkAfter("1"), nullptr);
    EXPECT_EQ(startShown, main.FindWork("1")->timeInfo.earlyFinish);
}

TEST_F(WorkEdit, ModifyWorkAppliesTheConfirmedCopy) {
    Build(main, {"1", "2", "3"}, {{"1", "2"}, {"2", "3"}});
    CWork& two = *main.FindWork("2");
    doc.modified = false;

    CancelDialog();
    EXPECT_FALSE(main.ModifyWork(two));
    EXPECT_FALSE(doc.modified);

    // The edit turns 1 > 2 round into 2 > 1. The old relation has to be gone before the new one is
    // added, or the two would form a loop.
    ConfirmWorkDialog(EWorkDialogMode::Modify, [](CWork& w) {
        w.info.name = "砌墙";
        w.remarks.push_back("第一天下雨");
        w.timeInfo.plannedDuration = CSpan(4.0);
        w.predecessors.clear();
        w.successors.push_back(Pos("1", 0));
    });
    EXPECT_TRUE(main.ModifyWork(two));
    // The reference two is still good because the confirmed copy is written into the existing work
    // and does not replace it.
    EXPECT_EQ(two.info.name, "砌墙");
    EXPECT_EQ(two.remarks, V{"第一天下雨"});
    EXPECT_EQ(two.timeInfo.plannedDuration, CSpan(4.0));
    EXPECT_EQ(SuccessorTexts(two), (V{"2>3", "2>1"}));
    EXPECT_TRUE(main.FindWork("1")->successors.empty());
    // Both 1 and 3 now depend on 2 alone, so the code order decides between them.
    EXPECT_EQ(WorkOrder(main), (V{"2", "1", "3"}));
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.ui.waitDepth, 0);
}

// The code 1 exists twice: as the sub-project in the main plan and as a work inside it. The new
// entry must be looked up in the network of the inner work, although the call goes to main. The
// empty successor list of the outer 1 shows that it was not used.
TEST_F(WorkEdit, ModifyWorkOfAnInnerWorkEditsItInItsOwnNetwork) {
    CChildProject& sub = AddSubProject("1", {"1", "2"});
    CWork& inner = *sub.network.FindWork("2");
    ConfirmWorkDialog(EWorkDialogMode::Modify,
                      [](CWork& w) { w.predecessors.push_back(Pre("1")); });
    EXPECT_TRUE(main.ModifyWork(inner));
    EXPECT_EQ(SuccessorTexts(*sub.network.FindWork("1")), V{"1>2"});
    EXPECT_TRUE(main.FindWork("1")->successors.empty());
    EXPECT_EQ(BrokenInvariant(main), "");
}

TEST_F(WorkEdit, ModifyWorkKeepsTheTextsWhenTheRelationEditIsRefused) {
    Build(main, {"1", "2", "3"}, {{"1", "2"}, {"2", "3"}});
    CWork& one = *main.FindWork("1");
    const std::string before = Snapshot(main);
    ConfirmWorkDialog(EWorkDialogMode::Modify, [](CWork& w) {
        w.info.name = "放线";
        w.predecessors.push_back(Pre("3", 0));
    });
    // The texts and the relations are judged apart. 3 > 1 would close a loop with 1 > 2 > 3 and is
    // refused with a message, yet the name is kept and the call returns true. The snapshot does
    // not contain the name, so it can still equal the one taken before.
    EXPECT_TRUE(main.ModifyWork(one));
    EXPECT_EQ(doc.ui.Texts(), V{"新加入的3与1之间的关系不合法！"});
    EXPECT_EQ(one.info.name, "放线");
    EXPECT_EQ(Snapshot(main), before);
}

}  // namespace
}  // namespace tarnevo::test

namespace tarnevo::test {
namespace {

// A new work's code in one walk is what asking for the next code until it names no work
// gives: the same code and the same counter afterwards, whatever the codes, counter and step.
TEST(NewWorkCode, GivesWhatRepeatedNextCodesGive) {
    struct Case {
        std::vector<std::string> codes;
        int32_t nextCode;
        int32_t step;
    };
    const Case cases[] = {
        {{}, 1, 1},
        {{"1", "2", "3"}, 1, 1},
        {{"1", "2", "4"}, 1, 1},
        {{"1", "2", "4"}, 4, 1},
        {{"1", "2", "4"}, 9, 1},
        {{"1", "2", "3", "4", "5", "6", "7"}, 2, 3},
        {{"1", "2", "3", "4", "5", "6"}, 1, 3},
        {{"2", "3"}, 1, 2},
        {{"007", "1", "A", "B2"}, 1, 1},
        {{"1", "12345678901"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.codes) + " next " + std::to_string(c.nextCode) +
                     " step " + std::to_string(c.step));
        CPlan fast;
        CPlan slow;
        // Both plans get the same works, counter and step. Two are needed because asking for a
        // code moves the counter.
        for (CPlan* plan : {&fast, &slow}) {
            for (const std::string& code : c.codes) {
                auto work = std::make_unique<CWork>();
                work->code = code;
                plan->workMap.emplace(code, std::move(work));
            }
            plan->nextCode = c.nextCode;
            plan->planInfo.codeStep = c.step;
        }
        std::string expected;
        // Each call moves the counter on, so the loop ends at the first code that names no work.
        // It asks at least once, also for an empty plan.
        do {
            expected = slow.NextWorkCode(true);
        } while (slow.FindWork(expected));
        EXPECT_EQ(fast.NewWorkCode(), expected);
        // The counters must agree as well as the codes, since a difference would otherwise show up
        // only in the codes of later works.
        EXPECT_EQ(fast.nextCode, slow.nextCode);
    }
}

}  // namespace
}  // namespace tarnevo::test

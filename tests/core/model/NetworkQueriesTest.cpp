/*
 * Checks what a network works out from its works: the code order, the code and defaults of a new
 * work, the works order, the display list and the links made after a load. The plans are small and
 * built either through AddWork or by filling workMap directly. A network filled directly goes
 * through ResolveAfterLoad and then SortWorks before its order or links are read. The results are
 * compared as lists of codes or as pointers, so a right code in the wrong network does not pass.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelTestSupport.h"
#include "document/Plan.h"
#include "model/ChildProject.h"
#include "model/WorkCodeLess.h"

namespace tarnevo::test {
namespace {

class NetworkQueries : public ModelFixtureBase, public ::testing::Test {};

// Numeric codes compare by value, so 2 comes before 10. 007 and 7 have the same value, and there
// the text decides. Codes that are not numbers, the empty one included, follow in byte order,
// which puts B before b.
TEST(WorkCodeOrder, NumbersByValueFirstThenTextInByteOrder) {
    std::vector<std::string> codes{"b", "10", "A", "2", "007", "1", "7", "B", "", "A1"};
    std::sort(codes.begin(), codes.end(), CWorkCodeLess());
    EXPECT_EQ(codes,
              (std::vector<std::string>{"1", "2", "007", "7", "10", "", "A", "A1", "B", "b"}));
}

struct CodeCase {
    std::vector<std::string> existing;
    std::string expected;
};

TEST_F(NetworkQueries, NewWorkTakesTheSmallestFreeNumber) {
    const CodeCase cases[] = {
        {{"1", "2", "5"}, "3"},
        {{"1", "2", "3", "A"}, "4"},
        {{}, "1"},
        {{"2", "10"}, "1"},
        {{"1", "01", "3"}, "2"},  // "01" is not the way 1 is written, but 1 is taken anyway
        {{"0", "1"}, "2"},
    };
    // A new network for each case keeps the code counter of one case out of the next.
    for (const auto& c : cases) {
        CBaseProject net;
        for (const auto& code : c.existing) AddWork(net, code);
        EXPECT_EQ(net.CreateWork()->code, c.expected) << ::testing::PrintToString(c.existing);
    }
}

TEST_F(NetworkQueries, AfterAReloadTheSmallestFreeNumberIsStillTaken) {
    for (int i = 0; i < 5; ++i) {
        auto w = main.CreateWork();
        ASSERT_TRUE(main.InsertWork(w));
    }
    // Leaves 1, 3 and 5, so the free numbers 2 and 4 lie below the highest code.
    main.DeleteWork("2", true);
    main.DeleteWork("4", true);
    // The counter is not stored: a network rebuilt from the same works starts it at 1 again.
    CBaseProject reloaded;
    // The copies go into workMap without InsertWork, so the links and the order have to come from
    // the two calls after the loop.
    for (const auto& [code, work] : main.workMap) {
        auto copy = work->CloneWork();
        reloaded.workMap.emplace(code, std::move(copy));
    }
    reloaded.ResolveAfterLoad();
    reloaded.SortWorks();
    ASSERT_EQ(reloaded.nextCode, 1);
    // Each work is inserted before the next one is asked for, so its code is taken by then. The
    // three rounds fill 2 and 4 and then pass the existing 5 to reach 6.
    for (CBaseProject* net : {static_cast<CBaseProject*>(&main), &reloaded}) {
        std::vector<std::string> given;
        for (int i = 0; i < 3; ++i) {
            auto w = net->CreateWork();
            given.push_back(w->code);
            ASSERT_TRUE(net->InsertWork(w));
        }
        EXPECT_EQ(given, (std::vector<std::string>{"2", "4", "6"}));
    }
}

TEST_F(NetworkQueries, CreateWorkGivesTheDefaults) {
    // The time 15:30 must not reach the work: its early start is the bare date, and ten days of
    // planned duration lead from 4 to 14 March.
    main.planInfo.startDate = CDateTime::FromCivil(2024, 3, 4, 15, 30);
    for (const char* name : {"专业", "部位"}) {
        main.codes.push_back(std::make_unique<CCode>());
        main.codes.back()->name = name;
    }
    auto work = main.CreateWork();
    EXPECT_EQ(work->project, &main);
    EXPECT_EQ(work->calendarCode, "1");
    EXPECT_EQ(work->lineIndex, -1);
    const CTimeInfo& t = work->timeInfo;
    EXPECT_EQ(t.earlyStart, CDateTime::FromCivil(2024, 3, 4));
    EXPECT_EQ(t.lateStart, t.earlyStart);
    EXPECT_EQ(t.earlyFinish, CDateTime::FromCivil(2024, 3, 14));
    EXPECT_EQ(t.lateFinish, t.earlyFinish);
    EXPECT_TRUE(t.plannedStart.IsNoDate());
    EXPECT_EQ(t.plannedDuration, CSpan(10.0));
    EXPECT_EQ(t.remainingDuration, CSpan(10.0));
    // A new work gets one value entry for each code of the plan, in the plan's order. The size is
    // asserted first because the lines below index into the list.
    ASSERT_EQ(work->codeValues.size(), 2u);
    EXPECT_EQ(work->codeValues[0].codeName, "专业");
    EXPECT_EQ(work->codeValues[1].codeName, "部位");
    EXPECT_EQ(work->codeValues[1].value, "");
}

TEST_F(NetworkQueries, SortPlacesEveryWorkAfterItsPredecessorsWhateverTheInsertionOrder) {
    // A chain 10 > 9 > ... > 1 inserted from its end: the map order is the reverse of the
    // dependency order, and each insertion names its successor.
    AddWork(main, "1");
    for (int i = 2; i <= 10; ++i)
        AddWork(main, std::to_string(i), {}, {{std::to_string(i), std::to_string(i - 1)}});
    // Once 5 is placed, both 4 and A are free to follow. Numbers go before text, so 4 and then 3
    // come first, and A must still precede 2, which waits for both branches.
    AddWork(main, "A", {{"5", "A"}}, {{"A", "2"}});
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_EQ(WorkOrder(main), (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4",
                                                          "3", "A", "2", "1"}));
}

TEST_F(NetworkQueries, IndependentWorksKeepTheCodeOrder) {
    for (const char* code : {"B", "10", "2", "A", "1"}) AddWork(main, code);
    EXPECT_EQ(WorkOrder(main), (std::vector<std::string>{"1", "2", "10", "A", "B"}));
}

TEST_F(NetworkQueries, FlattenReplacesOnlyExpandedSubProjectsByTheirWorks) {
    AddWork(main, "1");
    std::unique_ptr<CWork> owned = std::make_unique<CChildProject>();
    owned->code = "2";
    auto* child = owned->AsChildProject();
    ASSERT_TRUE(main.InsertWork(owned));
    child->network.SetDocument(&doc);
    child->network.SetMainProject(&main);
    AddWork(child->network, "1");
    AddWork(child->network, "2", {{"1", "2"}});
    AddWork(main, "3", {{"2", "3"}});

    std::vector<CWork*> list;
    main.FlattenWorks(list);
    // Collapsed, the sub-project stands in the list as one work and its inner works do not appear.
    EXPECT_EQ(list, (std::vector<CWork*>{main.FindWork("1"), child, main.FindWork("3")}));

    // The flag is set directly, so the test asks for the refresh itself. Expanded, the sub-project
    // work gives its place to its inner works and is no longer listed.
    child->expanded = 1;
    main.RefreshDerived();
    EXPECT_EQ(main.displayWorks,
              (std::vector<CWork*>{main.FindWork("1"), child->network.FindWork("1"),
                                   child->network.FindWork("2"), main.FindWork("3")}));
}

TEST_F(NetworkQueries, ResolveAfterLoadWiresEntriesAndProjectsDownToSubNetworks) {
    CPlan loaded;
    auto a = std::make_unique<CWork>();
    a->code = "1";
    // The entry knows its successor by code, with a null work pointer, until ResolveAfterLoad
    // looks the work up.
    a->successors.push_back(std::make_unique<CPosRelat>(nullptr, "2", 0, CSpan()));
    auto child = std::make_unique<CChildProject>();
    child->code = "2";
    child->predecessors.push_back(std::make_unique<CPreRelat>(nullptr, "1", 0, CSpan()));
    auto inner = std::make_unique<CWork>();
    inner->code = "1";
    // Taken before the map gets the work: moving the unique_ptr leaves the object at its address,
    // so the pointer still serves for the checks.
    CChildProject* childRaw = child.get();
    childRaw->network.workMap.emplace("1", std::move(inner));
    // Cleared so that the check of ownerWork below passes only if one of the calls in between sets
    // it.
    childRaw->network.ownerWork = nullptr;
    loaded.workMap.emplace("1", std::move(a));
    loaded.workMap.emplace("2", std::move(child));

    loaded.ResolveAfterLoad();
    loaded.SortWorks();
    // Called on the outer plan alone; the checks on childRaw show that both values are handed down
    // to the sub-network.
    loaded.SetDocument(&doc);
    loaded.SetMainProject(&loaded);
    EXPECT_EQ(BrokenInvariant(loaded), "");
    EXPECT_EQ(loaded.FindWork("1")->successors[0]->work, childRaw);
    EXPECT_EQ(childRaw->network.ownerWork, childRaw);
    EXPECT_EQ(childRaw->network.FindWork("1")->project, &childRaw->network);
    EXPECT_EQ(childRaw->network.document, &doc);
    EXPECT_EQ(childRaw->network.mainProject, &loaded);
    EXPECT_EQ(WorkOrder(childRaw->network), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace tarnevo::test

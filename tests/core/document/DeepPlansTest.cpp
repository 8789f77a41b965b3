#include <gtest/gtest.h>

#include "PlanGenerator.h"
#include "arrow/rows/LayoutCheck.h"
#include "arrow/rows/RowSeam.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "io/PlanJsonReader.h"
#include "model/ChangeTransaction.h"
#include "model/ChildProject.h"

namespace tarnevo {
namespace {

using bench::CPlanRecipe;
using bench::EPlanShape;
using bench::GeneratedPlan;

// Plans whose walks go as deep as the plan is long or nested. Every walk over works, nodes,
// rows and levels keeps its own stack or is bounded, so neither plan overflows the call stack,
// the sanitizers' larger frames included.

std::unique_ptr<CPlan> Read(const CPlanRecipe& recipe) {
    CPlanJsonResult read = CPlanJsonReader(CDateTime::FromCivil(2026, 3, 2)).Read(GeneratedPlan(recipe));
    EXPECT_TRUE(read.Ok()) << read.error;
    return std::move(read.project);
}

// What the plan file makes of the plan again is the same plan, byte for byte.
void ExpectSameAfterSavingAndReading(CPlan& plan) {
    const CPlanFile file;
    const std::string form = file.Snapshot(plan);
    CPlan again;
    ASSERT_TRUE(file.Restore(form, again));
    EXPECT_EQ(file.Snapshot(again), form);
}

TEST(DeepPlans, AChainOf300000WorksIsReadCalculatedEditedLaidOutAndSavedBack) {
    constexpr int kWorks = 300'000;
    CPlanRecipe recipe;
    recipe.works = kWorks;
    recipe.shape = EPlanShape::Chain;
    std::unique_ptr<CPlan> plan = Read(recipe);
    ASSERT_TRUE(plan);
    const CWork* first = plan->FindWork("1");
    const CWork* last = plan->FindWork(std::to_string(kWorks));
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->critical && last->critical);
    EXPECT_EQ(plan->planInfo.finishDate, last->timeInfo.earlyFinish);
    EXPECT_EQ(last->timeInfo.logicStart, kWorks - 1);

    // An edit in the middle of the path, and the whole network laid out again.
    const CDateTime finish = plan->planInfo.finishDate;
    ASSERT_TRUE(plan->DeleteWork(std::to_string(kWorks / 2), true));
    EXPECT_LT(plan->planInfo.finishDate, finish);
    {
        CChangeTransaction transaction(*plan, "重新布图");
        CChangeSteps steps;
        steps.sort = false;
        steps.recalculate = false;
        steps.placeRows = [&plan] { CRowSeam(*plan).Relayout(); };
        plan->EndChange(steps);
    }
    ExpectSameAfterSavingAndReading(*plan);
}

// One node with 3,000 lines out and one with 3,000 in: the layout walk takes the out-lines in
// order, which it once sorted afresh before each of them.
TEST(DeepPlans, AFanOf3000WorksIsLaidOutSoundly) {
    CPlanRecipe recipe;
    recipe.works = 3002;
    recipe.shape = EPlanShape::Fan;
    std::unique_ptr<CPlan> plan = Read(recipe);
    ASSERT_TRUE(plan);
    const CLayoutCheck::Counts faults = CLayoutCheck::Check(*plan);
    EXPECT_EQ(faults.Total(), 0) << CLayoutCheck::Describe(faults);
    EXPECT_GE(CLayoutCheck::RowsUsed(*plan), 3000);
}

TEST(DeepPlans, SubprojectsNested100LevelsAreReadCalculatedAndSavedBack) {
    constexpr int kLevels = 100;
    CPlanRecipe recipe;
    recipe.works = 5;
    recipe.shape = EPlanShape::Chain;
    recipe.nesting = kLevels;
    std::unique_ptr<CPlan> plan = Read(recipe);
    ASSERT_TRUE(plan);
    int levels = 0;
    const CBaseProject* network = plan.get();
    while (const CWork* holder = network->FindWork(levels == 0 ? "5" : "3")) {
        const CChildProject* child = holder->AsChildProject();
        if (!child) break;
        network = &child->network;
        ++levels;
    }
    EXPECT_EQ(levels, kLevels);
    // The innermost works are scheduled like any other.
    const CWork* innermost = network->FindWork("3");
    ASSERT_TRUE(innermost);
    EXPECT_LE(innermost->timeInfo.earlyFinish, plan->planInfo.finishDate);
    EXPECT_LT(plan->planInfo.startDate, innermost->timeInfo.earlyStart);
    ExpectSameAfterSavingAndReading(*plan);
}

}  // namespace
}  // namespace tarnevo

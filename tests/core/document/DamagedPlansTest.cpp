/*
 * Loads plan files with known damage and checks that each opens as a plan within its limits that
 * can be written and read back unchanged. The parameterised test takes a file name and an expected
 * flag from the list of cases, loads the file and then looks at the dates, the settings and the
 * rows. A separate test starts from an intact plan and breaks one row or coordinate at a time,
 * which shows that the bounds check the first test relies on does notice such values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>

#include "arrow/rows/RowBounds.h"
#include "arrow/settings/ArrowSetting.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "model/ChildProject.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;

// Plans damaged by random mutation of the sample plan. Each once overflowed a coordinate,
// took seconds to open, or opened with a blank start; each must now open as a sound plan.
struct DamagedCase {
    const char* file;
    // Expected value of the reader's startDateHeld; in the list below it is true only for
    // nan-start-date.pln.
    bool startHeld;
};

class DamagedPlans : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPlans, OpenAsASoundPlanThatSavesAndReadsBackTheSame) {
    const fs::path path =
        fs::path(TARNEVO_FIXTURES_DIR) / "archive" / "regressions" / GetParam().file;
    const CPlanFile planFile;
    CPlanReadResult read = planFile.Load(path.string());
    ASSERT_TRUE(read.Ok()) << read.error;
    CPlan& plan = *read.project;
    EXPECT_TRUE(read.networkRebuilt);
    EXPECT_EQ(read.startDateHeld, GetParam().startHeld);

    EXPECT_TRUE(plan.planInfo.startDate.IsValid() && !plan.planInfo.startDate.IsNoDate());
    // A NaN duration fails here too, because every ordered comparison with NaN is false.
    EXPECT_GE(plan.planInfo.duration.days, 0.0);
    EXPECT_LT(plan.planInfo.duration.days, 3660.0);
    const CArrowSetting& setting = plan.planSetting.arrowSetting;
    EXPECT_GE(setting.layerDistance, CArrowSetting::kLayerDistanceMin);
    EXPECT_LE(setting.layerDistance, CArrowSetting::kLayerDistanceMax);
    EXPECT_TRUE(CRowBounds(plan).Hold(plan));

    // What opened is a plan like any other: its bytes read back into the same bytes.
    const std::string form = planFile.Snapshot(plan);
    CPlan again;
    ASSERT_TRUE(planFile.Restore(form, again));
    // Comparing snapshots instead of chosen fields means that any stored value that changes on the
    // way shows up.
    EXPECT_EQ(planFile.Snapshot(again), form);
}

INSTANTIATE_TEST_SUITE_P(Regressions, DamagedPlans,
                         testing::Values(DamagedCase{"overflow-1.pln", false},
                                         DamagedCase{"overflow-2.pln", false},
                                         DamagedCase{"overflow-3.pln", false},
                                         DamagedCase{"overflow-4.pln", false},
                                         DamagedCase{"overflow-5.pln", false},
                                         DamagedCase{"overflow-6.pln", false},
                                         DamagedCase{"slow-node-y-intmin.pln", false},
                                         DamagedCase{"slow-open-14s.pln", false},
                                         DamagedCase{"nan-start-date.pln", true}),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so slow-open-14s.pln becomes slow_open_14s. The results must
                             // also differ from one another: two files that differ only in their
                             // extension would clash.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// Rows a file places beyond what the plan could need are not kept: the network is laid out
// again instead, within the bounds.
TEST(RowBoundsTest, RowsAndCoordinatesBeyondThePlanAreOutOfBounds) {
    const fs::path path = fs::path(TARNEVO_FIXTURES_DIR) / "archive" / "plan.pln";
    CPlanReadResult read = CPlanFile().Load(path.string());
    ASSERT_TRUE(read.Ok()) << read.error;
    CPlan& plan = *read.project;
    // Computed once from the intact plan, so the limits stay fixed while the plan is damaged
    // below.
    const CRowBounds bounds(plan);
    ASSERT_TRUE(bounds.Hold(plan));
    ASSERT_FALSE(plan.nodes.empty());
    ASSERT_FALSE(plan.lines.empty());
    CNode& node = *plan.nodes.front();
    CLine& line = *plan.lines.front();
    const int32_t nodeRow = node.row;
    const int32_t nodeY = node.y;
    const int32_t nodeX = node.x;
    const int32_t lineRow = line.row;
    const int32_t lineY = line.y;
    // The first row past the limit; one less would still be allowed.
    const int32_t far = bounds.MaxRow() + 1;
    const std::function<void()> damages[] = {
        [&] { node.row = far; },
        [&] { node.row = -2; },
        [&] { node.y = INT32_MIN; },
        [&] { node.y = (far + 1) * CArrowSetting::kLayerDistanceMax; },
        [&] { node.x = INT32_MAX; },
        [&] { line.row = far; },
        [&] { line.y = INT32_MAX; },
    };
    for (size_t k = 0; k < std::size(damages); ++k) {
        SCOPED_TRACE(k);
        damages[k]();
        EXPECT_FALSE(bounds.Hold(plan));
        // Each damage is undone before the next, so every refusal is due to a single value. The
        // check that follows proves that the plan is whole again.
        node.row = nodeRow;
        node.y = nodeY;
        node.x = nodeX;
        line.row = lineRow;
        line.y = lineY;
        EXPECT_TRUE(bounds.Hold(plan));
    }
}

}  // namespace
}  // namespace tarnevo

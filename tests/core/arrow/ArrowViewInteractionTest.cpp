/*
 * Checks how the arrow view answers the mouse: what lies at a point, the status panes, cursor and
 * context menu that follow from it, and how far the view scrolls. Apart from the cursor table and
 * the last test, the tests share one hand-laid diagram whose hit areas can be worked out from
 * columns 100 wide and rows 50 apart. The last test runs the same hit test on a plan built by the
 * model and takes its points from the computed layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/ModelTestSupport.h"
#include "ArrowViewFixture.h"
#include "arrow/logic/ArrowView.h"
#include "arrow/logic/LogicDiagram.h"
#include "arrow/network/WorkLines.h"

namespace tarnevo {
namespace {

using test::HandDiagram;

// Work A along row 1 from column 0 to 2 (run 59..241 at y 50); below it, on row 3, two
// relation lines between the same nodes; a junction at column 4.
class ArrowViewHitTest : public ::testing::Test {
protected:
    // Centres are at column * 100 + 50 and row * 50, so the nodes sit at (50, 50), (250, 50), (50,
    // 150) and (250, 150), and the junction at (450, 50). The update comes last because the view
    // works from the layout made at an update and does not see later additions.
    ArrowViewHitTest() {
        CNode& a = d.Node(0, 1);
        CNode& b = d.Node(2, 1);
        CWorkLine& line = d.Work("A", a, b, 1, 3.0);
        line.work->timeInfo.totalFloat = CSpan(2.0);
        line.work->timeInfo.freeFloat = CSpan(1.0);
        CNode& c = d.Node(0, 3);
        CNode& e = d.Node(2, 3);
        d.Relation(c, e, 3, 1.0, {"A", "B", "C", "D"});
        d.Relation(c, e, 3, 1.0, {"E", "F"});
        d.Junction(4, 1);
        view.OnInitialUpdate(CSize{200, 100});
    }

    // d comes before view, since view is built from d.main and must be destroyed first.
    HandDiagram d;
    CArrowView view{d.main};
};

// The run from 59 to 241 is split by distance from its ends: a quarter of the column width of 100
// still counts as the start, up to 59 + 25 = 84, and x 230, 11 from the far end, counts as the
// end. Across the run 3 units still hit, so y 53 does and 54 does not.
TEST_F(ArrowViewHitTest, KindsByPlace) {
    struct Case {
        CPoint at;
        EArrowHitKind kind;
    };
    for (const Case c : {Case{{70, 51}, EArrowHitKind::LineStart},
                         Case{{84, 47}, EArrowHitKind::LineStart},  // L/4 from the start
                         Case{{230, 48}, EArrowHitKind::LineEnd},
                         Case{{150, 53}, EArrowHitKind::LineMiddle},
                         Case{{150, 54}, EArrowHitKind::Nothing},  // more than 3 away
                         Case{{150, 151}, EArrowHitKind::Relation},
                         Case{{48, 52}, EArrowHitKind::Node},  // in the ellipse, off the run
                         Case{{50, 150}, EArrowHitKind::Node},
                         Case{{450, 50}, EArrowHitKind::Nothing},  // junctions are not hit
                         Case{{600, 600}, EArrowHitKind::Nothing}}) {
        EXPECT_EQ(view.HitTest(c.at).kind, c.kind) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ArrowViewHitTest, HitRecordsWhatWasFound) {
    const CArrowHit work = view.HitTest({150, 50});
    ASSERT_NE(work.work, nullptr);
    EXPECT_EQ(work.work->code, "A");
    EXPECT_EQ(work.line, d.main.displayLines[0]);
    EXPECT_EQ(work.rect, (CRect{59, 46, 241, 54}));

    // Both relation lines run along y 150, so one hit gathers the records of both, two from the
    // first and one from the second, while line names the first.
    const CArrowHit relation = view.HitTest({100, 150});
    EXPECT_EQ(relation.line, d.main.displayLines[1]);
    ASSERT_EQ(relation.relations.size(), 3u);
    EXPECT_EQ(relation.relations[0].predCode, "A");
    EXPECT_EQ(relation.relations[0].succCode, "B");
    EXPECT_EQ(relation.relations[2].predCode, "E");
    EXPECT_EQ(relation.relations[0].lag.days, 1.0);

    const CArrowHit node = view.HitTest({48, 52});
    EXPECT_EQ(node.node, d.main.displayNodes[0]);
    EXPECT_EQ(node.centre, (CPoint{50, 50}));
}

TEST_F(ArrowViewHitTest, StatusPanesFollowTheMouse) {
    using Panes = CArrowView::StatusPanes;
    // Durations are shown in whole days, so 12.5 reads 12.
    d.main.planInfo.duration = CSpan(12.5);
    view.OnUpdate(CSize{200, 100});
    EXPECT_EQ(view.OnMouseMove({150, 50}),
              (Panes{"位置X:150,Y:50", "[A]工作A", "持续时间:3天", "总时差:2天", "自由时差:1天",
                     "总工期:12天"}));
    EXPECT_EQ(view.LastHit().kind, EArrowHitKind::LineMiddle);
    // Over a node, a relation line or nothing the work panes are emptied.
    for (const CPoint p : {CPoint{48, 52}, CPoint{150, 150}, CPoint{600, 10}}) {
        const Panes& panes = view.OnMouseMove(p);
        EXPECT_EQ(panes[0], "位置X:" + std::to_string(p.x) + ",Y:" + std::to_string(p.y));
        // Pane 5 is left out of the loop, as it holds the plan's total duration and not a work's.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(panes[i], "") << i;
    }
}

// Values are stored in days and shown times 24: 0.5 gives 12 hours and -0.25 gives -6. A negative
// float keeps its sign, unlike the total duration, which stops at 0.
TEST_F(ArrowViewHitTest, HourPlansShowWholeHours) {
    d.main.planInfo.timeUnit = ETimeUnit::Hour;
    d.main.planInfo.duration = CSpan(0.5);
    CWork& work = *AsWorkLine(d.main.displayLines[0])->work;
    work.timeInfo.plannedDuration = CSpan(0.5);
    work.timeInfo.totalFloat = CSpan(-0.25);
    view.OnUpdate(CSize{200, 100});
    const auto& panes = view.OnMouseMove({150, 50});
    EXPECT_EQ(panes[2], "持续时间:12小时");
    EXPECT_EQ(panes[3], "总时差:-6小时");
    EXPECT_EQ(panes[5], "总工期:12小时");
}

TEST_F(ArrowViewHitTest, TotalDurationIsNeverNegative) {
    d.main.planInfo.duration = CSpan(-4.0);
    view.OnUpdate(CSize{200, 100});
    EXPECT_EQ(view.TotalDurationText(), "总工期:0天");
}

TEST_F(ArrowViewHitTest, ScrollStaysInTheExtentAndOnlyTheFirstUpdateResetsIt) {
    // The junction in column 4 makes the width 5 * 100 = 500, and row 3 the height 150. The
    // largest scroll is extent minus client size, 500 - 200 = 300 and 150 - 100 = 50; a client of
    // 400 by 200 leaves 100 across and 0 down, as the limit does not go below zero.
    EXPECT_EQ(view.Extent(), (CSize{500, 150}));
    view.ScrollTo({1000, 1000});
    EXPECT_EQ(view.ScrollPosition(), (CPoint{300, 50}));
    EXPECT_EQ(view.VisibleRect(), (CRect{300, 50, 500, 150}));
    view.OnUpdate(CSize{200, 100});
    EXPECT_EQ(view.ScrollPosition(), (CPoint{300, 50}));
    view.SetClientSize(CSize{400, 200});  // a larger window cannot scroll as far
    EXPECT_EQ(view.ScrollPosition(), (CPoint{100, 0}));
    view.ScrollTo({-5, 10});
    EXPECT_EQ(view.ScrollPosition(), (CPoint{0, 0}));
    view.ScrollTo({40, 0});
    view.OnInitialUpdate(CSize{200, 100});
    EXPECT_EQ(view.ScrollPosition(), (CPoint{0, 0}));
}

TEST(ArrowViewCursorTest, CursorByStateAndKind) {
    using K = EArrowHitKind;
    using C = EArrowCursor;
    using S = EEditState;
    struct Case {
        S state;
        std::vector<C> byKind;  // kinds 3, 4, 5, 6, 7, 8
    };
    // The order here must match byKind, which is read by position. In Modify, for example, index 3
    // is a node and gives the plain arrow.
    const K kinds[] = {K::LineStart, K::LineEnd, K::LineMiddle, K::Node, K::Relation, K::Nothing};
    for (const Case& c : {
             Case{S::Select, {C::Arrow, C::Arrow, C::Arrow, C::Arrow, C::Arrow, C::Arrow}},
             // The flow state and a code no state has edit nothing here.
             Case{S::Flow, {C::Arrow, C::Arrow, C::Arrow, C::Arrow, C::Arrow, C::Arrow}},
             Case{static_cast<S>(3), {C::Arrow, C::Arrow, C::Arrow, C::Arrow, C::Arrow, C::Arrow}},
             Case{S::Add, {C::AddLineStart, C::AddLineEnd, C::AddLineMiddle, C::AddNode, C::Arrow,
                           C::Arrow}},
             Case{S::Modify, {C::Modify, C::Modify, C::Modify, C::Arrow, C::Modify, C::Arrow}},
             Case{S::Move, {C::Move, C::Move, C::Move, C::Move, C::Move, C::Arrow}},
             Case{S::Delete, {C::Delete, C::Delete, C::Delete, C::Arrow, C::Delete, C::Arrow}},
         }) {
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(CursorFor(kinds[k], c.state), c.byKind[k])
                << static_cast<int>(c.state) << " " << static_cast<int>(kinds[k]);
    }
}

// A work and empty ground open a menu; a node and a relation line give None, whose entry list is
// empty.
TEST_F(ArrowViewHitTest, ContextMenuByWhatIsUnderTheMouse) {
    EXPECT_EQ(view.ContextMenuAt({600, 10}), EArrowMenu::Diagram);
    EXPECT_EQ(view.ContextMenuAt({150, 50}), EArrowMenu::Work);
    EXPECT_EQ(view.ContextMenuAt({48, 52}), EArrowMenu::None);
    EXPECT_EQ(view.ContextMenuAt({150, 150}), EArrowMenu::None);
    std::vector<std::string> texts;
    for (const CMenuEntry& e : MenuEntries(EArrowMenu::Diagram)) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"颜色线宽设置", "双代号图样式", "手动分组", "导航图"}));
    const auto& work = MenuEntries(EArrowMenu::Work);
    ASSERT_EQ(work.size(), 6u);
    EXPECT_EQ(work[0].text, "任务信息");
    EXPECT_EQ(work[5].text, "合并工程");
    ASSERT_EQ(work[5].items.size(), 2u);
    EXPECT_EQ(work[5].items[1].text, "归并方式");
    EXPECT_TRUE(MenuEntries(EArrowMenu::None).empty());
}

// The same view on a plan built by the model's operations.
class ArrowViewPlanTest : public ::testing::Test, public test::ModelFixtureBase {};

TEST_F(ArrowViewPlanTest, HitsFindTheModelsWorksAndRelations) {
    test::Build(main, {"A", "B"}, {{"A", "B", 0, 2.0}});
    CArrowView view(main);
    view.OnInitialUpdate(CSize{800, 600});
    const CLogicLayout& layout = view.Diagram().Layout();
    bool sawWork = false;
    bool sawRelation = false;
    // linePaths runs parallel to displayLines, so one index serves both.
    for (size_t i = 0; i < main.displayLines.size(); ++i) {
        const CLinePath& path = layout.linePaths[i];
        const CRun run = path.Runs().front();
        const CPoint middle{(run.from.x + run.to.x) / 2, (run.from.y + run.to.y) / 2};
        const CArrowHit hit = view.HitTest(middle);
        if (const CWorkLine* line = AsWorkLine(main.displayLines[i])) {
            // An upright work line has no level run to take a middle point from, so it is skipped.
            if (!path.HasHorizontalRun()) continue;
            const CPoint mid{(path.p3.x + path.p4.x) / 2, path.p3.y};
            ASSERT_NE(view.HitTest(mid).work, nullptr);
            EXPECT_EQ(view.HitTest(mid).work->code, line->workCode);
            sawWork = true;
        } else if (hit.kind == EArrowHitKind::Relation) {
            ASSERT_EQ(hit.relations.size(), 1u);
            EXPECT_EQ(hit.relations[0].predecessor, main.FindWork("A"));
            EXPECT_EQ(hit.relations[0].successor, main.FindWork("B"));
            sawRelation = true;
        }
    }
    // The loop passes over lines that do not fit its conditions; these flags make sure that each
    // kind was checked at least once.
    EXPECT_TRUE(sawWork);
    EXPECT_TRUE(sawRelation);
}

}  // namespace
}  // namespace tarnevo

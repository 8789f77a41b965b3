#include <gtest/gtest.h>

#include <vector>

#include "ArrowViewFixture.h"
#include "arrow/logic/ArrowHead.h"
#include "arrow/logic/ArrowMetrics.h"
#include "arrow/settings/ArrowSetting.h"
#include "arrow/logic/LineGeometry.h"
#include "arrow/logic/LogicLayout.h"
#include "arrow/logic/NodePainter.h"
#include "arrow/logic/RunObstacles.h"
#include "arrow/logic/VerticalRun.h"

namespace tarnevo {
namespace {

using test::HandDiagram;

std::vector<CPoint> Points(const CLinePath& path) { return {path.p1, path.p3, path.p4, path.p2}; }

TEST(ArrowViewLayoutTest, ExtentIsTheLastColumnEdgeAndTheLowestY) {
    HandDiagram d;
    d.Node(0, 1);
    d.Node(0, 1);
    const CArrowMetrics m;  // L = 100
    const CLogicLayout one = CLogicLayout::Compute(d.main, m, CSize{800, 600});
    EXPECT_EQ(one.extent, (CSize{100, 50}));
    EXPECT_EQ(one.nodeCentres[0], (CPoint{50, 50}));

    CNode& far = d.Node(3, 4);
    d.Work("A", *d.main.displayNodes[0], far, 6);
    const CLogicLayout wider = CLogicLayout::Compute(d.main, m, CSize{800, 600});
    EXPECT_EQ(wider.extent, (CSize{400, 300}));  // the line's row is lower than every node
    EXPECT_EQ(wider.nodeCentres[2], (CPoint{350, 200}));

    far.deleted = true;
    EXPECT_EQ(CLogicLayout::Compute(d.main, m, CSize{800, 600}).extent.cx, 100);
}

TEST(ArrowViewLayoutTest, EmptyOrFlatDiagramFallsBackToTheClientSize) {
    HandDiagram d;
    EXPECT_EQ(CLogicLayout::Compute(d.main, CArrowMetrics{}, CSize{640, 480}).extent,
              (CSize{640, 480}));
    d.Node(0, 0);  // width 100, but no positive y
    EXPECT_EQ(CLogicLayout::Compute(d.main, CArrowMetrics{}, CSize{640, 480}).extent,
              (CSize{100, 480}));
}

TEST(ArrowViewLayoutTest, SettingsOutOfRangeAreBroughtIntoRange) {
    CArrowSetting setting;
    setting.horizontalRadius = -5;
    setting.verticalRadius = 400;
    setting.layerDistance = 0;
    setting.logicLineLength = 1 << 30;
    const CArrowMetrics m = CArrowMetrics::From(setting);
    EXPECT_EQ(m.hr, 2);
    EXPECT_EQ(m.vr, 16);
    EXPECT_EQ(m.layerDistance, 25);
    EXPECT_EQ(m.lineLength, 1000);
}

struct PathCase {
    const char* name;
    bool work;
    CPoint tail;
    CPoint head;
    int y;
    std::vector<CPoint> points;  // P1, P3, P4, P2
    bool single;
};

class LineGeometryTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(LineGeometryTest, EndsSitOnTheEllipses) {
    const PathCase c = GetParam();
    const CLinePath path = c.work ? CLineGeometry::WorkLine(c.tail, c.head, c.y, 9, 9)
                                  : CLineGeometry::RelationLine(c.tail, c.head, c.y, 9, 9);
    EXPECT_EQ(Points(path), c.points) << c.name;
    EXPECT_EQ(path.single, c.single) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineGeometryTest,
    ::testing::Values(
        // Level with both nodes: one horizontal run from edge to edge.
        PathCase{"work level", true, {50, 50}, {150, 50}, 50,
                 {{59, 50}, {59, 50}, {141, 50}, {141, 50}}, false},
        PathCase{"work below", true, {50, 50}, {250, 50}, 150,
                 {{54, 59}, {54, 150}, {246, 150}, {246, 59}}, false},
        PathCase{"work above tail, below head", true, {50, 150}, {150, 0}, 100,
                 {{54, 141}, {54, 100}, {146, 100}, {146, 9}}, false},
        PathCase{"work without row runs level with its tail", true, {50, 50}, {150, 100}, -1,
                 {{59, 50}, {59, 50}, {146, 50}, {146, 91}}, false},
        // Both ends at one x (a zero-duration work): one upright arrow between the ellipses.
        PathCase{"work upright down", true, {150, 50}, {150, 200}, -1,
                 {{150, 59}, {150, 59}, {150, 191}, {150, 191}}, true},
        PathCase{"work upright up", true, {150, 200}, {150, 50}, 100,
                 {{150, 191}, {150, 191}, {150, 59}, {150, 59}}, true},
        PathCase{"relation below moves only down", false, {50, 50}, {250, 100}, 150,
                 {{50, 59}, {50, 150}, {250, 150}, {250, 109}}, false},
        PathCase{"relation level at the head", false, {50, 50}, {250, 150}, 150,
                 {{50, 59}, {50, 150}, {241, 150}, {241, 150}}, false},
        PathCase{"relation upright", false, {150, 150}, {150, 50}, -1,
                 {{150, 141}, {150, 141}, {150, 59}, {150, 59}}, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ArrowViewGeometryTest, ArrowHeadsPointAlongTheLastRun) {
    // Pen width 2: 12 long, 3 half-wide; level runs point right.
    EXPECT_EQ(CArrowHead::ForWorkLine(CRun{{59, 50}, {141, 50}}, 2),
              (std::vector<CPoint>{{141, 50}, {129, 53}, {129, 47}}));
    EXPECT_EQ(CArrowHead::ForWorkLine(CRun{{146, 150}, {146, 59}}, 1),
              (std::vector<CPoint>{{146, 59}, {147, 65}, {145, 65}}));
    EXPECT_EQ(CArrowHead::ForRelationLine(CRun{{150, 59}, {150, 191}}),
              (std::vector<CPoint>{{150, 191}, {149, 185}, {151, 185}}));
}

TEST(ArrowViewGeometryTest, NumberFontShrinksWithDigits) {
    struct Case {
        int number;
        int hr;
        int vr;
        int points;
    };
    for (const Case c : {Case{0, 9, 9, 11}, Case{9, 9, 9, 11}, Case{10, 9, 9, 9},
                         Case{99, 9, 9, 9}, Case{100, 9, 9, 6}, Case{7, 16, 4, 5},
                         Case{12345, 16, 16, 6}}) {
        EXPECT_EQ(CNodePainter::NumberPointSize(c.number, c.hr, c.vr), c.points) << c.number;
    }
    CArrowMetrics m;
    EXPECT_EQ(CNodePainter::NumberFont(3, m).height, -15);  // 11 points on a 96-dpi screen
    EXPECT_EQ(CNodePainter::NumberFont(42, m).height, -12);
    EXPECT_EQ(CNodePainter::NumberFont(42, m).FaceName(), "Arial");
}

TEST(ArrowViewGeometryTest, ObstaclesOfARunAreNodesItPassesAndRunsItCrosses) {
    CRunObstacles index(9, 9);
    for (const CPoint c : {CPoint{150, 50}, CPoint{150, 100}, CPoint{150, 150},
                           CPoint{158, 250}, CPoint{170, 200}, CPoint{150, 400}})
        index.AddNode(c);
    index.AddHorizontalRun(120, 100, 200);  // crossed
    index.AddHorizontalRun(130, 155, 300);  // starts right of the run
    index.AddHorizontalRun(140, 300, 154);  // ends exactly at the run: not strictly
    index.AddHorizontalRun(175, 0, 160);    // crosses, though a later run of its row does not
    index.AddHorizontalRun(175, 100, 120);
    index.AddHorizontalRun(50, 0, 400);     // at the run's end: not between
    index.Finish();
    std::vector<CObstacle> found;
    index.Collect(154, 50, 300, found);
    std::vector<std::pair<int, bool>> got;
    for (const CObstacle& o : found) got.emplace_back(o.y, o.node);
    // Node 50 sits at the run's top end; node 170,200 is wide of it; node 400 below it.
    EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{
                        {100, true}, {120, false}, {150, true}, {175, false}, {250, true}}));
}

TEST(ArrowViewGeometryTest, RunArcsRoundNodesAndHopsOverLines) {
    const CRect node{141, 141, 159, 159};  // centre 150,150
    const std::vector<CObstacle> obstacles{{100, false, {}}, {150, true, node}};
    const auto pieces = CVerticalRun::Pieces({154, 50}, {154, 250}, obstacles);
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_FALSE(pieces[0].arc);
    EXPECT_EQ(pieces[0].to, (CPoint{154, 95}));  // down to 5 above the crossing
    EXPECT_TRUE(pieces[1].arc);                  // the hop
    EXPECT_EQ(pieces[1].box, (CRect{150, 94, 158, 106}));
    EXPECT_EQ(pieces[1].from, (CPoint{154, 94}));
    EXPECT_EQ(pieces[1].to, (CPoint{154, 106}));
    EXPECT_EQ(pieces[2].to, (CPoint{154, 138}));  // just above the node's box grown by 3
    EXPECT_TRUE(pieces[3].arc);
    EXPECT_EQ(pieces[3].box, node.Inflated(3, 3));
    // The run lies right of the centre: counter-clockwise from the bottom up the right side.
    EXPECT_EQ(pieces[3].from, (CPoint{154, 162}));
    EXPECT_EQ(pieces[3].to, (CPoint{154, 138}));
    EXPECT_EQ(pieces[4].from, (CPoint{154, 162}));
    EXPECT_EQ(pieces[4].to, (CPoint{154, 250}));

    // Left of the centre the arc goes down the left side; a run drawn bottom up is the same.
    const auto left = CVerticalRun::Pieces({146, 250}, {146, 50}, {{150, true, node}});
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[1].from, (CPoint{146, 138}));
    EXPECT_EQ(left[1].to, (CPoint{146, 162}));
    EXPECT_EQ(CVerticalRun::Pieces({146, 50}, {146, 250}, {}).size(), 1u);
}

}  // namespace
}  // namespace tarnevo

/*
 * Checks what the arrow view draws, call by call. A test lays a diagram by hand and adjusts the
 * plan's settings; Paint numbers the nodes, updates a fresh view and draws it on a canvas that
 * records the calls with their pen, brush, font and geometry. The helpers then pick calls by pen
 * colour or font face, which is how lines, arrowheads and labels are told apart. Expected numbers
 * follow from columns 100 wide, rows 50 apart and ellipses of radius 9. The pen rules are checked
 * directly, without drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArrowViewFixture.h"
#include "RecordingCanvas.h"
#include "arrow/logic/ArrowPens.h"
#include "arrow/logic/ArrowView.h"
#include "arrow/settings/TextShow.h"
#include "model/ChildProject.h"
#include "table/FieldCatalogue.h"

namespace tarnevo {
namespace {

using test::HandDiagram;
using test::RecordingCanvas;
using Call = RecordingCanvas::Call;

constexpr CSize kClient{800, 600};

// Paints the view of a hand-laid diagram (after its first update) on a recording canvas.
RecordingCanvas Paint(HandDiagram& d, CRect clip = CRect{0, 0, 10000, 10000},
                      CPoint scroll = {}) {
    // Numbering is the pipeline's; the view only reads it.
    d.main.NumberDisplayNodes();
    CArrowView view(d.main);
    view.OnInitialUpdate(kClient);
    // Scrolling has to follow the first update, which resets the position to zero, and it is
    // limited to the extent less kClient.
    view.ScrollTo(scroll);
    RecordingCanvas canvas(clip);
    view.OnDraw(canvas);
    return canvas;
}

// The calls drawn with a pen of this colour (line pieces and arcs of the lines).
std::vector<Call> InColour(const RecordingCanvas& canvas, const std::string& op, CColour colour) {
    // Recorded order is kept, so the first match is the first drawn. Colour is the only criterion:
    // arrowheads share the colour of their line, and items with equal pen colours are not told
    // apart.
    std::vector<Call> out;
    for (const Call& c : canvas.Of(op))
        if (c.pen.colour == colour) out.push_back(c);
    return out;
}

// Texts drawn in a font other than the node numbers' face.
std::vector<std::string> LabelTexts(const RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const Call& c : canvas.Of("text"))
        if (c.font.FaceName() != "Arial") out.push_back(c.text);
    return out;
}

TEST(ArrowViewPaintTest, LevelWorkIsOneHorizontalArrowBetweenTheEllipses) {
    HandDiagram d;
    d.NoLabels();
    CNode& a = d.Node(0, 1);
    CNode& b = d.Node(1, 1);
    d.Work("A", a, b, 1);
    const RecordingCanvas canvas = Paint(d);
    const CColour normal = d.main.planSetting.normalColour;
    const auto lines = InColour(canvas, "line", normal);
    ASSERT_EQ(lines.size(), 1u);
    // The centres are 50 and 150 and the radius is 9, so the run goes from 59 to 141. The head of
    // a pen 1 wide is 6 long and 1 to either side, which puts its base at 141 - 6 = 135.
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{{59, 50}, {141, 50}}));
    EXPECT_EQ(lines[0].pen.width, 1);
    EXPECT_TRUE(InColour(canvas, "arc", normal).empty());
    const auto heads = InColour(canvas, "polygon", normal);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].points, (std::vector<CPoint>{{141, 50}, {135, 51}, {135, 49}}));
    EXPECT_EQ(heads[0].brush, CBrush::Solid(normal));

    // Nodes first, white, numbered in the number font; the line is drawn after them.
    const auto ellipses = canvas.Of("ellipse");
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].rect, (CRect{41, 41, 59, 59}));
    EXPECT_EQ(ellipses[0].brush, CBrush::Solid(Rgb(255, 255, 255)));
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(canvas.Of("text")[0].rect, (CRect{43, 43, 57, 57}));
    // One digit takes 11 points, and 11 * 96 / 72 = 14.67 rounds to 15.
    EXPECT_EQ(canvas.Of("text")[0].font.height, -15);
    EXPECT_EQ(canvas.calls.back().op, "polygon");
    // The last node carries the red pennant, drawn after the nodes.
    const auto flags = InColour(canvas, "polygon", Rgb(0, 0, 0));
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].brush, CBrush::Solid(Rgb(255, 0, 0)));
    EXPECT_EQ(flags[0].points.front(), (CPoint{159, 50}));
    EXPECT_EQ(flags[0].points[2], (CPoint{150 + 19, 50 - 18}));
}

TEST(ArrowViewPaintTest, ZeroDurationWorkIsOneUprightArrow) {
    HandDiagram d;
    d.NoLabels();
    // Both nodes share column 1, so the line is upright at x 150, from 50 + 9 to 150 - 9, and
    // needs no row.
    CNode& a = d.Node(1, 1);
    CNode& b = d.Node(1, 3);
    CWorkLine& line = d.Work("M", a, b, -1, 0.0);
    line.work->workType = 2;  // milestone: drawn with the normal pen
    RecordingCanvas canvas = Paint(d);
    auto lines = InColour(canvas, "line", d.main.planSetting.normalColour);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{{150, 59}, {150, 141}}));
    EXPECT_EQ(InColour(canvas, "polygon", d.main.planSetting.normalColour)[0].points,
              (std::vector<CPoint>{{150, 141}, {149, 135}, {151, 135}}));

    line.work->critical = 1;
    canvas = Paint(d);
    lines = InColour(canvas, "line", d.main.planSetting.criticalColour);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.width, 2);
}

TEST(ArrowViewPaintTest, UprightRunArcsRoundANodeAndHopsOverALine) {
    HandDiagram d;
    d.NoLabels();
    CNode& top = d.Node(1, 1);       // 150, 50
    CNode& bottom = d.Node(1, 5);    // 150, 250
    d.Node(1, 3);                    // 150, 150: on the way
    CNode& left = d.Node(0, 4);      // 50, 200
    CNode& right = d.Node(2, 4);     // 250, 200
    // The run down x 150 goes from 59 to 241 and meets two obstacles in turn, the node at y 150
    // and W's run at y 200. Each is passed by an arc, which leaves three straight pieces.
    d.Relation(top, bottom, -1, 0.0, {"A", "B"});
    d.Work("W", left, right, 4);  // its run at y 200 crosses x 150
    const RecordingCanvas canvas = Paint(d);
    const CColour black = d.main.planSetting.relationColour;
    const auto arcs = InColour(canvas, "arc", black);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].rect, (CRect{138, 138, 162, 162}));  // the node's box grown by 3
    // The run passes through the node's centre and goes round it from top to bottom, as a run left
    // of the centre does.
    EXPECT_EQ(arcs[0].points, (std::vector<CPoint>{{150, 138}, {150, 162}}));
    // The hop's box reaches 4 to each side and 6 up and down from (150, 200). The straight piece
    // before it ends at 195, one unit inside the arc, while the next one starts at the arc's end,
    // 206.
    EXPECT_EQ(arcs[1].rect, (CRect{146, 194, 154, 206}));  // the hop
    EXPECT_EQ(arcs[1].points, (std::vector<CPoint>{{150, 194}, {150, 206}}));
    std::vector<std::vector<CPoint>> pieces;
    for (const Call& c : InColour(canvas, "line", black)) {
        EXPECT_EQ(c.pen.style, EPenStyle::Dash);
        pieces.push_back(c.points);
    }
    EXPECT_EQ(pieces, (std::vector<std::vector<CPoint>>{
                          {{150, 59}, {150, 138}}, {{150, 162}, {150, 195}},
                          {{150, 206}, {150, 241}}}));
    EXPECT_EQ(arcs[0].pen.style, EPenStyle::Dash);
    // The small head of a relation line: 6 long, 1 half-wide.
    EXPECT_EQ(InColour(canvas, "polygon", black).back().points,
              (std::vector<CPoint>{{150, 241}, {149, 235}, {151, 235}}));
}

// Items 0 to 2 lie above the run and 3 to 5 below it; in each group the order is centre, left,
// right.
struct LabelCase {
    std::vector<int> shown;  // display items (by order) that show the work name
    int checked;             // the item whose label is looked at
    CRect box;
    unsigned flags;
};

class ArrowViewLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The run is 341 - 59 = 282 long and is divided by the item count of the side that shows more, so
// both sides get equal widths. With three items each gets 94: left 61 to 155, centre 200 - 47 =
// 153 to 247, right 339 - 94 = 245 to 339.
TEST_P(ArrowViewLabelTest, WidthIsTheRunSharedByTheFullerSide) {
    const LabelCase c = GetParam();
    HandDiagram d;
    d.NoLabels();
    for (int item : c.shown)
        d.main.planSetting.arrowSetting.textShows[item]->field = WorkField::Name;
    CNode& a = d.Node(0, 2);
    CNode& b = d.Node(3, 2);
    d.Work("A", a, b, 2);  // run from 59 to 341 at y 100
    const RecordingCanvas canvas = Paint(d);
    std::vector<Call> labels;  // in item order
    for (const Call& call : canvas.Of("text"))
        if (call.text == "工作A") labels.push_back(call);
    ASSERT_EQ(labels.size(), c.shown.size());
    // Labels are recorded in item order whatever the order in shown, so the checked item's place
    // comes from a sorted copy: in {2, 0, 1} item 2 is label 2, not 0.
    std::vector<int> order = c.shown;
    std::sort(order.begin(), order.end());
    const size_t at = std::find(order.begin(), order.end(), c.checked) - order.begin();
    EXPECT_EQ(labels[at].rect, c.box);
    EXPECT_EQ(labels[at].flags, c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArrowViewLabelTest,
    ::testing::Values(
        // One item: the whole run; centre above ends 5 above it.
        LabelCase{{0}, 0, {59, 79, 341, 95}, kTextCenter | kTextWordWrap | kTextBottom},
        // Three above and one below: a third of 282 each; left starts 2 in, right ends 2 in.
        LabelCase{{1, 0, 2, 3}, 1, {61, 79, 155, 95}, kTextLeft | kTextWordWrap | kTextBottom},
        LabelCase{{2, 0, 1}, 2, {245, 79, 339, 95}, kTextRight | kTextWordWrap | kTextBottom},
        LabelCase{{2, 0, 1}, 0, {153, 79, 247, 95}, kTextCenter | kTextWordWrap | kTextBottom},
        // Below starts 5 under the run; two below share it by halves.
        LabelCase{{3}, 3, {59, 105, 341, 121}, kTextCenter | kTextWordWrap | kTextTop},
        LabelCase{{3, 4}, 4, {61, 105, 202, 121}, kTextLeft | kTextWordWrap | kTextTop},
        LabelCase{{5, 3, 4, 1, 2, 0}, 5, {245, 105, 339, 121},
                  kTextRight | kTextWordWrap | kTextTop}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ArrowViewPaintTest, NarrowLabelsGrowDownwardsForWrappedLines) {
    HandDiagram d;
    d.NoLabels();
    for (int position : {0, 1, 2})
        d.main.planSetting.arrowSetting.textShows[position]->field = WorkField::Name;
    d.main.planSetting.arrowSetting.logicLineLength = 50;
    CNode& a = d.Node(0, 2);
    CNode& b = d.Node(1, 2);
    d.Work("A", a, b, 2);  // centres 25 and 75: run 34..66, labels 10 wide
    const RecordingCanvas canvas = Paint(d);
    const auto texts = canvas.Of("text");
    const auto centre = std::find_if(texts.begin(), texts.end(),
                                     [](const Call& c) { return c.flags & kTextCenter &&
                                                                c.text == "工作A"; });
    ASSERT_NE(centre, texts.end());
    // A third of the run's 32 units is 10 in whole numbers, centred on 50 as 45 to 55. The bottom
    // edge stays 5 above the run, so four lines of 16 put the top at 95 - 64 = 31.
    EXPECT_EQ(centre->rect, (CRect{45, 95 - 4 * 16, 55, 95}));  // 40 units in 10: four lines
}

TEST(ArrowViewPaintTest, NoItemShownDrawsNoLabels) {
    HandDiagram d;
    d.NoLabels();
    CNode& a = d.Node(0, 1);
    CNode& b = d.Node(2, 1);
    d.Work("A", a, b, 1);
    // The lag of 2 is not zero, yet stays undrawn because no item shows the duration. Node numbers
    // are still drawn, which is why only the label texts are looked at.
    d.Relation(a, b, 3, 2.0, {"A", "B"});
    EXPECT_TRUE(LabelTexts(Paint(d)).empty());
}

struct LagCase {
    ETimeUnit unit;
    double lag;
    bool durationShown;
    std::vector<std::string> texts;
};

class ArrowViewLagTest : public ::testing::TestWithParam<LagCase> {};

// The lag takes the plan's unit, so 0.5 days in an hour plan reads 12; a negative lag keeps its
// sign and zero draws nothing.
TEST_P(ArrowViewLagTest, RelationLineShowsANonZeroLagWhereTheDurationIsShown) {
    const LagCase c = GetParam();
    HandDiagram d;
    d.NoLabels();
    d.main.planInfo.timeUnit = c.unit;
    if (c.durationShown)
        d.main.planSetting.arrowSetting.textShows[3]->field = WorkField::PlannedDuration;
    // Item 0 shows the code in each case, and no expected text holds one: a relation line draws
    // its lag and not the code.
    d.main.planSetting.arrowSetting.textShows[0]->field = WorkField::Code;
    CNode& a = d.Node(0, 1);
    CNode& b = d.Node(2, 3);
    d.Relation(a, b, 2, c.lag, {"A", "B"});
    EXPECT_EQ(LabelTexts(Paint(d)), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArrowViewLagTest,
    ::testing::Values(LagCase{ETimeUnit::Day, 0.0, true, {}},
                      LagCase{ETimeUnit::Day, 2.0, true, {"2"}},
                      LagCase{ETimeUnit::Day, -3.0, true, {"-3"}},
                      LagCase{ETimeUnit::Day, 2.0, false, {}},
                      LagCase{ETimeUnit::Hour, 0.5, true, {"12"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ArrowViewPaintTest, HalfADayIsTwelveHoursInTheDurationLabel) {
    HandDiagram d;
    d.NoLabels();
    d.main.planInfo.timeUnit = ETimeUnit::Hour;
    d.main.planSetting.arrowSetting.textShows[3]->field = WorkField::PlannedDuration;
    CNode& a = d.Node(0, 1);
    CNode& b = d.Node(2, 1);
    d.Work("A", a, b, 1, 0.5);
    // The label is the bare number, 0.5 * 24 = 12, without the unit that the status pane adds.
    EXPECT_EQ(LabelTexts(Paint(d)), std::vector<std::string>{"12"});
}

// One work is changed step by step, so each check builds on the flags set before it; the width of
// 2 inside the sub-project, for instance, comes from the critical flag set earlier.
TEST(ArrowViewPaintTest, PensFollowTypeCriticalAndSubProject) {
    CPlanSetting s;
    CChildProject parent;
    CWork work;
    EXPECT_EQ(CArrowPens::WorkLine(&work, s), (CPen{EPenStyle::Solid, 1, s.normalColour}));
    work.critical = 1;
    EXPECT_EQ(CArrowPens::WorkLine(&work, s), (CPen{EPenStyle::Solid, 2, s.criticalColour}));
    work.workType = 1;  // auxiliary, even when critical
    EXPECT_EQ(CArrowPens::WorkLine(&work, s), (CPen{EPenStyle::Solid, 1, s.auxiliaryColour}));
    work.workType = 2;  // milestone: as a normal work
    EXPECT_EQ(CArrowPens::WorkLine(&work, s), (CPen{EPenStyle::Solid, 2, s.criticalColour}));
    work.project = &parent.network;  // shown inside an expanded sub-project: colour only
    EXPECT_EQ(CArrowPens::WorkLine(&work, s), (CPen{EPenStyle::Solid, 2, s.subWorkColour}));
    parent.critical = 1;
    EXPECT_EQ(CArrowPens::WorkLine(&parent, s), (CPen{EPenStyle::Solid, 2, s.subProjectColour}));
    s.criticalWidth = 99;  // from a damaged file
    EXPECT_EQ(CArrowPens::WorkLine(&parent, s).width, 5);
}

TEST(ArrowViewPaintTest, BandsLieBehindTheRowsWhenShown) {
    HandDiagram d;
    d.NoLabels();
    CNode& a = d.Node(0, 1);
    CNode& b = d.Node(1, 1);
    d.Work("A", a, b, 1);
    CRowFlagSetting& flags = d.main.planSetting.rowFlagSetting;
    flags.bandHeight = 20;
    flags.alignment = CRowFlagSetting::Right;
    for (int rows : {2, 1}) {
        flags.flags.push_back(std::make_unique<CRowFlagShow>());
        flags.flags.back()->rows = rows;
        flags.flags.back()->text = "一层";
    }
    EXPECT_TRUE(Paint(d).Of("fill").empty());  // the show flag is off
    flags.shown = 1;
    const RecordingCanvas canvas = Paint(d, CRect{0, 0, 800, 600}, CPoint{0, 0});
    const auto fills = canvas.Of("fill");
    ASSERT_EQ(fills.size(), 2u);
    // A band is centred half a row under the start of its rows: 0 + 25 for the first, and 2 rows *
    // 50 + 25 = 125 for the second, each 20 high. It fills the client width of 800 although the
    // diagram is only 200 wide.
    EXPECT_EQ(fills[0].rect, (CRect{0, 15, 800, 35}));
    EXPECT_EQ(fills[1].rect, (CRect{0, 115, 800, 135}));
    EXPECT_EQ(canvas.calls.front().op, "fill");  // behind everything
    const auto texts = canvas.Of("text");
    EXPECT_EQ(texts[0].text, "一层");
    EXPECT_EQ(texts[0].rect, (CRect{2, 17, 798, 33}));
    EXPECT_EQ(texts[0].flags, kTextRight | kTextVCenter | kTextSingleLine);
}

TEST(ArrowViewPaintTest, OnlyWhatMeetsTheClipBoxIsDrawn) {
    HandDiagram d;
    CNode* previous = &d.Node(0, 1);
    for (int i = 1; i <= 40; ++i) {
        // Rows cycle through 1, 2 and 3, so node 10 lies in row 1 + 10 % 3 = 2, at y 100.
        CNode& next = d.Node(i, 1 + i % 3);
        d.Work(std::to_string(i), *previous, next, 1 + i % 3);
        previous = &next;
    }
    // A window of 300 x 100 scrolled to x 1000: columns 10 to 13 are in sight.
    const CRect window{0, 0, 300, 100};
    const RecordingCanvas canvas = Paint(d, window, CPoint{1000, 0});
    const RecordingCanvas whole = Paint(d);
    EXPECT_LT(canvas.calls.size(), whole.calls.size() / 5);
    EXPECT_FALSE(canvas.Of("ellipse").empty());
    for (const Call& c : canvas.calls) {
        // A call's box is its rect, or the bounds of its points if it has some. The extra 1 keeps
        // a level or upright line from giving an empty box, and the margin of 16 lets through
        // calls that lie just outside the window.
        CRect box = c.rect;
        if (!c.points.empty()) {
            box = CRect{c.points[0].x, c.points[0].y, c.points[0].x + 1, c.points[0].y + 1};
            for (const CPoint p : c.points)
                box = CRect{std::min(box.left, p.x), std::min(box.top, p.y),
                            std::max(box.right, p.x + 1), std::max(box.bottom, p.y + 1)};
        }
        EXPECT_TRUE(box.Inflated(16, 16).Intersects(window)) << c.op << " " << c.text;
    }
    // Scrolled drawing is the same figure moved: node 10 sits at x 1050 - 1000.
    const auto ellipses = canvas.Of("ellipse");
    EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(), [](const Call& c) {
        return c.rect == CRect{41, 91, 59, 109};
    }));
}

TEST(ArrowViewPaintTest, DamagedPositionsAndAnUntoldChangeDoNotBreakDrawing) {
    HandDiagram d;
    CNode& a = d.Node(0, 1);
    CNode& b = d.Node(0, 1);
    a.column = 2147483600;  // from a damaged file
    b.y = 2147483647;
    CWorkLine& line = d.Work("A", a, b, 1);
    line.y = -2147483647;
    d.Relation(b, a, 3, 1.0, {"A", "B"}).y = 2147483647;
    d.Node(1, 2);  // a sound node is still drawn
    CArrowView view(d.main);
    view.OnInitialUpdate(kClient);
    EXPECT_LE(view.Extent().cx, 1 << 29);
    RecordingCanvas canvas;
    view.OnDraw(canvas);
    // Only the node at column 1, row 2 has usable coordinates, so one ellipse is left of three
    // nodes.
    EXPECT_EQ(canvas.Of("ellipse").size(), 1u);
    view.HitTest(CPoint{0, 0});

    // A line added without telling the view: nothing is drawn or hit until the next update.
    CNode& c = d.Node(1, 1);
    // The lists now hold 4 nodes and 3 lines against 3 and 2 in the view's layout, so drawing by
    // index would run past the layout's end.
    d.Work("B", b, c, 1);
    RecordingCanvas stale;
    view.OnDraw(stale);
    EXPECT_TRUE(stale.calls.empty());
    EXPECT_EQ(view.HitTest(CPoint{50, 50}).kind, EArrowHitKind::Nothing);
    view.OnUpdate(kClient);
    view.OnDraw(stale);
    EXPECT_FALSE(stale.calls.empty());
}

}  // namespace
}  // namespace tarnevo

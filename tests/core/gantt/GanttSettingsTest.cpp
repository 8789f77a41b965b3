/*
 * Checks the Gantt chart settings and the shapes they own: round trips, the exact order of the
 * stored bytes, older and unknown versions, and the defaults of a new plan. The Describe functions
 * turn settings and shapes into strings that serve as the measure of equality, so a field left out
 * of them is not covered by the round trip. ChangedSettings supplies values away from the
 * defaults, and byte offsets in the version tests follow the layout that the StoredOrder test pins
 * down.
 */
#include <gtest/gtest.h>

#include "RecordArchive.h"
#include "gantt/Flag.h"
#include "gantt/GantSeting.h"
#include "gantt/Pentagon.h"
#include "gantt/Quadrangle.h"
#include "gantt/Round.h"
#include "gantt/Rriangle.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::Fields;

// Gives an empty string unless the shape has exactly N points, because CPointShape<3> and
// CPointShape<4> are unrelated types to dynamic_cast. Describe can therefore try each size in turn
// without knowing the shape's class.
template <size_t N>
std::string PointsOf(const CShape& s) {
    std::string d;
    if (auto* p = dynamic_cast<const CPointShape<N>*>(&s)) {
        for (const CPoint& pt : p->points) d += Fields(pt);
    }
    return d;
}

// The class name is part of the text, so two shapes of different classes with equal fields still
// compare as different.
std::string Describe(const CShape& s) {
    std::string d = Fields(s.ClassName(), s.color, s.position, s.scale, s.outlined);
    if (auto* r = dynamic_cast<const CRound*>(&s)) d += Fields(r->diameter);
    return d + PointsOf<3>(s) + PointsOf<4>(s) + PointsOf<5>(s) + PointsOf<9>(s);
}

std::string Describe(const CGantSeting& g) {
    std::string d = Fields(g.restDaysShown, g.relationLinesShown, g.frontLineShown, g.reserved[0],
                           g.reserved[1], g.reserved[2], g.reserved[3], g.reserved[4]);
    for (const auto& t : g.textSlots) {
        d += Fields(t->textColor, t->font, t->position, t->field, t->codeIndex);
    }
    for (const auto& s : g.endShapes) d += Describe(*s);
    return d;
}

// The seed goes into the colour and the position: seed 3 gives Rgb(9, 8, 3) and (103, -50). Two
// figures that changed places in the list would therefore be noticed.
template <typename Shape>
std::unique_ptr<CShape> Changed(int seed) {
    auto s = std::make_unique<Shape>();
    s->color = Rgb(9, 8, static_cast<uint8_t>(seed));
    s->position = CPoint{100 + seed, -50};
    s->scale = CPoint{-2, 3};
    s->outlined = 1;
    return s;
}

// Every kind, with base values and stored points or diameter away from their defaults.
CGantSeting ChangedSettings() {
    CGantSeting g;
    g.restDaysShown = 0;
    g.relationLinesShown = 1;
    g.frontLineShown = 1;
    // Five different values with mixed signs, so that swapped words or a lost sign would show.
    g.reserved = {1, -2, 3, -4, 5};
    auto slot = std::make_unique<CTextShow>(6, 26);
    slot->codeIndex = 1;
    slot->textColor = Rgb(0, 0, 255);
    slot->font = CFontRecord::Chinese("仿宋", -18);
    g.textSlots.push_back(std::move(slot));
    g.endShapes.push_back(Changed<CShape>(1));
    auto round = Changed<CRound>(2);
    // Changed returns a CShape pointer, but the object was made as a CRound, which is what makes
    // this static_cast valid. The casts below rest on the same fact.
    static_cast<CRound&>(*round).diameter = 11;
    g.endShapes.push_back(std::move(round));
    auto quad = Changed<CQuadrangle>(3);
    static_cast<CQuadrangle&>(*quad).points[2] = CPoint{-7, 1};
    g.endShapes.push_back(std::move(quad));
    g.endShapes.push_back(Changed<CPentagon>(4));
    g.endShapes.push_back(Changed<CRriangle>(5));
    auto flag = Changed<CFlag>(6);
    // Index 8 is the last of the flag's nine points, so a reader that stopped early would lose
    // this change.
    static_cast<CFlag&>(*flag).points[8] = CPoint{3, 3};
    g.endShapes.push_back(std::move(flag));
    g.endShapes.push_back(Changed<CQuadrangle>(7));  // a class already in the stream
    return g;
}

TEST(GanttRecords, RoundTripKeepsEveryField) {
    const auto describe = [](const CGantSeting& g) { return Describe(g); };
    CGantSeting newPlan;
    newPlan.SetDefaults();
    CGantSeting changed = ChangedSettings();
    // Settings without any slot or figure, so that lists of length zero go through the round trip
    // as well.
    CGantSeting empty;
    for (CGantSeting* g : {&newPlan, &changed, &empty}) test::ExpectRoundTrip(*g, describe);
    EXPECT_NE(Describe(changed), Describe(empty));
}

// The settings are compared up to the class tag of the first text slot. After that come single
// shapes, stored on their own, which begin directly with a version and carry no class tag.
TEST(GanttRecords, StoredOrder) {
    CGantSeting g = ChangedSettings();
    const std::string head = CBytes()
                                 .I32(2)
                                 .I32(1)  // the reserved words come first
                                 .I32(-2)
                                 .I32(3)
                                 .I32(-4)
                                 .I32(5)
                                 .I32(0)  // rest days, relation lines, front line
                                 .I32(1)
                                 .I32(1)
                                 .U16(1)
                                 .NewClass("CTextShow")
                                 .str();
    EXPECT_EQ(test::Stored(g).substr(0, head.size()), head);

    // A triangle stores the shared part first, a flag its own part first.
    CRriangle triangle;
    // Position, scale and colour are set to values that differ from each other, so their places
    // can be told apart in the bytes. The shared part is seven 4-byte words, 28 bytes: version,
    // position, scale, outline and colour. The triangle's own version and its three points follow.
    triangle.position = CPoint{100, 50};
    triangle.scale = CPoint{-1, -1};
    triangle.color = Rgb(1, 2, 3);
    EXPECT_EQ(test::Stored(triangle), CBytes()
                                          .I32(1)
                                          .I32(100)
                                          .I32(50)
                                          .I32(-1)
                                          .I32(-1)
                                          .I32(0)
                                          .I32(static_cast<int32_t>(Rgb(1, 2, 3)))
                                          .I32(1)
                                          .I32(4)
                                          .I32(4)
                                          .I32(-4)
                                          .I32(4)
                                          .I32(0)
                                          .I32(-4)
                                          .str());
    CFlag flag;
    const std::string flagBytes = test::Stored(flag);
    // Four bytes for the flag's own version, 72 for nine points of two 4-byte words, and 28 for
    // the shared part, which therefore starts at byte 76.
    ASSERT_EQ(flagBytes.size(), 4u + 72 + 28);
    EXPECT_EQ(flagBytes.substr(0, 12), CBytes().I32(1).I32(-4).I32(4).str());
    EXPECT_EQ(flagBytes.substr(76, 12), CBytes().I32(1).I32(0).I32(0).str());

    CRound round;
    // Past the 28 shared bytes a round stores its own version and then its diameter, 8 unless set.
    EXPECT_EQ(test::Stored(round).substr(28), CBytes().I32(1).I32(8).str());
}

TEST(GanttRecords, VersionOneKeepsTheFrontLine) {
    CRriangle triangle;
    const std::string bytes = CBytes()
                                  .I32(1)
                                  .I32(0)
                                  .I32(0)
                                  .I32(0)
                                  .I32(0)
                                  .I32(9)
                                  .I32(0)  // rest days
                                  .I32(1)  // relation lines; no front line follows
                                  .U16(0)
                                  .U16(1)
                                  .NewClass("CRriangle")
                                  .Raw(test::Stored(triangle))
                                  .str();
    // Version 1 holds no front line, so reading must leave the field as it was. Both starting
    // values are tried, because a reader that always set 0 or always set 1 would pass with one of
    // them.
    for (int32_t before : {0, 1}) {
        CGantSeting g;
        g.frontLineShown = before;
        test::LoadInto(bytes, g);
        EXPECT_EQ(Fields(g.reserved[4], g.restDaysShown, g.relationLinesShown, g.frontLineShown,
                         g.textSlots.size(), g.endShapes.size()),
                  Fields(9, 0, 1, before, 0, 1));
        // What was read as version 1 is written back in the current version, not in the one it
        // came from.
        EXPECT_EQ(test::I32At(test::Stored(g), 0), CGantSeting::kVersion);
    }
}

TEST(GanttRecords, UnknownVersionsAreRefused) {
    CGantSeting g;
    // Needed for the offset below, which counts on eight text slots and on a triangle as the first
    // figure.
    g.SetDefaults();
    CShape shape;
    CRound round;
    CQuadrangle quad;
    CPentagon pentagon;
    CRriangle triangle;
    CFlag flag;
    // The first figure follows the words, the slot list (a new class, then seven repeats) and
    // the figure list's count and class tag.
    const size_t firstShape = 36 + 2 + (15 + 80) + 7 * (2 + 80) + 2 + 15;
    const auto settingsRefuse = &test::Refuses<CGantSeting>;
    // Each row names a case and gives stored bytes, the offset of a version in them, the number to
    // put there and the reader that must refuse it. Offset 28 is where a shape's own part starts
    // after the shared one; the flag has them the other way round, at 0 and 76.
    test::ExpectVersionsRefused({
        {"settings 3", test::Stored(g), 0, 3, settingsRefuse},
        {"settings 0", test::Stored(g), 0, 0, settingsRefuse},
        {"figure inside the settings", test::Stored(g), firstShape, 2, settingsRefuse},
        {"shape", test::Stored(shape), 0, 2, &test::Refuses<CShape>},
        {"round, shared part", test::Stored(round), 0, 2, &test::Refuses<CRound>},
        {"round, own part", test::Stored(round), 28, 2, &test::Refuses<CRound>},
        {"diamond, own part", test::Stored(quad), 28, 2, &test::Refuses<CQuadrangle>},
        {"pentagon, own part", test::Stored(pentagon), 28, 0, &test::Refuses<CPentagon>},
        {"triangle, own part", test::Stored(triangle), 28, 2, &test::Refuses<CRriangle>},
        {"flag, own part", test::Stored(flag), 0, 2, &test::Refuses<CFlag>},
        {"flag, shared part", test::Stored(flag), 76, 2, &test::Refuses<CFlag>},
    });
}

TEST(GanttRecords, NewPlanDefaults) {
    // Starts from changed settings, so the test also shows that SetDefaults replaces existing
    // lists and flags.
    CGantSeting g = ChangedSettings();
    g.SetDefaults();
    EXPECT_EQ(Fields(g.restDaysShown, g.relationLinesShown, g.frontLineShown, g.reserved[0]),
              Fields(1, 0, 0, 0));

    struct Cell {
        const char* kind;
        CColour color;
        int scale;
    };
    const CColour yellow = Rgb(255, 255, 0), green = Rgb(0, 255, 0), blue = Rgb(0, 0, 255),
                  magenta = Rgb(255, 0, 255);
    // Expected figures in list order, three to a row with matching colours or shapes. A scale of
    // -1 turns the triangle round; the outline is set and the position zero for all twelve.
    const Cell cells[CGantSeting::kEndShapeCount] = {
        {"CRriangle", yellow, 1},    {"CRriangle", green, 1},     {"CRriangle", blue, 1},
        {"CRriangle", yellow, -1},   {"CRriangle", green, -1},    {"CRriangle", blue, -1},
        {"CQuadrangle", magenta, 1}, {"CQuadrangle", magenta, 1}, {"CQuadrangle", magenta, 1},
        {"CFlag", magenta, 1},       {"CFlag", magenta, 1},       {"CFlag", magenta, 1},
    };
    ASSERT_EQ(g.endShapes.size(), CGantSeting::kEndShapeCount);
    for (size_t i = 0; i < CGantSeting::kEndShapeCount; ++i) {
        const CShape& s = *g.endShapes[i];
        EXPECT_EQ(Fields(s.ClassName(), s.color, s.scale, s.outlined, s.position),
                  Fields(cells[i].kind, cells[i].color, CPoint{cells[i].scale, cells[i].scale}, 1,
                         CPoint{}))
            << i;
    }
    // Ties the cell arithmetic to the list: End with Latest must lead to index 4, the green
    // triangle with scale -1.
    EXPECT_EQ(g.EndShape(CGantSeting::CellIndex(CGantSeting::End, CGantSeting::Latest)),
              g.endShapes[4].get());

    // Positions do not follow the slot order: slot 1 has position 2 and slot 3 has position 1.
    // Only the last slot shows field 1; the others show 41.
    const int32_t positions[] = {0, 2, 3, 1, 4, 5, 8, 9};
    ASSERT_EQ(g.textSlots.size(), CGantSeting::kTextSlotCount);
    for (size_t i = 0; i < CGantSeting::kTextSlotCount; ++i) {
        const CTextShow& t = *g.textSlots[i];
        EXPECT_EQ(
            Fields(t.position, t.field, t.codeIndex, t.textColor, t.font),
            Fields(positions[i], i == 7 ? 1 : 41, -1, 0, CFontRecord::Chinese("宋体", -12, 0)))
            << i;
    }
}

// ChangedSettings holds one slot and seven figures, fewer than a new plan's eight and twelve.
// Reading does not fill the lists up, and the accessors return null for a missing entry, so
// callers have to check.
TEST(GanttRecords, ShortListsFromAFileAreKept) {
    CGantSeting g = ChangedSettings();
    const std::unique_ptr<CGantSeting> back = test::RoundTrip(g);
    EXPECT_EQ(back->TextSlot(0), back->textSlots[0].get());
    EXPECT_EQ(back->TextSlot(1), nullptr);
    EXPECT_EQ(back->EndShape(CGantSeting::kEndShapeCount - 1), nullptr);
}

TEST(GanttRecords, NullFigureIsRefused) {
    CGantSeting g;
    std::string bytes = test::Stored(g);
    // Empty settings end with the 2-byte figure count. It is replaced by a count of one and a zero
    // tag, which stands for a null object in the archive.
    bytes.resize(bytes.size() - 2);
    bytes += CBytes().U16(1).U16(0).str();
    EXPECT_TRUE(test::Refuses<CGantSeting>(bytes));
}

TEST(GanttRecords, ShapeBaseHelpers) {
    CQuadrangle target;
    // A point away from its default, to show that copying the base from another class leaves the
    // target's own points alone.
    target.points[0] = CPoint{9, 9};
    CRriangle source;
    source.color = Rgb(1, 1, 1);
    source.position = CPoint{5, 6};
    source.scale = CPoint{-1, 2};
    source.SetOutlined(200);  // any set byte counts as 1
    target.CopyBaseFrom(source);
    EXPECT_EQ(
        Fields(target.color, target.position, target.scale, target.outlined, target.points[0]),
        Fields(Rgb(1, 1, 1), CPoint{5, 6}, CPoint{-1, 2}, 1, CPoint{9, 9}));
    EXPECT_TRUE(target.IsOutlined());
    target.SetOutlined(0);
    EXPECT_FALSE(target.IsOutlined());
}

}  // namespace
}  // namespace tarnevo

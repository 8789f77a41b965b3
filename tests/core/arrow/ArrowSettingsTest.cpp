/*
 * Checks how the arrow and row annotation settings are written to and read from an archive, and
 * which defaults a new plan gets. The Changed functions build settings with unusual values, and
 * Describe turns a setting into text, so that two settings can be compared by their contents. The
 * byte tests build the expected stream by hand with CBytes, which pins down the order of the
 * fields, the older schema that is still read and the versions that must be refused.
 */
#include <gtest/gtest.h>

#include "RecordArchive.h"
#include "arrow/settings/ArrowSetting.h"
#include "arrow/settings/RowFlagSetting.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::Fields;

std::string Describe(const CTextShow& t) {
    return Fields(t.textColor, t.font, t.position, t.field, t.codeIndex);
}

// A field left out here could be lost in a round trip without a test noticing, so a newly stored
// field has to be added. The order need not match the stored one.
std::string Describe(const CArrowSetting& s) {
    std::string d =
        Fields(s.singleStartEnd, s.horizontalRadius, s.verticalRadius, s.staggered, s.reservedFlag,
               s.restDaysShown, s.frontLineShown, s.layerDistance, s.logicLineLength, s.numberFont);
    for (const auto& t : s.textShows) d += Describe(*t);
    return d;
}

std::string Describe(const CRowFlagSetting& s) {
    std::string d = Fields(s.shown, s.bandHeight, s.fillColor, s.alignment);
    for (const auto& f : s.flags) d += Fields(f->text, f->rows, f->textColor, f->font);
    return d;
}

// The seed goes into the code index, the blue part of the colour and the font height. Items made
// from different seeds therefore differ, and a list read back in the wrong order would show.
std::unique_ptr<CTextShow> ChangedTextShow(int32_t seed) {
    auto t = std::make_unique<CTextShow>(7, 26);
    t->codeIndex = seed;
    t->textColor = Rgb(1, 2, static_cast<uint8_t>(seed));
    t->font = CFontRecord::Chinese("黑体", -20 - seed, 700);
    t->font.italic = 1;
    return t;
}

// The scalar values differ from those SetDefaults gives, and the two radii differ from each other,
// so a field that is skipped or a swapped pair of radii becomes visible. The list starts empty and
// ends with exactly two items.
CArrowSetting ChangedArrowSetting() {
    CArrowSetting s;
    s.singleStartEnd = 1;
    s.horizontalRadius = 12;
    s.verticalRadius = 7;
    s.staggered = 0;
    s.reservedFlag = 0;
    s.restDaysShown = 0;
    s.frontLineShown = 1;
    s.layerDistance = 120;
    s.logicLineLength = 640;
    s.numberFont = CFontRecord::Chinese("宋体", -16);
    s.textShows.push_back(ChangedTextShow(3));
    s.textShows.push_back(ChangedTextShow(4));
    return s;
}

CRowFlagSetting ChangedRowFlagSetting() {
    CRowFlagSetting s;
    s.shown = 1;
    s.bandHeight = 33;
    s.fillColor = Rgb(10, 20, 30);
    s.alignment = CRowFlagSetting::Right;
    for (int i = 0; i < 2; ++i) {
        auto f = std::make_unique<CRowFlagShow>();
        f->text = i == 0 ? "基础阶段" : "主体结构";
        f->rows = 3 + i;
        f->textColor = Rgb(200, 0, static_cast<uint8_t>(i));
        f->font = CFontRecord::Chinese("楷体", -14);
        s.flags.push_back(std::move(f));
    }
    return s;
}

TEST(ArrowRecords, RoundTripKeepsEveryField) {
    // Describe is overloaded, so its bare name would not say which function is meant; each lambda
    // settles that by its parameter type.
    auto describeArrow = [](const CArrowSetting& s) { return Describe(s); };
    auto describeFlags = [](const CRowFlagSetting& s) { return Describe(s); };
    CArrowSetting newPlan;
    newPlan.SetDefaults();
    CArrowSetting changed = ChangedArrowSetting();
    CArrowSetting empty;
    for (CArrowSetting* s : {&newPlan, &changed, &empty}) {
        test::ExpectRoundTrip(*s, describeArrow);
    }
    CRowFlagSetting plain;
    CRowFlagSetting flags = ChangedRowFlagSetting();
    for (CRowFlagSetting* s : {&plain, &flags}) test::ExpectRoundTrip(*s, describeFlags);
    // Guards the test itself: if the changed settings looked like fresh ones, a round trip that
    // read nothing at all could still pass.
    EXPECT_NE(Describe(changed), Describe(CArrowSetting{}));
    EXPECT_NE(Describe(flags), Describe(CRowFlagSetting{}));
}

TEST(ArrowRecords, StoredOrder) {
    CArrowSetting arrow = ChangedArrowSetting();
    const std::string arrowBytes = test::Stored(arrow);
    const std::string arrowHead = CBytes()
                                      .I32(2)
                                      .I32(arrow.staggered)
                                      .I32(arrow.restDaysShown)
                                      .I32(arrow.reservedFlag)
                                      .I32(12)
                                      .I32(7)
                                      .I32(120)
                                      .I32(640)
                                      .I32(1)
                                      .I32(1)
                                      .Font(arrow.numberFont)
                                      .U16(2)
                                      .NewClass("CTextShow")
                                      .str();
    // Only the beginning is compared, up to the class tag of the first item. The item's own bytes
    // are checked in full just below.
    EXPECT_EQ(arrowBytes.substr(0, arrowHead.size()), arrowHead);

    // The item is copied out of the temporary pointer, which deletes its object at the end of this
    // statement.
    CTextShow item = *ChangedTextShow(5);
    const std::string itemBytes = CBytes()
                                      .I32(1)
                                      .I32(5)  // code index (the field variant) first
                                      .I32(7)
                                      .I32(26)
                                      .I32(static_cast<int32_t>(Rgb(1, 2, 5)))
                                      .Font(item.font)
                                      .str();
    EXPECT_EQ(test::Stored(item), itemBytes);

    // The two threes after the class tag are different things: the first is the annotation's own
    // version, the second its row count, which is 3 + 0 for the first flag.
    CRowFlagSetting flags = ChangedRowFlagSetting();
    const std::string flagsHead = CBytes()
                                      .I32(3)
                                      .I32(33)  // band height before the show flag
                                      .I32(1)
                                      .I32(static_cast<int32_t>(Rgb(10, 20, 30)))
                                      .I32(CRowFlagSetting::Right)
                                      .U16(2)
                                      .NewClass("CRowFlagShow")
                                      .I32(3)
                                      .I32(3)  // rows before the text
                                      .str();
    EXPECT_EQ(test::Stored(flags).substr(0, flagsHead.size()), flagsHead);
}

TEST(ArrowRecords, SchemaOneReadsWithoutFrontLine) {
    const CFontRecord font = CFontRecord::Chinese("Arial", -14, 0);
    CTextShow item(1, 11);
    const std::string bytes = CBytes()
                                  .I32(1)
                                  .I32(0)  // staggered
                                  .I32(1)  // rest days
                                  .I32(1)  // reserved
                                  .I32(5)  // radii
                                  .I32(6)
                                  .I32(80)   // layer distance
                                  .I32(300)  // logic line length
                                  .I32(1)    // single start and end; no front line follows
                                  .Font(font)
                                  .U16(1)
                                  .NewClass("CTextShow")
                                  .Raw(test::Stored(item))
                                  .str();
    CArrowSetting s;
    // Set to 1 beforehand, so the 0 expected after loading shows that reading the older form
    // clears the flag and does not just leave the old value standing.
    s.frontLineShown = 1;
    test::LoadInto(bytes, s);
    EXPECT_EQ(s.frontLineShown, 0);
    EXPECT_EQ(Fields(s.staggered, s.horizontalRadius, s.verticalRadius, s.layerDistance,
                     s.logicLineLength, s.singleStartEnd, s.numberFont),
              Fields(0, 5, 6, 80, 300, 1, font));
    ASSERT_EQ(s.textShows.size(), 1u);
    EXPECT_EQ(Describe(*s.textShows[0]), Describe(item));
    // Saved again it takes the current form.
    EXPECT_EQ(test::I32At(test::Stored(s), 0), CArrowSetting::kVersion);
}

TEST(ArrowRecords, UnknownVersionsAreRefused) {
    CArrowSetting arrow;
    arrow.SetDefaults();
    CRowFlagSetting flags = ChangedRowFlagSetting();
    CTextShow item;
    CRowFlagShow flag;
    // The first item of a list lies after the words before it, the count and the class tag.
    const size_t firstItem = 40 + 60 + 2 + 6 + 9;
    const size_t firstFlag = 20 + 2 + 6 + 12;
    const auto arrowRefuses = &test::Refuses<CArrowSetting>;
    const auto flagsRefuse = &test::Refuses<CRowFlagSetting>;
    // Each row names the bytes, the offset of a version word and the number to put there. Arrow
    // settings are read in versions 1 and 2, so 0 and 3 are tried; the row flags are stored as 3,
    // so 2 and 4 are. The nested cases need lists that are not empty, which is why both settings
    // are filled first.
    test::ExpectVersionsRefused({
        {"arrow schema 3", test::Stored(arrow), 0, 3, arrowRefuses},
        {"arrow schema 0", test::Stored(arrow), 0, 0, arrowRefuses},
        {"item inside the arrow settings", test::Stored(arrow), firstItem, 2, arrowRefuses},
        {"display item", test::Stored(item), 0, 0, &test::Refuses<CTextShow>},
        {"row flags 2", test::Stored(flags), 0, 2, flagsRefuse},
        {"row flags 4", test::Stored(flags), 0, 4, flagsRefuse},
        {"annotation inside the row flags", test::Stored(flags), firstFlag, 1, flagsRefuse},
        {"annotation", test::Stored(flag), 0, 2, &test::Refuses<CRowFlagShow>},
    });
}

TEST(ArrowRecords, NullDisplayItemIsRefused) {
    CArrowSetting s;
    std::string bytes = test::Stored(s);
    // An empty setting ends with its 2-byte item count of 0. That count is cut off and replaced by
    // a count of 1, followed by a zero tag, which stands for a null object.
    bytes.resize(bytes.size() - 2);
    bytes += CBytes().U16(1).U16(0).str();
    EXPECT_TRUE(test::Refuses<CArrowSetting>(bytes));
}
TEST(ArrowRecords, NewPlanDefaults) {
    // Starting from changed values proves that SetDefaults overwrites them. The two items already
    // in the list must be replaced too, or there would be eight instead of six.
    CArrowSetting s = ChangedArrowSetting();
    s.SetDefaults();
    EXPECT_EQ(
        Fields(s.singleStartEnd, s.horizontalRadius, s.verticalRadius, s.staggered, s.reservedFlag,
               s.restDaysShown, s.frontLineShown, s.layerDistance, s.logicLineLength),
        Fields(0, 9, 9, 1, 1, 1, 0, 50, 100));
    EXPECT_EQ(s.numberFont.FaceName(), "Arial");
    EXPECT_EQ(Fields(s.numberFont.height, int(s.numberFont.charSet), s.numberFont.weight),
              Fields(-12, 134, 0));
    // Name above the arrow, duration below, the other four empty.
    const int32_t positions[] = {0, 2, 3, 1, 4, 5};
    const int32_t fields[] = {1, 41, 41, 11, 41, 41};
    ASSERT_EQ(s.textShows.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(
            Fields(s.textShows[i]->position, s.textShows[i]->field, s.textShows[i]->codeIndex),
            Fields(positions[i], fields[i], -1))
            << i;
    }
}

}  // namespace
}  // namespace tarnevo

/*
 * Pins down the stored form and the starting values of the box templates, their cells and the
 * settings record. The Describe overloads turn a record into text, so that a round trip can
 * compare whole records in one step. Byte layouts are spelled out with CBytes and matched against
 * what test::Stored returns. ChangedBox supplies a box with unusual values for the round-trip,
 * order and version tests.
 */
#include <gtest/gtest.h>

#include "RecordArchive.h"
#include "pert/ActiveBox.h"
#include "pert/PertSeting.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::Fields;

// The round trips see only what the Describe overloads list, so a newly stored field has to be
// added there or its loss would go unnoticed.
std::string Describe(const CDataCell& c) {
    return Fields(c.alignment, c.field, c.codeIndex, c.rect);
}

std::string Describe(const CActiveBox& b) {
    std::string d =
        Fields(b.name, b.textColor, b.fillColor, b.size, b.previewOrigin, b.frame, b.font);
    // Cells are appended in list order, so a lost, extra or moved cell changes the text.
    for (const auto& c : b.cells) d += Describe(*c);
    return d;
}

std::string Describe(const CPertSeting& s) {
    return Fields(s.lineStyle, s.lagShown, s.templateIndex, s.rowSpacing, s.columnSpacing);
}

CActiveBox ChangedBox() {
    // The frame's corner (1, 2) and the preview origin (15, 25) use unequal numbers, so that
    // swapped coordinates show up.
    CActiveBox b("自定义", CRect{1, 2, 120, 90});
    b.textColor = Rgb(0, 0, 128);
    b.fillColor = Rgb(255, 255, 204);
    b.size = CSize{120, 90};
    b.previewOrigin = CPoint{15, 25};
    b.font = CFontRecord::Chinese("宋体", -14, 700);
    CDataCell& cell = b.AddCell(0, 0, 60, 20);
    cell.alignment = CDataCell::Right;
    cell.field = 26;
    cell.codeIndex = 1;
    // This cell starts at 59, one unit inside the first cell's right edge at 60, the kind of
    // overlap the default templates have too.
    b.AddCell(59, 0, 120, 20).field = 41;
    return b;
}

TEST(PertRecords, RoundTripKeepsEveryField) {
    const auto describeBox = [](const CActiveBox& b) { return Describe(b); };
    CActiveBox changed = ChangedBox();
    CActiveBox fresh;
    test::ExpectRoundTrip(changed, describeBox);
    test::ExpectRoundTrip(fresh, describeBox);
    for (auto& box : CActiveBox::DefaultBoxTemplates()) test::ExpectRoundTrip(*box, describeBox);
    // Guards the comparison itself: if Describe gave the same text for both boxes, the round trips
    // above would prove little.
    EXPECT_NE(Describe(changed), Describe(fresh));

    // The templates are stored as the project's object list.
    auto templates = CActiveBox::DefaultBoxTemplates();
    const std::string first = test::StoreWith([&](CArchive& ar) { ar.ObjectList(templates); });
    std::vector<std::unique_ptr<CActiveBox>> back;
    test::LoadWith(first, [&](CArchive& ar) { ar.ObjectList(back); });
    ASSERT_EQ(back.size(), templates.size());
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(Describe(*back[i]), Describe(*templates[i]));

    const auto describeSettings = [](const CPertSeting& s) { return Describe(s); };
    CPertSeting settings;
    CPertSeting other;
    other.lineStyle = CPertSeting::Shared;
    other.lagShown = 0;
    other.templateIndex = 2;
    other.rowSpacing = 45;
    other.columnSpacing = 200;
    test::ExpectRoundTrip(settings, describeSettings);
    test::ExpectRoundTrip(other, describeSettings);
}

TEST(PertRecords, StoredOrder) {
    CActiveBox box = ChangedBox();
    // Version, two colours, font, preview origin, frame and the name's length byte: 12 + 60 + 8 +
    // 16 + 1 = 97 bytes. The stored order is not that of Describe, which begins with the name.
    const std::string boxHead = CBytes()
                                    .I32(1)
                                    .I32(static_cast<int32_t>(Rgb(0, 0, 128)))
                                    .I32(static_cast<int32_t>(Rgb(255, 255, 204)))
                                    .Font(box.font)
                                    .I32(15)
                                    .I32(25)
                                    .I32(1)
                                    .I32(2)
                                    .I32(120)
                                    .I32(90)
                                    .U8(6)  // "自定义" in GBK
                                    .str();
    const std::string boxBytes = test::Stored(box);
    EXPECT_EQ(boxBytes.substr(0, boxHead.size()), boxHead);
    const std::string boxTail = CBytes()
                                    .I32(120)
                                    .I32(90)
                                    .U16(2)
                                    .NewClass("CDataCell")
                                    .I32(1)
                                    .I32(0)
                                    .I32(0)
                                    .I32(60)
                                    .I32(20)
                                    .I32(CDataCell::Right)
                                    .I32(26)
                                    .I32(1)
                                    .str();
    // The six name bytes are stepped over, so the tail starts at 97 + 6 = 103 with the size. It
    // goes on through the cell count and class header to the first cell, whose rectangle is stored
    // ahead of its alignment, field and code index; the second cell is not compared.
    EXPECT_EQ(boxBytes.substr(boxHead.size() + 6, boxTail.size()), boxTail);

    // The low byte of 256 is zero, so plain narrowing would store the flag as 0, while the
    // expected byte is 1. After the version come the template index, the two spacings, the flag
    // and, last, the line style.
    CPertSeting settings;
    settings.lineStyle = CPertSeting::Shared;
    settings.lagShown = 256;  // a set flag stays set in its one byte
    EXPECT_EQ(test::Stored(settings), CBytes().I32(1).I32(5).I32(30).I32(30).U8(1).I32(1).str());
}

TEST(PertRecords, UnknownVersionsAreRefused) {
    CActiveBox box = ChangedBox();
    CDataCell cell;
    CPertSeting settings;
    const std::string boxBytes = test::Stored(box);
    // The first cell follows the words, the font, the name, the size, the count and the tag.
    const size_t firstCell = 4 * 3 + 60 + 8 + 16 + 7 + 8 + 2 + 15;
    // The number after the bytes is the offset of the version under test. For the nested cell it
    // is 128, where 7 counts the name's length byte and six GBK bytes, and 15 the class header:
    // three 16-bit words and the nine letters of CDataCell. A change to the box's stored form
    // moves this offset.
    test::ExpectVersionsRefused({
        {"template", boxBytes, 0, 2, &test::Refuses<CActiveBox>},
        {"cell inside the template", boxBytes, firstCell, 0, &test::Refuses<CActiveBox>},
        {"cell", test::Stored(cell), 0, 2, &test::Refuses<CDataCell>},
        {"settings", test::Stored(settings), 0, 2, &test::Refuses<CPertSeting>},
    });
}

TEST(PertRecords, NewPlanDefaults) {
    CPertSeting settings;
    EXPECT_EQ(Describe(settings), Fields(0, 1, 5, 30, 30));

    // A bare cell has code index 0, whereas the loop below expects -1 in the template cells other
    // than the heading code cell.
    CDataCell fresh;
    EXPECT_EQ(Describe(fresh), Fields(CDataCell::Left, 0, 0, CRect{}));

    const auto boxes = CActiveBox::DefaultBoxTemplates();
    ASSERT_EQ(boxes.size(), 6u);
    // Both arrays are indexed by template: the third one, for example, is 101 by 51 and has three
    // cells.
    const int bottoms[] = {16, 51, 51, 61, 61, 76};
    const size_t cellCounts[] = {1, 2, 3, 5, 7, 9};
    for (size_t t = 0; t < boxes.size(); ++t) {
        const CActiveBox& b = *boxes[t];
        EXPECT_EQ(
            Fields(b.name, b.frame, b.size, b.previewOrigin, b.fillColor, b.textColor,
                   b.cells.size()),
            Fields("模板" + std::to_string(t + 1), CRect{0, 0, 101, bottoms[t]},
                   CSize{101, bottoms[t]}, CPoint{10, 10}, Rgb(255, 255, 255), 0, cellCounts[t]));
        EXPECT_EQ(b.font, CActiveBox::DefaultFont());
        for (size_t c = 0; c < b.cells.size(); ++c) {
            // Only the code cell heading templates 2 to 6 keeps the new cell's code index.
            EXPECT_EQ(b.cells[c]->codeIndex, t > 0 && c == 0 ? 0 : -1) << t << ' ' << c;
        }
    }
    // The fullest template, cell by cell.
    struct Cell {
        CRect rect;
        int32_t field;
        int32_t alignment;
    };
    // Five rows, each 16 high and starting 15 below the one before, so that neighbours overlap by
    // one unit: 4 * 15 + 16 = 76, the last entry of bottoms. Columns overlap likewise, 0 to 61
    // with 60 to 101, and 0 to 51 with 50 to 101.
    const Cell expected[] = {
        {{0, 0, 61, 16}, 0, 1},    {{60, 0, 101, 16}, 11, 0}, {{0, 15, 101, 31}, 1, 1},
        {{0, 30, 51, 46}, 10, 0},  {{50, 30, 101, 46}, 7, 0}, {{0, 45, 51, 61}, 6, 0},
        {{50, 45, 101, 61}, 5, 0}, {{0, 60, 51, 76}, 8, 0},   {{50, 60, 101, 76}, 9, 0},
    };
    for (size_t c = 0; c < 9; ++c) {
        const CDataCell& cell = *boxes[5]->cells[c];
        EXPECT_EQ(Fields(cell.rect, cell.field, cell.alignment),
                  Fields(expected[c].rect, expected[c].field, expected[c].alignment))
            << c;
    }
    // The loop above held every template's font equal to DefaultFont, so checking its parts once
    // covers all six.
    const CFontRecord font = CActiveBox::DefaultFont();
    EXPECT_EQ(Fields(font.FaceName(), font.height, font.weight, int(font.charSet),
                     int(font.quality), int(font.pitchAndFamily)),
              Fields("Arial", -12, 400, 0, 2, 18));
}

}  // namespace
}  // namespace tarnevo

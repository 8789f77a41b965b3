/*
 * Pins the stored bytes of columns, table settings, filters and codes, along with their default
 * contents. Expected bytes are built by hand in stored order, and a round trip then loads them
 * into a fresh record and stores that again. The fields carry no names, so moving or resizing one
 * would misread plans already saved. The last tests feed in damaged records, which the loader must
 * refuse with an archive error.
 */
#include <gtest/gtest.h>

#include "table/Code.h"
#include "table/Filter.h"
#include "table/WorkTableSetting.h"

#include "RecordArchive.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::ExpectRefused;
using test::LoadRecord;
using test::RoundTrip;
using test::StoreRecord;

TEST(WorkTableStoredForm, ColumnOrder) {
    CColumn column(26, "班", 77, CColumn::kAlignRight);
    column.codeNumber = 3;
    // Stored order is version, field, alignment, code number, title, width, which differs from the
    // constructor's. The title is written in a double-byte Chinese encoding, so "班" takes two
    // bytes and its length byte is 2.
    EXPECT_EQ(StoreRecord(column),
              CBytes().I32(1).I32(26).I32(2).I32(3).Text("\xB0\xE0").I32(77).str());
    auto back = RoundTrip(column);
    EXPECT_EQ(back->title, "班");
    EXPECT_EQ(back->codeNumber, 3);
}

TEST(WorkTableStoredForm, SettingDefaults) {
    CWorkTableSetting setting;
    struct Expected {
        int32_t field;
        const char* title;
        int32_t width;
        int32_t alignment;
    };
    const Expected expected[] = {{0, "代码", 40, 1},
                                 {1, "名称", 150, 1},
                                 {11, "计划时长", 30, 2},
                                 {6, "最早开始", 80, 2},
                                 {5, "最早结束", 80, 2}};
    // Stops the test on a wrong count, because the loop below indexes five columns without a
    // check.
    ASSERT_EQ(setting.columns.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(setting.columns[i]->field, expected[i].field) << i;
        EXPECT_EQ(setting.columns[i]->title, expected[i].title) << i;
        EXPECT_EQ(setting.columns[i]->width, expected[i].width) << i;
        EXPECT_EQ(setting.columns[i]->alignment, expected[i].alignment) << i;
    }
    EXPECT_EQ(setting.order, (std::vector<uint16_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(setting.fixedColumns, 1);
    EXPECT_EQ(setting.rowHeight, 20);
    EXPECT_EQ(setting.dataFont.FaceName(), "宋体");
    EXPECT_EQ(setting.dataFont.height, -12);

    CSystemColours desktop;
    desktop.windowText = Rgb(1, 1, 1);
    desktop.activeBorder = Rgb(2, 2, 2);
    // One desktop colour can feed several settings: the window text goes to both header and data
    // text, and the active border to the header background.
    setting.ApplySystemColours(desktop);
    EXPECT_EQ(setting.headerTextColour, Rgb(1, 1, 1));
    EXPECT_EQ(setting.dataTextColour, Rgb(1, 1, 1));
    EXPECT_EQ(setting.headerBackgroundColour, Rgb(2, 2, 2));
}

TEST(WorkTableStoredForm, SettingOrderAndRoundTrip) {
    CWorkTableSetting setting;
    setting.dataTextColour = 1;
    setting.dataFont = CFontRecord::Chinese("黑体", -14);
    setting.headerTextColour = 2;
    setting.headerFont = CFontRecord::Chinese("楷体", -16);
    setting.headerAlignment = 2;
    setting.fixedColumns = 3;
    setting.rowHeight = 24;
    // From here to currentCellColour the values run from 5 to 12 in stored order, so two swapped
    // fields would change the bytes.
    setting.valueA = 5;
    setting.valueB = 6;
    setting.groupIndent = 7;
    setting.headerBackgroundColour = 8;
    setting.gridColour = 9;
    setting.cellColour = 10;
    setting.selectedRowColour = 11;
    setting.currentCellColour = 12;
    // Stored as a 16-bit count followed by 16-bit entries, ahead of the columns themselves.
    setting.order = {4, 3, 2, 1, 0};
    const std::string head = CBytes()
                                 .I32(1)
                                 .I32(1)
                                 .Font(setting.dataFont)
                                 .I32(2)
                                 .Font(setting.headerFont)
                                 .I32(2)
                                 .I32(3)
                                 .I32(24)
                                 .I32(5)
                                 .I32(6)
                                 .I32(7)
                                 .I32(8)
                                 .I32(9)
                                 .I32(10)
                                 .I32(11)
                                 .I32(12)
                                 .U16(5)
                                 .U16(4)
                                 .U16(3)
                                 .U16(2)
                                 .U16(1)
                                 .U16(0)
                                 .U16(5)  // column count
                                 .str();
    const std::string bytes = StoreRecord(setting);
    // Only the part up to the column count is compared by hand; the column objects after it are
    // covered by the round trip.
    EXPECT_EQ(bytes.substr(0, head.size()), head);

    auto back = RoundTrip(setting);
    EXPECT_EQ(back->order, setting.order);
    EXPECT_EQ(back->headerFont.FaceName(), "楷体");
    EXPECT_EQ(back->currentCellColour, 12u);
    ASSERT_EQ(back->columns.size(), 5u);
    EXPECT_EQ(back->columns[2]->title, "计划时长");
}

TEST(WorkTableStoredForm, EmptySettingReadsWithNoColumns) {
    CWorkTableSetting setting;
    setting.columns.clear();
    setting.order.clear();
    // A fresh setting starts with five default columns, so loading must replace the lists.
    // Appending to them would leave five columns here.
    auto back = RoundTrip(setting);
    EXPECT_TRUE(back->columns.empty());
    EXPECT_TRUE(back->order.empty());
}

TEST(FilterStoredForm, DefaultFilters) {
    auto filters = DefaultFilters();
    ASSERT_EQ(filters.size(), 5u);
    EXPECT_EQ(filters[0]->code, "<空>");
    EXPECT_EQ(filters[0]->description, "没有过滤条件");
    EXPECT_TRUE(filters[0]->terms.empty());
    struct Expected {
        const char* code;
        const char* description;
        int32_t field;
        int32_t operation;
        const char* low;
    };
    const Expected expected[] = {{"FL-1", "时差条件", 10, 5, "10"},
                                 {"FL-2", "工作时长", 11, 5, "10"},
                                 {"FL-3", "工作类型", 4, 0, "普通工作"},
                                 {"FL-4", "日历限制", 3, 0, "1"}};
    for (size_t i = 0; i < 4; ++i) {
        // The first filter is the empty one checked above, so expected row i belongs to filter i +
        // 1.
        const CFilter& f = *filters[i + 1];
        EXPECT_EQ(f.code, expected[i].code);
        EXPECT_EQ(f.description, expected[i].description);
        EXPECT_EQ(f.matchAll, 0);
        ASSERT_EQ(f.terms.size(), 1u);
        EXPECT_EQ(f.terms[0]->field, expected[i].field);
        EXPECT_EQ(f.terms[0]->operation, expected[i].operation);
        EXPECT_EQ(f.terms[0]->lowValue, expected[i].low);
        EXPECT_EQ(f.terms[0]->highValue, "");
    }
    // This includes the first filter, so an empty term list is round-tripped too.
    for (auto& f : filters) RoundTrip(*f);
}

TEST(FilterStoredForm, OrderOfFilterAndTerm) {
    CFilterTerm term(26, CFilterTerm::kBetween, "lo");
    term.highValue = "hi";
    term.codeNumber = 2;
    // The high value is stored before the low one, and both texts come ahead of the field number
    // 26.
    EXPECT_EQ(StoreRecord(term), CBytes().I32(1).Text("hi").Text("lo").I32(2).I32(26).I32(2).str());

    CFilter filter("FL-9", "d");
    filter.matchAll = 1;
    // The filter owns its terms through unique pointers, so it gets a new term instead of the
    // local one above.
    filter.terms.push_back(std::make_unique<CFilterTerm>(term.field, term.operation, "lo"));
    const std::string bytes = StoreRecord(filter);
    // Version, matchAll, code, description, then the 16-bit term count. The term object follows,
    // so only this prefix is compared.
    const std::string head = CBytes().I32(1).I32(1).Text("FL-9").Text("d").U16(1).str();
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    auto back = RoundTrip(filter);
    EXPECT_EQ(back->matchAll, 1);
    ASSERT_EQ(back->terms.size(), 1u);
    EXPECT_EQ(back->terms[0]->lowValue, "lo");
}

TEST(CodeStoredForm, DefaultCodes) {
    auto codes = DefaultCodes();
    ASSERT_EQ(codes.size(), 2u);
    struct Expected {
        const char* name;
        size_t count;
        const char* last;
    };
    const Expected expected[] = {{"班组", 11, "防水工班组"}, {"分部工程", 9, "其它工程"}};
    for (size_t i = 0; i < 2; ++i) {
        CCode& code = *codes[i];
        EXPECT_EQ(code.name, expected[i].name);
        EXPECT_EQ(code.description, expected[i].name);
        ASSERT_EQ(code.values.size(), expected[i].count);
        for (size_t k = 0; k < code.values.size(); ++k) {
            // Sort orders start at 1 and have no gaps: the 11 values of "班组" run from 1 to 11.
            EXPECT_EQ(code.values[k]->sortOrder, static_cast<int32_t>(k + 1));
            EXPECT_EQ(code.values[k]->description, code.values[k]->value);
        }
        EXPECT_EQ(code.values.back()->value, expected[i].last);
        RoundTrip(code);
    }
    EXPECT_EQ(codes[0]->values[0]->value, "木工班组");
    EXPECT_EQ(codes[1]->values[2]->value, "砼及钢筋砼结构工程");
}

TEST(CodeStoredForm, OrderAndIgnoredValueVersion) {
    CCodeValue value("v", 7, "d");
    // The sort order is stored before the value text, although the constructor takes it second.
    EXPECT_EQ(StoreRecord(value), CBytes().I32(1).I32(7).Text("v").Text("d").str());
    // Whatever version word a value holds, its fields are read and it writes back as 1.
    auto odd = LoadRecord<CCodeValue>(CBytes().I32(5).I32(7).Text("v").Text("d").str());
    EXPECT_EQ(odd->sortOrder, 7);
    EXPECT_EQ(StoreRecord(*odd), StoreRecord(value));

    CCode code("n", "d");
    // A code keeps its value list right after the version and before its name, whereas a filter
    // ends with its list.
    const std::string head = CBytes().I32(1).U16(0).Text("n").Text("d").str();
    EXPECT_EQ(StoreRecord(code), head);
}

// Records whose version is refused; reading on would misread the rest of the file.
TEST(TableStoredForm, UnknownVersionsAreRefused) {
    // Each input is a bare version word, so the refusal needs nothing of the record's body.
    ExpectRefused<CColumn>(CBytes().I32(2).str());
    ExpectRefused<CWorkTableSetting>(CBytes().I32(0).str());
    ExpectRefused<CFilter>(CBytes().I32(2).str());
    ExpectRefused<CFilterTerm>(CBytes().I32(3).str());
    ExpectRefused<CCode>(CBytes().I32(2).str());
}

TEST(TableStoredForm, NullListElementsAreRefused) {
    // A list that announces one element and then holds a null object tag in its place.
    const std::string nullList = CBytes().U16(1).U16(0).str();
    CFilter filter;
    std::string f = StoreRecord(filter);
    // An empty filter ends with its two-byte term count of 0. Cutting that off and adding the null
    // list keeps the rest of the record valid.
    ExpectRefused<CFilter>(f.substr(0, f.size() - 2) + nullList);
    CCode code;
    // The list sits in the middle of a code, so the record is built whole instead of having its
    // end replaced.
    const std::string c = CBytes().I32(1).str() + nullList + CBytes().Text("").Text("").str();
    ExpectRefused<CCode>(c);
    CWorkTableSetting setting;
    // With no columns the record ends in a zero column count, which the cut below relies on. The
    // order list comes earlier and may stay filled.
    setting.columns.clear();
    std::string s = StoreRecord(setting);
    ExpectRefused<CWorkTableSetting>(s.substr(0, s.size() - 2) + nullList);
}

}  // namespace
}  // namespace tarnevo

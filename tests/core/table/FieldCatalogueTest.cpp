/*
 * Pins down the text a work shows for a field number, the field titles in both directions, and the
 * list of fields that can be chosen. SetUp fills one work by hand, and a test then sets the dates,
 * floats or units it is about and reads them back through the catalogue. Finishes are stored as
 * the boundary after the last working unit, so the expected texts lie one day or one hour earlier,
 * depending on the plan's time unit. The last test reaches the same catalogue through a box cell,
 * which shortens dates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/Plan.h"
#include "model/MainProject.h"
#include "model/PosRelat.h"
#include "model/PreRelat.h"
#include "pert/DataCell.h"
#include "table/FieldCatalogue.h"

namespace tarnevo {
namespace {

CDateTime Date(int y, int m, int d, int h = 0) {
    return CDateTime::FromCivil(y, m, d, h);
}

// A plan with the default classification codes and one work with every field filled.
class FieldCatalogueTest : public ::testing::Test {
protected:
    CPlan main;
    CWork work;
    // Must stay below main, because the catalogue is constructed from it and members are built in
    // the order they are declared.
    CFieldCatalogue catalogue{main};

    void SetUp() override {
        main.SetMainProject(&main);
        // Code 0 is then 班组 and code 1 is 分部工程, which the field 26 cases rely on.
        main.codes = DefaultCodes();
        work.project = &main;
        work.code = "A1";
        work.info.name = "挖土";
        work.info.foreignName = "Dig";
        work.calendarCode = "2";
        work.workType = 2;
        work.codeValues.push_back(CWorkCode{});
        work.codeValues.back().codeName = "班组";
        work.codeValues.back().value = "木工";
        work.quantity = 12.5f;
        work.completedQuantity = 3.0f;
        work.quantityRate = 25;
        work.quantityUnit = "m3";
        work.info.elevation = "+3.600";
        work.info.segmentNo = "2";
        work.info.startAxis = "A";
        work.info.endAxis = "D";
        work.info.category = "土方";
        work.info.plannedImage = "基础完成";
        work.predecessors.push_back(std::make_unique<CPreRelat>(nullptr, "3", 0, CSpan()));
        // Type 3 reads as SS and type 0 as FS. The two-day lag is written +2, while the zero lag
        // above is left out.
        work.predecessors.push_back(std::make_unique<CPreRelat>(nullptr, "5", 3, CSpan(2.0)));
        // A type outside the four reads as FS; a negative lag keeps its plus sign.
        work.successors.push_back(std::make_unique<CPosRelat>(nullptr, "9", 7, CSpan(-1.0)));
        auto a = std::make_unique<CPlanRes>();
        a->resourceName = "A";
        a->amount = 1.5f;
        auto b = std::make_unique<CPlanRes>();
        b->resourceName = "B";
        b->amount = 2.0f;
        work.resources.planned.push_back(std::move(a));
        work.resources.planned.push_back(std::move(b));
        work.resources.actual.push_back(std::make_unique<CActualRes>());
    }
};

// One expected text. The cases vary codeNumber for field 26, where it picks the classification
// code; the other rows leave it at 0.
struct TextCase {
    int32_t field;
    const char* text;
    int32_t codeNumber = 0;
};

// Finishes lose a day on the way to text: the late finish of 13 July 00:00 shows 12 July, while
// starts are printed as stored. A total float of 3.5 shows 3, so the fraction is dropped.
TEST_F(FieldCatalogueTest, EveryFieldInADayPlan) {
    CTimeInfo& t = work.timeInfo;
    t.earlyStart = Date(2004, 7, 5);
    t.earlyFinish = Date(2004, 7, 10);  // a Saturday 00:00: the work ends on Friday
    t.lateStart = Date(2004, 7, 4);     // a start may show a rest day
    t.lateFinish = Date(2004, 7, 13);
    t.totalFloat = CSpan(3.5);
    t.freeFloat = CSpan(-2.0);
    t.plannedDuration = CSpan(5.0);
    t.actualDuration = CSpan(0.0);
    t.actualStart = Date(2004, 7, 5);
    t.constraintKind = 3;  // 必须完成于 7 July is stored as the boundary 8 July
    t.constraintDate = Date(2004, 7, 8);
    t.remainingDuration = CSpan(4.0);
    t.percentComplete = 40;
    const TextCase cases[] = {
        {0, "A1"},          {1, "挖土"},
        {2, "Dig"},         {3, "2"},
        {4, "里程牌工作"},  {5, "2004-07-09"},
        {6, "2004-07-05"},  {7, "3"},
        {8, "2004-07-04"},  {9, "2004-07-12"},
        {10, "-2"},         {11, "5"},
        {12, ""},  // a zero actual duration shows nothing
        {13, ""},  // no date
        {14, ""},           {15, ""},
        {16, "2004-07-05"}, {17, "必须完成于"},
        {18, "2004-07-07"}, {19, "4"},
        {20, "40%"},        {21, "3FS,5SS+2"},
        {22, "9FS+-1"},     {23, "A : 1.500,B : 2.000"},
        {24, ""},           {25, " : 0.000"},  // an actual assignment read from a file has no name
        {26, "木工", 0},    {26, "", 1},       // the work has no entry for the second code
        {26, "", -1},       {27, ""},
        {28, "12.500"},     {29, "3.000"},
        {30, "25"},         {31, "m3"},
        {32, "+3.600"},     {33, "2"},
        {34, "A"},          {35, "D"},
        {36, "土方"},       {37, "基础完成"},
        {38, ""},           {39, ""},
        {40, ""},           {41, ""},
        {42, ""},           {-1, ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(catalogue.GetFieldText(work, c.field, c.codeNumber), c.text)
            << "field " << c.field << "/" << c.codeNumber;
}

// In an hour plan 30 hours reads 30, not 1.25 days, and dates gain an hour part. The finish
// boundary now steps back one hour, so 17 shows as 16 and the kind 5 constraint at 10 shows as 09.
TEST_F(FieldCatalogueTest, HourPlanShowsHoursAndDatesWithTheHour) {
    main.planInfo.timeUnit = ETimeUnit::Hour;
    CTimeInfo& t = work.timeInfo;
    t.plannedDuration = CSpan::Hours(30);
    t.actualDuration = CSpan::Hours(30);
    t.earlyStart = Date(2004, 7, 5, 8);
    t.earlyFinish = Date(2004, 7, 6, 17);  // last working hour 16:00-17:00
    t.totalFloat = CSpan::Hours(-5);
    t.freeFloat = CSpan::Hours(0.5);
    t.constraintKind = 5;
    t.constraintDate = Date(2004, 7, 8, 10);
    work.predecessors[1]->lag = CSpan::Hours(2);
    work.successors[0]->lag = CSpan::Hours(0.25);  // less than an hour: no lag shown
    const TextCase cases[] = {
        {11, "30"},  {12, "30"}, {6, "2004-07-05-08"},  {5, "2004-07-06-16"},
        {7, "-5"},   {10, "0"},  {18, "2004-07-08-09"}, {21, "3FS,5SS+2"},
        {22, "9FS"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(catalogue.GetFieldText(work, c.field, c.codeNumber), c.text) << c.field;
}

// Kinds 5 and 7 limit a finish, so the stored boundary 8 July shows as 7 July; kinds 1, 2, 6 and 9
// show the stored day. Kinds 0, 10 and -1 read as no restriction and give an empty date, although
// constraintDate is set throughout.
TEST_F(FieldCatalogueTest, ConstraintDateByKind) {
    work.timeInfo.constraintDate = Date(2004, 7, 8);
    const struct {
        int32_t kind;
        const char* name;
        const char* date;
    } cases[] = {
        {0, "<没有限制>", ""},
        {1, "计划开始于", "2004-07-08"},
        {2, "必须开始于", "2004-07-08"},
        {5, "不得晚于...完成", "2004-07-07"},
        {6, "不得早于...开始", "2004-07-08"},
        {7, "不得早于...完成", "2004-07-07"},
        {9, "越晚越好", "2004-07-08"},
        {10, "<没有限制>", ""},
        {-1, "<没有限制>", ""},
    };
    for (const auto& c : cases) {
        work.timeInfo.constraintKind = c.kind;
        EXPECT_EQ(catalogue.GetFieldText(work, 17), c.name) << c.kind;
        EXPECT_EQ(catalogue.GetFieldText(work, 18), c.date) << c.kind;
    }
    // A work type without a title gives an empty text.
    work.workType = 7;
    EXPECT_EQ(catalogue.GetFieldText(work, 4), "");
}

// The titles are indexed by field number, so the position in the array is part of the expectation.
// Position 26 holds the name of the plan's first classification code.
TEST_F(FieldCatalogueTest, NamesAndParsing) {
    const char* titles[] = {
        "工作代码",
        "工作名称",
        "外文名称",
        "日历代码",
        "工作类型",
        "最早结束时间",
        "最早开始时间",
        "总时差",
        "最迟开始时间",
        "最迟结束时间",
        "自由时差",
        "计划持续时间",
        "实际持续时间",
        "计划结束时间",
        "实际结束时间",
        "计划开始时间",
        "实际开始时间",
        "限制条件",
        "限制的时间",
        "剩余时间",
        "完成率",
        "紧前关系",
        "紧后关系",
        "计划资源",
        "预算资源",
        "实际资源",
        "班组",
        "",
        "工程量",
        "完成工程量",
        "工程量完成率",
        "工程量单位",
        "标高",
        "流水段号",
        "起始轴线",
        "结束轴线",
        "工作类别",
        "计划形象进度",
        "",
        "合同金额",
        "实际金额",
        "<无>",
    };
    for (int32_t id = 0; id < WorkField::Count; ++id) {
        EXPECT_EQ(catalogue.GetFieldName(id), titles[id]) << id;
        // Fields 27 and 38 have no title, and an empty string does not parse to a field, so there
        // is no way back to check.
        if (*titles[id] == '\0') continue;
        const auto parsed = catalogue.ParseFieldName(titles[id]);
        ASSERT_TRUE(parsed) << id;
        EXPECT_EQ(*parsed, (CFieldRef{id, 0})) << id;
    }
    // The second argument picks the code. The plan has two, so 2 and -1 give an empty title.
    EXPECT_EQ(catalogue.GetFieldName(26, 1), "分部工程");
    EXPECT_EQ(catalogue.GetFieldName(26, 2), "");
    EXPECT_EQ(catalogue.GetFieldName(26, -1), "");
    EXPECT_EQ(catalogue.GetFieldName(42), "");
    EXPECT_EQ(catalogue.GetFieldName(-1), "");
    EXPECT_EQ(catalogue.ParseFieldName("分部工程"), (CFieldRef{26, 1}));
    EXPECT_FALSE(catalogue.ParseFieldName(""));
    EXPECT_FALSE(catalogue.ParseFieldName("工期"));

    // The settings dialog's list: "<无>", 0 .. 25, 28 .. 37, the codes.
    const auto fields = catalogue.ChoosableFields();
    // That makes 39 entries: field 41 at index 0, fields 0 to 25 at 1 to 26, fields 28 to 37 at 27
    // to 36, and the two codes at 37 and 38.
    ASSERT_EQ(fields.size(), 1u + 26u + 10u + 2u);
    EXPECT_EQ(fields.front(), (CFieldRef{41, 0}));
    EXPECT_EQ(fields[26], (CFieldRef{25, 0}));
    EXPECT_EQ(fields[27], (CFieldRef{28, 0}));
    EXPECT_EQ(fields[36], (CFieldRef{37, 0}));
    EXPECT_EQ(fields[38], (CFieldRef{26, 1}));
}

// A cell shows the field's text for a work and the field's title when there is no work. Dates lose
// their first two digits, so 2004-07-05 becomes 04-07-05. Field 18 is included because it is a
// date field with an empty text here, which the shortening has to leave alone.
TEST_F(FieldCatalogueTest, BoxCellDropsTheCenturyOfDates) {
    work.timeInfo.earlyStart = Date(2004, 7, 5);
    CDataCell cell;
    const struct {
        int32_t field;
        const char* withWork;
        const char* withoutWork;
    } cases[] = {
        {6, "04-07-05", "最早开始时间"},
        {18, "", "限制的时间"},  // no constraint: nothing to cut
        {1, "挖土", "工作名称"},
        {41, "", ""},
    };
    for (const auto& c : cases) {
        cell.field = c.field;
        EXPECT_EQ(cell.Text(catalogue, &work), c.withWork) << c.field;
        EXPECT_EQ(cell.Text(catalogue, nullptr), c.withoutWork) << c.field;
    }
}

}  // namespace
}  // namespace tarnevo

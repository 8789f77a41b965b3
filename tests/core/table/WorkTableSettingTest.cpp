/*
 * Exercises a table setting whose `order` list maps each display position to an index in
 * `columns`. Lookups and edits take display positions, while `order` holds column indices, so an
 * edit has to keep the two in step. The tests compare both the raw order and the titles as shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/WorkTableSetting.h"

namespace tarnevo {
namespace {

// Titles by display position: what the table shows, in order.
std::vector<std::string> Shown(const CWorkTableSetting& s) {
    std::vector<std::string> titles;
    // A position whose order entry matches no column still takes a place, shown as "?", so a
    // mismatch is visible in the compared list.
    for (int p = 0; p < static_cast<int>(s.PositionCount()); ++p)
        titles.push_back(s.ColumnAt(p) ? s.ColumnAt(p)->title : "?");
    return titles;
}

TEST(WorkTableSetting, PositionsFollowTheOrder) {
    CWorkTableSetting s;
    // Position 0 now shows column 4, and positions 1 to 4 show columns 0 to 3.
    s.order = {4, 0, 1, 2, 3};
    EXPECT_EQ(s.ColumnAt(0)->title, "最早结束");
    EXPECT_EQ(s.WidthAt(0), 80);
    EXPECT_EQ(s.AlignmentAt(1), CColumn::kAlignLeft);
    EXPECT_EQ(s.ColumnAt(5), nullptr);
    EXPECT_EQ(s.ColumnAt(-1), nullptr);
    EXPECT_EQ(s.WidthAt(5), 0);
    s.fixedColumns = 2;
    // Widths are summed by position: column 4 gives 80 and column 0 gives 40.
    EXPECT_EQ(s.FixedWidth(), 80 + 40);
    s.fixedColumns = 9;  // more than there are: all of them
    EXPECT_EQ(s.FixedWidth(), 80 + 40 + 150 + 30 + 80);
    // A damaged order entry shows no column rather than another one.
    s.order[1] = 77;
    EXPECT_EQ(s.ColumnAt(1), nullptr);
    EXPECT_EQ(s.WidthAt(1), 0);
}

TEST(WorkTableSetting, InsertDeleteAndMove) {
    CWorkTableSetting s;
    ASSERT_TRUE(s.InsertColumn(1));
    // The new column is appended to `columns` as index 5 and only its entry goes in at position 1,
    // so the other indices stay valid.
    EXPECT_EQ(s.order, (std::vector<uint16_t>{0, 5, 1, 2, 3, 4}));
    EXPECT_EQ(s.ColumnAt(1)->field, 0);
    EXPECT_EQ(s.ColumnAt(1)->width, 100);
    EXPECT_EQ(s.ColumnAt(1)->title, "");
    s.ColumnAt(1)->title = "新";

    ASSERT_TRUE(s.DeleteColumn(3));  // 计划时长, index 2: later indices move down
    EXPECT_EQ(s.columns.size(), 5u);
    // Removing index 2 from {0, 5, 1, 2, 3, 4} leaves {0, 5, 1, 3, 4}; each index above 2 then
    // drops by one.
    EXPECT_EQ(s.order, (std::vector<uint16_t>{0, 4, 1, 2, 3}));
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"代码", "新", "名称", "最早开始", "最早结束"}));

    // The second argument is the position the column ends up at, so moving 4 to 0 and then 0 to 4
    // restores the order.
    ASSERT_TRUE(s.MoveColumn(4, 0));
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"最早结束", "代码", "新", "名称", "最早开始"}));
    ASSERT_TRUE(s.MoveColumn(0, 4));
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"代码", "新", "名称", "最早开始", "最早结束"}));
    // Moves and deletes refuse a position past the last one, whereas an insert there appends.
    EXPECT_FALSE(s.MoveColumn(0, 5));
    EXPECT_FALSE(s.DeleteColumn(5));
    ASSERT_TRUE(s.InsertColumn(99));  // past the end: appended
    EXPECT_EQ(s.order.back(), 5);

    // The clone has columns of its own; if they were shared, the new title would show up in the
    // source too.
    CWorkTableSetting copy = s.Clone();
    copy.ColumnAt(0)->title = "改";
    EXPECT_EQ(s.ColumnAt(0)->title, "代码");
    EXPECT_EQ(Shown(copy).size(), 6u);
}

TEST(WorkTableSetting, WidthMinimumAndAlignmentTexts) {
    CColumn column;
    column.SetWidth(5);
    EXPECT_EQ(column.width, 10);
    column.SetWidth(10);
    EXPECT_EQ(column.width, 10);
    column.SetWidth(-3);
    EXPECT_EQ(column.width, 10);
    column.SetWidth(250);
    EXPECT_EQ(column.width, 250);

    EXPECT_STREQ(CColumn::AlignmentText(0), "居中");
    EXPECT_STREQ(CColumn::AlignmentText(1), "左对齐");
    EXPECT_STREQ(CColumn::AlignmentText(2), "右对齐");
    EXPECT_STREQ(CColumn::AlignmentText(3), "");
    EXPECT_EQ(CColumn::ParseAlignment("居中"), 0);
    EXPECT_EQ(CColumn::ParseAlignment("右对齐"), 2);
    EXPECT_EQ(CColumn::ParseAlignment("左对齐"), 1);
    // An unknown text falls back to left, while an unknown number above gives an empty text.
    EXPECT_EQ(CColumn::ParseAlignment("其他"), 1);
}

}  // namespace
}  // namespace tarnevo

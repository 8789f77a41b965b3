/*
 * Drives the dialog model with no window: a test builds it from a default setting and a plan,
 * edits columns by line, and reads the result through cell texts and Setting(). Questions and
 * errors go to a scripted UI that records messages and takes its answers from a list, so an Ok
 * must be queued before the call that asks. Edits stay in the model, and Confirm is the gate that
 * checks titles and row height and cuts the fixed columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedUi.h"
#include "document/Plan.h"
#include "model/MainProject.h"
#include "table/WorkTableDialogModel.h"

namespace tarnevo {
namespace {

class WorkTableDialogModelTest : public ::testing::Test {
protected:
    CPlan main;
    CWorkTableSetting setting;
    test::ScriptedUi ui;

    void SetUp() override {
        main.SetMainProject(&main);
        // The two default codes appear as the last entries of the field list, so they must be set
        // before a model lists or chooses fields.
        main.codes = DefaultCodes();
    }

    // Joins one line's cells in grid order: field, title, alignment, width.
    std::vector<std::string> Line(const CWorkTableDialogModel& model, int line) {
        std::vector<std::string> cells;
        for (int c = 0; c < CWorkTableDialogModel::kGridColumns; ++c)
            cells.push_back(model.CellText(line, c));
        return cells;
    }
};

TEST_F(WorkTableDialogModelTest, GridAndEditors) {
    CWorkTableDialogModel model(setting, main);
    ASSERT_EQ(model.LineCount(), 5);
    EXPECT_EQ(Line(model, 2),
              (std::vector<std::string>{"计划持续时间", "计划时长", "右对齐", "30"}));
    const auto fields = model.FieldChoices();
    EXPECT_EQ(fields.front(), "<无>");
    EXPECT_EQ(fields[1], "工作代码");
    // The two codes come after the built-in fields, so the last built-in one is third from the
    // end.
    EXPECT_EQ(fields[fields.size() - 3], "计划形象进度");
    EXPECT_EQ(fields.back(), "分部工程");
    EXPECT_EQ(CWorkTableDialogModel::AlignmentChoices(),
              (std::vector<std::string>{"左对齐", "居中", "右对齐"}));

    ASSERT_TRUE(model.ChooseField(2, "分部工程"));
    ASSERT_TRUE(model.ChooseAlignment(2, "居中"));
    ASSERT_TRUE(model.SetWidth(2, 5));  // typed as 5: stored as 10
    EXPECT_EQ(Line(model, 2), (std::vector<std::string>{"分部工程", "分部工程", "居中", "10"}));
    // The code number is the zero-based place in the plan's codes, {班组, 分部工程}, hence 1.
    EXPECT_EQ(model.Setting().ColumnAt(2)->codeNumber, 1);
    EXPECT_FALSE(model.ChooseField(2, "没有的字段"));
    EXPECT_FALSE(model.SetTitle(9, "x"));
    // The plan's own setting is untouched until the caller takes the result.
    EXPECT_EQ(setting.ColumnAt(2)->width, 30);
}

TEST_F(WorkTableDialogModelTest, AddDeleteAndTheLineCheck) {
    CWorkTableDialogModel model(setting, main);
    model.currentLine = 1;
    ASSERT_TRUE(model.AddColumn());  // before the current line, with no title yet
    EXPECT_EQ(model.LineCount(), 6);
    EXPECT_EQ(Line(model, 1), (std::vector<std::string>{"工作代码", "", "居中", "100"}));
    EXPECT_FALSE(model.Confirm(ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "第2行数据有错,列数据不能为空。");
    EXPECT_EQ(ui.messages[0].title, "错误");
    EXPECT_EQ(ui.messages[0].icon, EMessageIcon::Error);

    // "删除" asks first; Cancel (the default) keeps the column.
    ui.Clear();
    EXPECT_FALSE(model.DeleteColumn(ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "删除这一列吗？");
    EXPECT_EQ(ui.messages[0].buttons, EMessageButtons::OkCancel);
    EXPECT_EQ(ui.messages[0].icon, EMessageIcon::Question);
    EXPECT_EQ(model.LineCount(), 6);
    ui.answers.push_back(EMessageAnswer::Ok);
    ASSERT_TRUE(model.DeleteColumn(ui));
    EXPECT_EQ(model.LineCount(), 5);
    EXPECT_EQ(model.CellText(1, 1), "名称");

    // Fixed columns beyond the count are cut to it on "确定".
    model.fixedColumns = 8;
    model.rowHeight = 30;
    ui.Clear();
    ASSERT_TRUE(model.Confirm(ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(model.Setting().fixedColumns, 5);
    EXPECT_EQ(model.Setting().rowHeight, 30);
}

TEST_F(WorkTableDialogModelTest, RowHeightRangeAndEmptyTable) {
    CWorkTableDialogModel model(setting, main);
    // The nearest values outside the range. Clearing the messages on each pass lets the count of
    // one hold for both heights.
    for (int height : {19, 1001}) {
        model.rowHeight = height;
        ui.Clear();
        EXPECT_FALSE(model.Confirm(ui)) << height;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "请输入一个在20和1000之间的整数。");
    }
    model.rowHeight = 1000;
    EXPECT_TRUE(model.Confirm(ui));

    // Every column deleted: nothing to edit or delete, and "确定" is fine.
    for (int i = 0; i < 5; ++i) {
        model.currentLine = 0;
        ui.answers.push_back(EMessageAnswer::Ok);
        ASSERT_TRUE(model.DeleteColumn(ui));
    }
    EXPECT_FALSE(model.CanEdit());
    EXPECT_FALSE(model.CanDelete());
    EXPECT_EQ(model.currentLine, -1);
    // Adding must work from current line -1, otherwise an emptied table could not be refilled.
    ASSERT_TRUE(model.AddColumn());
    EXPECT_EQ(model.LineCount(), 1);
    ASSERT_TRUE(model.SetTitle(0, "代码"));
    model.fixedColumns = 1;
    EXPECT_TRUE(model.Confirm(ui));
    EXPECT_EQ(model.Setting().fixedColumns, 1);
}

}  // namespace
}  // namespace tarnevo

/*
 * Drives the work table as a user would, by double click, column resizing and moving, the settings
 * dialog and find, on a project whose three works form the chain 1, 2, 3. The commands change the
 * project or its table setting, and the table model is then asked what it shows, since it reads
 * the same project. The document fixture plays the user: tests queue dialog handlers and answers
 * for the commands to use, and its messages, refresh count and modified flag tell what a command
 * did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/ModelTestSupport.h"
#include "document/WorkDialogModel.h"
#include "table/FlatWorkRows.h"
#include "table/WorkTableCommands.h"
#include "table/WorkTableDialogModel.h"
#include "table/WorkTableModel.h"

namespace tarnevo {
namespace {

using test::Rel;

class WorkTableCommandsTest : public ::testing::Test, public test::ModelFixtureBase {
protected:
    // The order of these members matters: the table is built from rows, and both need main, which
    // the base class has constructed by then.
    CFlatWorkRows rows{main};
    CWorkTableModel table{main, rows};
    CWorkTableCommands commands{main};

    void SetUp() override {
        main.InitNewProject(CDateTime::FromCivil(2026, 3, 2));
        test::Build(main, {"1", "2", "3"}, {Rel{"1", "2"}, Rel{"2", "3"}});
        // Drops what setting up the project left behind, so tests can compare messages and
        // viewUpdates with exact numbers.
        doc.ui.Clear();
        doc.viewUpdates = 0;
        doc.modified = false;
    }

    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (size_t r = 0; r < table.RowCount(); ++r) codes.push_back(table.CellText(r, 0));
        return codes;
    }
};

TEST_F(WorkTableCommandsTest, TableShowsTheFlattenedWorksWithTheDefaultColumns) {
    ASSERT_EQ(table.RowCount(), 3u);
    ASSERT_EQ(table.ColumnCount(), 5);
    EXPECT_EQ(table.HeaderText(0), "代码");
    EXPECT_EQ(table.HeaderText(4), "最早结束");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"1", "2", "3"}));
    CWork& second = *main.FindWork("2");
    // Columns 3 and 4 show fields 6 and 5, early start and early finish, so a column's position
    // says nothing about its field number.
    EXPECT_EQ(table.CellText(1, 3), table.Catalogue().GetFieldText(second, 6));
    EXPECT_EQ(table.CellText(1, 4), table.Catalogue().GetFieldText(second, 5));
    // Columns run from 0 to 4 and rows from 0 to 2. Column 5 here and row 7 below are outside and
    // give an empty text.
    EXPECT_EQ(table.CellText(1, 5), "");
    EXPECT_EQ(table.CellText(7, 0), "");
    EXPECT_EQ(table.FindRow("3"), 2u);
    EXPECT_FALSE(table.FindRow("4"));

    // Rows follow the model without being told: a deleted work is gone at once.
    ASSERT_TRUE(main.DeleteWork("2", true));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"1", "3"}));
}

TEST_F(WorkTableCommandsTest, DoubleClickByEditingState) {
    CWork& second = *main.FindWork("2");
    // Modify: the work dialog seam is called with the work; other states do not call it.
    std::vector<std::string> opened;
    commands.openWorkDialog = [&](CWork& w) {
        opened.push_back(w.code);
        return false;
    };
    commands.DoubleClickWork(second, EEditState::Modify);
    commands.DoubleClickWork(second, EEditState::Select);
    commands.DoubleClickWork(second, EEditState::Move);
    EXPECT_EQ(opened, (std::vector<std::string>{"2"}));
    EXPECT_EQ(main.workMap.size(), 3u);

    // Delete: asks, and No keeps the work.
    EXPECT_FALSE(commands.DoubleClickWork(second, EEditState::Delete));
    ASSERT_EQ(doc.ui.messages.size(), 1u);
    EXPECT_EQ(doc.ui.messages[0].text, "您确实要删除工作2吗?");
    EXPECT_EQ(doc.ui.messages[0].buttons, EMessageButtons::YesNo);
    EXPECT_EQ(main.workMap.size(), 3u);
    doc.ui.answers.push_back(EMessageAnswer::Yes);
    EXPECT_TRUE(commands.DoubleClickWork(second, EEditState::Delete));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"1", "3"}));

    // Add: the work dialog in add mode, then a new work.
    bool addMode = false;
    doc.ui.dialogs.push_back([&](CDialogModel& m) {
        auto* dialog = dynamic_cast<CWorkDialogModel*>(&m);
        addMode = dialog && dialog->mode == EWorkDialogMode::Add;
        return true;
    });
    EXPECT_TRUE(commands.DoubleClickWork(*main.FindWork("1"), EEditState::Add));
    EXPECT_TRUE(addMode);
    // The delete left two rows, so 3 shows that the confirmed dialog added a work.
    EXPECT_EQ(table.RowCount(), 3u);
}

// openWorkDialog keeps its initial value here, so Modify reaches the queued dialog handler. Its
// false stands for Cancel and comes back as the command's result.
TEST_F(WorkTableCommandsTest, DefaultModifyRunsTheWorkDialog) {
    bool modifyMode = false;
    doc.ui.dialogs.push_back([&](CDialogModel& m) {
        auto* dialog = dynamic_cast<CWorkDialogModel*>(&m);
        modifyMode = dialog && dialog->mode == EWorkDialogMode::Modify && dialog->work.code == "2";
        return false;
    });
    EXPECT_FALSE(commands.DoubleClickWork(*main.FindWork("2"), EEditState::Modify));
    EXPECT_TRUE(modifyMode);
}

TEST_F(WorkTableCommandsTest, ResizeAndMoveColumnsEndInOneRefresh) {
    const CWorkTableSetting& setting = main.barDocument.tableSetting;
    EXPECT_TRUE(commands.ResizeColumn(1, 5));
    // A width of 5 is raised to 10, which is why asking for 10 afterwards changes nothing.
    EXPECT_EQ(setting.WidthAt(1), 10);
    EXPECT_EQ(doc.viewUpdates, 1);
    EXPECT_TRUE(doc.modified);
    EXPECT_FALSE(commands.ResizeColumn(1, 10));  // unchanged: no refresh
    EXPECT_FALSE(commands.ResizeColumn(9, 50));
    EXPECT_EQ(doc.viewUpdates, 1);

    // Position 0 is fixed: nothing is dropped on it.
    EXPECT_FALSE(commands.MoveColumn(3, 0));
    // Early start goes from position 3 to 1. Moving column 0 to 4 then shifts it to the front.
    // With the earlier resize this makes three refreshes, as the refused move adds none.
    EXPECT_TRUE(commands.MoveColumn(3, 1));
    EXPECT_EQ(table.HeaderText(1), "最早开始");
    EXPECT_TRUE(commands.MoveColumn(0, 4));  // a fixed column may leave
    EXPECT_EQ(table.HeaderText(0), "最早开始");
    EXPECT_EQ(doc.viewUpdates, 3);
}

TEST_F(WorkTableCommandsTest, SettingsDialogAppliesOnlyWhenConfirmed) {
    CWorkTableSetting& setting = main.barDocument.tableSetting;
    // Chooses another field and then cancels: the choice must stay in the dialog model, leaving
    // column 0 on field 0 with no refresh.
    doc.ui.dialogs.push_back([](CDialogModel& m) {
        auto& dialog = dynamic_cast<CWorkTableDialogModel&>(m);
        dialog.ChooseField(0, "总时差");
        return false;
    });
    EXPECT_FALSE(commands.EditSettings());
    EXPECT_EQ(setting.ColumnAt(0)->field, 0);
    EXPECT_EQ(doc.viewUpdates, 0);

    doc.ui.dialogs.push_back([](CDialogModel& m) {
        auto& dialog = dynamic_cast<CWorkTableDialogModel&>(m);
        dialog.ChooseField(0, "总时差");
        dialog.fixedColumns = 9;
        dialog.rowHeight = 24;
        return true;
    });
    EXPECT_TRUE(commands.EditSettings());
    EXPECT_EQ(setting.ColumnAt(0)->title, "总时差");
    // 9 was asked for, but the table has 5 columns, so the value is cut to 5.
    EXPECT_EQ(setting.fixedColumns, 5);
    EXPECT_EQ(setting.rowHeight, 24);
    EXPECT_EQ(rows.RowAt(0).height, 24);
    EXPECT_EQ(doc.viewUpdates, 1);
    EXPECT_TRUE(doc.modified);
    // Column 0 now shows the total float instead of the code, and work 1 has none, being on the
    // only chain.
    EXPECT_EQ(table.CellText(0, 0), "0");
}

// An unknown code is reported to the user; an empty one also finds nothing but stays silent, so
// the message count remains 1.
TEST_F(WorkTableCommandsTest, FindByCode) {
    EXPECT_EQ(commands.Find(table, "2"), 1u);
    EXPECT_TRUE(doc.ui.messages.empty());
    EXPECT_FALSE(commands.Find(table, "88"));
    ASSERT_EQ(doc.ui.messages.size(), 1u);
    EXPECT_EQ(doc.ui.messages[0].text, "没有找到代码为88的工作。");
    EXPECT_FALSE(commands.Find(table, ""));
    EXPECT_EQ(doc.ui.messages.size(), 1u);
}

}  // namespace
}  // namespace tarnevo

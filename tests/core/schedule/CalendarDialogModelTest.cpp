/*
 * Runs the calendar dialog models without a window and checks cell texts, marks, return values and
 * the resulting calendars. A ScriptedUi plays the user: queued dialog handlers and message answers
 * are used up in order, and the messages shown are recorded. A handler or answer must therefore be
 * queued before the call that needs it. The dialogs work on their own copy of the set passed in,
 * so results are read back from the dialog.
 */
#include <gtest/gtest.h>

#include "ScriptedUi.h"
#include "schedule/AddCalendarDialogModel.h"
#include "schedule/CalendarDialogModel.h"
#include "schedule/WorkHoursDialogModel.h"

namespace tarnevo {
namespace {

using test::ScriptedUi;

CDateTime At(int y, int m, int d) {
    return CDateTime::FromCivil(y, m, d);
}

CCalendarSet DefaultSet(ETimeUnit unit) {
    CCalendarSet set(unit);
    set.CreateDefault(At(2024, 1, 1), CSpan(30));
    return set;
}

// A handler for the add-calendar dialog that types a code and a name, or cancels.
ScriptedUi::DialogHandler TypeCalendar(std::string code, std::string name, bool confirm = true) {
    // Captures by copy, because the handler runs long after the parameters of TypeCalendar are
    // gone.
    return [=](CDialogModel& model) {
        // A cast to a reference throws when another dialog was opened, so a wrong dialog fails the
        // test.
        auto& add = dynamic_cast<CAddCalendarDialogModel&>(model);
        EXPECT_EQ(add.name, "");
        // The fields are filled in even when the handler cancels, so a cancelled dialog is tested
        // with usable input in it.
        add.code = code;
        add.name = name;
        return confirm;
    };
}

TEST(CalendarDialogModel, MonthDisplayStartsOnTheWeekdayOfTheFirstAndStaysWithinItsYears) {
    const CCalendarSet set = DefaultSet(ETimeUnit::Day);
    CCalendarDialogModel dialog(set, ETimeUnit::Day, At(2024, 2, 14));
    EXPECT_EQ(dialog.Caption(), "2024年02月");
    EXPECT_EQ(dialog.CellText(0, 3), "");  // 2024-02-01 is a Thursday
    EXPECT_EQ(dialog.CellText(0, 4), "1");
    // Day d sits at index 4 + d - 1, counted along rows of seven: the 29th is at 32, which is row
    // 4, column 4.
    EXPECT_EQ(dialog.CellText(4, 4), "29");
    EXPECT_EQ(dialog.CellText(4, 5), "");
    EXPECT_STREQ(CCalendarDialogModel::DayHeader(0), "日");
    EXPECT_EQ(dialog.ListTexts(), std::vector<std::string>{"1:默认工程日历"});

    // A date outside 1990 to 2030 opens the nearest month that can be shown.
    const std::vector<std::pair<CDateTime, std::string>> opening = {{At(1985, 7, 1), "1990年01月"},
                                                                    {At(2031, 3, 1), "2030年12月"}};
    for (const auto& [today, caption] : opening)
        EXPECT_EQ(CCalendarDialogModel(set, ETimeUnit::Day, today).Caption(), caption);

    CCalendarDialogModel edge(set, ETimeUnit::Day, At(1990, 2, 1));
    // Twelve months back would be February 1989. The move is refused whole and not cut short at
    // January, or the next single step back would fail.
    EXPECT_FALSE(edge.MoveMonths(-12));
    EXPECT_TRUE(edge.MoveMonths(-1));
    EXPECT_FALSE(edge.MoveMonths(-1));
    EXPECT_EQ(edge.Caption(), "1990年01月");
    // 491 months on from January 1990: 40 years reach January 2030 and 11 months more reach
    // December 2030, the last month allowed.
    EXPECT_TRUE(edge.MoveMonths(12 * 40 + 11));
    EXPECT_EQ(edge.Caption(), "2030年12月");
    EXPECT_FALSE(edge.MoveMonths(1));
}

TEST(CalendarDialogModel, ClickingADayTogglesItAsASpecialDayOfTheCopyOnly) {
    const CCalendarSet set = DefaultSet(ETimeUnit::Day);
    CCalendarDialogModel dialog(set, ETimeUnit::Day, At(2024, 2, 14));
    EXPECT_FALSE(dialog.CellMarked(0, 4));
    EXPECT_TRUE(dialog.ClickDay(0, 4));  // 2024-02-01 becomes a rest day
    EXPECT_TRUE(dialog.CellMarked(0, 4));
    EXPECT_TRUE(dialog.ClickDay(0, 4));  // and works again, by one special day
    EXPECT_FALSE(dialog.CellMarked(0, 4));
    // The second click turns the existing special day into a working one. It neither removes it
    // nor adds another for the same date.
    EXPECT_EQ(dialog.Selected().SpecialDayCount(), 1u);
    EXPECT_EQ(dialog.Selected().SpecialDayAt(0).working, 1);
    EXPECT_FALSE(dialog.ClickDay(0, 0));                    // empty cell
    EXPECT_EQ(set.GetCalendar("1").SpecialDayCount(), 0u);  // the plan is untouched
}

TEST(CalendarDialogModel, TheWeeklyGridKeepsAtLeastOneWorkingDay) {
    CCalendarDialogModel dialog(DefaultSet(ETimeUnit::Day), ETimeUnit::Day, At(2024, 2, 1));
    ScriptedUi ui;
    // Rests 13 of the 14 cells of the two-week grid and leaves row 1, day 3 as the last working
    // one.
    for (int row = 0; row < 2; ++row)
        for (int day = 0; day < 7; ++day)
            if (row != 1 || day != 3) {
                EXPECT_TRUE(dialog.ClickWeekCell(row, day, ui));
            }
    // Day 4 now rests in both rows, so Thursday the 1st is marked whichever row its week uses.
    EXPECT_TRUE(dialog.CellMarked(0, 4));  // the month follows the grid
    EXPECT_FALSE(dialog.ClickWeekCell(1, 3, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "不能都为休息日！");
    EXPECT_EQ(ui.messages[0].title, "错误");
    EXPECT_EQ(ui.messages[0].icon, EMessageIcon::Error);
    EXPECT_FALSE(dialog.WeekCellMarked(1, 3));
    EXPECT_TRUE(dialog.ClickWeekCell(0, 0, ui));  // a rest day may always work again
    EXPECT_FALSE(dialog.WeekCellMarked(0, 0));
}

TEST(CalendarDialogModel, AddingNeedsAFreshCodeAndSelectsTheNewCalendar) {
    CCalendarDialogModel dialog(DefaultSet(ETimeUnit::Day), ETimeUnit::Day, At(2024, 2, 1));
    ScriptedUi ui;
    // Four handlers for the four AddCalendar calls below: accept the proposed code, type a taken
    // code, type a blank one, then cancel.
    ui.dialogs.push_back([](CDialogModel& model) {
        EXPECT_EQ(dynamic_cast<CAddCalendarDialogModel&>(model).code, "2");  // count + 1
        return true;
    });
    ui.dialogs.push_back(TypeCalendar("1", "重复"));
    ui.dialogs.push_back(TypeCalendar(" ", "空"));
    // Code "5" is free, so nothing but the cancel can keep this calendar out.
    ui.dialogs.push_back(TypeCalendar("5", "取消", false));

    EXPECT_TRUE(dialog.AddCalendar(ui));
    EXPECT_EQ(dialog.SelectedCode(), "2");
    EXPECT_EQ(dialog.Selected().GetHourFlags(), CCalendarData(ETimeUnit::Day).GetHourFlags());
    EXPECT_FALSE(dialog.AddCalendar(ui));
    EXPECT_FALSE(dialog.AddCalendar(ui));
    EXPECT_FALSE(dialog.AddCalendar(ui));
    // Three additions fail but only two messages appear: cancelling is silent. The code of a
    // single space counts as empty.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"日历代码不能相同，请换一个代码。",
                                                    "日历代码不能为空，请输入一个代码。"}));
    EXPECT_EQ(ui.messages[0].icon, EMessageIcon::Error);
    EXPECT_EQ(dialog.Codes(), (std::vector<std::string>{"1", "2"}));
}

TEST(CalendarDialogModel, DeletingAsksFirstAndNeverTakesTheDefault) {
    CCalendarDialogModel dialog(DefaultSet(ETimeUnit::Day), ETimeUnit::Day, At(2024, 2, 1));
    ScriptedUi ui;
    EXPECT_FALSE(dialog.CanDelete());  // only one calendar
    ui.dialogs.push_back(TypeCalendar("2", "夜班"));
    // The new calendar is also the selected one, so the deletions below apply to "2" without a
    // call to Select.
    ASSERT_TRUE(dialog.AddCalendar(ui));
    EXPECT_TRUE(dialog.CanDelete());

    ui.answers.push_back(EMessageAnswer::Cancel);
    EXPECT_FALSE(dialog.DeleteSelected(ui));
    EXPECT_EQ(dialog.Codes().size(), 2u);
    ui.answers.push_back(EMessageAnswer::Ok);
    EXPECT_TRUE(dialog.DeleteSelected(ui));
    EXPECT_EQ(dialog.Codes(), std::vector<std::string>{"1"});
    // Once the selected calendar is gone, the selection returns to the default one.
    EXPECT_EQ(dialog.SelectedCode(), "1");
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"确实要删除吗？", "确实要删除吗？"}));
    EXPECT_EQ(ui.messages[0].buttons, EMessageButtons::OkCancel);

    ui.dialogs.push_back(TypeCalendar("3", "白班"));
    ASSERT_TRUE(dialog.AddCalendar(ui));
    // There are two calendars again, so the refusal comes from "1" being selected and not from the
    // count.
    dialog.Select("1");
    EXPECT_FALSE(dialog.CanDelete());
    EXPECT_FALSE(dialog.DeleteSelected(ui));
}

TEST(CalendarDialogModel, WorkingHoursAreOfferedOnlyInHourPlans) {
    ScriptedUi ui;
    CCalendarDialogModel days(DefaultSet(ETimeUnit::Day), ETimeUnit::Day, At(2024, 2, 1));
    EXPECT_FALSE(days.CanEditHours());
    EXPECT_FALSE(days.EditHours(ui));
    // The refusal comes before any dialog is opened.
    EXPECT_EQ(ui.dialogsRun, 0);
    EXPECT_FALSE(days.CanImport());

    CCalendarDialogModel hours(DefaultSet(ETimeUnit::Hour), ETimeUnit::Hour, At(2024, 2, 1));
    ASSERT_TRUE(hours.CanEditHours());
    ui.dialogs.push_back([&ui](CDialogModel& model) {
        auto& grid = dynamic_cast<CWorkHoursDialogModel&>(model);
        EXPECT_EQ(grid.Code(), "1");
        EXPECT_EQ(grid.Name(), "默认工程日历");
        EXPECT_EQ(CWorkHoursDialogModel::CellText(0, 0), "1");
        EXPECT_EQ(CWorkHoursDialogModel::CellText(5, 3), "24");
        // Mark everything but the cell labelled "9" (08:00-09:00): the last one is refused.
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
                if (CWorkHoursDialogModel::HourOf(row, col) != 8) grid.ToggleCell(row, col, ui);
        // Row 2, column 0 is hour 2 * 4 + 0 = 8, the only hour still working. Resting it would
        // leave none, so the cell stays unmarked.
        EXPECT_FALSE(grid.ToggleCell(2, 0, ui));
        EXPECT_FALSE(grid.IsMarked(2, 0));
        return true;
    });
    EXPECT_TRUE(hours.EditHours(ui));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"不能都为休息时间！"});
    // A marked cell is a rest hour, so after confirming only hour 8 keeps flag 1.
    for (int h = 0; h < 24; ++h) EXPECT_EQ(hours.Selected().HourFlag(h), h == 8 ? 1 : 0) << h;

    ui.dialogs.push_back([&ui](CDialogModel& model) {
        // Hour 0 rests after the first edit, so this toggle would make it work. The flag still
        // being 0 afterwards shows that the cancel dropped the change.
        dynamic_cast<CWorkHoursDialogModel&>(model).ToggleCell(0, 0, ui);
        return false;  // cancelled: the hours stay
    });
    EXPECT_FALSE(hours.EditHours(ui));
    EXPECT_EQ(hours.Selected().HourFlag(0), 0);
}

TEST(CalendarDialogModel, TheCopyTakesTheProjectUnitAndAnEmptySetGetsTheDefault) {
    // The set counts days and is empty while the project counts hours, so the copy needs both a
    // new unit and a default calendar.
    CCalendarDialogModel dialog(CCalendarSet(ETimeUnit::Day), ETimeUnit::Hour, At(2024, 2, 1));
    EXPECT_EQ(dialog.Unit(), ETimeUnit::Hour);
    EXPECT_EQ(dialog.SelectedCode(), "1");
    EXPECT_EQ(dialog.Calendars().GetCalendar("1").Unit(), ETimeUnit::Hour);
}

}  // namespace
}  // namespace tarnevo

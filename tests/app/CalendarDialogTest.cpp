/*
 * Works the calendar dialog by clicking its grids and buttons, then checks cell colours, captions
 * and the model behind it. The dialog is shown without exec, so the test keeps control and clicks
 * directly, with no timer. A yellow cell stands for a rest day. The scripted Ui takes the place of
 * real message boxes and records what would have been shown.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "ScriptedUi.h"
#include "schedule/CalendarDialog.h"
#include "schedule/CalendarDialogModel.h"

using tarnevo::CCalendarDialog;
using tarnevo::CCalendarDialogModel;
using tarnevo::CCalendarSet;
using tarnevo::CDateTime;
using tarnevo::CSpan;
using tarnevo::ETimeUnit;

namespace {

CCalendarSet DefaultSet() {
    CCalendarSet set;
    set.CreateDefault(CDateTime::FromCivil(2024, 1, 1), CSpan());
    return set;
}

// Needs a shown dialog, since the click point comes from the cell's laid-out rectangle, and an
// existing item, since `item` gives null for an empty cell. The rectangle is in viewport
// coordinates, so the viewport gets the click.
void ClickCell(QTableWidget& grid, int row, int column) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualItemRect(grid.item(row, column)).center());
}

QPushButton* ButtonWithText(QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

bool IsYellow(const QTableWidget& grid, int row, int column) {
    return grid.item(row, column)->background().color() == QColor(255, 255, 0);
}

}  // namespace

class CalendarDialogTest : public QObject {
    Q_OBJECT

private slots:
    void togglingADayAndConfirmingRecordsARestDay() {
        // The date passed in, 15 January 2024, decides which month the dialog opens on.
        CCalendarDialogModel model(DefaultSet(), ETimeUnit::Day, CDateTime::FromCivil(2024, 1, 15));
        tarnevo::test::ScriptedUi ui;
        CCalendarDialog dialog(model, ui);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("日历数据"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("monthCaption"))->text(),
                 QStringLiteral("2024年01月"));
        auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("monthGrid"));
        QVERIFY(grid);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("日"));
        QCOMPARE(grid->horizontalHeaderItem(6)->text(), QStringLiteral("六"));
        // January 2024 begins on a Monday: the 3rd stands in the first row under "三".
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("3"));
        QVERIFY(!IsYellow(*grid, 0, 3));
        // With days as the time unit the working hours cannot be edited; the next test uses hours
        // and finds the button enabled.
        QVERIFY(!ButtonWithText(dialog, QStringLiteral("工作时间..."))->isEnabled());
        QVERIFY(!ButtonWithText(dialog, QStringLiteral("删除"))->isEnabled());

        ClickCell(*grid, 0, 3);
        QVERIFY(IsYellow(*grid, 0, 3));

        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Read from the model after OK. The 4th is checked as well, to show that the toggle
        // touched a single day.
        const tarnevo::CCalendarData& calendar = model.Selected();
        QVERIFY(!calendar.IsWorkDay(CDateTime::FromCivil(2024, 1, 3)));
        QVERIFY(calendar.IsWorkDay(CDateTime::FromCivil(2024, 1, 4)));
        QCOMPARE(int(calendar.SpecialDayCount()), 1);
        QVERIFY(ui.messages.empty());
    }

    void weekGridMarksRestDaysAndRedrawsTheMonth() {
        CCalendarDialogModel model(DefaultSet(), ETimeUnit::Hour,
                                   CDateTime::FromCivil(2024, 1, 15));
        tarnevo::test::ScriptedUi ui;
        CCalendarDialog dialog(model, ui);
        dialog.show();
        auto* week = dialog.findChild<QTableWidget*>(QStringLiteral("weekGrid"));
        auto* month = dialog.findChild<QTableWidget*>(QStringLiteral("monthGrid"));
        // Sunday in both week rows.
        ClickCell(*week, 0, 0);
        // The two week rows are marked separately, so both are needed to make every Sunday a rest
        // day.
        ClickCell(*week, 1, 0);
        QVERIFY(IsYellow(*week, 0, 0) && IsYellow(*week, 1, 0));
        // The 1st stands in column 1, so row 0 ends with the 6th and the 7th opens row 1. The cell
        // beside it, Monday the 8th, must stay unmarked.
        QVERIFY(IsYellow(*month, 1, 0));  // Sunday the 7th
        QVERIFY(!IsYellow(*month, 1, 1));
        QVERIFY(ButtonWithText(dialog, QStringLiteral("工作时间..."))->isEnabled());

        // This button moves by a whole year: the month stays January and 2024 becomes 2025.
        ButtonWithText(dialog, QStringLiteral(">>"))->click();
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("monthCaption"))->text(),
                 QStringLiteral("2025年01月"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(CalendarDialogTest)
#include "CalendarDialogTest.moc"

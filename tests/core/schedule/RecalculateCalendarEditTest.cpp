#include <gtest/gtest.h>

#include "RecalculateTestSupport.h"
#include "schedule/CalendarDialogModel.h"
#include "schedule/CalendarEditing.h"

namespace tarnevo::test {
namespace {

// A confirmed calendar dialog reschedules the plan with the new calendars; a cancelled one
// changes nothing, not even the modified flag.
TEST(RecalculateCalendarEdit, ConfirmedDialogReschedulesCancelledLeavesAll) {
    for (bool confirm : {false, true}) {
        CalcPlan plan;
        plan.Add({"A", 5});
        plan.doc.modified = false;
        const int updates = plan.doc.viewUpdates;
        plan.doc.ui.dialogs.push_back([confirm](CDialogModel& model) {
            auto* dialog = dynamic_cast<CCalendarDialogModel*>(&model);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return false;
            EXPECT_EQ(dialog->Year(), 2024);
            EXPECT_EQ(dialog->Month(), 1);
            EXPECT_TRUE(dialog->ClickDay(0, 3));  // Wednesday the 3rd becomes a rest day
            return confirm;
        });
        EXPECT_EQ(EditCalendars(plan.main, Jan(15)), confirm);
        const CDateTime finish = confirm ? Jan(9) : Jan(6);
        ExpectDate(plan.Work("A").timeInfo.earlyFinish, finish, "A EF");
        EXPECT_EQ(plan.main.calendars.Find("1")->IsWorkDay(Jan(3)), !confirm);
        EXPECT_EQ(plan.doc.modified, confirm);
        EXPECT_EQ(plan.doc.viewUpdates, updates + (confirm ? 1 : 0));
    }
}

}  // namespace
}  // namespace tarnevo::test

/*
 * Checks the values a new time scale starts with, the margin it reports for a kind and unit width,
 * and that copying a scale copies its stagger points as well.
 */
#include <gtest/gtest.h>

#include "schedule/Calendar.h"

namespace tarnevo {
namespace {

TEST(TimeScaleRecord, ANewScaleHasTheProjectDefaultsAndItsMarginFollowsKindAndWidth) {
    const CCalendar scale;
    EXPECT_EQ(scale.unitWidth, 10);
    EXPECT_EQ(scale.tierHeight, 20);
    EXPECT_EQ(scale.scaleKind, CCalendar::Day);
    EXPECT_EQ(scale.lineColour, Rgb(51, 153, 102));
    EXPECT_EQ(scale.headerFont.FaceName(), "Times New Roman");
    EXPECT_EQ(scale.headerFont.height, -11);
    EXPECT_EQ(scale.headerFont.weight, 0);
    EXPECT_EQ(scale.headerFont.charSet, 134);

    struct Case {
        int32_t kind, width;
        double days;
    };
    // Margins are in days whatever the kind, so 5 hours is written 5.0 / 24 and two weeks are 14.
    // Width 0 and kind 17 must still give a margin, 41 and 250 days.
    const Case cases[] = {{CCalendar::Day, 10, 5},    {CCalendar::Hour, 10, 5.0 / 24},
                          {CCalendar::Week, 40, 14},  {CCalendar::TenDays, 3, 140},
                          {CCalendar::Month, 50, 30}, {CCalendar::Quarter, 20, 150},
                          {CCalendar::Day, 0, 41},    {17, 10, 250}};
    for (const Case& c : cases) {
        CCalendar s;
        s.scaleKind = c.kind;
        s.unitWidth = c.width;
        EXPECT_DOUBLE_EQ(s.Margin().days, c.days) << c.kind << " " << c.width;
    }
}

TEST(TimeScaleRecord, CopiesOwnTheirStaggerPoints) {
    CCalendar scale;
    scale.extends.push_back(std::make_unique<CTimeExtend>());
    scale.extends[0]->offsets = {3, 4};
    CCalendar copy = scale;
    copy.extends[0]->offsets.push_back(5);
    // Would be 3 if the copy shared the CTimeExtend object instead of owning its own.
    EXPECT_EQ(scale.extends[0]->offsets.size(), 2u);
    EXPECT_EQ(copy.extends.size(), 1u);
}

}  // namespace
}  // namespace tarnevo

/*
 * Adds, removes and assigns paths and checks the list after each step: re-adding c.pln moves it to
 * the front, empty paths are ignored, and Assign keeps the given order.
 */
#include <gtest/gtest.h>

#include "platform/RecentFileList.h"

namespace tarnevo {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFileList, NewestFirstWithoutDuplicatesAtMostFour) {
    CRecentFileList list;
    for (const char* p : {"a.pln", "b.pln", "c.pln", "d.pln", "e.pln", "c.pln", ""}) list.Add(p);
    EXPECT_EQ(list.Paths(), (Paths{"c.pln", "e.pln", "d.pln", "b.pln"}));
    list.Remove("e.pln");
    EXPECT_EQ(list.Paths(), (Paths{"c.pln", "d.pln", "b.pln"}));
    list.Assign({"x", "", "y", "x", "z", "w", "v"});
    EXPECT_EQ(list.Paths(), (Paths{"x", "y", "z", "w"}));
}

}  // namespace
}  // namespace tarnevo

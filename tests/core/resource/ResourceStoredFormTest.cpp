/*
 * Pins the byte layout in which a work's resource assignments and the records below them are
 * stored, and checks that their values come back on loading. Two builders fill a work with nested
 * records for the round trip, while the layout tests set a few fields and compare the stored
 * string with one spelled out through CBytes, so a swapped field or a changed width shows. The
 * refusal tests hand the loader a version, a class or an empty reference that it must not accept.
 */
#include <gtest/gtest.h>

#include "resource/ActuralPrice.h"
#include "resource/CurveValue.h"
#include "resource/ResCurve.h"
#include "resource/ResGraph.h"
#include "resource/ResGroup.h"
#include "resource/ResInGroup.h"
#include "resource/ResLimit.h"
#include "resource/ResUnit.h"
#include "resource/Resource.h"
#include "resource/WorkResource.h"
#include "table/Column.h"

#include "RecordArchive.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::ExpectRefused;
using test::LoadRecord;
using test::RoundTrip;
using test::StoreRecord;
using test::StoreWith;

// The half day gives the stored double a fraction, so a date cut to whole days would not match
// Double(38000.5) below.
const CDateTime kDay(38000.5);

// One of every further record, filled with values that differ from their defaults, the
// containers holding some of the others.
ResourceList EveryFurtherRecord() {
    // Records are built from the innermost outwards: a unique_ptr is null once moved into its
    // container, so its fields have to be set before that.
    auto curveValue = std::make_unique<CCurveValue>();
    curveValue->number1 = 1;
    curveValue->number2 = 2;
    curveValue->number3 = 3;
    curveValue->dateTime1 = kDay;
    curveValue->short1 = -1;
    curveValue->short2 = 2;
    curveValue->short3 = 3;
    auto curve = std::make_unique<CResCurve>();
    curve->text1 = "曲线";
    curve->number1 = 11;
    curve->number7 = 17;
    curve->list1.push_back(std::move(curveValue));
    curve->list3.push_back(std::make_unique<CActuralPrice>());
    auto member = std::make_unique<CResInGroup>();
    member->text1 = "m";
    member->number1 = 4;
    auto group = std::make_unique<CResGroup>();
    group->text1 = "g1";
    group->text3 = "g3";
    group->number1 = 5;
    group->list1.push_back(std::move(member));
    auto resource = std::make_unique<CResource>();
    resource->text1 = "钢筋";
    resource->text2 = "t";
    resource->text3 = "吨";
    resource->number1 = 6;
    resource->number2 = 7;
    resource->list1.push_back(std::move(group));
    resource->list2.push_back(std::make_unique<CResGraph>());
    auto unit = std::make_unique<CResUnit>();
    unit->number1 = 8;
    unit->span1 = CSpan(2.5);
    auto limit = std::make_unique<CResLimit>();
    limit->number1 = 9;
    limit->number2 = 10;
    limit->dateTime1 = kDay;
    auto price = std::make_unique<CActuralPrice>();
    price->number1 = 12;
    price->dateTime1 = kDay;

    // The positions matter, as EveryRecordRoundTrips looks for the resource at index 0, the curve
    // at index 3 and the null at index 5.
    ResourceList list;
    list.push_back(std::move(resource));
    list.push_back(std::move(unit));
    list.push_back(std::move(limit));
    list.push_back(std::move(curve));
    list.push_back(std::move(price));
    list.push_back(nullptr);  // an empty reference is kept as it is
    return list;
}

// Only the first planned assignment gets the further records; the second keeps an empty item list.
// Amounts such as 1.5 and 7.25 are exact as floats, so they can be compared for equality after
// loading.
CWorkResource FullResources() {
    CWorkResource resources;
    auto a = std::make_unique<CPlanRes>();
    a->resourceName = "A";
    a->amount = 1.5f;
    a->reservedA = 3;
    a->reservedB = 4;
    a->items = EveryFurtherRecord();
    resources.planned.push_back(std::move(a));
    auto b = std::make_unique<CPlanRes>();
    b->resourceName = "B";
    b->amount = 2.0f;
    resources.planned.push_back(std::move(b));
    auto budget = std::make_unique<CBudgetRes>();
    budget->resourceName = "预算";
    budget->amount = 7.25f;
    budget->items.push_back(std::make_unique<CRes>());
    resources.budget.push_back(std::move(budget));
    auto actual = std::make_unique<CActualRes>();
    actual->actualA = 1;
    actual->actualB = 2;
    actual->actualC = 3;
    resources.actual.push_back(std::move(actual));
    return resources;
}

// After the version word of 1 each list has a 16-bit count, and an empty list is its count alone.
TEST(ResourceStoredForm, NewWorkWritesThreeEmptyLists) {
    CWorkResource resources;
    EXPECT_EQ(StoreRecord(resources), CBytes().I32(1).U16(0).U16(0).U16(0).str());
}

TEST(ResourceStoredForm, EveryRecordRoundTrips) {
    CWorkResource resources = FullResources();
    auto back = RoundTrip(resources);
    ASSERT_EQ(back->planned.size(), 2u);
    EXPECT_EQ(back->planned[0]->resourceName, "A");
    EXPECT_EQ(back->planned[0]->amount, 1.5f);
    EXPECT_EQ(back->planned[0]->reservedB, 4);
    ASSERT_EQ(back->planned[0]->items.size(), 6u);
    // Items are held through a base pointer, so the casts check that loading rebuilt the stored
    // class itself.
    const auto* resource = dynamic_cast<const CResource*>(back->planned[0]->items[0].get());
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->text3, "吨");
    const auto* group = dynamic_cast<const CResGroup*>(resource->list1[0].get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(dynamic_cast<const CResInGroup&>(*group->list1[0]).number1, 4);
    const auto* curve = dynamic_cast<const CResCurve*>(back->planned[0]->items[3].get());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->number7, 17);
    EXPECT_EQ(dynamic_cast<const CCurveValue&>(*curve->list1[0]).short1, -1);
    EXPECT_EQ(back->planned[0]->items[5], nullptr);
    EXPECT_EQ(back->budget[0]->resourceName, "预算");
    EXPECT_EQ(back->actual[0]->actualC, 3);
}

// The kinds of assignment place their own version word differently. A planned one stores version
// 1, reservedA 1, the name, reservedB 2, the amount and an item count of 0, then its own version
// last. A budget one puts its own version first. An actual one has a single version, then its
// numbers from actualC down to actualA.
TEST(ResourceStoredForm, AssignmentFieldOrder) {
    CPlanRes planned;
    planned.reservedA = 1;
    planned.resourceName = "A";
    planned.reservedB = 2;
    planned.amount = 1.5f;
    const std::string assignment = CBytes().I32(1).I32(1).Text("A").I32(2).F32(1.5f).U16(0).str();
    EXPECT_EQ(StoreRecord(planned), assignment + CBytes().I32(1).str());

    CBudgetRes budget;
    budget.reservedA = 1;
    budget.resourceName = "A";
    budget.reservedB = 2;
    budget.amount = 1.5f;
    EXPECT_EQ(StoreRecord(budget), CBytes().I32(1).str() + assignment);

    CActualRes actual;
    actual.actualA = 7;
    actual.actualB = 8;
    actual.actualC = 9;
    EXPECT_EQ(StoreRecord(actual), CBytes().I32(1).I32(9).I32(8).I32(7).str());
}

TEST(ResourceStoredForm, FurtherRecordFieldOrder) {
    CResCurve curve;
    curve.text1 = "c";
    // Each number gets its own index as value, number1 = 1 up to number7 = 7, so the expected
    // words read as field numbers: 6, 5, 2, 1, 3, 4, 7 is the stored order.
    int32_t n = 0;
    for (int32_t* number : {&curve.number1, &curve.number2, &curve.number3, &curve.number4,
                            &curve.number5, &curve.number6, &curve.number7}) {
        *number = ++n;
    }
    // Filling only list2 shows where it is stored: its count of 1 comes third, after those of the
    // other two lists, and its object follows.
    curve.list2.push_back(std::make_unique<CResGraph>());
    // A class not yet met in the archive is introduced by 0xFFFF, a schema word and the length of
    // its name, 9 for CResGraph; the record's own version word follows the name.
    const std::string graph =
        CBytes().U16(0xFFFF).U16(1).U16(9).str() + "CResGraph" + CBytes().I32(1).str();
    EXPECT_EQ(StoreRecord(curve), CBytes().I32(1)
                                          .Text("c")
                                          .I32(6)
                                          .I32(5)
                                          .I32(2)
                                          .I32(1)
                                          .I32(3)
                                          .I32(4)
                                          .I32(7)
                                          .U16(0)
                                          .U16(0)
                                          .U16(1)
                                          .str() +
                                      graph);

    CCurveValue value;
    value.number1 = 1;
    value.number2 = 2;
    value.number3 = 3;
    value.dateTime1 = kDay;
    value.short1 = 4;
    value.short2 = 5;
    value.short3 = -6;
    // After the version come number2, short2, number3, the date, number1, short3 and short1. The
    // date takes a 32-bit word, 0 here, ahead of its double, and -6 goes out as the 16-bit pattern
    // 0xFFFA.
    EXPECT_EQ(StoreRecord(value), CBytes()
                                      .I32(1)
                                      .I32(2)
                                      .U16(5)
                                      .I32(3)
                                      .I32(0)
                                      .Double(38000.5)
                                      .I32(1)
                                      .U16(static_cast<uint16_t>(-6))
                                      .U16(4)
                                      .str());

    CResource resource;
    resource.number1 = 1;
    resource.text1 = "a";
    resource.text2 = "b";
    resource.number2 = 2;
    resource.text3 = "c";
    EXPECT_EQ(StoreRecord(resource),
              CBytes().I32(1).I32(1).Text("a").Text("b").I32(2).Text("c").U16(0).U16(0).str());

    CResLimit limit;
    limit.number1 = 1;
    limit.number2 = 2;
    // number2 is stored before number1, so the words after the version read 2, 1.
    EXPECT_EQ(StoreRecord(limit), CBytes().I32(1).I32(2).I32(1).I32(0).Double(0).str());

    CResGroup group;
    group.text1 = "a";
    group.number1 = 1;
    group.text2 = "b";
    group.text3 = "c";
    EXPECT_EQ(StoreRecord(group),
              CBytes().I32(1).Text("a").I32(1).Text("b").Text("c").U16(0).str());
}

// Version words that the records read and ignore, and what stays unread.
TEST(ResourceStoredForm, IgnoredVersionWords) {
    // The same assignment bytes serve both classes: the planned record has its ignored word after
    // them, the budget record before them.
    const std::string assignment = CBytes().I32(1).I32(0).Text("A").I32(0).F32(2.0f).U16(0).str();
    auto planned = LoadRecord<CPlanRes>(assignment + CBytes().I32(77).str());
    EXPECT_EQ(planned->resourceName, "A");
    // Storing writes 1 again, so the 77 that was read is not carried along.
    EXPECT_EQ(StoreRecord(*planned), assignment + CBytes().I32(1).str());

    auto budget = LoadRecord<CBudgetRes>(CBytes().I32(5).str() + assignment);
    EXPECT_EQ(budget->amount, 2.0f);
    EXPECT_EQ(StoreRecord(*budget), CBytes().I32(1).str() + assignment);

    auto graph = LoadRecord<CResGraph>(CBytes().I32(3).str());
    EXPECT_TRUE(graph->list1.empty());
    EXPECT_EQ(StoreRecord(*graph), CBytes().I32(1).str());

    // An actual assignment keeps nothing of the assignment part.
    CActualRes actual;
    actual.resourceName = "X";
    actual.amount = 4.0f;
    auto back = RoundTrip(actual);
    EXPECT_EQ(back->resourceName, "");
    EXPECT_EQ(back->amount, 0.0f);
}

// CResGraph is not tried here because it accepts other versions, as the 3 above shows. CBudgetRes
// needs two words: its own is ignored, and the refused 2 belongs to the assignment part.
TEST(ResourceStoredForm, UnknownVersionsAreRefused) {
    ExpectRefused<CWorkResource>(CBytes().I32(2).str());
    ExpectRefused<CRes>(CBytes().I32(2).str());
    ExpectRefused<CPlanRes>(CBytes().I32(0).str());
    ExpectRefused<CBudgetRes>(CBytes().I32(1).I32(2).str());
    ExpectRefused<CActualRes>(CBytes().I32(2).str());
    const std::string two = CBytes().I32(2).str();
    ExpectRefused<CResource>(two);
    ExpectRefused<CResUnit>(two);
    ExpectRefused<CResGroup>(two);
    ExpectRefused<CResInGroup>(two);
    ExpectRefused<CResLimit>(two);
    ExpectRefused<CResCurve>(two);
    ExpectRefused<CCurveValue>(two);
    ExpectRefused<CActuralPrice>(two);
}

TEST(ResourceStoredForm, ForeignOrMissingAssignmentsAreRefused) {
    // A column where a resource record belongs.
    auto column = std::make_unique<CColumn>();
    // What precedes the object is a well-formed assignment with an item count of 1, so the refusal
    // is due to the object's class.
    const std::string foreign = CBytes().I32(1).I32(0).Text("").I32(0).F32(0).U16(1).str() +
                                StoreWith([&](CArchive& ar) { ar.Object(column); });
    ExpectRefused<CRes>(foreign);
    // An empty reference in the planned list, which the work's field texts walk.
    ExpectRefused<CWorkResource>(CBytes().I32(1).U16(0).U16(0).U16(1).U16(0).str());
}

}  // namespace
}  // namespace tarnevo

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "ArrowTestSupport.h"
#include "RandomPlans.h"
#include "TestDocument.h"
#include "arrow/network/ZoneCollector.h"
#include "arrow/rows/LayoutCheck.h"
#include "arrow/rows/RowSeam.h"
#include "document/PlanFile.h"
#include "model/MainProject.h"
#include "model/RelationType.h"

namespace tarnevo {
namespace {

// A laid-out random plan and its copy read back from its own file; the copy rebuilds every
// zone the fresh way.
struct PlanPair {
    test::TestDocument doc;
    test::TestDocument referenceDoc;
    std::unique_ptr<CMainProject> kept;
    std::unique_ptr<CMainProject> fresh;

    PlanPair(int works, unsigned seed, EZoneWay way) : kept(test::RandomPlan(works, seed)) {
        kept->zoneWay = way;
        kept->SetDocument(&doc);
        CRowSeam(*kept).Relayout();
        kept->RefreshDerived();
        Align();
    }

    // The reference starts each edit from the kept plan as it stands, list order included:
    // the zone a change collects follows that order. A plan read from its file lists each
    // node's lines in line order; the kept plan is brought to that order too.
    void Align() {
        for (auto& node : kept->nodes)
            for (auto* lines : {&node->inLines, &node->outLines})
                std::sort(lines->begin(), lines->end(),
                          [](const CLine* a, const CLine* b) { return a->id < b->id; });
        std::ostringstream out;
        CPlanFile().Write(out, *kept, EEditState::Select);
        std::istringstream in(out.str());
        CPlanReadResult read = CPlanFile().Read(in, out.str().size());
        EXPECT_TRUE(read.Ok()) << read.error;
        fresh = std::move(read.project);
        fresh->SetDocument(&referenceDoc);
        fresh->zoneWay = EZoneWay::Fresh;
        fresh->RefreshDerived();
    }

    // The same edit on both plans; false when they answered differently.
    bool Both(const std::function<bool(CMainProject&)>& edit) {
        return edit(*kept) == edit(*fresh);
    }
};

// The lines of `a` that `b` lacks, and the other way round.
std::string Difference(const std::string& a, const std::string& b) {
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> set;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) set.insert(line);
        return set;
    };
    const auto left = lines(a);
    const auto right = lines(b);
    std::string text;
    for (const auto& line : left)
        if (!right.count(line)) text += "- " + line + "\n";
    for (const auto& line : right)
        if (!left.count(line)) text += "+ " + line + "\n";
    return text;
}

std::string Dates(const CMainProject& plan) {
    std::ostringstream text;
    for (const auto& [code, work] : plan.workMap) {
        const CTimeInfo& t = work->timeInfo;
        text << code << " " << t.earlyStart.value << " " << t.earlyFinish.value << " "
             << t.lateStart.value << " " << t.lateFinish.value << " " << t.totalFloat.days << " "
             << t.freeFloat.days << " " << work->critical << "\n";
    }
    return text.str();
}

// Random edits of every kind, refusals among them, on a plan whose zones are rebuilt `way` and
// on its copy rebuilding each zone afresh. Keeping what stands gives the fresh network, with
// the same dates, floats and critical works, and a layout as sound. A bounded zone may give
// another shape, since it leaves what lies beyond typed lines as it is; it still expresses
// every relation and nothing more, with no more relation lines.
void EditBoth(EZoneWay way) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        PlanPair plans(250, seed, way);
        ASSERT_EQ(test::NetworkShape(*plans.kept), test::NetworkShape(*plans.fresh));
        std::mt19937 rng(seed);
        const auto pick = [&rng](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(rng);
        };
        int works = 250;
        for (int step = 0; step < 60; ++step) {
            const int kind = pick(0, 4);
            const std::string a = std::to_string(pick(1, works));
            const std::string b = std::to_string(pick(1, works));
            const int32_t type = pick(0, 2) == 0 ? pick(0, 3) : RelationType::FS;
            const double lag = pick(0, 2) == 0 ? pick(-2, 3) : 0;
            const double days = pick(0, 6);
            plans.Align();
            bool agreed = true;
            switch (kind) {
            case 0:
            case 1:
                // Backward pairs close loops and are refused.
                agreed = plans.Both([&](CMainProject& p) {
                    return p.AddRelation(a, b, type, CSpan(lag));
                });
                break;
            case 2:
                agreed = plans.Both([&](CMainProject& p) {
                    CWork* work = p.FindWork(a);
                    if (!work || work->successors.empty()) return false;
                    const std::string to = work->successors.front()->code;
                    p.DeleteRelation(a, to, true);
                    return true;
                });
                break;
            case 3:
                agreed = plans.Both([&](CMainProject& p) {
                    CWork* work = p.FindWork(a);
                    if (!work) return false;
                    auto edited = work->CloneWork();
                    edited->timeInfo.plannedDuration = CSpan(days);
                    edited->timeInfo.remainingDuration = edited->timeInfo.plannedDuration;
                    return p.ModifyWork(*work, *edited);
                });
                break;
            default:
                agreed = plans.Both([&](CMainProject& p) { return p.DeleteWork(a, true); });
                break;
            }
            const std::string where = "seed " + std::to_string(seed) + " step " +
                                      std::to_string(step) + " kind " + std::to_string(kind);
            ASSERT_TRUE(agreed) << where;
            ASSERT_EQ(test::NetworkFaults(*plans.kept), "") << where;
            // Deleting a work rebuilds one zone after another; the second is collected along
            // the lists the first left, whose order differs, so the shapes may differ. Both
            // express every relation and nothing more (the check above), with no more lines.
            const bool sameShape = way == EZoneWay::KeepStanding && kind != 4;
            if (!sameShape) {
                ASSERT_LE(test::RelationLines(*plans.kept).size(),
                          test::RelationLines(*plans.fresh).size())
                    << where;
            } else {
                ASSERT_EQ(Difference(test::NetworkShape(*plans.kept),
                                     test::NetworkShape(*plans.fresh)),
                          "")
                    << where;
            }
            ASSERT_EQ(Dates(*plans.kept), Dates(*plans.fresh)) << where;
            // Moved dates may draw works or nodes over each other whichever way (outside the
            // zone nothing is placed again); keeping never does worse than rebuilding where
            // both rebuilt the same network.
            const CLayoutCheck::Counts counts = CLayoutCheck::Check(*plans.kept);
            const CLayoutCheck::Counts reference = CLayoutCheck::Check(*plans.fresh);
            ASSERT_EQ(counts.unplaced, 0) << where;
            if (!sameShape) continue;
            ASSERT_LE(counts.stackedNodes, reference.stackedNodes)
                << where << ": " << CLayoutCheck::Describe(counts);
            ASSERT_LE(counts.overlappingWorks, reference.overlappingWorks)
                << where << ": " << CLayoutCheck::Describe(counts);
        }
    }
}

TEST(ZoneApplyTest, KeepingWhatStandsGivesTheFreshNetwork) {
    EditBoth(EZoneWay::KeepStanding);
}

TEST(ZoneApplyTest, BoundedZonesExpressEveryRelationWithNoMoreLines) {
    EditBoth(EZoneWay::Bounded);
}

// A plan whose typed relations join every node to the next ones, as a long building plan with
// start-to-start and finish-to-finish ties does: the closure of an edit is the whole plan, the
// bounded zone a few works around the change, whatever the plan's length.
TEST(ZoneApplyTest, ABoundedZoneStaysNearTheChange) {
    for (const int works : {200, 2000}) {
        std::vector<test::PlanWork> list;
        std::vector<test::PlanRelation> relations;
        for (int i = 1; i <= works; ++i) {
            list.push_back({std::to_string(i), 1 + i % 4});
            if (i > 1) relations.push_back({std::to_string(i - 1), std::to_string(i)});
            if (i > 5)
                relations.push_back(
                    {std::to_string(i - 5), std::to_string(i), RelationType::SS, 1});
            if (i > 10)
                relations.push_back(
                    {std::to_string(i - 10), std::to_string(i), RelationType::FF, 2});
        }
        auto plan = test::MakePlan(list, relations);
        ASSERT_TRUE(plan);
        const CWork& from = *plan->FindWork(std::to_string(works / 2));
        const CWork& to = *plan->FindWork(std::to_string(works / 2 + 20));
        CNode* a = CZoneCollector::PredecessorNode(from, RelationType::FS);
        CNode* b = CZoneCollector::SuccessorNode(to, RelationType::FS);
        ASSERT_TRUE(a && b);
        CZoneCollector closure;
        closure.CollectZone(*a, *b, EZoneWay::KeepStanding);
        CZoneCollector bounded;
        bounded.CollectZone(*a, *b, EZoneWay::Bounded);
        EXPECT_GT(closure.ending.size() + closure.starting.size(), static_cast<size_t>(works) / 2)
            << works;
        EXPECT_LT(bounded.ending.size() + bounded.starting.size(), 120u)
            << works << ": " << bounded.ending.size() << " + " << bounded.starting.size() << " of "
            << closure.ending.size() << " + " << closure.starting.size();

        test::TestDocument doc;
        plan->SetDocument(&doc);
        const size_t lines = test::RelationLines(*plan).size();
        ASSERT_TRUE(plan->AddRelation(from.code, to.code, RelationType::FS, CSpan()));
        EXPECT_EQ(test::NetworkFaults(*plan), "") << works;
        EXPECT_EQ(test::RelationLines(*plan).size(), lines + 1) << works;
    }
}

}  // namespace
}  // namespace tarnevo

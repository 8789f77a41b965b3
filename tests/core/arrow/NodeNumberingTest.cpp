#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "../model/ModelTestSupport.h"
#include "arrow/network/Node.h"
#include "arrow/network/NodeNumbering.h"
#include "document/Plan.h"

namespace tarnevo {
namespace {

// The exchange sort as first written: for each position, every later node from the last one
// back is swapped in when it must come first.
std::vector<size_t> ExchangeOrder(const std::vector<CNode*>& nodes) {
    std::vector<size_t> order(nodes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t j = 0; j < order.size(); ++j)
        for (size_t k = order.size() - 1; k > j; --k)
            if (CNodeNumbering::Before(*nodes[order[k]], *nodes[order[j]]))
                std::swap(order[j], order[k]);
    return order;
}

// Random plans with short durations, milestones and zero lags, so that many nodes share a date
// and nodes at one date are joined by lines. Sorting by date and running the exchange sort
// within each date gives the exchange sort's order over the whole list.
TEST(NodeNumberingTest, SortedLikeTheExchangeSortOnRandomNetworks) {
    std::mt19937 rng(7);
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    size_t sharedDates = 0;
    for (int plan = 0; plan < 40; ++plan) {
        test::TestDocument doc;
        CPlan main;
        main.SetDocument(&doc);
        main.SetMainProject(&main);
        const int count = 5 + pick(25);
        for (int i = 1; i <= count; ++i) {
            auto work = main.CreateWork();
            work->code = std::to_string(i);
            work->timeInfo.plannedDuration = CSpan(pick(3));
            work->timeInfo.remainingDuration = work->timeInfo.plannedDuration;
            for (int r = pick(3); r > 0 && i > 1; --r)
                work->predecessors.push_back(test::Pre(std::to_string(1 + pick(i - 1)), pick(4),
                                                       pick(3) == 0 ? 1.0 : 0.0));
            main.InsertWork(work);
        }
        main.RefreshDerived();
        // Rows in random order, except that a line between nodes of one date never runs up:
        // the rows never contradict the links, as in a laid-out diagram.
        std::vector<int32_t> rows(main.displayNodes.size());
        std::iota(rows.begin(), rows.end(), 1);
        std::shuffle(rows.begin(), rows.end(), rng);
        for (size_t i = 0; i < rows.size(); ++i) main.displayNodes[i]->y = 50 * rows[i];
        for (bool moved = true; moved;) {
            moved = false;
            for (CNode* node : main.displayNodes)
                for (const CLine* line : node->outLines) {
                    CNode* head = line->EffectiveTo();
                    if (head->date == node->date && head->y < node->y) {
                        std::swap(head->y, node->y);
                        moved = true;
                    }
                }
        }
        const std::vector<CNode*>& nodes = main.displayNodes;
        for (size_t a = 0; a < nodes.size(); ++a)
            for (size_t b = a + 1; b < nodes.size(); ++b)
                sharedDates += nodes[a]->date == nodes[b]->date;
        EXPECT_EQ(CNodeNumbering::Order(nodes), ExchangeOrder(nodes)) << "plan " << plan;
    }
    EXPECT_GT(sharedDates, 100u);  // the plans do put nodes at one date
}

// Where a link runs against the rows, the exchange sort's result depends on where the other
// nodes of the list stand; within one date the order stays the same wherever they stand.
TEST(NodeNumberingTest, ALinkAgainstTheRowsGivesOneFixedOrder) {
    CNode a, b, c, later;
    for (CNode* n : {&a, &b, &c}) n->date = CDateTime::FromCivil(2027, 1, 4);
    later.date = CDateTime::FromCivil(2027, 1, 5);
    a.y = 150;
    b.y = 50;
    c.y = 100;
    CLine link;
    link.fromNode = &a;
    link.toNode = &b;
    a.outLines.push_back(&link);
    const std::vector<size_t> alone = CNodeNumbering::Order({&a, &b, &c});
    const std::vector<size_t> spread = CNodeNumbering::Order({&a, &later, &b, &c});
    // b, c, a in both lists: the later node does not change the order at the first date.
    EXPECT_EQ(alone, (std::vector<size_t>{1, 2, 0}));
    EXPECT_EQ(spread, (std::vector<size_t>{2, 3, 0, 1}));
}

TEST(NodeNumberingTest, FewerThanTwoNodesAreNotNumbered) {
    CNode only;
    only.number = 5;
    CNode* first = &only;
    CNode* last = &only;
    CNodeNumbering::NumberNodes({&only}, first, last);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(only.number, 5);
}

}  // namespace
}  // namespace tarnevo

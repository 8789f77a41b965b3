/*
 * Checks that adding several works and their relations in one call either joins the whole batch to
 * the network or changes nothing. Bulk creates the works through the fixture's main project and
 * names relation ends by code, so a batch can also link to works already in the network. The tests
 * compare the network, the document's record and the messages shown.
 */
#include <gtest/gtest.h>

#include "model/BulkWorks.h"
#include "model/RelationType.h"
#include "../model/ModelTestSupport.h"

namespace tarnevo::test {
namespace {

using V = std::vector<std::string>;

class BulkInsert : public ModelFixtureBase, public ::testing::Test {
protected:
    CBulkWorks Bulk(const V& codes, const std::vector<Rel>& relations) {
        CBulkWorks bulk;
        for (const auto& code : codes) {
            bulk.works.push_back(main.CreateWork());
            bulk.works.back()->code = code;
        }
        for (const Rel& r : relations)
            bulk.relations.push_back({r.from, r.to, r.type, CSpan(r.lag)});
        return bulk;
    }
};

TEST_F(BulkInsert, JoinsAnExistingNetworkLikeSingleOperations) {
    Build(main, {"1", "2"}, {{"1", "2"}});
    CBulkWorks bulk = Bulk({"3", "4"}, {{"2", "3", RelationType::SS, 1}, {"3", "4"}, {"1", "4"}});
    ASSERT_TRUE(main.InsertInBulk(bulk));
    // Success takes the works out of the batch; a refusal leaves both in it.
    EXPECT_TRUE(bulk.works.empty());
    EXPECT_EQ(BrokenInvariant(main), "");
    EXPECT_EQ(SuccessorTexts(*main.FindWork("2")), V{"2>3:3:1"});
    EXPECT_EQ(WorkOrder(main).back(), "4");
    EXPECT_EQ(doc.inserted.back(), "4");
    EXPECT_TRUE(doc.ui.Texts().empty());
}

TEST_F(BulkInsert, RefusalLeavesTheNetworkAsItWas) {
    Build(main, {"1", "2"}, {{"1", "2"}});
    const std::string before = Snapshot(main);
    struct Case {
        std::vector<Rel> relations;
        V messages;
        size_t refused;
        std::string loopWork;
    };
    // In the first case 1→2 already exists, so the relation at index 1 is refused although its
    // type differs. In the last, 2→3→4→1 closes a loop through the existing 1→2, and no single
    // relation is marked.
    const Case cases[] = {
        {{{"2", "3"}, {"1", "2", RelationType::SS}}, {"两工作之间的关系已经存在！"}, 1, ""},
        {{{"3", "3"}}, {"新加入的3与3之间的关系不合法！"}, 0, ""},
        {{{"2", "3"}, {"3", "4"}, {"4", "1"}}, {"形成了回路！"}, CBulkWorks::kNone, "1"},
    };
    for (const Case& c : cases) {
        doc.ui.Clear();
        CBulkWorks bulk = Bulk({"3", "4"}, c.relations);
        EXPECT_FALSE(main.InsertInBulk(bulk));
        EXPECT_EQ(doc.ui.Texts(), c.messages);
        EXPECT_EQ(bulk.refusedRelation, c.refused);
        EXPECT_EQ(bulk.loopWork.empty(), c.loopWork.empty());
        EXPECT_EQ(Snapshot(main), before);
        ASSERT_EQ(bulk.works.size(), 2u);  // handed back whole
        EXPECT_EQ(bulk.works[0]->code, "3");
        EXPECT_TRUE(bulk.works[0]->predecessors.empty() && bulk.works[0]->successors.empty());
    }
}

}  // namespace
}  // namespace tarnevo::test

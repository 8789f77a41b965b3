/*
 * Drives a plan through long random series of edits and checks it after each one. Step draws an
 * operation, carries it out, records whether it was refused, and then tests the plan, its arrow
 * network and the wait depth. For a refusal it also compares both with the state taken beforehand.
 * The draws come from one generator per seed, so within the same build the seed and step of a
 * failure lead back to the same edit.
 */
#include <gtest/gtest.h>

#include <random>

#include "../arrow/ArrowTestSupport.h"
#include "ModelTestSupport.h"
#include "document/Plan.h"

namespace tarnevo::test {
namespace {

// Random edits on random networks: after every step the invariants of the plan and of its
// arrow network hold, and a refused step leaves the plan and its arrow network as they were.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed) : rng_(seed) {
        net_.SetDocument(&doc_);
        net_.SetMainProject(&net_);
    }

    void Step(int step) {
        // Both texts are taken before the operation is drawn, because whether it will be refused
        // is known only afterwards.
        const std::string before = Snapshot(net_, false);
        const std::string listsBefore = NetworkLists(net_);
        // Insert compares the complete list of shown texts, so texts of an earlier step must not
        // remain.
        doc_.ui.Clear();
        bool refused = false;
        std::string what;
        // Below four works Pick(1) gives 0 and the step is an insertion. This lets the plan grow
        // and ensures that the cases calling AnyWork find one. From four works on, two draws in
        // seven insert and one deletes a work.
        switch (Pick(net_.workMap.size() < 4 ? 1 : 7)) {
        case 0:
        case 1:
            what = "insert";
            refused = !Insert();
            break;
        case 2:
            what = "add relation";
            refused = !net_.AddRelation(AnyCode(), AnyCode(), Pick(4), CSpan(LagDays()));
            break;
        case 3: {
            what = "delete relation";
            CWork* w = AnyWork();
            const auto& out = w->successors;
            // Aims at an existing successor if there is one, otherwise at some code, so deleting a
            // missing relation is covered too.
            std::string to = out.empty() ? AnyCode() : out[Pick(out.size())]->code;
            net_.DeleteRelation(w->code, to, Pick(2) == 0);
            break;
        }
        case 4:
            what = "delete work";
            // The result is not counted as a refusal: DeleteWork also returns false when it
            // deletes a work that has no neighbours to join.
            net_.DeleteWork(AnyCode(), Pick(2) == 0);
            break;
        case 5:
        case 6: {
            const bool predecessors = Pick(2) == 0;
            what = predecessors ? "set predecessors" : "set successors";
            CWork& w = *AnyWork();
            auto edited = w.CloneWork();
            if (predecessors) {
                Thin(edited->predecessors);
                for (int i = Pick(3); i > 0; --i)
                    edited->predecessors.push_back(
                        Pre(AnyCode(), Pick(4), LagDays()));
                refused = !net_.SetPredecessors(w, *edited);
            } else {
                Thin(edited->successors);
                for (int i = Pick(3); i > 0; --i)
                    edited->successors.push_back(
                        Pos(AnyCode(), Pick(4), LagDays()));
                refused = !net_.SetSuccessors(w, *edited);
            }
            break;
        }
        }
        const std::string context = "step " + std::to_string(step) + ": " + what;
        ASSERT_EQ(BrokenInvariant(net_), "") << context;
        ASSERT_EQ(NetworkFaults(net_), "") << context << "\n" << Snapshot(net_) << "\n" << NetworkLists(net_);
        // A wait that was begun must have ended on the refusal paths as well.
        ASSERT_EQ(doc_.ui.waitDepth, 0) << context;
        if (refused) {
            ++refusals_;
            ASSERT_EQ(Snapshot(net_, false), before) << context;
            ASSERT_EQ(NetworkLists(net_), listsBefore) << context;
        }
    }

    int refusals() const { return refusals_; }

private:
    bool Insert() {
        auto work = net_.CreateWork();
        for (int i = Pick(4); i > 0; --i)
            work->predecessors.push_back(
                Pre(AnyCode(), Pick(4), LagDays()));
        for (int i = Pick(3); i > 0; --i)
            work->successors.push_back(
                Pos(AnyCode(), Pick(4), LagDays()));
        if (net_.InsertWork(work)) return true;
        // CreateWork has given a free code, so a loop is the one refusal expected here, and the
        // work must still belong to the caller.
        EXPECT_NE(work, nullptr);
        EXPECT_EQ(doc_.ui.Texts(), std::vector<std::string>{"形成了回路！"});
        return false;
    }

    // Drops each entry with a chance of one in three.
    template <class Entry>
    void Thin(RelationList<Entry>& list) {
        std::erase_if(list, [this](const auto&) { return Pick(3) == 0; });
    }

    // Gives 0 to n - 1. n must be at least 1, since for 0 the upper bound would wrap round to the
    // largest size_t.
    int Pick(size_t n) {
        return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_));
    }
    // Gives -1, 0 or 1, so negative lags take part.
    double LagDays() { return static_cast<double>(Pick(3)) - 1.0; }
    CWork* AnyWork() {
        // AnyWork and AnyCode call each other. With an empty plan AnyCode answers without coming
        // back here, which ends the recursion.
        if (net_.workMap.empty()) return net_.FindWork(AnyCode());
        auto it = net_.workMap.begin();
        std::advance(it, Pick(net_.workMap.size()));
        return it->second.get();
    }
    std::string AnyCode() {
        // Now and then a row that was never given a code, or a code nobody has.
        const int roll = Pick(20);
        if (roll == 0) return "";
        if (roll == 1) return "x";
        if (net_.workMap.empty()) return "1";
        return AnyWork()->code;
    }

    std::mt19937 rng_;
    TestDocument doc_;
    CPlan net_;
    int refusals_ = 0;
};

TEST(RandomEdits, InvariantsHoldAndRefusalsChangeNothing) {
    int refusals = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        RandomEdits edits(seed);
        for (int step = 0; step < 300; ++step) {
            edits.Step(step);
            // An ASSERT in Step returns from Step alone. Without this check the walk would go on
            // with a broken plan, and the seed would not be reported.
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "seed " << seed;
                return;
            }
        }
        refusals += edits.refusals();
    }
    EXPECT_GT(refusals, 50);  // the walk does reach the refusal paths
}

}  // namespace
}  // namespace tarnevo::test

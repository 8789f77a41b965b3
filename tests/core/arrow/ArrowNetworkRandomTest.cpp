#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "../model/ModelTestSupport.h"
#include "ArrowTestSupport.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "model/ChildProject.h"

namespace tarnevo {
namespace {

// Random edits of every kind, in the main network and inside sub-projects; after every step
// each network's arrow network passes the thorough check, and inner networks keep one start
// and one end node.
class ArrowRandomEdits {
public:
    explicit ArrowRandomEdits(unsigned seed) : rng_(seed) {
        main_.SetDocument(&doc_);
        main_.SetMainProject(&main_);
        doc_.ui.dialogs.clear();
    }

    std::string last;

    void Step() {
        CBaseProject& net = AnyNetwork();
        const int kind = Pick(8);
        last = std::to_string(kind) + (net.ownerWork ? " inner" : " main");
        switch (kind) {
        case 0:
        case 1:
            Insert(net);
            break;
        case 2:
            net.AddRelation(AnyCode(net), AnyCode(net), Pick(4), CSpan(Lag()));
            break;
        case 3: {
            CWork* w = AnyWork(net);
            if (w && !w->successors.empty())
                net.DeleteRelation(w->code, w->successors[Pick(w->successors.size())]->code, true);
            break;
        }
        case 4:
            if (net.workMap.size() > 2 || &net == &main_) net.DeleteWork(AnyCode(net), true);
            break;
        case 5:
            AddSubProject();
            break;
        default: {
            CWork* w = AnyWork(net);
            if (!w) break;
            auto edited = w->CloneWork();
            if (Pick(2) == 0) {
                std::erase_if(edited->predecessors, [this](const auto&) { return Pick(3) == 0; });
                for (int i = Pick(3); i > 0; --i)
                    edited->predecessors.push_back(test::Pre(AnyCode(net), Pick(4), Lag()));
                net.SetPredecessors(*w, *edited);
            } else {
                std::erase_if(edited->successors, [this](const auto&) { return Pick(3) == 0; });
                for (int i = Pick(3); i > 0; --i)
                    edited->successors.push_back(test::Pos(AnyCode(net), Pick(4), Lag()));
                net.SetSuccessors(*w, *edited);
            }
            main_.Recalculate();
            main_.RefreshDerived();
        }
        }
    }

    // Faults of every network, "" when all are sound.
    std::string Faults() {
        std::string text;
        ForEachNetwork(main_, [&text](CBaseProject& net) {
            text += test::NetworkFaults(net);
            if (net.ownerWork && !net.workMap.empty()) {
                size_t starts = 0, ends = 0;
                for (const auto& node : net.nodes) {
                    starts += node->inLines.empty();
                    ends += node->outLines.empty();
                }
                if (starts != 1 || ends != 1) text += "inner network without one start and end\n";
            }
        });
        return text;
    }

    CMainProject& Main() { return main_; }

    static void ForEachNetwork(CBaseProject& net, const std::function<void(CBaseProject&)>& f) {
        f(net);
        for (auto& [code, work] : net.workMap)
            if (CChildProject* child = work->AsChildProject()) ForEachNetwork(child->network, f);
    }

private:
    void Insert(CBaseProject& net) {
        auto work = net.CreateWork();
        work->timeInfo.plannedDuration = CSpan(Pick(4) == 0 ? 0 : Pick(5) + 1);
        for (int i = Pick(3); i > 0; --i) work->predecessors.push_back(test::Pre(AnyCode(net), Pick(4), Lag()));
        for (int i = Pick(2); i > 0; --i) work->successors.push_back(test::Pos(AnyCode(net), Pick(4), Lag()));
        net.InsertWork(work);
    }

    void AddSubProject() {
        std::unique_ptr<CWork> owner = std::make_unique<CChildProject>();
        owner->code = main_.NextWorkCode(false);
        CChildProject& child = *owner->AsChildProject();
        child.network.SetMainProject(&main_);
        child.network.SetDocument(&doc_);
        child.expanded = Pick(2);
        if (!main_.FindWork(owner->code) && main_.InsertWork(owner)) {
            for (int i = Pick(3) + 2; i > 0; --i) Insert(child.network);
            main_.RefreshDerived();
        }
    }

    CBaseProject& AnyNetwork() {
        std::vector<CBaseProject*> all;
        ForEachNetwork(main_, [&all](CBaseProject& net) { all.push_back(&net); });
        return Pick(3) == 0 ? *all[Pick(all.size())] : main_;
    }
    int Pick(size_t n) {
        return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_));
    }
    double Lag() { return Pick(2) == 0 ? 0.0 : static_cast<double>(Pick(3)) - 1.0; }
    CWork* AnyWork(CBaseProject& net) {
        if (net.workMap.empty()) return nullptr;
        auto it = net.workMap.begin();
        std::advance(it, Pick(net.workMap.size()));
        return it->second.get();
    }
    std::string AnyCode(CBaseProject& net) {
        CWork* w = AnyWork(net);
        return w ? w->code : "1";
    }

    std::mt19937 rng_;
    test::TestDocument doc_;
    CPlan main_;
};

// The plan read back from its own file, with every arrow network built afresh in one pass.
std::unique_ptr<CMainProject> BulkCopy(CMainProject& main) {
    std::ostringstream out;
    CPlanFile().Write(out, main, EEditState::Select);
    std::istringstream in(out.str());
    CPlanReadResult read = CPlanFile().Read(in, out.str().size());
    EXPECT_TRUE(read.Ok()) << read.error;
    EXPECT_FALSE(read.networkRebuilt);
    ArrowRandomEdits::ForEachNetwork(*read.project,
                                     [](CBaseProject& net) { net.RebuildArrowNetwork(); });
    read.project->RefreshDerived();
    return std::move(read.project);
}

// Sixty seeds: one (47) once deleted the last work of a start node that an empty link joined to
// the network's one start, and left the link relating nothing.
// At the end each network is built again in one pass from its relations. The bulk build is
// sound too; where several successors could share a predecessor's node, or several nodes could
// carry the link to the single start or end, the order of the lists decides which, so shapes
// may differ while the main network keeps the same number of nodes and dummies.
TEST(ArrowRandomEditsTest, EveryStepKeepsEveryNetworkSound) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        ArrowRandomEdits edits(seed);
        for (int step = 0; step < 120; ++step) {
            edits.Step();
            const std::string faults = edits.Faults();
            ASSERT_EQ(faults, "") << "seed " << seed << " step " << step << ": " << edits.last;
        }
        auto bulk = BulkCopy(edits.Main());
        std::vector<CBaseProject*> incremental;
        std::vector<CBaseProject*> rebuilt;
        ArrowRandomEdits::ForEachNetwork(edits.Main(),
                                         [&](CBaseProject& n) { incremental.push_back(&n); });
        ArrowRandomEdits::ForEachNetwork(*bulk, [&](CBaseProject& n) { rebuilt.push_back(&n); });
        ASSERT_EQ(incremental.size(), rebuilt.size());
        for (size_t i = 0; i < rebuilt.size(); ++i)
            EXPECT_EQ(test::NetworkFaults(*rebuilt[i]), "") << "seed " << seed;
        EXPECT_EQ(rebuilt[0]->nodes.size(), incremental[0]->nodes.size()) << "seed " << seed;
        EXPECT_EQ(test::RelationLines(*rebuilt[0]).size(),
                  test::RelationLines(*incremental[0]).size())
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace tarnevo

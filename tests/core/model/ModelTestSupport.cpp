/*
 * Builds small networks for the model tests and turns them into text or a verdict that a test can
 * compare. Pre, Pos, AddWork and Build make works and relations from short descriptions and report
 * a failed insertion through gtest without stopping. Snapshot writes a network out in full for
 * comparison, and BrokenInvariant walks it and names the first rule that does not hold.
 * SuccessorTexts and WorkOrder give shorter views for tests that care about one aspect.
 */
#include "ModelTestSupport.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "model/ChildProject.h"

namespace tarnevo::test {

// The entry names its work by code only; the pointer starts as null.
std::unique_ptr<CPreRelat> Pre(const std::string& code, int32_t type, double lag) {
    return std::make_unique<CPreRelat>(nullptr, code, type, CSpan(lag));
}

std::unique_ptr<CPosRelat> Pos(const std::string& code, int32_t type, double lag) {
    return std::make_unique<CPosRelat>(nullptr, code, type, CSpan(lag));
}

CWork& AddWork(CBaseProject& net, const std::string& code, const std::vector<Rel>& preds,
               const std::vector<Rel>& succs) {
    auto work = net.CreateWork();
    work->code = code;
    for (const Rel& r : preds) work->predecessors.push_back(Pre(r.from, r.type, r.lag));
    for (const Rel& r : succs) work->successors.push_back(Pos(r.to, r.type, r.lag));
    // Taken before the insertion, because InsertWork receives the unique_ptr itself and may empty
    // it. The returned reference does not own the work and is valid only as long as the work
    // exists.
    CWork* raw = work.get();
    EXPECT_TRUE(net.InsertWork(work)) << "inserting " << code;
    return *raw;
}

void Build(CBaseProject& net, const std::vector<std::string>& codes,
           const std::vector<Rel>& relations) {
    // All works go in before the first relation, so a relation may name codes in whatever order
    // they are listed.
    for (const auto& code : codes) AddWork(net, code);
    for (const Rel& r : relations)
        EXPECT_TRUE(net.AddRelation(r.from, r.to, r.type, CSpan(r.lag))) << r.from << ">" << r.to;
}

namespace {

// An entry without a resolved work ends in "-", so a snapshot shows the difference between a named
// work and a linked one.
void Describe(std::ostringstream& out, const CRelationEntry& e) {
    out << e.code << "/" << e.relationType << "/" << e.lag.days << "/"
        << static_cast<int>(e.lag.status) << "/" << (e.work ? e.work->code : "-");
}

}  // namespace

std::string Snapshot(const CBaseProject& net, bool withLineIndexes) {
    std::ostringstream out;
    for (const auto& [code, work] : net.workMap) {
        out << code << " pre[";
        for (const auto& e : work->predecessors) Describe(out, *e), out << " ";
        out << "] pos[";
        // Without line indexes a fixed 0 is written, so networks that differ only in those indexes
        // give the same text.
        for (const auto& e : work->successors)
            Describe(out, *e), out << "#" << (withLineIndexes ? e->relationLineIndex : 0) << " ";
        out << "]\n";
    }
    out << "order:";
    for (const CWork* w : net.works) out << " " << w->code;
    return out.str();
}

// Returns an empty string when every check passes. Later checks build on earlier ones, so their
// order matters.
std::string BrokenInvariant(const CBaseProject& net) {
    using Key = std::tuple<std::string, std::string, int32_t, double, int>;
    // A relation is stored twice: from 1 to 2 it is a successor entry of 1 and a predecessor entry
    // of 2. Both are written here as (from, to, type, lag, status), so the two lists must hold the
    // same keys.
    std::vector<Key> fromSuccessors, fromPredecessors;
    for (const auto& [code, work] : net.workMap) {
        if (work->code != code) return "work " + work->code + " keyed as " + code;
        if (work->project != &net) return "work " + code + " names another network";
        for (const auto& e : work->successors) {
            if (e->work != net.FindWork(e->code)) return "unresolved successor of " + code;
            fromSuccessors.emplace_back(code, e->code, e->relationType, e->lag.days,
                                        static_cast<int>(e->lag.status));
        }
        for (const auto& e : work->predecessors) {
            if (e->work != net.FindWork(e->code)) return "unresolved predecessor of " + code;
            fromPredecessors.emplace_back(e->code, code, e->relationType, e->lag.days,
                                          static_cast<int>(e->lag.status));
        }
        // Relations may leave a sub-project only from its finish and enter it only at its start.
        // This rules out types 3 (SS) and 2 (SF) among its successors, and 1 (FF) and 2 (SF) among
        // its predecessors.
        if (const CChildProject* child = work->AsChildProject()) {
            for (const auto& e : work->successors)
                if (e->relationType == 2 || e->relationType == 3)
                    return "sub-project " + code + " has an SS or SF successor";
            for (const auto& e : work->predecessors)
                if (e->relationType == 1 || e->relationType == 2)
                    return "sub-project " + code + " has an FF or SF predecessor";
            // The inner network must keep the same rules. The prefixes add up, so a fault two
            // levels down reads "in A: in B: ...".
            std::string inner = BrokenInvariant(child->network);
            if (!inner.empty()) return "in " + code + ": " + inner;
        }
    }
    // The walk meets the two sides in different orders, so they are sorted before comparing.
    // Duplicates stay in the vectors, so a relation stored twice on one side and once on the other
    // is found.
    std::sort(fromSuccessors.begin(), fromSuccessors.end());
    std::sort(fromPredecessors.begin(), fromPredecessors.end());
    if (fromSuccessors != fromPredecessors) return "successor and predecessor entries differ";
    if (net.works.size() != net.workMap.size()) return "works and workMap differ in size";
    // Equal sizes, no strangers and no repeats together mean that works holds each work of the map
    // exactly once.
    std::map<const CWork*, size_t> position;
    for (size_t i = 0; i < net.works.size(); ++i) {
        const CWork* w = net.works[i];
        if (net.FindWork(w->code) != w) return "works holds a stranger";
        if (!position.emplace(w, i).second) return "works holds " + w->code + " twice";
    }
    // at() throws for an unknown work, so this loop relies on the checks above having passed. The
    // comparison with >= also catches a work that is its own predecessor.
    for (const CWork* w : net.works)
        for (const auto& e : w->predecessors)
            if (position.at(e->work) >= position.at(w))
                return w->code + " is placed before its predecessor " + e->code;
    return "";
}

std::vector<std::string> SuccessorTexts(const CWork& work) {
    std::vector<std::string> out;
    for (const auto& e : work.successors) {
        // A relation of type 0 without lag is just "1>2"; any other adds type and lag, as in
        // "2>3:0:1". The lag is cut to whole days, so 1.5 also reads as 1.
        std::string text = work.code + ">" + e->code;
        if (e->relationType != 0 || e->lag.days != 0.0)
            text += ":" + std::to_string(e->relationType) + ":" +
                    std::to_string(static_cast<int>(e->lag.days));
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> WorkOrder(const CBaseProject& net) {
    std::vector<std::string> out;
    for (const CWork* w : net.works) out.push_back(w->code);
    return out;
}

}  // namespace tarnevo::test

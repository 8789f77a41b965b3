// Building a network in bulk: many works and relations join in one step with the rules of
// InsertWork and AddRelation, but with one sort and one calculation for the lot. Inserting
// ten thousand works one by one re-sorts the network ten thousand times.
#include <unordered_map>
#include <unordered_set>

#include <algorithm>

#include "model/BaseProject.h"
#include "model/BulkWorks.h"
#include "model/DocumentBase.h"
#include "model/ModelMessages.h"

namespace tarnevo {

namespace {

struct CPairHash {
    size_t operator()(const std::pair<const CWork*, const CWork*>& p) const {
        return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
    }
};

// A work on a loop of the network. Works whose predecessors can all be placed are peeled off;
// every work left has a predecessor that is left too, so walking back through those must
// come round to a work already met, which lies on a loop.
CWork* FindWorkOnLoop(const CBaseProject& network) {
    std::unordered_map<CWork*, size_t> waiting;
    std::vector<CWork*> ready;
    for (const auto& entry : network.workMap) {
        CWork* work = entry.second.get();
        waiting[work] = work->predecessors.size();
        if (work->predecessors.empty()) ready.push_back(work);
    }
    while (!ready.empty()) {
        CWork* work = ready.back();
        ready.pop_back();
        waiting.erase(work);
        for (const auto& entry : work->successors) {
            auto it = waiting.find(entry->work);
            if (it != waiting.end() && --it->second == 0) ready.push_back(entry->work);
        }
    }
    if (waiting.empty()) return nullptr;
    CWork* work = waiting.begin()->first;
    std::unordered_set<const CWork*> met;
    while (met.insert(work).second) {
        CWork* next = nullptr;
        for (const auto& entry : work->predecessors)
            if (waiting.count(entry->work)) next = entry->work;
        if (!next) return work;  // cannot happen while the counts are right
        work = next;
    }
    return work;
}

}  // namespace

bool CBaseProject::InsertInBulk(CBulkWorks& bulk) {
    bulk.refusedRelation = CBulkWorks::kNone;
    bulk.loopWork.clear();
    // The same checks as InsertWork: a code, not taken, and no entries of its own.
    std::unordered_set<std::string> batch;
    for (const auto& work : bulk.works) {
        if (!work || work->code.empty() || FindWork(work->code) || !batch.insert(work->code).second)
            return false;
        if (!work->predecessors.empty() || !work->successors.empty()) return false;
    }
    CChangeTransaction transaction(*this, kAddWorkName);
    CWaitCursor wait(GetUi());
    // Each code is looked up once: the batch's works by a hash of their codes, the network's
    // own through the map.
    std::vector<CWork*> added;
    added.reserve(bulk.works.size());
    std::unordered_map<std::string_view, CWork*> batchWorks;
    batchWorks.reserve(bulk.works.size());
    for (auto& work : bulk.works) {
        work->project = this;
        added.push_back(work.get());
        batchWorks.emplace(work->code, work.get());
        // Imports list their works mostly in code order: the end is then the right place.
        workMap.emplace_hint(workMap.end(), work->code, std::move(work));
    }
    const auto takeBack = [&] {
        for (size_t i = 0; i < added.size(); ++i)
            bulk.works[i] = std::move(workMap.extract(added[i]->code).mapped());
        SortWorks();
    };
    const auto find = [&](const std::string& code) {
        const auto it = batchWorks.find(code);
        return it != batchWorks.end() ? it->second : FindWork(code);
    };

    struct CLinked {
        CWork* predecessor;
        CWork* successor;
        int32_t type;
    };
    std::vector<CLinked> linked;
    linked.reserve(bulk.relations.size());
    // Every relation is validated before any is added: the loop test of ValidateRelation then
    // sees no new entries and stays cheap, and the one sort below finds every loop at once.
    std::unordered_set<std::pair<const CWork*, const CWork*>, CPairHash> pairs;
    pairs.reserve(bulk.relations.size());
    for (size_t i = 0; i < bulk.relations.size(); ++i) {
        const CBulkWorks::Relation& relation = bulk.relations[i];
        CWork* predecessor = find(relation.predecessor);
        CWork* successor = find(relation.successor);
        bool refused = !predecessor || !successor;
        if (!refused && !ValidateRelation(predecessor, successor, relation.type)) {
            GetUi().Message(IllegalRelationMessage(predecessor->code, successor->code));
            refused = true;
        }
        if (!refused) {
            bool exists = !pairs.insert({predecessor, successor}).second;
            for (const auto& entry : predecessor->successors)
                exists = exists || entry->code == successor->code;
            if (exists) {
                GetUi().Message(kRelationExistsMessage);
                refused = true;
            }
        }
        if (refused) {
            bulk.refusedRelation = i;
            takeBack();
            return false;
        }
        linked.push_back({predecessor, successor, relation.type});
    }

    for (size_t i = 0; i < linked.size(); ++i) {
        const CLinked& relation = linked[i];
        const CSpan lag = bulk.relations[i].lag;
        relation.predecessor->successors.push_back(std::make_unique<CPosRelat>(
            relation.successor, relation.successor->code, relation.type, lag));
        relation.successor->predecessors.push_back(std::make_unique<CPreRelat>(
            relation.predecessor, relation.predecessor->code, relation.type, lag));
    }
    if (!SortWorks()) {
        GetUi().Message(kLoopMessage);
        if (const CWork* onLoop = FindWorkOnLoop(*this)) bulk.loopWork = onLoop->code;
        // Each relation appended the last entry on both sides; taking them off in reverse
        // restores every list exactly.
        for (size_t i = linked.size(); i-- > 0;) {
            linked[i].predecessor->successors.pop_back();
            linked[i].successor->predecessors.pop_back();
        }
        takeBack();
        return false;
    }

    // A plan built from nothing is laid out once at the end; rows given while it grows would
    // be fitted to a half-built network, one relation line at a time.
    const bool wasLaidOut = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line->positioned && line->AsWorkLine();
    });
    for (CWork* work : added) {
        CreateWorkLine(*work);
        if (document) document->WorkInserted(*work);
    }
    CChangeSteps steps;
    steps.sort = false;
    steps.arrowEdits = [this, &linked] {
        for (const CLinked& relation : linked)
            ConnectRelation(*relation.predecessor, *relation.successor, relation.type);
    };
    steps.placeRows = [this, wasLaidOut] {
        if (keeper) keeper->PlaceBulkLines(*this, wasLaidOut);
    };
    EndChange(steps);
    bulk.works.clear();
    return true;
}

}  // namespace tarnevo

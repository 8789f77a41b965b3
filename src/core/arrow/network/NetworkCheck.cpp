/*
 * Checks a network in three passes that add texts to one shared list and change nothing in the
 * network. Nodes and lines come first, compared with their positions and with each other's
 * references. Only if both passes find nothing are relations compared, since that pass walks the
 * node pointers the first two have confirmed. It gathers the records by their two work codes, lets
 * each successor entry claim its own, and reports what is left over. With `thorough` it then goes
 * the other way, from drawn paths back to entries.
 */
#include "arrow/network/NetworkCheck.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "arrow/network/WorkLines.h"
#include "arrow/network/ZoneCollector.h"
#include "model/BaseProject.h"
#include "model/RelationType.h"

namespace tarnevo {

namespace {

using Faults = std::vector<std::string>;

std::string Pos(size_t i) { return std::to_string(i); }

size_t Count(const std::vector<CLine*>& list, const CLine* line) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), line));
}

void CheckNodes(const CBaseProject& network, Faults& faults) {
    for (size_t i = 0; i < network.nodes.size(); ++i) {
        const CNode& node = *network.nodes[i];
        if (node.index != static_cast<int32_t>(i))
            faults.push_back("node " + Pos(i) + " has index " + std::to_string(node.index));
        if (node.deleted) faults.push_back("node " + Pos(i) + " is marked deleted");
        if (node.network != &network) faults.push_back("node " + Pos(i) + " has another network");
        // This finds a listed line that belongs to another node; CheckLines finds the opposite, a
        // line its node does not list. Together they hold both directions in step.
        for (const CLine* line : node.outLines)
            if (line->fromNode != &node) faults.push_back("node " + Pos(i) + " lists a foreign out-line");
        for (const CLine* line : node.inLines)
            if (line->toNode != &node) faults.push_back("node " + Pos(i) + " lists a foreign in-line");
    }
}

// Compares the pointer with the node owned at that index and never reads through it, so a pointer
// to a node that is gone is reported instead of followed. Callers read the node's lists only after
// this test has passed.
bool OwnNode(const CBaseProject& network, const CNode* node, int32_t index) {
    return node && index >= 0 && static_cast<size_t>(index) < network.nodes.size() &&
           network.nodes[static_cast<size_t>(index)].get() == node;
}

void CheckLines(const CBaseProject& network, Faults& faults) {
    for (size_t i = 0; i < network.lines.size(); ++i) {
        const CLine& line = *network.lines[i];
        const std::string name = "line " + Pos(i);
        if (line.id != static_cast<int32_t>(i))
            faults.push_back(name + " has id " + std::to_string(line.id));
        if (line.removed) faults.push_back(name + " is marked removed");
        if (line.network != &network) faults.push_back(name + " has another network");
        if (!OwnNode(network, line.fromNode, line.fromIndex))
            faults.push_back(name + " has no tail node of its network at its fromIndex");
        else if (Count(line.fromNode->outLines, &line) != 1)
            faults.push_back(name + " is not listed once by its tail node");
        if (!OwnNode(network, line.toNode, line.toIndex))
            faults.push_back(name + " has no head node of its network at its toIndex");
        else if (Count(line.toNode->inLines, &line) != 1)
            faults.push_back(name + " is not listed once by its head node");
        if (const CWorkLine* workLine = AsWorkLine(&line)) {
            const CWork* work = network.FindWork(workLine->workCode);
            if (!work)
                faults.push_back(name + " names no work: " + workLine->workCode);
            else if (work->lineIndex != static_cast<int32_t>(i))
                faults.push_back("work " + work->code + " is drawn by a line it does not point at");
        }
    }
    for (const auto& [code, work] : network.workMap)
        if (!LineOf(*work)) faults.push_back("work " + code + " has no work line");
}

bool Sound(const CWork& work) { return LineOf(work) && LineOf(work)->fromNode && LineOf(work)->toNode; }

// Nodes reachable from `start` along plain relation lines, `start` included.
std::unordered_set<const CNode*> PlainReach(const CNode* start) {
    // `reached` also marks visited nodes, so a cycle of plain lines cannot keep the walk going.
    std::unordered_set<const CNode*> reached{start};
    std::vector<const CNode*> stack{start};
    while (!stack.empty()) {
        const CNode* node = stack.back();
        stack.pop_back();
        for (const CLine* line : node->outLines)
            if (IsPlain(*line) && line->toNode && reached.insert(line->toNode).second)
                stack.push_back(line->toNode);
    }
    return reached;
}

void CheckRelations(const CBaseProject& network, bool thorough, Faults& faults) {
    // Records by their two works.
    std::map<std::pair<std::string, std::string>, std::vector<const CRelatLine*>> records;
    for (const auto& line : network.lines) {
        const CRelatLine* relation = AsRelatLine(line.get());
        if (!relation) continue;
        // An empty line is only the plain link that keeps one start or one end node.
        const bool linksAnEdge = IsPlain(*relation) &&
                                 ((relation->fromNode && relation->fromNode->inLines.empty()) ||
                                  (relation->toNode && relation->toNode->outLines.empty()));
        if (relation->records.empty() && !linksAnEdge)
            faults.push_back("relation line " + std::to_string(relation->id) + " carries nothing");
        // A line is entered once per record, so the counts below are of records, not of lines: a
        // line with two records for one pair appears twice.
        for (const auto& record : relation->records)
            records[{record->predCode, record->succCode}].push_back(relation);
    }
    // A relation entered twice is carried twice (or shares a node twice).
    std::map<std::tuple<std::string, std::string, int32_t, double, int>, size_t> seen;
    for (const auto& [code, work] : network.workMap) {
        for (const auto& entry : work->successors) {
            const CWork* successor = entry->work;
            const std::string name = code + "->" + entry->code;
            if (!successor || !Sound(*work) || !Sound(*successor)) continue;
            // Records of an entry skipped for its type are claimed by nobody, so they stay in the
            // map and are reported with the leftovers.
            if (entry->relationType < RelationType::FS || entry->relationType > RelationType::SS)
                continue;
            const auto key = std::make_tuple(code, entry->code, entry->relationType,
                                             entry->lag.days, static_cast<int>(entry->lag.status));
            // `copy` numbers equal entries from 0 and `copies` counts them all. A relation entered
            // twice has `copies` 2 and, unless a shared node shows it, needs two carriers; both
            // entries are compared with the same full set.
            const size_t copy = seen[key]++;
            size_t copies = 0;
            for (const auto& e : work->successors)
                if (e->SameRelation(*entry)) ++copies;
            auto found = records.find({code, entry->code});
            std::vector<const CRelatLine*> carriers;
            if (found != records.end()) {
                for (const CRelatLine* line : found->second)
                    if (line->type == entry->relationType && line->lag == entry->lag)
                        carriers.push_back(line);
            }
            const CNode* tail = CZoneCollector::PredecessorNode(*work, entry->relationType);
            const CNode* head = CZoneCollector::SuccessorNode(*successor, entry->relationType);
            // There are three ways to be shown. A plain relation whose works meet at one node
            // needs no record; a typed or lagged one needs a line straight between its two nodes;
            // any other plain one may run through several dummies, so besides its record only a
            // path from tail to head is asked for, and only when `thorough`.
            const bool plain = entry->relationType == RelationType::FS && entry->lag == CSpan();
            if (plain && tail == head) {
                if (!carriers.empty()) faults.push_back(name + " shares a node and has a record too");
            } else if (carriers.size() != copies) {
                faults.push_back(name + " is carried by " + std::to_string(carriers.size()) +
                                 " records");
            } else if (!plain) {
                for (const CRelatLine* line : carriers)
                    if (line->fromNode != tail || line->toNode != head)
                        faults.push_back(name + " is carried by a line between other nodes");
            } else if (thorough && !PlainReach(tail).count(head)) {
                faults.push_back(name + " has a record but no plain path");
            }
            const bool pointsAtCarrier =
                std::any_of(carriers.begin(), carriers.end(),
                            [&](const CRelatLine* l) { return l->id == entry->relationLineIndex; });
            if (!carriers.empty() && !pointsAtCarrier)
                faults.push_back(name + " points at line " +
                                 std::to_string(entry->relationLineIndex));
            // A relation shown by a shared node has no carrier, so its entry must hold -1.
            if (carriers.empty() && entry->relationLineIndex != -1)
                faults.push_back(name + " points at a line though none carries it");
            // Claimed records go only after the last equal entry has been compared. With two
            // copies, the entry with `copy` 0 leaves them and the one with `copy` 1 erases them;
            // erased earlier, the second would find 0 carriers instead of 2. A line has a single
            // type and lag, so dropping all its listings under this pair takes no other relation's
            // record.
            if (copy + 1 == copies && found != records.end())
                std::erase_if(found->second, [&](const CRelatLine* l) {
                    return std::count(carriers.begin(), carriers.end(), l) > 0;
                });
        }
    }
    for (const auto& [pair, lines] : records)
        for (const CRelatLine* line : lines)
            faults.push_back("line " + std::to_string(line->id) + " carries " + pair.first + "->" +
                             pair.second + ", which is no such relation");

    if (!thorough) return;
    // A typed or lagged line ties every work at its tail to every work at its head.
    for (const auto& line : network.lines) {
        const CRelatLine* relation = AsRelatLine(line.get());
        if (!relation || IsPlain(*relation) || !relation->fromNode || !relation->toNode) continue;
        const int32_t type = relation->type;
        // Works that finish at a node are among its in-lines, works that start there among its
        // out-lines. For FS the predecessors are the work lines entering the tail and the
        // successors those leaving the head; for SF both sides turn round.
        const bool tailEnds = type == RelationType::FS || type == RelationType::FF;
        const bool headEnds = type == RelationType::FF || type == RelationType::SF;
        for (const CLine* p : tailEnds ? relation->fromNode->inLines : relation->fromNode->outLines) {
            const CWorkLine* pl = AsWorkLine(p);
            if (!pl) continue;
            const CWork* predecessor = network.FindWork(pl->workCode);
            for (const CLine* q : headEnds ? relation->toNode->inLines : relation->toNode->outLines) {
                const CWorkLine* ql = AsWorkLine(q);
                if (!ql || !predecessor) continue;
                const bool related = std::any_of(
                    predecessor->successors.begin(), predecessor->successors.end(),
                    [&](const auto& e) {
                        return e->code == ql->workCode && e->relationType == type &&
                               e->lag == relation->lag;
                    });
                if (!related)
                    faults.push_back("line " + std::to_string(relation->id) + " ties " +
                                     pl->workCode + " to " + ql->workCode +
                                     " without such a relation");
            }
        }
    }
    // Works that follow one another along plain lines must have a plain relation.
    for (const auto& [code, work] : network.workMap) {
        const CWorkLine* line = LineOf(*work);
        if (!line || !line->toNode) continue;
        // The head node itself is in the set, so works leaving it directly are covered. If A ends
        // at node 2 and a plain dummy runs from 2 to 5, a work B leaving 5 needs a plain entry
        // from A. The walk takes plain relation lines only, so works after B are judged from B.
        for (const CNode* node : PlainReach(line->toNode)) {
            for (const CLine* out : node->outLines) {
                const CWorkLine* next = AsWorkLine(out);
                if (!next) continue;
                const CWork* successor = network.FindWork(next->workCode);
                const bool related = std::any_of(
                    work->successors.begin(), work->successors.end(), [&](const auto& e) {
                        return e->work == successor && e->relationType == RelationType::FS &&
                               e->lag == CSpan();
                    });
                if (!related)
                    faults.push_back(code + " precedes " + next->workCode +
                                     " in the network without such a relation");
            }
        }
    }
}

}  // namespace

std::vector<std::string> CNetworkCheck::Check(const CBaseProject& network, bool thorough) {
    Faults faults;
    CheckNodes(network, faults);
    CheckLines(network, faults);
    // A fault found so far ends the check here, even with `thorough`, so the result may lack
    // relation faults that show up once the others are mended.
    if (faults.empty()) CheckRelations(network, thorough, faults);
    return faults;
}

}  // namespace tarnevo

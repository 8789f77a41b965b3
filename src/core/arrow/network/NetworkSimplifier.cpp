#include "arrow/network/NetworkSimplifier.h"

#include <algorithm>

#include "arrow/network/Node.h"
#include "arrow/network/TypedTies.h"
#include "arrow/network/WorkLines.h"

namespace tarnevo {

namespace {

bool AllRelations(const std::vector<CLine*>& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const CLine* l) { return AsRelatLine(l); });
}

void SortByTail(std::vector<CLine*>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CLine* a, const CLine* b) { return a->fromIndex < b->fromIndex; });
}

void SortByHead(std::vector<CLine*>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CLine* a, const CLine* b) { return a->toIndex < b->toIndex; });
}

void AppendRecords(CRelatLine& to, CRelatLine& from) {
    for (auto& record : from.records) to.records.push_back(std::move(record));
    from.records.clear();
}

// Two relation lists of equal length that match position by position in the end `endOf`
// names (tail or head), type and lag.
template <class EndOf>
bool SameRelations(const std::vector<CLine*>& a, const std::vector<CLine*>& b, EndOf endOf) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const CRelatLine* x = AsRelatLine(a[i]);
        const CRelatLine* y = AsRelatLine(b[i]);
        // A work line never matches: merging would throw the work away.
        if (!x || !y || endOf(x) != endOf(y) || x->type != y->type || !(x->lag == y->lag))
            return false;
    }
    return true;
}

// Later live nodes that some relation line of `via` leads to (or comes from), in list order.
// Only they can match `s` in rules C and D, since they must share `s`'s first neighbour; the
// search stays local instead of scanning the whole list.
std::vector<CNode*> LaterNeighbours(const CNode& s, const std::vector<CLine*>& via, bool heads) {
    std::vector<CNode*> found;
    for (CLine* line : via) {
        if (!AsRelatLine(line)) continue;
        CNode* e = heads ? line->toNode : line->fromNode;
        // A fixed node (`inner` = 0) stands for something outside the zone: it never merges.
        if (e && e != &s && !e->deleted && e->inner != 0 && e->index > s.index) found.push_back(e);
    }
    std::sort(found.begin(), found.end(),
              [](const CNode* a, const CNode* b) { return a->index < b->index; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace

void CNetworkSimplifier::SimplifyNetwork() {
    do {
        changed_ = false;
        for (CNode* s : nodes_) {
            if (s->deleted || s->inner == 0) continue;
            if (RuleA(*s) || RuleB(*s) || RuleC(*s)) continue;
            if (RuleD(*s) && s->outLines.size() >= 2) RuleE(*s);
        }
    } while (changed_);
}

bool CNetworkSimplifier::RuleA(CNode& s) {
    if (s.outLines.size() != 1 || !IsPlain(*s.outLines[0])) return false;
    CLine* h = s.outLines[0];
    CNode* b = h->toNode;
    if (!b || b == &s || b->inner == 0 || !MergeKeepsTypedLines(s, *b)) return false;
    s.deleted = true;
    h->removed = true;
    const std::vector<CLine*> moving = s.inLines;
    for (CLine* line : moving) b->AddInLine(*line);
    s.inLines.clear();
    s.outLines.clear();
    b->RemoveInLine(h->id);
    changed_ = true;
    return true;
}

bool CNetworkSimplifier::RuleB(CNode& s) {
    if (s.inLines.size() != 1 || !IsPlain(*s.inLines[0])) return false;
    CLine* h = s.inLines[0];
    CNode* b = h->fromNode;
    if (!b || b == &s || b->inner == 0 || !MergeKeepsTypedLines(s, *b)) return false;
    s.deleted = true;
    h->removed = true;
    const std::vector<CLine*> moving = s.outLines;
    for (CLine* line : moving) b->AddOutLine(*line);
    s.inLines.clear();
    s.outLines.clear();
    b->RemoveOutLine(h->id);
    changed_ = true;
    return true;
}

bool CNetworkSimplifier::RuleC(CNode& s) {
    if (s.inLines.empty() || !AllRelations(s.inLines)) return false;
    SortByTail(s.inLines);
    CNode* firstTail = s.inLines[0]->fromNode;
    if (!firstTail) return true;
    for (CNode* e : LaterNeighbours(s, firstTail->outLines, true)) {
        if (e->deleted) continue;
        SortByTail(e->inLines);
        if (!SameRelations(s.inLines, e->inLines, [](const CLine* l) { return l->fromIndex; }))
            continue;
        std::vector<CLine*> matched = s.inLines;
        matched.insert(matched.end(), e->inLines.begin(), e->inLines.end());
        if (!MergeKeepsTypedLines(s, *e, matched)) continue;
        e->deleted = true;
        for (size_t i = 0; i < e->inLines.size(); ++i) {
            CRelatLine* f = AsRelatLine(e->inLines[i]);
            f->removed = true;
            if (f->fromNode) f->fromNode->RemoveOutLine(f->id);
            AppendRecords(*AsRelatLine(s.inLines[i]), *f);
        }
        const std::vector<CLine*> moving = e->outLines;
        for (CLine* line : moving) s.AddOutLine(*line);
        e->inLines.clear();
        e->outLines.clear();
        changed_ = true;
    }
    return true;
}

bool CNetworkSimplifier::RuleD(CNode& s) {
    if (s.outLines.empty() || !AllRelations(s.outLines)) return false;
    SortByHead(s.outLines);
    CNode* firstHead = s.outLines[0]->toNode;
    if (!firstHead) return true;
    for (CNode* e : LaterNeighbours(s, firstHead->inLines, false)) {
        if (e->deleted) continue;
        SortByHead(e->outLines);
        if (!SameRelations(s.outLines, e->outLines, [](const CLine* l) { return l->toIndex; }))
            continue;
        std::vector<CLine*> matched = s.outLines;
        matched.insert(matched.end(), e->outLines.begin(), e->outLines.end());
        if (!MergeKeepsTypedLines(s, *e, matched)) continue;
        e->deleted = true;
        for (size_t i = 0; i < e->outLines.size(); ++i) {
            CRelatLine* f = AsRelatLine(e->outLines[i]);
            f->removed = true;
            if (f->toNode) f->toNode->RemoveInLine(f->id);
            AppendRecords(*AsRelatLine(s.outLines[i]), *f);
        }
        const std::vector<CLine*> moving = e->inLines;
        for (CLine* line : moving) s.AddInLine(*line);
        e->inLines.clear();
        e->outLines.clear();
        changed_ = true;
    }
    return true;
}

bool CNetworkSimplifier::RuleE(CNode& s) {
    // Only while every line leaving s is plain: the predecessors that move onto s inherit all
    // of s's out-lines, and a lagged or typed one would give them relations they do not have.
    for (const CLine* w : s.outLines)
        if (!IsPlain(*w)) return false;
    const std::vector<CLine*> candidates = s.outLines;
    for (CLine* h : candidates) {
        CNode* l = h->toNode;
        if (!l || l == &s || l->inner == 0 || l->inLines.empty() || !AllRelations(l->inLines))
            continue;
        if (!std::all_of(l->outLines.begin(), l->outLines.end(),
                         [](const CLine* w) { return AsWorkLine(w); }))
            continue;
        if (!MergeKeepsTypedLines(s, *l)) continue;
        std::vector<CLine*> collected;
        bool fails = false;
        for (CLine* u : l->inLines) {
            if (u == h) continue;
            // A second line from s would become a line from s to itself; a typed or lagged one
            // would hand its type to plain relations.
            if (u->fromNode == &s || !IsPlain(*u) || !u->fromNode) {
                fails = true;
                break;
            }
            CNode& tail = *u->fromNode;
            for (const CLine* w : s.outLines) {
                if (w->toNode == l) continue;
                auto plainTo = std::find_if(tail.outLines.begin(), tail.outLines.end(),
                                            [w](const CLine* c) {
                                                return IsPlain(*c) && c->toNode == w->toNode;
                                            });
                if (plainTo == tail.outLines.end()) {
                    fails = true;
                    break;
                }
                if (std::find(collected.begin(), collected.end(), *plainTo) == collected.end())
                    collected.push_back(*plainTo);
            }
            if (fails) break;
        }
        if (fails) continue;

        l->deleted = true;
        h->removed = true;
        s.RemoveOutLine(h->id);
        for (CLine* u : l->inLines)
            for (CLine* c : collected)
                if (c->fromIndex == u->fromIndex) AppendRecords(*AsRelatLine(u), *AsRelatLine(c));
        const std::vector<CLine*> redirected = l->inLines;
        for (CLine* u : redirected) {
            u->toNode = &s;
            u->toIndex = s.index;
            if (u != h) s.AddInLine(*u);
        }
        l->inLines.clear();
        const std::vector<CLine*> moving = l->outLines;
        for (CLine* w : moving) s.AddOutLine(*w);
        l->outLines.clear();
        // Spared lines leave their nodes at once, so that no later rule counts them.
        for (CLine* c : collected) {
            c->removed = true;
            if (c->fromNode) c->fromNode->RemoveOutLine(c->id);
            if (c->toNode) c->toNode->RemoveInLine(c->id);
        }
        changed_ = true;
        return true;
    }
    return false;
}

}  // namespace tarnevo

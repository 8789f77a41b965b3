/*
 * Lists lines at a junction and sets their `joinFrom` or `joinTo` back to it, so that list and
 * reference change together; `fromNode` and `toNode` stay as they are. Adding a line twice leaves
 * one listing. Removal clears the reference only when a listing was found, so a line held
 * elsewhere keeps its own.
 */
#include "arrow/network/JoinNode.h"

#include <algorithm>
#include <functional>

#include "arrow/network/Line.h"

namespace tarnevo {

namespace {

void ListOnce(std::vector<CLine*>& lines, CLine& line) {
    if (std::find(lines.begin(), lines.end(), &line) == lines.end()) lines.push_back(&line);
}

CLine* UnlistLast(std::vector<CLine*>& lines, const std::function<bool(const CLine*)>& match) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!match(*it)) continue;
        CLine* line = *it;
        // The base() of a reverse iterator is one element further on, so the base of the next one
        // is the element `it` itself stands at.
        lines.erase(std::next(it).base());
        return line;
    }
    return nullptr;
}

}  // namespace

void CJoinNode::AddInLine(CLine& line) {
    line.joinTo = this;
    ListOnce(inLines, line);
}

void CJoinNode::AddOutLine(CLine& line) {
    line.joinFrom = this;
    ListOnce(outLines, line);
}

void CJoinNode::RemoveOutLine(int32_t lineId) {
    if (CLine* line = UnlistLast(outLines, [lineId](const CLine* l) { return l->id == lineId; }))
        line->joinFrom = nullptr;
}

void CJoinNode::RemoveInLine(int32_t lineId) {
    if (CLine* line = UnlistLast(inLines, [lineId](const CLine* l) { return l->id == lineId; }))
        line->joinTo = nullptr;
}

void CJoinNode::RemoveOutLine(const CLine& line) {
    if (CLine* l = UnlistLast(outLines, [&line](const CLine* x) { return x == &line; }))
        l->joinFrom = nullptr;
}

void CJoinNode::RemoveInLine(const CLine& line) {
    if (CLine* l = UnlistLast(inLines, [&line](const CLine* x) { return x == &line; }))
        l->joinTo = nullptr;
}

}  // namespace tarnevo

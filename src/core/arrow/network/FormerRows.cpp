/*
 * Remembers the rows of relation lines by predecessor and successor, so that a later line for the
 * same pair can ask for its former row. Works are matched by pointer on the predecessor side and
 * by code on the successor side.
 */
#include "arrow/network/FormerRows.h"

#include "arrow/network/RelatLine.h"
#include "arrow/network/RelatRec.h"

namespace tarnevo {

void CFormerRows::Remember(const CRelatLine& line) {
    // A vertical line's row says nothing about where a run would go.
    if (!line.positioned || line.removed || line.y == -1) return;
    for (const auto& record : line.records)
        if (record && record->predecessor)
            rows_[record->predecessor].emplace_back(record->succCode, line.row);
}

int32_t CFormerRows::RowOf(const CRelatLine& line) const {
    for (const auto& record : line.records) {
        if (!record || !record->predecessor) continue;
        auto found = rows_.find(record->predecessor);
        if (found == rows_.end()) continue;
        // If a pair was remembered more than once, the earliest entry wins.
        for (const auto& [successor, row] : found->second)
            if (successor == record->succCode) return row;
    }
    return -1;
}

}  // namespace tarnevo

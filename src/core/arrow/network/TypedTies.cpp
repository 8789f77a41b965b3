#include "arrow/network/TypedTies.h"

#include <algorithm>

#include "arrow/network/Node.h"
#include "arrow/network/WorkLines.h"
#include "model/RelationType.h"

namespace tarnevo {

namespace {

// What a node ties to the works that start or end at it through typed or lagged lines. Such a
// line names the works at its node directly, unlike a plain line, which reaches on through
// other plain lines; merging two nodes hands it every work of both.
struct CTypedTies {
    bool starting = false;  // a typed line names the works starting here
    bool ending = false;    // a typed line names the works ending here
    bool worksStart = false;
    bool worksEnd = false;
};

CTypedTies TiesOf(const CNode& node, const std::vector<CLine*>& skipped) {
    CTypedTies ties;
    const auto skip = [&skipped](const CLine* l) {
        return std::find(skipped.begin(), skipped.end(), l) != skipped.end();
    };
    for (const CLine* line : node.inLines) {
        if (AsWorkLine(line)) ties.worksEnd = true;
        const CRelatLine* r = AsRelatLine(line);
        if (!r || IsPlain(*r) || skip(line)) continue;
        // The head of FS and SS is a start node, of FF and SF an end node.
        (r->type == RelationType::FS || r->type == RelationType::SS ? ties.starting : ties.ending) =
            true;
    }
    for (const CLine* line : node.outLines) {
        if (AsWorkLine(line)) ties.worksStart = true;
        const CRelatLine* r = AsRelatLine(line);
        if (!r || IsPlain(*r) || skip(line)) continue;
        // The tail of SS and SF is a start node, of FS and FF an end node.
        (r->type == RelationType::SS || r->type == RelationType::SF ? ties.starting : ties.ending) =
            true;
    }
    return ties;
}

}  // namespace

bool MergeKeepsTypedLines(const CNode& a, const CNode& b, const std::vector<CLine*>& skipped) {
    const CTypedTies x = TiesOf(a, skipped);
    const CTypedTies y = TiesOf(b, skipped);
    return !(x.starting && y.worksStart) && !(y.starting && x.worksStart) &&
           !(x.ending && y.worksEnd) && !(y.ending && x.worksEnd);
}

}  // namespace tarnevo

/*
 * Reads and writes a node of the row tree together with what it owns: its own values, then the
 * summary row of a heading, then the children. SerializeNode serves both directions, so its call
 * order is the stored layout. Serialize enters it as an ordinary node, and the nested summary
 * calls pass inSummary as true.
 */
#include "table/SuperNode.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

CFontRecord CSuperNode::ZeroFont() {
    CFontRecord font;
    font.weight = 0;
    font.charSet = 0;
    return font;
}

void CSuperNode::Serialize(CArchive& ar) {
    SerializeNode(ar, false);
}

void CSuperNode::SerializeNode(CArchive& ar, bool inSummary) {
    ar.Version(version, {1}, "CSuperNode");
    ar.RawWord(kind);
    ar.Font(fonts[2]);
    ar.Font(fonts[1]);
    ar.Font(fonts[0]);
    ar.RawWord(reservedInt4);
    ar.RawWord(summaryPosition);
    ar.Int32(depthBelow);
    ar.Int32(expanded);
    ar.Text(codeName);
    ar.Text(reservedText);
    ar.Text(codeValue);
    ar.Int32(valueOrder);
    ar.Int32(height);
    ar.Int32(reservedInt1);
    ar.Int32(reservedInt2);
    ar.Int32(summaryGap);
    StoredColour(ar, colour);
    ar.Int32(reservedInt3);
    ar.Text(label);
    ar.Text(workCode);
    // The kind was read above, because it decides whether a summary record follows at this point.
    if (kind == kHeading) {
        if (inSummary) ar.Fail("分组树的总结行不能是分组标题。");
        if (ar.IsLoading()) {
            summary = std::make_unique<CSuperNode>();
            summary->parent = this;
            summary->SerializeNode(ar, true);
        } else if (summary) {
            summary->SerializeNode(ar, true);
        } else {
            // A heading always has a summary row in the file; one not made yet is written
            // as a fresh one.
            CSuperNode fresh;
            fresh.kind = kSummaryRow;
            fresh.summaryGap = kSummaryRowGap;
            fresh.SerializeNode(ar, true);
        }
    } else if (ar.IsLoading()) {
        // A node read again as another kind must not keep the summary of its time as a heading.
        summary.reset();
    }
    StoredList(ar, children, "CSuperNode");
    if (ar.IsLoading()) {
        // Parents are not stored, and the children exist only once the list has been read.
        for (auto& child : children) child->parent = this;
    }
}

}  // namespace tarnevo

#pragma once

#include "platform/Canvas.h"

namespace tarnevo {

class CNode;
class CPlanSetting;
class CWork;

// The pens of the arrow diagrams, from the plan's colours and widths.
class CArrowPens {
public:
    // An auxiliary work in the auxiliary colour and width; any other work, milestones
    // included, in the critical or normal colour and width. The colour (not the width) then
    // becomes the sub-project-work colour for a work of an expanded inner network, and the
    // sub-project colour for a sub-project work itself. No work: the normal pen.
    static CPen WorkLine(const CWork* work, const CPlanSetting& setting);
    // Dashed, 1 wide, in the relation-line colour.
    static CPen RelationLine(const CPlanSetting& setting);
    // 1 wide, in the critical colour for a critical node, else the normal colour.
    static CPen Node(const CNode& node, const CPlanSetting& setting);
};

}  // namespace tarnevo

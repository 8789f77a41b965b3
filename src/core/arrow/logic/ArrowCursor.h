#pragma once

#include "arrow/logic/ArrowHit.h"
#include "base/EditState.h"

namespace tarnevo {

// The cursor an arrow diagram shows; the widget maps each to an image.
enum class EArrowCursor {
    Arrow,          // the standard arrow
    AddLineStart,   // add state over a line start
    AddLineEnd,     // add state over a line end
    AddLineMiddle,  // add state over a line middle
    AddNode,        // add state over a node
    Modify,
    Move,
    Delete,
};

// The cursor for a hit kind in an editing state.
EArrowCursor CursorFor(EArrowHitKind kind, EEditState state);

}  // namespace tarnevo

/*
 * Chooses the cursor from two inputs: the editing state decides first, then what lies under the
 * mouse. Pairs without a cursor of their own fall through to the standard arrow.
 */
#include "arrow/logic/ArrowCursor.h"

namespace tarnevo {

EArrowCursor CursorFor(EArrowHitKind kind, EEditState state) {
    // Modify, Move and Delete treat the parts of a work line and a relation line alike; a node is
    // left out because only Move accepts it.
    const bool lineOrRelation = kind == EArrowHitKind::LineStart ||
                                kind == EArrowHitKind::LineEnd ||
                                kind == EArrowHitKind::LineMiddle ||
                                kind == EArrowHitKind::Relation;
    switch (state) {
        case EEditState::Add:
            switch (kind) {
                case EArrowHitKind::LineStart: return EArrowCursor::AddLineStart;
                case EArrowHitKind::LineEnd: return EArrowCursor::AddLineEnd;
                case EArrowHitKind::LineMiddle: return EArrowCursor::AddLineMiddle;
                case EArrowHitKind::Node: return EArrowCursor::AddNode;
                // A relation line lands here as well, so it shows no add cursor.
                default: return EArrowCursor::Arrow;
            }
        case EEditState::Modify:
            return lineOrRelation ? EArrowCursor::Modify : EArrowCursor::Arrow;
        case EEditState::Move:
            return lineOrRelation || kind == EArrowHitKind::Node ? EArrowCursor::Move
                                                                 : EArrowCursor::Arrow;
        case EEditState::Delete:
            return lineOrRelation ? EArrowCursor::Delete : EArrowCursor::Arrow;
        case EEditState::Select:
        case EEditState::Flow: break;
    }
    // Reached for Select and Flow, and for a state value outside the enumeration.
    return EArrowCursor::Arrow;
}

}  // namespace tarnevo

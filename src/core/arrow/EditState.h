#pragma once

#include <cstdint>

namespace tarnevo {

// The editing state of a document as the diagram views obey it; the numbers are the stored
// codes. The flow state and any unknown code act as no editing.
enum class EEditState : int32_t { None = 0, Add = 1, Modify = 2, Move = 4, Delete = 5 };

// The state of a stored code; unknown codes give None.
inline EEditState EditStateFromCode(int32_t code) {
    switch (code) {
        case 1: return EEditState::Add;
        case 2: return EEditState::Modify;
        case 4: return EEditState::Move;
        case 5: return EEditState::Delete;
        default: return EEditState::None;
    }
}

}  // namespace tarnevo

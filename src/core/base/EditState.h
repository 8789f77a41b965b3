#pragma once

#include <cstdint>

namespace tarnevo {

// The editing state of a document, stored with it and obeyed by every diagram view and the
// work table. The numbers are the stored codes; a file may hold a code not listed here, which
// is kept as it is and acts as selection.
enum class EEditState : int32_t { Select = 0, Add = 1, Modify = 2, Move = 4, Delete = 5, Flow = 6 };

}  // namespace tarnevo

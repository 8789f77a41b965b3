#pragma once

#include <string>
#include <vector>

#include "arrow/logic/ArrowHit.h"

namespace tarnevo {

// Which context menu an arrow diagram opens.
enum class EArrowMenu { None, Diagram, Work };

// One entry of a context menu: its text and, for a submenu, its entries.
struct CMenuEntry {
    std::string text;
    std::vector<CMenuEntry> items;
};

// The context menu for a hit kind: over nothing the diagram menu, over a work line the work
// menu, over a node or a relation line none.
EArrowMenu MenuFor(EArrowHitKind kind);
// The entries of a menu, top to bottom (empty for None).
const std::vector<CMenuEntry>& MenuEntries(EArrowMenu menu);

}  // namespace tarnevo

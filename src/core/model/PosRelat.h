#pragma once

#include <cstdint>

#include "model/RelationEntry.h"

namespace tarnevo {

// Successor entry, held by the predecessor work; names the successor.
class CPosRelat : public CRelationEntry {
public:
    using CRelationEntry::CRelationEntry;

    int32_t relationLineIndex = -1;  // the relation line that draws it, -1 when none
};

}  // namespace tarnevo

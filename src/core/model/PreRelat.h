#pragma once

#include "model/RelationEntry.h"

namespace tarnevo {

// Predecessor entry, held by the successor work; names the predecessor.
class CPreRelat : public CRelationEntry {
public:
    using CRelationEntry::CRelationEntry;
};

}  // namespace tarnevo

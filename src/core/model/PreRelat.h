#pragma once

#include "model/RelationEntry.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// Predecessor entry, held by the successor work; names the predecessor.
class CPreRelat : public CObject, public CRelationEntry {
public:
    using CRelationEntry::CRelationEntry;
    const char* ClassName() const override { return "CPreRelat"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

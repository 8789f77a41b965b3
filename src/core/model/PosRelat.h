#pragma once

#include <cstdint>

#include "model/RelationEntry.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// Successor entry, held by the predecessor work; names the successor.
class CPosRelat : public CObject, public CRelationEntry {
public:
    using CRelationEntry::CRelationEntry;
    const char* ClassName() const override { return "CPosRelat"; }
    void Serialize(CArchive& ar) override;

    int32_t relationLineIndex = -1;  // the relation line that draws it, -1 when none
};

}  // namespace tarnevo

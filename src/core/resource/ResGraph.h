#pragma once

#include <cstdint>

#include "resource/ResourceRecord.h"

namespace tarnevo {

// A resource graph. Only its version word is stored: a graph read from a file has an empty
// list, and the version it held is not kept.
class CResGraph : public CResourceRecord {
public:
    int32_t version = 1;
    ResourceList list1;

    const char* ClassName() const override { return "CResGraph"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

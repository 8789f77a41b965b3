#pragma once

#include <cstdint>
#include <string>

#include "resource/ResourceRecord.h"

namespace tarnevo {

// A member of a resource group. It is kept as read and written back; nothing else uses it.
class CResInGroup : public CResourceRecord {
public:
    int32_t version = 1;
    std::string text1;
    int32_t number1 = 0;

    const char* ClassName() const override { return "CResInGroup"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

#pragma once

#include <cstdint>
#include <string>

#include "resource/ResourceRecord.h"

namespace tarnevo {

// A resource group; its list holds its members. It is kept as read and written back; nothing else
// uses it.
class CResGroup : public CResourceRecord {
public:
    int32_t version = 1;
    ResourceList list1;
    std::string text1;
    std::string text2;
    std::string text3;
    int32_t number1 = 0;

    const char* ClassName() const override { return "CResGroup"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

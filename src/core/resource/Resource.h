#pragma once

#include <cstdint>
#include <string>

#include "resource/ResourceRecord.h"

namespace tarnevo {

// A resource definition. It is kept as read and written back; nothing else uses it.
class CResource : public CResourceRecord {
public:
    int32_t version = 1;
    ResourceList list1;
    ResourceList list2;
    std::string text1;
    std::string text2;
    std::string text3;
    int32_t number1 = 0;
    int32_t number2 = 0;

    const char* ClassName() const override { return "CResource"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

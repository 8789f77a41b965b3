#pragma once

#include <cstdint>
#include <string>

#include "resource/ResourceRecord.h"

namespace tarnevo {

// A resource curve. It is kept as read and written back; nothing else uses it.
class CResCurve : public CResourceRecord {
public:
    int32_t version = 1;
    ResourceList list1;
    ResourceList list2;
    ResourceList list3;
    std::string text1;
    int32_t number1 = 0;
    int32_t number2 = 0;
    int32_t number3 = 0;
    int32_t number4 = 0;
    int32_t number5 = 0;
    int32_t number6 = 0;
    int32_t number7 = 0;

    const char* ClassName() const override { return "CResCurve"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "resource/ResourceRecord.h"

namespace tarnevo {

// One value of a resource curve. It is kept as read and written back; nothing else uses it.
class CCurveValue : public CResourceRecord {
public:
    int32_t version = 1;
    int32_t number1 = 0;
    int32_t number2 = 0;
    int32_t number3 = 0;
    CDateTime dateTime1;
    int16_t short1 = 0;
    int16_t short2 = 0;
    int16_t short3 = 0;

    const char* ClassName() const override { return "CCurveValue"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

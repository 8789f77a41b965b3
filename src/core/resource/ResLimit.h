#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "resource/ResourceRecord.h"

namespace tarnevo {

// A resource limit. It is kept as read and written back; nothing else uses it.
class CResLimit : public CResourceRecord {
public:
    int32_t version = 1;
    int32_t number1 = 0;
    int32_t number2 = 0;
    CDateTime dateTime1;

    const char* ClassName() const override { return "CResLimit"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

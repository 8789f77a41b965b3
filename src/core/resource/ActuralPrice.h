#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "resource/ResourceRecord.h"

namespace tarnevo {

// An actual price of a resource. It is kept as read and written back; nothing else uses it.
class CActuralPrice : public CResourceRecord {
public:
    int32_t version = 1;
    int32_t number1 = 0;
    CDateTime dateTime1;

    const char* ClassName() const override { return "CActuralPrice"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

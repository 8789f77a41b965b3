#pragma once

#include <cstdint>

#include "base/Span.h"
#include "resource/ResourceRecord.h"

namespace tarnevo {

// A resource unit. It is kept as read and written back; nothing else uses it.
class CResUnit : public CResourceRecord {
public:
    int32_t version = 1;
    int32_t number1 = 0;
    CSpan span1;

    const char* ClassName() const override { return "CResUnit"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

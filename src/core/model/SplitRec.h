#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Span.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// An interruption of a work: kept, copied, compared and stored with it, used by nothing else.
class CSplitRec : public CObject {
public:
    const char* ClassName() const override { return "CSplitRec"; }
    void Serialize(CArchive& ar) override;

    int32_t version = 1;
    CDateTime start;
    CSpan length;
    std::string text;

    bool operator==(const CSplitRec&) const = default;
};

}  // namespace tarnevo

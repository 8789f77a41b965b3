#pragma once

#include <cstdint>
#include <vector>

#include "base/DateTime.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One stagger point of the time scale: where the time-scaled views widen the axis.
class CTimeExtend : public CObject {
public:
    const char* ClassName() const override { return "CTimeExtend"; }
    void Serialize(CArchive& ar) override;

    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    std::vector<uint16_t> offsets;
    CDateTime date;
};

}  // namespace tarnevo

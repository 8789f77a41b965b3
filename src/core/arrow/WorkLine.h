#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "arrow/Line.h"
#include "base/DateTime.h"

namespace tarnevo {

// The line that stands for one work, found by its code; its dates copy the work's schedule.
class CWorkLine : public CLine {
public:
    static constexpr int32_t kOwnVersion = 1;

    int32_t ownVersion = kOwnVersion;
    std::string workCode;
    CDateTime startDate;
    CDateTime finishDate;
    std::array<uint8_t, 16> reservedBytes{};  // stored and read back, nothing else
    int32_t reservedInt = 0;
    // The line's work while the diagram is recomputed (set by ComputeNodeTimes, which finds
    // each work's line by its index); not stored, not to be kept across changes.
    class CWork* boundWork = nullptr;

    const char* ClassName() const override { return "CWorkLine"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

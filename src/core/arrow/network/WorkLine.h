#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "arrow/network/Line.h"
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
    // The work the line stands for: set when the line is made or read, never stored. A work
    // line goes with its work, so the reference never outlives it.
    class CWork* work = nullptr;

    const char* ClassName() const override { return "CWorkLine"; }
    void Serialize(CArchive& ar) override;

    CWorkLine* AsWorkLine() override { return this; }
    const CWorkLine* AsWorkLine() const override { return this; }
};

}  // namespace tarnevo

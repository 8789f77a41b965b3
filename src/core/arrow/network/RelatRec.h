#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One relation that a relation line represents, named by its two works' codes.
class CRelatRec : public CObject {
public:
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    std::string predCode;
    std::string succCode;
    // The predecessor work, found once when the record is made or read; not stored.
    class CWork* predecessor = nullptr;

    CRelatRec() = default;
    CRelatRec(std::string pred, std::string succ)
        : predCode(std::move(pred)), succCode(std::move(succ)) {}

    const char* ClassName() const override { return "CRelatRec"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

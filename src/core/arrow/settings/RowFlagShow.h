#pragma once

#include <cstdint>
#include <string>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// One row annotation: a text on a band that covers `rows` rows of the network diagrams.
class CRowFlagShow : public CObject {
public:
    static constexpr int32_t kVersion = 3;

    int32_t version = kVersion;
    std::string text;
    int32_t rows = 1;
    CColour textColor = Rgb(0, 0, 0);
    CFontRecord font = CFontRecord::Chinese("宋体", -12, 0);

    const char* ClassName() const override { return "CRowFlagShow"; }
    void Serialize(CArchive& ar) override;
};

}  // namespace tarnevo

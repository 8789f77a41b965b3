#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arrow/network/Line.h"
#include "arrow/network/RelatRec.h"
#include "base/Span.h"

namespace tarnevo {

// An auxiliary (dummy) line: the relations of one type and lag that two works cannot express by
// sharing a node. Owns the records of every relation it represents.
class CRelatLine : public CLine {
public:
    static constexpr int32_t kOwnVersion = 1;

    int32_t ownVersion = kOwnVersion;
    int32_t type = 0;  // 0 FS, 1 FF, 2 SF, 3 SS
    CSpan lag;
    std::vector<std::unique_ptr<CRelatRec>> records;

    const char* ClassName() const override { return "CRelatLine"; }
    void Serialize(CArchive& ar) override;

    CRelatLine* AsRelatLine() override { return this; }
    const CRelatLine* AsRelatLine() const override { return this; }
};

}  // namespace tarnevo

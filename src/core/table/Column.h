#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// A column of the work table: which work field it shows, under what heading, how wide.
class CColumn : public CObject {
public:
    static constexpr int32_t kAlignCentre = 0;
    static constexpr int32_t kAlignLeft = 1;
    static constexpr int32_t kAlignRight = 2;

    int32_t version = 1;
    int32_t field = 0;
    int32_t codeNumber = 0;  // classification code number for the code field
    int32_t alignment = kAlignCentre;
    std::string title;
    int32_t width = 100;  // pixels

    CColumn() = default;
    CColumn(int32_t field, std::string title, int32_t width, int32_t alignment);

    const char* ClassName() const override { return "CColumn"; }
    void Serialize(CArchive& ar) override;
};

// The columns of a new plan, in display order: code, name, planned duration, early start and
// early finish.
std::vector<std::unique_ptr<CColumn>> DefaultColumns();

}  // namespace tarnevo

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
    static constexpr int32_t kMinWidth = 10;

    int32_t version = 1;
    int32_t field = 0;
    int32_t codeNumber = 0;  // classification code number for the code field
    int32_t alignment = kAlignCentre;
    std::string title;
    int32_t width = 100;  // pixels

    CColumn() = default;
    CColumn(int32_t field, std::string title, int32_t width, int32_t alignment);

    // A width below the minimum stores the minimum.
    void SetWidth(int32_t pixels) { width = pixels < kMinWidth ? kMinWidth : pixels; }

    // "居中", "左对齐", "右对齐"; empty for any other code.
    static const char* AlignmentText(int32_t alignment);
    // "居中" gives centre, "右对齐" right, every other text left.
    static int32_t ParseAlignment(const std::string& text);

    const char* ClassName() const override { return "CColumn"; }
    void Serialize(CArchive& ar) override;
};

// The columns of a new plan, in display order: code, name, planned duration, early start and
// early finish.
std::vector<std::unique_ptr<CColumn>> DefaultColumns();

}  // namespace tarnevo

/*
 * Builds, stores and labels the columns of the work table, including the set a new plan starts
 * with.
 */
#include "table/Column.h"

#include <utility>

#include "model/archive/Archive.h"

namespace tarnevo {

CColumn::CColumn(int32_t field, std::string title, int32_t width, int32_t alignment)
    : field(field), alignment(alignment), title(std::move(title)), width(width) {}

const char* CColumn::AlignmentText(int32_t alignment) {
    switch (alignment) {
        case kAlignCentre: return "居中";
        case kAlignLeft: return "左对齐";
        case kAlignRight: return "右对齐";
        default: return "";
    }
}

// Undoes AlignmentText for the three known codes; an unknown code such as 7 gives an empty text,
// which comes back as left.
int32_t CColumn::ParseAlignment(const std::string& text) {
    if (text == "居中") return kAlignCentre;
    return text == "右对齐" ? kAlignRight : kAlignLeft;
}

// The order of these calls is the file format and differs from the order of the members.
void CColumn::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CColumn");
    ar.RawWord(field);
    ar.RawWord(alignment);
    ar.Int32(codeNumber);
    ar.Text(title);
    ar.Int32(width);
}

// The first argument is a WorkField id. The headings are shorter than the catalogue's titles, so
// ParseFieldName does not find them among its fixed titles.
std::vector<std::unique_ptr<CColumn>> DefaultColumns() {
    std::vector<std::unique_ptr<CColumn>> columns;
    columns.push_back(std::make_unique<CColumn>(0, "代码", 40, CColumn::kAlignLeft));
    columns.push_back(std::make_unique<CColumn>(1, "名称", 150, CColumn::kAlignLeft));
    columns.push_back(std::make_unique<CColumn>(11, "计划时长", 30, CColumn::kAlignRight));
    columns.push_back(std::make_unique<CColumn>(6, "最早开始", 80, CColumn::kAlignRight));
    columns.push_back(std::make_unique<CColumn>(5, "最早结束", 80, CColumn::kAlignRight));
    return columns;
}

}  // namespace tarnevo

/*
 * Stores a filter with its conditions and builds the filter list of a new plan. One Serialize
 * serves both reading and writing, so the order of its calls is the stored layout, with the list
 * of owned conditions last.
 */
#include "table/Filter.h"

#include <utility>

#include "model/archive/Archive.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

CFilter::CFilter(std::string code, std::string description)
    : code(std::move(code)), description(std::move(description)) {}

void CFilter::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CFilter");
    ar.Int32(matchAll);
    ar.Text(code);
    ar.Text(description);
    StoredList(ar, terms, "CFilter");
}

std::vector<std::unique_ptr<CFilter>> DefaultFilters() {
    struct Default {
        const char* code;
        const char* description;
        int32_t field;
        int32_t operation;
        const char* lowValue;
    };
    static constexpr Default kDefaults[] = {
        {"FL-1", "时差条件", 10, CFilterTerm::kGreater, "10"},
        {"FL-2", "工作时长", 11, CFilterTerm::kGreater, "10"},
        {"FL-3", "工作类型", 4, CFilterTerm::kEqual, "普通工作"},
        {"FL-4", "日历限制", 3, CFilterTerm::kEqual, "1"},
    };
    std::vector<std::unique_ptr<CFilter>> filters;
    filters.push_back(std::make_unique<CFilter>(CFilter::kEmptyCode, "没有过滤条件"));
    // Each default gets a single condition, so matchAll can stay 0: with one term "all" and "any"
    // agree. FL-1, for example, becomes field 10, kGreater, low value "10", and its high value
    // stays empty.
    for (const Default& d : kDefaults) {
        auto filter = std::make_unique<CFilter>(d.code, d.description);
        filter->terms.push_back(std::make_unique<CFilterTerm>(d.field, d.operation, d.lowValue));
        filters.push_back(std::move(filter));
    }
    return filters;
}

}  // namespace tarnevo

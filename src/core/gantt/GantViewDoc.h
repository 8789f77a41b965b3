#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "table/GroupTerm.h"
#include "table/SortTerm.h"
#include "table/SuperNodes.h"
#include "table/WorkTableSetting.h"

namespace tarnevo {

class CArchive;
class CMainProject;

// The row document shared by the bar chart and the work table, embedded in the main project:
// the row tree, the table's layout, the active filter and the grouping and sort terms. Owns
// all of them; `project` refers to the owner and is not stored.
class CGantViewDoc {
public:
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;
    CSuperNodes rowTree;
    CMainProject* project = nullptr;
    CWorkTableSetting tableSetting;
    std::string filterName;  // empty: no filter
    std::vector<std::unique_ptr<CGroupTerm>> groupTerms;
    std::vector<std::unique_ptr<CSortTerm>> sortTerms;

    CGantViewDoc();
    CGantViewDoc(const CGantViewDoc&) = delete;
    CGantViewDoc& operator=(const CGantViewDoc&) = delete;

    // A new plan's table layout, no grouping and one sort key, the work code ascending. The
    // row tree is derived and left to the next rebuild.
    void SetDefaults();

    void SetFilterName(const std::string& name) { filterName = name; }
    const std::string& FilterName() const { return filterName; }

    void Serialize(CArchive& ar);
};

}  // namespace tarnevo

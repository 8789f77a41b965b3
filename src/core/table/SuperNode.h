#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

class CSuperNodes;
class CWork;

// One node of the row tree of the work table and bar chart. Every node but the root is a row
// when listed: a work row, a group heading (which owns its summary row), a sub-project row or
// a summary row. A node owns its children and its summary row; `work`, `parent` and
// `container` do not own and are not stored: the reader links `parent` (and the root links
// `container`), and the works are found again by `workCode`.
class CSuperNode : public CObject {
public:
    static constexpr int32_t kWorkRow = 0;
    static constexpr int32_t kHeading = 1;
    static constexpr int32_t kSubProjectRow = 2;
    static constexpr int32_t kSummaryRow = 3;
    static constexpr int32_t kSummaryRowGap = 4;

    int32_t version = 1;
    CWork* work = nullptr;
    std::string workCode;
    CSuperNode* parent = nullptr;
    CSuperNodes* container = nullptr;
    std::unique_ptr<CSuperNode> summary;  // the summary row of a heading
    int32_t height = 20;
    std::string reservedText;
    std::string codeName;   // heading: the code of its level
    std::string codeValue;  // heading: the value it stands for
    int32_t valueOrder = 0;
    int32_t reservedInt1 = 0;
    int32_t reservedInt2 = 20;
    std::array<CFontRecord, 3> fonts{ZeroFont(), ZeroFont(), ZeroFont()};  // kept, unused
    int32_t currentColumn = -1;                                            // not stored
    int32_t selected = 0;                                                  // not stored
    int32_t summaryPosition = 2;
    int32_t summaryGap = 0;  // summary row: extra height while its group is expanded
    CColour colour = 0;
    int32_t depthBelow = 0;
    int32_t reservedInt3 = 0;
    int32_t expanded = 0;
    int32_t kind = kWorkRow;
    std::string label;
    int32_t reservedInt4 = 0;
    std::vector<std::unique_ptr<CSuperNode>> children;

    CSuperNode() = default;
    CSuperNode(const CSuperNode&) = delete;
    CSuperNode& operator=(const CSuperNode&) = delete;

    const char* ClassName() const override { return "CSuperNode"; }
    void Serialize(CArchive& ar) override;

    // A font record with every member 0, as the node's unused fonts start.
    static CFontRecord ZeroFont();

private:
    // `inSummary`: this node is written as the summary row of its parent, where it can not
    // hold a summary of its own (a chain of them would nest without bound).
    void SerializeNode(CArchive& ar, bool inSummary);
};

}  // namespace tarnevo

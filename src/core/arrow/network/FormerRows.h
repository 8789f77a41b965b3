#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarnevo {

class CRelatLine;
class CWork;

// The rows of the relation lines that a zone rebuild takes away, by the relations they carry,
// so that a new line drawing the same relation can go back to where the planner saw it. Only
// reads the lines; they must live (marked removed) until the new lines are placed.
class CFormerRows {
public:
    void Remember(const CRelatLine& line);
    // The row of a former line that carried one of this line's relations; -1 when none did.
    int32_t RowOf(const CRelatLine& line) const;

private:
    // Per predecessor work: the successor's code and the row of the line that carried it.
    std::unordered_map<const CWork*, std::vector<std::pair<std::string_view, int32_t>>> rows_;
};

}  // namespace tarnevo

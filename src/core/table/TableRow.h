#pragma once

#include <cstdint>
#include <string>

namespace tarnevo {

class CWork;

// One row of the work table as its row source gives it. Work rows show the work's fields;
// headings and sub-project rows show a label across the row; summary rows show their summary
// work. `work` does not own.
struct CTableRow {
    enum class EKind { Work, Heading, SubProject, Summary };

    EKind kind = EKind::Work;
    CWork* work = nullptr;
    int32_t height = 20;  // pixels
    std::string label;
};

}  // namespace tarnevo

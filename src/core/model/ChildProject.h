#pragma once

#include <cstdint>
#include <string>

#include "model/BaseProject.h"
#include "model/Work.h"

namespace tarnevo {

// A work that stands for a whole network of its own, which it owns.
class CChildProject : public CWork {
public:
    // Sub-projects nest no deeper: the plan file reads back each level as one more object
    // inside the one around it, and its reader stops at a fixed depth.
    static constexpr int kMaxNesting = 128;

    int32_t version = 1;  // the sub-project record's own version, beside the work's
    CBaseProject network;  // its `ownerWork` is this work
    std::string sourcePath;  // the plan file merged as this sub-project; empty when promoted
    int32_t expanded = 0;    // 1 when the inner works are shown in place of this work

    CChildProject() { network.ownerWork = this; }

    const char* ClassName() const override { return "CChildProject"; }
    void Serialize(CArchive& ar) override;

    CChildProject* AsChildProject() override { return this; }
    const CChildProject* AsChildProject() const override { return this; }
};

}  // namespace tarnevo

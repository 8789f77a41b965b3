#pragma once

#include "document/PlanPipeline.h"
#include "model/MainProject.h"

namespace tarnevo {

// A plan as the program holds one: the main project assembled with the keeper of its derived
// data. Everything that opens, creates or builds a plan makes one of these.
class CPlan final : public CMainProject {
public:
    // The keeper goes before the records; nothing calls it while they are taken down.
    CPlan() { keeper = &pipeline_; }
    CPlan(const CPlan&) = delete;
    CPlan& operator=(const CPlan&) = delete;

private:
    CPlanPipeline pipeline_;
};

}  // namespace tarnevo

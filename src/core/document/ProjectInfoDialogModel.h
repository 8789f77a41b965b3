#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/TimeUnit.h"
#include "platform/DialogModel.h"

namespace tarnevo {

class CMainProject;
class Ui;

// The "工程信息" dialog: the project information a planner enters for a new plan and edits
// later. The dialog edits these values; Confirm checks them, Apply writes them to the plan.
class CProjectInfoDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "工程信息";
    static constexpr const char* kNameRequired = "必须输入项目名称！";

    std::string projectName;
    std::string contractor;
    std::string owner;
    std::string supervisor;
    std::string designer;
    CDateTime startDate;
    std::string briefInfo;
    ETimeUnit timeUnit = ETimeUnit::Day;

    // Takes the current values of the main project.
    explicit CProjectInfoDialogModel(const CMainProject& project);

    // The rule on "确认": a name of only spaces is refused with its message (the dialog stays
    // open); the name is kept as entered, spaces and all.
    bool Confirm(Ui& ui) const;
    // True for a name the rule refuses (empty or only white space); every other way of naming
    // a plan applies it with kNameRequired.
    static bool IsNameMissing(const std::string& name);

    // Writes the values to the plan: the information, the brief information as title line 1 of
    // every print setting, the time unit of every calendar, then recalculation and refresh.
    void Apply(CMainProject& project) const;
};

}  // namespace tarnevo

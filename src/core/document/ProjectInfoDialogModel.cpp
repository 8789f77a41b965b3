/*
 * Copies the project information out of a plan, holds it while the dialog edits it, and writes it
 * back as one named change. The constructor only reads the plan and Confirm only checks the name;
 * all writing is in Apply. Apply does not test the name itself, so that check has to come before
 * it.
 */
#include "document/ProjectInfoDialogModel.h"

#include "model/ChildProject.h"
#include "model/DocumentBase.h"
#include "model/MainProject.h"
#include "platform/Ui.h"

namespace tarnevo {

namespace {

// Every calendar of every network counts in the plan's unit.
void SetUnitEverywhere(CBaseProject& network, ETimeUnit unit) {
    network.planInfo.timeUnit = unit;
    network.calendars.SetUnit(unit);
    // A child project's network may hold child projects of its own, so the walk recurses; a
    // network left out would keep counting in its old unit.
    for (auto& [code, work] : network.workMap) {
        if (CChildProject* child = work->AsChildProject()) SetUnitEverywhere(child->network, unit);
    }
}

}  // namespace

CProjectInfoDialogModel::CProjectInfoDialogModel(const CMainProject& project) {
    const CPlanInfo& info = project.planInfo;
    projectName = info.projectName;
    contractor = info.contractor;
    owner = info.owner;
    supervisor = info.supervisor;
    designer = info.designer;
    startDate = info.startDate;
    briefInfo = info.briefInfo;
    timeUnit = info.timeUnit;
}

bool CProjectInfoDialogModel::IsNameMissing(const std::string& name) {
    // An empty string gives npos as well, so one test covers both cases; two spaces followed by A
    // give index 2 and pass.
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool CProjectInfoDialogModel::Confirm(Ui& ui) const {
    if (IsNameMissing(projectName)) {
        ui.Message(kNameRequired);
        return false;
    }
    return true;
}

void CProjectInfoDialogModel::Apply(CMainProject& project) const {
    CChangeTransaction transaction(project, "工程信息");
    CPlanInfo& info = project.planInfo;
    info.projectName = projectName;
    info.contractor = contractor;
    info.owner = owner;
    info.supervisor = supervisor;
    info.designer = designer;
    info.startDate = startDate.DateOnly();
    info.briefInfo = briefInfo;
    // The casts to the shared base give the list one element type, so a single loop reaches all
    // four settings.
    for (CPrintSetting* print : {static_cast<CPrintSetting*>(&project.barPrint),
                                 static_cast<CPrintSetting*>(&project.precedencePrint),
                                 static_cast<CPrintSetting*>(&project.logicPrint),
                                 static_cast<CPrintSetting*>(&project.scaledPrint)}) {
        print->title.title1 = briefInfo;
    }
    SetUnitEverywhere(project, timeUnit);
    // Dates move with the start and the unit; no work or relation changed.
    CChangeSteps steps;
    steps.sort = false;
    project.EndChange(steps);
}

}  // namespace tarnevo

/*
 * Asks the user first and returns false before a transaction is opened; on OK the re-layout goes
 * to EndChange as its row step, with sorting and recalculation off.
 */
#include "arrow/rows/RelayoutCommand.h"

#include "arrow/rows/RowSeam.h"
#include "model/MainProject.h"

namespace tarnevo {

bool CRelayoutCommand::Run(CMainProject& project) {
    if (project.GetUi().Message(kQuestion, EMessageButtons::OkCancel) != EMessageAnswer::Ok)
        return false;
    CChangeTransaction transaction(project, "重新布图");
    CChangeSteps steps;
    steps.sort = false;
    steps.recalculate = false;
    steps.placeRows = [&project] { CRowSeam(project).Relayout(); };
    project.EndChange(steps);
    return true;
}

}  // namespace tarnevo

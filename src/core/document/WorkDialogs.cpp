/*
 * Wraps each question in a model that lives for one call and returns RunDialog's result; edits
 * reach the caller's work through the model's reference.
 */
#include "document/WorkDialogs.h"

#include "document/DeleteWorksDialogModel.h"
#include "document/WorkDialogModel.h"

namespace tarnevo {

bool CWorkDialogs::AskWork(Ui& ui, CWork& work, bool adding) {
    CWorkDialogModel model(work, adding ? EWorkDialogMode::Add : EWorkDialogMode::Modify);
    return ui.RunDialog(model);
}

bool CWorkDialogs::ConfirmDeleteWorks(Ui& ui, const std::vector<CWork*>& offered) {
    CDeleteWorksDialogModel model(offered);
    return ui.RunDialog(model);
}

}  // namespace tarnevo

#pragma once

#include <string>
#include <vector>

#include "platform/Ui.h"

namespace tarnevo {

class CWork;

// The face of the document that the model sees: the user interface to talk through, the
// modified flag and the refresh of every view. The document derives from it.
class CDocumentBase {
public:
    virtual ~CDocumentBase() = default;

    virtual Ui& GetUi() = 0;
    virtual void SetModifiedFlag(bool modified = true) = 0;
    // One user action changed the plan (its transaction committed under `name`). The plain
    // document only marks itself modified; a document with undo records a step.
    virtual void ChangeCommitted(const std::string& name) {
        (void)name;
        SetModifiedFlag(true);
    }
    // Every view recomputes its layout from the model and redraws; no hint is passed.
    virtual void UpdateAllViews() = 0;

    // The bar-chart row document follows the works: told of every inserted work and of every
    // work about to be destroyed (the work is still whole when it hears of it).
    virtual void WorkInserted(CWork&) {}
    virtual void WorkRemoving(CWork&) {}

    // The planner fills in the work dialog on `work` (a new work when `adding`, else a copy of
    // one); false when cancelled. The model asks through the document, which knows the
    // dialogs; one that knows none asks nobody and gets no.
    virtual bool AskWork(CWork& /*work*/, bool /*adding*/) { return false; }
    // The planner confirms the delete-works dialog on the works offered.
    virtual bool ConfirmDeleteWorks(const std::vector<CWork*>& /*offered*/) { return false; }
};

}  // namespace tarnevo

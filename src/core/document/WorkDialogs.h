#pragma once

#include <vector>

#include "platform/Ui.h"

namespace tarnevo {

class CWork;

// The work dialogs that the model asks its document for, run through a Ui: every document
// answers the model's questions with these.
class CWorkDialogs {
public:
    // The work dialog on `work`: adding a new work, or changing a copy of one.
    static bool AskWork(Ui& ui, CWork& work, bool adding);
    static bool ConfirmDeleteWorks(Ui& ui, const std::vector<CWork*>& offered);
};

}  // namespace tarnevo

#pragma once

#include <string>
#include <vector>

#include "ScriptedUi.h"
#include "model/DocumentBase.h"

namespace tarnevo::test {

// A document for model tests: a scripted Ui, and counters for what the model tells it.
class TestDocument : public CDocumentBase {
public:
    ScriptedUi ui;
    bool modified = false;
    int viewUpdates = 0;
    std::vector<std::string> inserted;  // codes of works the bar-chart rows were told of
    std::vector<std::string> removed;

    Ui& GetUi() override { return ui; }
    void SetModifiedFlag(bool value) override { modified = value; }
    void UpdateAllViews() override { ++viewUpdates; }
    void WorkInserted(CWork& work) override;
    void WorkRemoving(CWork& work) override;
    // The dialogs run through `ui`, as the program's document runs them.
    bool AskWork(CWork& work, bool adding) override;
    bool ConfirmDeleteWorks(const std::vector<CWork*>& offered) override;
};

}  // namespace tarnevo::test

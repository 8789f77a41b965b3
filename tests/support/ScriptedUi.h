#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/DialogModel.h"
#include "platform/Ui.h"

namespace tarnevo::test {

// A Ui for tests: records every message, answers questions from a queue (or with the
// default answer when the queue is empty), and runs dialogs through prepared handlers.
class ScriptedUi : public Ui {
public:
    struct Shown {
        std::string text;
        EMessageButtons buttons;
        EMessageIcon icon;
        std::string title;
    };

    // A dialog handler edits the model as a user would and returns true to confirm.
    using DialogHandler = std::function<bool(CDialogModel&)>;

    std::vector<Shown> messages;
    std::deque<EMessageAnswer> answers;
    std::deque<DialogHandler> dialogs;
    std::deque<std::string> files;  // answers of the file choices; empty text = cancel
    int dialogsRun = 0;
    int waitDepth = 0;
    int waitCount = 0;

    EMessageAnswer Message(const std::string& text, EMessageButtons buttons, EMessageIcon icon,
                           const std::string& title, EMessageAnswer defaultAnswer) override;
    bool RunDialog(CDialogModel& model) override;
    std::optional<std::string> ChooseOpenFile(const std::string& filter) override;
    std::optional<std::string> ChooseSaveFile(const std::string& filter,
                                              const std::string& suggestedPath) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // Texts of the messages shown so far, in order.
    std::vector<std::string> Texts() const;
    void Clear() { messages.clear(); }

private:
    std::optional<std::string> NextFile();
};

}  // namespace tarnevo::test

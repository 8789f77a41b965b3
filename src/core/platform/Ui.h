#pragma once

#include <optional>
#include <string>

namespace tarnevo {

class CDialogModel;

enum class EMessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class EMessageIcon { None, Information, Warning, Error, Question };
enum class EMessageAnswer { Ok, Cancel, Yes, No };

// Everything the core asks of the user goes through this interface, so the model never talks
// to a GUI toolkit: the desktop program implements it with Qt dialogs, tests with a scripted
// double that records the messages and answers from a queue.
class Ui {
public:
    virtual ~Ui() = default;

    // A modal message box. An empty title means the program's title.
    virtual EMessageAnswer Message(const std::string& text,
                                   EMessageButtons buttons = EMessageButtons::Ok,
                                   EMessageIcon icon = EMessageIcon::None,
                                   const std::string& title = std::string(),
                                   EMessageAnswer defaultAnswer = EMessageAnswer::Ok) = 0;

    // Runs the dialog bound to the model; true when the user confirmed it. The model carries
    // the values and the rules; the caller reads the values back after a confirmation.
    virtual bool RunDialog(CDialogModel& model) = 0;

    // File choice; nothing when cancelled. `filter` is like "网络计划文件 (*.pln)".
    virtual std::optional<std::string> ChooseOpenFile(const std::string& filter) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const std::string& filter,
                                                      const std::string& suggestedPath) = 0;

    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// Shows the wait cursor for the lifetime of the scope.
class CWaitCursor {
public:
    explicit CWaitCursor(Ui& ui) : ui_(ui) { ui_.BeginWaitCursor(); }
    ~CWaitCursor() { ui_.EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    Ui& ui_;
};

// A Ui that answers every question with its default and shows nothing: for the command line
// and for documents that nobody watches.
class CSilentUi : public Ui {
public:
    EMessageAnswer Message(const std::string&, EMessageButtons buttons, EMessageIcon,
                           const std::string&, EMessageAnswer defaultAnswer) override;
    bool RunDialog(CDialogModel&) override { return false; }
    std::optional<std::string> ChooseOpenFile(const std::string&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override {
        return {};
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

}  // namespace tarnevo

#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "platform/Ui.h"

namespace tarnevo {

// The core's Ui with Qt: message boxes, file dialogs, the wait cursor, and the Qt dialog that
// belongs to each kind of dialog model (registered by the windows that offer those dialogs).
class CQtUi : public Ui {
public:
    explicit CQtUi(QWidget* parent = nullptr) : parent_(parent) {}

    void SetParent(QWidget* parent) { parent_ = parent; }

    EMessageAnswer Message(const std::string& text, EMessageButtons buttons, EMessageIcon icon,
                           const std::string& title, EMessageAnswer defaultAnswer) override;
    bool RunDialog(CDialogModel& model) override;
    std::optional<std::string> ChooseOpenFile(const std::string& filter) override;
    std::optional<std::string> ChooseSaveFile(const std::string& filter,
                                              const std::string& suggestedPath) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // Binds a dialog model type to the function that shows its Qt dialog.
    template <typename Model>
    void RegisterDialog(std::function<bool(Model&, QWidget*)> run) {
        runners_[std::type_index(typeid(Model))] = [run](CDialogModel& m, QWidget* parent) {
            return run(static_cast<Model&>(m), parent);
        };
    }

private:
    QPointer<QWidget> parent_;
    std::unordered_map<std::type_index, std::function<bool(CDialogModel&, QWidget*)>> runners_;
};

}  // namespace tarnevo

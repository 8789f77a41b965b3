/*
 * Scripted replies are taken from the front of three separate queues, for messages, dialogs and
 * file choices, so a test must fill each in the order the code under test will ask. Open and save
 * choices share one queue.
 */
#include "ScriptedUi.h"

namespace tarnevo::test {

EMessageAnswer ScriptedUi::Message(const std::string& text, EMessageButtons buttons,
                                   EMessageIcon icon, const std::string& title,
                                   EMessageAnswer defaultAnswer) {
    messages.push_back({text, buttons, icon, title});
    // Returns before the queue is touched, so an Ok-only message uses up no scripted answer.
    if (buttons == EMessageButtons::Ok) return EMessageAnswer::Ok;
    if (answers.empty()) return defaultAnswer;
    EMessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedUi::RunDialog(CDialogModel& model) {
    ++dialogsRun;
    if (dialogs.empty()) return false;  // an unscripted dialog is cancelled
    // Taken off the queue before it runs, so a handler that opens a nested dialog gets the next
    // entry.
    DialogHandler handler = std::move(dialogs.front());
    dialogs.pop_front();
    return handler(model);
}

std::optional<std::string> ScriptedUi::NextFile() {
    if (files.empty()) return std::nullopt;
    std::string f = files.front();
    files.pop_front();
    if (f.empty()) return std::nullopt;
    return f;
}

std::optional<std::string> ScriptedUi::ChooseOpenFile(const std::string&) { return NextFile(); }

std::optional<std::string> ScriptedUi::ChooseSaveFile(const std::string&, const std::string&) {
    return NextFile();
}

void ScriptedUi::BeginWaitCursor() {
    // Depth returns to zero once begins and ends balance, while waitCount only grows.
    ++waitDepth;
    ++waitCount;
}

void ScriptedUi::EndWaitCursor() { --waitDepth; }

std::vector<std::string> ScriptedUi::Texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

}  // namespace tarnevo::test

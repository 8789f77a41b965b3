/*
 * Answers the core's requests for messages, dialogs, file names and the wait cursor with Qt
 * windows. Message() translates the core's enums to Qt's and back, and RunDialog() looks up the
 * function that RegisterDialog() stored for the model's type. The windows open over parent_, a
 * QPointer that turns null when its widget is destroyed, so they then open without a parent.
 */
#include "platform/QtUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/DialogModel.h"

namespace tarnevo {

namespace {

QString ToQt(const std::string& s) { return QString::fromStdString(s); }

QMessageBox::StandardButton ToButton(EMessageAnswer a) {
    switch (a) {
    case EMessageAnswer::Ok: return QMessageBox::Ok;
    case EMessageAnswer::Cancel: return QMessageBox::Cancel;
    case EMessageAnswer::Yes: return QMessageBox::Yes;
    case EMessageAnswer::No: return QMessageBox::No;
    }
    // Reached only for a value outside the enum; the switch has no default, so compilers can warn
    // when a new answer is not handled.
    return QMessageBox::Ok;
}

}  // namespace

EMessageAnswer CQtUi::Message(const std::string& text, EMessageButtons buttons, EMessageIcon icon,
                              const std::string& title, EMessageAnswer defaultAnswer) {
    QMessageBox box(parent_);
    box.setWindowTitle(title.empty() ? QStringLiteral("Tarnevo") : ToQt(title));
    box.setText(ToQt(text));
    switch (icon) {
    case EMessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case EMessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case EMessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case EMessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case EMessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case EMessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case EMessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case EMessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case EMessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "确定"}, {QMessageBox::Cancel, "取消"},
        {QMessageBox::Yes, "是"}, {QMessageBox::No, "否"}};
    for (const auto& [button, caption] : captions) {
        // button() returns null for a button this box does not have, so one caption table serves
        // all the button sets.
        if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(caption));
    }
    // Needs the standard buttons to be in place already, as the default is looked up among them.
    box.setDefaultButton(ToButton(defaultAnswer));
    // The wait cursor of a long operation must not hide a question.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Override cursors form a stack: the arrow lies on top of a wait cursor while the box is open,
    // and restoring brings the wait cursor back.
    const int result = box.exec();
    QApplication::restoreOverrideCursor();
    switch (result) {
    case QMessageBox::Cancel: return EMessageAnswer::Cancel;
    case QMessageBox::Yes: return EMessageAnswer::Yes;
    case QMessageBox::No: return EMessageAnswer::No;
    // Covers Ok and any result not listed above.
    default: return EMessageAnswer::Ok;
    }
}

// Finds the runner by the exact type used in RegisterDialog(); a class derived from a registered
// one is not matched. False can mean that no dialog is registered or that the runner returned
// false, and the caller cannot tell which.
bool CQtUi::RunDialog(CDialogModel& model) {
    auto it = runners_.find(std::type_index(typeid(model)));
    if (it == runners_.end()) return false;
    return it->second(model, parent_);
}

std::optional<std::string> CQtUi::ChooseOpenFile(const std::string& filter) {
    const QString path = QFileDialog::getOpenFileName(parent_, QStringLiteral("打开"), QString(),
                                                      ToQt(filter));
    // Qt reports a cancelled file dialog as an empty path, which becomes nullopt here.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> CQtUi::ChooseSaveFile(const std::string& filter,
                                                 const std::string& suggestedPath) {
    const QString path = QFileDialog::getSaveFileName(parent_, QStringLiteral("另存为"),
                                                      ToQt(suggestedPath), ToQt(filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

// Calls nest on Qt's cursor stack, so each one needs its own EndWaitCursor(), also on early
// returns.
void CQtUi::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CQtUi::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace tarnevo

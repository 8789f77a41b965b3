/*
 * Asks for a calendar's code and name, starting from the values in the model. The model is written
 * only on acceptance, so cancelling leaves it unchanged.
 */
#include "schedule/AddCalendarDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "schedule/AddCalendarDialogModel.h"

namespace tarnevo {

CAddCalendarDialog::CAddCalendarDialog(CAddCalendarDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QString::fromUtf8(CAddCalendarDialogModel::kTitle));
    code_ = new QLineEdit(QString::fromStdString(model_.code), this);
    code_->setObjectName(QStringLiteral("code"));
    name_ = new QLineEdit(QString::fromStdString(model_.name), this);
    name_->setObjectName(QStringLiteral("name"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("取消"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QString::fromUtf8(CAddCalendarDialogModel::kCodeLabel), code_);
    layout->addRow(QString::fromUtf8(CAddCalendarDialogModel::kNameLabel), name_);
    // A row with a single widget spans both columns of the form.
    layout->addRow(buttons);
    // The slot is virtual, so this reaches the override below and the fields are stored before the
    // dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Stores the text as typed, without checks; the base call then ends exec() with Accepted.
void CAddCalendarDialog::accept() {
    model_.code = code_->text().toStdString();
    model_.name = name_->text().toStdString();
    QDialog::accept();
}

}  // namespace tarnevo

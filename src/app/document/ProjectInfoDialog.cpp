/*
 * Lets the user edit a plan's project details through a dialog that works directly on the caller's
 * model. The constructor copies the model's values into the widgets, and accept() copies them back
 * and asks the model to confirm them. Run() wraps both in one modal call. The dialog holds only
 * references to the model and the Ui, so both must outlive it.
 */
#include "document/ProjectInfoDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/QtDates.h"

namespace tarnevo {

namespace {

// The object name lets code find the field with findChild. The parent owns the widget, so nobody
// deletes it by hand.
QLineEdit* TextField(const std::string& value, const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(value), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

CProjectInfoDialog::CProjectInfoDialog(CProjectInfoDialogModel& model, Ui& ui, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    setWindowTitle(QString::fromUtf8(CProjectInfoDialogModel::kTitle));
    name_ = TextField(model.projectName, "projectName", this);
    contractor_ = TextField(model.contractor, "contractor", this);
    owner_ = TextField(model.owner, "owner", this);
    supervisor_ = TextField(model.supervisor, "supervisor", this);
    designer_ = TextField(model.designer, "designer", this);
    start_ = new QDateEdit(ToQDateTime(model.startDate).date(), this);
    start_->setObjectName(QStringLiteral("startDate"));
    start_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    start_->setCalendarPopup(true);
    // Allows years 100 to 9999; QDateEdit's own default minimum lies in 1752.
    start_->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    brief_ = new QPlainTextEdit(QString::fromStdString(model.briefInfo), this);
    brief_->setObjectName(QStringLiteral("briefInfo"));
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("timeUnit"));
    unit_->addItem(QStringLiteral("天"));
    unit_->addItem(QStringLiteral("小时"));
    // Item 0 is the day and item 1 the hour, and accept() maps the index back the same way, so the
    // order of the addItem calls must match both places. Any unit other than Day shows as the
    // hour.
    unit_->setCurrentIndex(model.timeUnit == ETimeUnit::Day ? 0 : 1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("项目名称"), name_);
    form->addRow(QStringLiteral("施工单位"), contractor_);
    form->addRow(QStringLiteral("业主单位"), owner_);
    form->addRow(QStringLiteral("监理单位"), supervisor_);
    form->addRow(QStringLiteral("设计单位"), designer_);
    form->addRow(QStringLiteral("开始时间"), start_);
    form->addRow(QStringLiteral("时间单位"), unit_);
    form->addRow(QStringLiteral("简要工程信息"), brief_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确认"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // accept is virtual, so connecting to QDialog's pointer still runs the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(460, 420);
}

// Writes all fields first and confirms afterwards, because Confirm() judges the model and not the
// widgets. After a refusal the model therefore keeps the values just typed, even if the user then
// cancels.
void CProjectInfoDialog::accept() {
    model_.projectName = name_->text().toStdString();
    model_.contractor = contractor_->text().toStdString();
    model_.owner = owner_->text().toStdString();
    model_.supervisor = supervisor_->text().toStdString();
    model_.designer = designer_->text().toStdString();
    // The editor holds only a date, so the time of day becomes midnight: a start at 14:30 comes
    // back as 00:00 of the same day.
    model_.startDate = FromQDateTime(QDateTime(start_->date(), QTime(0, 0)));
    model_.briefInfo = brief_->toPlainText().toStdString();
    model_.timeUnit = unit_->currentIndex() == 0 ? ETimeUnit::Day : ETimeUnit::Hour;
    if (!model_.Confirm(ui_)) {
        name_->setFocus();
        return;
    }
    // Only the base call closes the dialog and makes exec() return Accepted.
    QDialog::accept();
}

bool CProjectInfoDialog::Run(CProjectInfoDialogModel& model, Ui& ui, QWidget* parent) {
    CProjectInfoDialog dialog(model, ui, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tarnevo

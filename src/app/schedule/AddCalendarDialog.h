#pragma once

#include <QDialog>

class QLineEdit;

namespace tarnevo {

class CAddCalendarDialogModel;

// The add-calendar dialog "增加日历": the code and the name; the calendar dialog checks them.
class CAddCalendarDialog : public QDialog {
    Q_OBJECT

public:
    explicit CAddCalendarDialog(CAddCalendarDialogModel& model, QWidget* parent = nullptr);

    void accept() override;

private:
    CAddCalendarDialogModel& model_;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
};

}  // namespace tarnevo

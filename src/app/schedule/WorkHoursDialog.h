#pragma once

#include <QDialog>

class QTableWidget;

namespace tarnevo {

class CWorkHoursDialogModel;
class Ui;

// The working-time dialog "工作时间设置": the 24 hours of a working day in 6 rows of 4; a
// marked cell is a non-working hour.
class CWorkHoursDialog : public QDialog {
    Q_OBJECT

public:
    CWorkHoursDialog(CWorkHoursDialogModel& model, Ui& ui, QWidget* parent = nullptr);

private:
    void Refresh();

    CWorkHoursDialogModel& model_;
    Ui& ui_;
    QTableWidget* grid_ = nullptr;
};

}  // namespace tarnevo

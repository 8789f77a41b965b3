#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tarnevo {

class CCalendarDialogModel;
class CQtUi;
class Ui;

// The calendar data dialog "日历数据": a thin view of CCalendarDialogModel, which holds the
// calendars and every rule. Every click goes to the model and the widgets are redrawn from it.
class CCalendarDialog : public QDialog {
    Q_OBJECT

public:
    // `ui` shows the model's messages and runs its add-calendar and working-time dialogs.
    CCalendarDialog(CCalendarDialogModel& model, Ui& ui, QWidget* parent = nullptr);

private:
    void RefreshAll();
    void RefreshList();
    void RefreshMonth();
    void RefreshWeek();
    void RefreshButtons();

    CCalendarDialogModel& model_;
    Ui& ui_;
    QListWidget* list_ = nullptr;
    QLabel* caption_ = nullptr;
    QTableWidget* monthGrid_ = nullptr;
    QTableWidget* weekGrid_ = nullptr;
    QPushButton* yearBack_ = nullptr;
    QPushButton* monthBack_ = nullptr;
    QPushButton* monthOn_ = nullptr;
    QPushButton* yearOn_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* hours_ = nullptr;
};

// Binds the calendar, add-calendar and working-time dialog models to their Qt dialogs.
void RegisterScheduleDialogs(CQtUi& ui);

}  // namespace tarnevo

#pragma once

#include <QDialog>

#include "document/ProjectInfoDialogModel.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tarnevo {

class CQtUi;

// The "工程信息" dialog, bound to its model: "确认" writes the fields to the model and keeps
// the dialog open while the model refuses them.
class CProjectInfoDialog : public QDialog {
    Q_OBJECT

public:
    CProjectInfoDialog(CProjectInfoDialogModel& model, Ui& ui, QWidget* parent = nullptr);

    void accept() override;

    // Shows the dialog for the model; true when confirmed.
    static bool Run(CProjectInfoDialogModel& model, Ui& ui, QWidget* parent);

private:
    CProjectInfoDialogModel& model_;
    Ui& ui_;
    QLineEdit* name_;
    QLineEdit* contractor_;
    QLineEdit* owner_;
    QLineEdit* supervisor_;
    QLineEdit* designer_;
    QDateEdit* start_;
    QPlainTextEdit* brief_;
    QComboBox* unit_;
};

}  // namespace tarnevo

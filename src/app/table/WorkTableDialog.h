#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tarnevo {

class CWorkTableDialogModel;
class CQtUi;
class Ui;

// The work table settings dialog "工作表设置": a thin view of CWorkTableDialogModel, which
// holds the columns and every rule. Editing a grid cell opens the field list, a title box, the
// alignment list or a width spinner over it; "确定" closes only when the model accepts.
class CWorkTableDialog : public QDialog {
    Q_OBJECT

public:
    CWorkTableDialog(CWorkTableDialogModel& model, Ui& ui, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    void RefreshGrid();

    void accept() override;

private:
    void RefreshButtons();
    void ChooseFont(bool header);

    CWorkTableDialogModel& model_;
    Ui& ui_;
    QTableWidget* grid_ = nullptr;
    QPushButton* delete_ = nullptr;
    QSpinBox* fixed_ = nullptr;
};

// Binds the work table settings dialog model to its Qt dialog.
void RegisterTableDialogs(CQtUi& ui);

}  // namespace tarnevo

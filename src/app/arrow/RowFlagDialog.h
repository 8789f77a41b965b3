#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace tarnevo {

class CRowFlagDialogModel;
class CColourButton;
class Ui;

// The row annotation dialog "网络图行标注设置": show flag, band height, fill colour, alignment
// and the annotation grid edited one row at a time. A thin view of CRowFlagDialogModel;
// "确定" closes only when the model accepts.
class CRowFlagDialog : public QDialog {
    Q_OBJECT

public:
    CRowFlagDialog(CRowFlagDialogModel& model, Ui& ui, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }

    void accept() override;

private:
    void RefreshGrid();
    void RefreshEdit();

    CRowFlagDialogModel& model_;
    Ui& ui_;
    QTableWidget* grid_ = nullptr;
    QLineEdit* text_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* commit_ = nullptr;
    QPushButton* revert_ = nullptr;
    QPushButton* font_ = nullptr;
};

}  // namespace tarnevo

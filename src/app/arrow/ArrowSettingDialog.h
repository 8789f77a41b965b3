#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace tarnevo {

class CArrowSettingDialogModel;
class CQtUi;
class Ui;

// The double-code diagram settings dialog "双代号图属性的设置": a thin view of
// CArrowSettingDialogModel, which holds the values and every rule. Each widget writes its value
// straight into the model; "确定" closes only when the model accepts.
class CArrowSettingDialog : public QDialog {
    Q_OBJECT

public:
    CArrowSettingDialog(CArrowSettingDialogModel& model, Ui& ui, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }

    void accept() override;

private:
    QButtonGroup* RadioPair(const char* on, const char* off, int32_t& value, const char* name);
    QSpinBox* Spin(int32_t low, int32_t high, int32_t& value, const char* name);
    void RefreshValues();
    void RefreshGrid();
    void ChooseItemFont();

    CArrowSettingDialogModel& model_;
    Ui& ui_;
    QTableWidget* grid_ = nullptr;
    QSpinBox* layerDistance_ = nullptr;
    QSpinBox* logicLineLength_ = nullptr;
    QSpinBox* horizontalRadius_ = nullptr;
    QSpinBox* verticalRadius_ = nullptr;
    QLabel* numberFont_ = nullptr;
};

// Binds the three dialogs of the arrow diagrams' look to their models.
void RegisterArrowDialogs(CQtUi& ui);

}  // namespace tarnevo

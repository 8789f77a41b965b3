#pragma once

#include <QDialog>
#include <QList>

class QSpinBox;

namespace tarnevo {

class CNetworkColourDialogModel;
class CColourButton;
class Ui;

// The colours and line widths dialog "网络图属性设置": one colour button and, where the model
// shows one, a width spinner (1..5) per item; "缺省" restores the defaults. A thin view of
// CNetworkColourDialogModel; "确定" closes only when the model accepts.
class CNetworkColourDialog : public QDialog {
    Q_OBJECT

public:
    CNetworkColourDialog(CNetworkColourDialogModel& model, Ui& ui, QWidget* parent = nullptr);

    void accept() override;

private:
    void Refresh();

    CNetworkColourDialogModel& model_;
    Ui& ui_;
    QList<CColourButton*> colours_;  // by item; null where hidden
    QList<QSpinBox*> widths_;       // by item; null where hidden
};

}  // namespace tarnevo

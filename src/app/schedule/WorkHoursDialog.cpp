/*
 * Shows a grid of hour cells that the user marks by clicking, under two lines naming what is being
 * edited. The dialog keeps no marks itself: a click goes to the model, and Refresh then redraws
 * the cells from the model's answers. OK and Cancel only end the dialog with accept or reject, so
 * acting on that result is left to whoever runs it.
 */
#include "schedule/WorkHoursDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "schedule/GridMarks.h"
#include "schedule/WorkHoursDialogModel.h"

namespace tarnevo {

CWorkHoursDialog::CWorkHoursDialog(CWorkHoursDialogModel& model, Ui& ui, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    setWindowTitle(QString::fromUtf8(CWorkHoursDialogModel::kTitle));
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("hourGrid"));
    SetUpClickGrid(*grid_, CWorkHoursDialogModel::kRows, CWorkHoursDialogModel::kColumns);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("取消"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QString::fromUtf8(CWorkHoursDialogModel::kCodeLabel),
                   new QLabel(QString::fromStdString(model_.Code()), this));
    layout->addRow(QString::fromUtf8(CWorkHoursDialogModel::kNameLabel),
                   new QLabel(QString::fromStdString(model_.Name()), this));
    layout->addRow(grid_);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Redraws only when ToggleCell returns true; after false the grid stays as it was.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (model_.ToggleCell(row, column, ui_)) Refresh();
    });
    Refresh();
}

// Redraws every cell, so a toggle that affects more than the clicked cell also shows. The
// constructor calls it once to create the cells.
void CWorkHoursDialog::Refresh() {
    for (int r = 0; r < CWorkHoursDialogModel::kRows; ++r) {
        for (int c = 0; c < CWorkHoursDialogModel::kColumns; ++c) {
            SetGridCell(*grid_, r, c, CWorkHoursDialogModel::CellText(r, c).c_str(),
                        model_.IsMarked(r, c));
        }
    }
}

}  // namespace tarnevo

/*
 * Builds one row per visible item and lets each widget write straight into the model as it
 * changes. Refresh goes the other way, from model to widgets, at opening and after the defaults
 * are restored. Accepting asks the model to confirm, while cancelling just closes the dialog and
 * does not undo what the widgets have already written to the model.
 */
#include "arrow/NetworkColourDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "arrow/ColourButton.h"
#include "arrow/settings/NetworkColourDialogModel.h"

namespace tarnevo {

CNetworkColourDialog::CNetworkColourDialog(CNetworkColourDialogModel& model, Ui& ui,
                                           QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    using M = CNetworkColourDialogModel;
    setWindowTitle(QString::fromUtf8(M::kTitle));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("颜色"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("线宽"), this), 0, 2);
    for (int item = 0; item < M::ItemCount; ++item) {
        CColourButton* colour = nullptr;
        QSpinBox* width = nullptr;
        if (M::ColourShown(item)) {
            // The headings occupy row 0, so the first visible item gets row 1; hidden items leave
            // no gap.
            const int row = grid->rowCount();
            grid->addWidget(new QLabel(QString::fromUtf8(M::Label(item)), this), row, 0);
            colour = new CColourButton(model_.Item(item).colour, this);
            colour->setObjectName(QStringLiteral("colour%1").arg(item));
            connect(colour, &CColourButton::colourChosen, this,
                    [this, item](CColour c) { model_.Item(item).colour = c; });
            grid->addWidget(colour, row, 1);
            if (M::WidthShown(item)) {
                width = new QSpinBox(this);
                width->setObjectName(QStringLiteral("width%1").arg(item));
                // The range must be set before connecting. A new spinner holds 0, and raising it
                // to the minimum emits valueChanged, which would overwrite the model's width
                // before Refresh has read it.
                width->setRange(M::kWidthMin, M::kWidthMax);
                connect(width, &QSpinBox::valueChanged, this,
                        [this, item](int v) { model_.Item(item).width = v; });
                grid->addWidget(width, row, 2);
            }
        }
        // Hidden items are stored as null so that the list index stays equal to the item number,
        // which Refresh and accept rely on.
        colours_.push_back(colour);
        widths_.push_back(width);
    }
    auto* defaults = new QPushButton(QStringLiteral("缺省"), this);
    defaults->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, [this] {
        model_.RestoreDefaults();
        Refresh();
    });
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    buttons->addButton(defaults, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CNetworkColourDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    Refresh();
}

void CNetworkColourDialog::Refresh() {
    for (int item = 0; item < colours_.size(); ++item) {
        if (colours_[item]) colours_[item]->SetColour(model_.Item(item).colour);
        // A width held out of range by a damaged plan shows at the nearest bound and is
        // stored so; it is what the user sees.
        if (widths_[item]) widths_[item]->setValue(model_.Item(item).width);
        // setValue signals only when the shown number changes. With a spinner already at 5, a
        // width of 9 is clamped to 5 without a signal, and only this line brings the 5 into the
        // model.
        if (widths_[item]) model_.Item(item).width = widths_[item]->value();
    }
}

// Closes only on the model's consent; otherwise the dialog stays open and the focus moves to the
// width the model refused, if it names an item that has a spinner.
void CNetworkColourDialog::accept() {
    if (model_.Confirm(ui_)) {
        QDialog::accept();
        return;
    }
    if (model_.refusedItem >= 0 && widths_[model_.refusedItem])
        widths_[model_.refusedItem]->setFocus();
}

}  // namespace tarnevo

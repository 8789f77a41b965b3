/*
 * Edits the annotation settings through the model, whose pending edit stands apart from the rows
 * shown in the grid. The upper fields write to the model directly, while the text, row count and
 * font go into the pending edit, which the row buttons commit or revert. After an action that
 * changes something, RefreshGrid and RefreshEdit redraw from the model, so the widgets hold no
 * state of their own that matters. Signal blockers keep those redraws from being taken for user
 * input.
 */
#include "arrow/RowFlagDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "arrow/ColourButton.h"
#include "arrow/FontChooser.h"
#include "arrow/settings/RowFlagDialogModel.h"
#include "arrow/RowGrid.h"
#include "platform/PainterCanvas.h"

namespace tarnevo {

namespace {

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CRowFlagDialog::CRowFlagDialog(CRowFlagDialogModel& model, Ui& ui, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    using M = CRowFlagDialogModel;
    setWindowTitle(QString::fromUtf8(M::kTitle));

    auto* shownGroup = new QButtonGroup(this);
    auto* yes = new QRadioButton(QStringLiteral("是"), this);
    auto* no = new QRadioButton(QStringLiteral("否"), this);
    yes->setObjectName(QStringLiteral("shownOn"));
    no->setObjectName(QStringLiteral("shownOff"));
    // The ids are the values stored in the model's shown flag, so the click handler can copy the
    // id as it is.
    shownGroup->addButton(yes, 1);
    shownGroup->addButton(no, 0);
    (model_.shown ? yes : no)->setChecked(true);
    connect(shownGroup, &QButtonGroup::idClicked, this, [this](int id) { model_.shown = id; });
    auto* shownRow = new QHBoxLayout;
    shownRow->addWidget(yes);
    shownRow->addWidget(no);
    shownRow->addStretch();

    auto* height = new QSpinBox(this);
    height->setObjectName(QStringLiteral("bandHeight"));
    // Set before connecting, so that a value moved by the new range does not overwrite the stored
    // height.
    height->setRange(M::kBandHeightMin, M::kBandHeightMax);
    connect(height, &QSpinBox::valueChanged, this, [this](int v) { model_.bandHeight = v; });
    height->setValue(model_.bandHeight);
    // A stored height outside the range is clamped by the spinner, and no signal comes if the
    // clamped number was already showing. Reading it back keeps the model equal to what the user
    // sees.
    model_.bandHeight = height->value();
    auto* fill = new CColourButton(model_.fillColor, this);
    fill->setObjectName(QStringLiteral("fillColour"));
    connect(fill, &CColourButton::colourChosen, this, [this](CColour c) { model_.fillColor = c; });
    auto* align = new QComboBox(this);
    align->setObjectName(QStringLiteral("alignment"));
    for (const std::string& s : M::AlignmentChoices()) align->addItem(QString::fromStdString(s));
    // Chosen before the connection is made, so showing the stored alignment does not write to the
    // model.
    align->setCurrentIndex(model_.alignment);
    connect(align, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is -1 when nothing is selected; the stored alignment is then kept.
        if (i >= 0) model_.alignment = i;
    });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("是否标注"), shownRow);
    form->addRow(QStringLiteral("框高"), height);
    form->addRow(QStringLiteral("填充色"), fill);
    form->addRow(QStringLiteral("对齐方式"), align);

    QStringList headings;
    for (int c = 0; c < M::kGridColumns; ++c) headings << QString::fromUtf8(M::GridHeading(c));
    grid_ = NewRowGrid(QStringLiteral("flagGrid"), headings, this);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // A negative row means the grid has no current cell, and the model's own row needs no
        // switch.
        if (row < 0 || row == model_.Current()) return;
        model_.SelectRow(ui_, row);
        // A refused edit keeps its row current.
        RefreshGrid();
        RefreshEdit();
    });

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("flagText"));
    // textEdited fires for typing only, so the setText in RefreshEdit is not echoed into the
    // pending edit.
    connect(text_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.edit.text = t.toStdString(); });
    rows_ = new QSpinBox(this);
    rows_->setObjectName(QStringLiteral("flagRows"));
    rows_->setRange(M::kRowsMin, M::kRowsMax);
    connect(rows_, &QSpinBox::valueChanged, this, [this](int v) { model_.edit.rows = v; });

    auto* add = Button("增加", "add", this);
    delete_ = Button("删除", "delete", this);
    back_ = Button("<<", "back", this);
    forward_ = Button(">>", "forward", this);
    commit_ = Button("确定", "commitRow", this);
    revert_ = Button("取消", "revertRow", this);
    font_ = Button("字体", "font", this);
    // Shared ending of the row actions. False means there is nothing to redraw, so the widgets
    // keep what the user entered. The slots capture it by copy, because this local is gone once
    // the constructor returns.
    const auto after = [this](bool changed) {
        if (!changed) return;
        RefreshGrid();
        RefreshEdit();
    };
    connect(add, &QPushButton::clicked, this, [this, after] { after(model_.Add(ui_)); });
    connect(delete_, &QPushButton::clicked, this, [this, after] { after(model_.Delete()); });
    connect(back_, &QPushButton::clicked, this, [this, after] { after(model_.StepBack(ui_)); });
    connect(forward_, &QPushButton::clicked, this,
            [this, after] { after(model_.StepForward(ui_)); });
    connect(commit_, &QPushButton::clicked, this, [this, after] { after(model_.CommitEdit(ui_)); });
    connect(revert_, &QPushButton::clicked, this, [this, after] {
        model_.RevertEdit();
        // Reverting reports no result, so the redraw is unconditional.
        after(true);
    });
    connect(font_, &QPushButton::clicked, this, [this] {
        // The result can be ignored: a cancelled font leaves font and colour as they were. The
        // choice goes into the pending edit, so the grid is not redrawn here.
        CFontChooser::ChooseFontAndColour(this, model_.edit.font, model_.edit.textColor);
        RefreshEdit();
    });

    auto* editRow = new QHBoxLayout;
    editRow->addWidget(text_, 1);
    editRow->addWidget(rows_);
    editRow->addWidget(font_);
    editRow->addWidget(commit_);
    editRow->addWidget(revert_);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {add, delete_, back_, forward_}) listButtons->addWidget(b);
    listButtons->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CRowFlagDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grid_);
    layout->addLayout(editRow);
    layout->addLayout(listButtons);
    layout->addWidget(buttons);
    // Comes after all widgets exist, since RefreshEdit touches every edit field and button. The
    // grid has no rows until now, so its selection handler cannot have run earlier.
    RefreshGrid();
    RefreshEdit();
    resize(480, 420);
}

void CRowFlagDialog::RefreshGrid() {
    // Changing the row count or the current cell would emit currentCellChanged and make the model
    // switch rows in the middle of the redraw.
    const QSignalBlocker block(grid_);
    grid_->setRowCount(model_.RowCount());
    for (int row = 0; row < model_.RowCount(); ++row) {
        for (int c = 0; c < CRowFlagDialogModel::kGridColumns; ++c) {
            // The grid owns its items, and setItem deletes the one it replaces.
            auto* item = new QTableWidgetItem(QString::fromStdString(model_.CellText(row, c)));
            // The first column is drawn in the row's own text colour as a preview.
            if (c == 0) item->setForeground(CPainterCanvas::ToQColor(model_.Row(row)->textColor));
            grid_->setItem(row, c, item);
        }
    }
    // Puts the selection back on the model's row, which also undoes a click on another row when
    // the model refused to leave this one.
    if (model_.Current() >= 0) grid_->setCurrentCell(model_.Current(), 0);
}

void CRowFlagDialog::RefreshEdit() {
    // A negative current row means none is selected, so the fields and the buttons acting on a row
    // are disabled. Adding stays possible.
    const bool editing = model_.Current() >= 0;
    {
        // valueChanged also fires for setValue, so without the blocker showing the number would
        // count as an edit.
        const QSignalBlocker blockRows(rows_);
        text_->setText(QString::fromStdString(model_.edit.text));
        rows_->setValue(model_.edit.rows);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{text_, rows_, delete_, commit_, revert_, font_})
        w->setEnabled(editing);
    // The model alone decides about stepping, apart from whether a row is being edited.
    back_->setEnabled(model_.CanStepBack());
    forward_->setEnabled(model_.CanStepForward());
}

void CRowFlagDialog::accept() {
    // When the model refuses, the dialog stays open with its contents as they are.
    if (model_.Confirm(ui_)) QDialog::accept();
}

}  // namespace tarnevo

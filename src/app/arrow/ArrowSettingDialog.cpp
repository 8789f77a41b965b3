/*
 * Builds a modal settings dialog whose widgets edit a dialog model directly: radio buttons, the
 * check box and spin boxes write each change into the model at once, and the grid's combo boxes go
 * through its ChooseField. Changes that start in the model, such as defaults or a chosen font,
 * travel the other way through RefreshValues and RefreshGrid. Confirming asks the model first, and
 * a refusal keeps the dialog open with the focus on the refused value. Cancelling restores nothing
 * in the model; only the false result of the registered function tells the caller. The
 * registration at the end ties this dialog and two others to their model types.
 */
#include "arrow/ArrowSettingDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "arrow/settings/ArrowSettingDialogModel.h"
#include "arrow/FontChooser.h"
#include "arrow/NetworkColourDialog.h"
#include "arrow/settings/NetworkColourDialogModel.h"
#include "arrow/RowFlagDialog.h"
#include "arrow/settings/RowFlagDialogModel.h"
#include "arrow/RowGrid.h"
#include "platform/PainterCanvas.h"
#include "platform/QtUi.h"

namespace tarnevo {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Push buttons inside a QDialog are auto-default, so Enter could press one of these instead of
// confirming. Switching that off leaves Enter to the button box.
QPushButton* Button(const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Model and ui are kept by reference, and the widgets' handlers write into the model's fields, so
// both must outlive the dialog.
CArrowSettingDialog::CArrowSettingDialog(CArrowSettingDialogModel& model, Ui& ui, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    setWindowTitle(QString::fromUtf8(CArrowSettingDialogModel::kTitle));
    using M = CArrowSettingDialogModel;

    auto* radios = new QFormLayout;
    const auto addPair = [&](const char* label, const char* on, const char* off, int32_t& value,
                             const char* name) {
        QButtonGroup* group = RadioPair(on, off, value, name);
        auto* row = new QHBoxLayout;
        for (QAbstractButton* b : group->buttons()) row->addWidget(b);
        row->addStretch();
        radios->addRow(QString::fromUtf8(label), row);
    };
    addPair("休息日", "出现", "不出现", model_.restDaysShown, "restDays");
    addPair("是否进行点错开", "错开", "不错开", model_.staggered, "staggered");
    addPair("前锋线", "画", "不画", model_.frontLineShown, "frontLine");
    auto* single = new QCheckBox(QStringLiteral("单起单终"), this);
    single->setObjectName(QStringLiteral("singleStartEnd"));
    single->setChecked(model_.singleStartEnd != 0);
    // The bool is stored as 1 or 0. The connection follows setChecked, so showing the initial
    // state writes nothing.
    connect(single, &QCheckBox::toggled, this, [this](bool on) { model_.singleStartEnd = on; });
    radios->addRow(single);

    layerDistance_ =
        Spin(M::kLayerDistanceMin, M::kLayerDistanceMax, model_.layerDistance, "layerDistance");
    logicLineLength_ =
        Spin(M::kLogicLineMin, M::kLogicLineMax, model_.logicLineLength, "logicLineLength");
    auto* spacingDefault = Button("缺省设置", this);
    spacingDefault->setObjectName(QStringLiteral("spacingDefault"));
    // The model resets its own fields without telling the widgets, hence the refresh that moves
    // the spin boxes to the new values.
    connect(spacingDefault, &QPushButton::clicked, this, [this] {
        model_.DefaultSpacing();
        RefreshValues();
    });
    auto* spacing = new QGroupBox(QStringLiteral("间距"), this);
    auto* spacingForm = new QFormLayout(spacing);
    spacingForm->addRow(QStringLiteral("层距"), layerDistance_);
    spacingForm->addRow(QStringLiteral("逻辑工作线长"), logicLineLength_);
    spacingForm->addRow(spacingDefault);

    horizontalRadius_ =
        Spin(M::kRadiusMin, M::kRadiusMax, model_.horizontalRadius, "horizontalRadius");
    verticalRadius_ = Spin(M::kRadiusMin, M::kRadiusMax, model_.verticalRadius, "verticalRadius");
    numberFont_ = new QLabel(this);
    numberFont_->setObjectName(QStringLiteral("numberFont"));
    auto* numberFontButton = Button("字体设置", this);
    // The chooser works on the model's font itself; the label is renewed only when it reports a
    // choice.
    connect(numberFontButton, &QPushButton::clicked, this, [this] {
        if (CFontChooser::ChooseFont(this, model_.numberFont)) RefreshValues();
    });
    auto* radiusDefault = Button("缺省设置", this);
    radiusDefault->setObjectName(QStringLiteral("radiusDefault"));
    connect(radiusDefault, &QPushButton::clicked, this, [this] {
        model_.DefaultRadii();
        RefreshValues();
    });
    auto* node = new QGroupBox(QStringLiteral("节点"), this);
    auto* nodeForm = new QFormLayout(node);
    nodeForm->addRow(QStringLiteral("横向半径"), horizontalRadius_);
    nodeForm->addRow(QStringLiteral("纵向半径"), verticalRadius_);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(numberFont_, 1);
    fontRow->addWidget(numberFontButton);
    nodeForm->addRow(QStringLiteral("编号字体"), fontRow);
    nodeForm->addRow(radiusDefault);

    QStringList headings;
    for (int c = 0; c < M::kGridColumns; ++c) headings << QString::fromUtf8(M::GridHeading(c));
    grid_ = NewRowGrid(QStringLiteral("itemGrid"), headings, this);
    auto* itemFont = Button("字体", this);
    itemFont->setObjectName(QStringLiteral("itemFont"));
    connect(itemFont, &QPushButton::clicked, this, &CArrowSettingDialog::ChooseItemFont);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    // Acceptance goes through this class's own accept, which may refuse to close; rejection goes
    // straight to QDialog and asks the model nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &CArrowSettingDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(radios);
    top->addWidget(spacing);
    top->addWidget(node);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addStretch();
    gridButtons->addWidget(itemFont);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("显示工作信息:"), this));
    layout->addWidget(grid_);
    layout->addLayout(gridButtons);
    layout->addWidget(buttons);
    // RefreshValues dereferences all four spin boxes and the font label, so it can run only once
    // they exist. The spin boxes already hold their values by now, but the label gets its first
    // text here.
    RefreshValues();
    RefreshGrid();
    resize(620, 480);
}

QButtonGroup* CArrowSettingDialog::RadioPair(const char* on, const char* off, int32_t& value,
                                             const char* name) {
    // All the radio buttons have the same parent, and Qt would treat them as one exclusive set. A
    // group for each pair keeps a choice in one pair from clearing another.
    auto* group = new QButtonGroup(this);
    auto* yes = new QRadioButton(QString::fromUtf8(on), this);
    auto* no = new QRadioButton(QString::fromUtf8(off), this);
    yes->setObjectName(QString::fromUtf8(name) + QStringLiteral("On"));
    no->setObjectName(QString::fromUtf8(name) + QStringLiteral("Off"));
    group->addButton(yes, 1);
    group->addButton(no, 0);
    (value ? yes : no)->setChecked(true);
    // The button ids 1 and 0 are the values stored. Only a user's click emits idClicked, so the
    // initial setChecked writes nothing: a stored 2 is shown as on and stays 2 until a button is
    // clicked.
    connect(group, &QButtonGroup::idClicked, this, [&value](int id) { value = id; });
    return group;
}

QSpinBox* CArrowSettingDialog::Spin(int32_t low, int32_t high, int32_t& value, const char* name) {
    auto* spin = new QSpinBox(this);
    spin->setObjectName(QString::fromUtf8(name));
    // The range first: a value held out of range by a damaged plan is shown at the nearest
    // bound and, being what the user sees, is what a confirmation stores.
    spin->setRange(low, high);
    // Connected after setRange, because a new spin box starts at 0 and a range beginning above
    // that moves it, which would overwrite the value before it is shown.
    connect(spin, &QSpinBox::valueChanged, this, [&value](int v) { value = v; });
    spin->setValue(value);
    // Needed because setValue emits nothing when the clamped number is already displayed. With a
    // range from 5, setRange moves the box from 0 to 5; a stored 2 is clamped to 5 as well, no
    // signal comes, and only this line turns the 2 into 5.
    value = spin->value();
    return spin;
}

void CArrowSettingDialog::RefreshValues() {
    // The pairs hold copies of the values, so the handlers that setValue triggers can write to the
    // model without disturbing the values still to be shown.
    const std::pair<QSpinBox*, int32_t> spins[] = {{layerDistance_, model_.layerDistance},
                                                   {logicLineLength_, model_.logicLineLength},
                                                   {horizontalRadius_, model_.horizontalRadius},
                                                   {verticalRadius_, model_.verticalRadius}};
    for (const auto& [spin, value] : spins) spin->setValue(value);
    numberFont_->setText(CFontChooser::Describe(model_.numberFont));
}

// Rebuilds each row from the model, replacing its items and combo box, and then puts the current
// row back.
void CArrowSettingDialog::RefreshGrid() {
    const int current = grid_->currentRow();
    grid_->setRowCount(model_.RowCount());
    const QStringList choices = [this] {
        QStringList list;
        for (const std::string& s : model_.FieldChoices()) list << Text(s);
        return list;
    }();
    for (int row = 0; row < model_.RowCount(); ++row) {
        auto* position = new QTableWidgetItem(Text(model_.CellText(row, 0)));
        grid_->setItem(row, 0, position);
        auto* field = new QComboBox(grid_);
        field->setObjectName(QStringLiteral("field%1").arg(row));
        field->addItems(choices);
        field->setCurrentText(Text(model_.CellText(row, 1)));
        // Connected after the current text is set, so filling the grid does not count as a choice.
        // The handler leaves the grid alone, since a rebuild would replace the very combo box that
        // is sending the signal.
        connect(field, &QComboBox::currentTextChanged, this,
                [this, row](const QString& t) { model_.ChooseField(row, t.toStdString()); });
        grid_->setCellWidget(row, 1, field);
        const CTextShow* item = model_.Item(row);
        auto* font = new QTableWidgetItem(CFontChooser::Describe(item->font));
        font->setForeground(CPainterCanvas::ToQColor(item->textColor));
        font->setFont(CPainterCanvas::ToQFont(item->font));
        grid_->setItem(row, 2, font);
    }
    // On the first fill no row is current and currentRow gives -1, so row 0 is selected and the
    // font button has a row to work on.
    grid_->setCurrentCell(current >= 0 ? current : 0, 0);
}

void CArrowSettingDialog::ChooseItemFont() {
    const int row = grid_->currentRow();
    const CTextShow* item = model_.Item(row);
    if (!item) return;
    // The chooser edits copies, so cancelling it leaves the item as it was. After a choice the
    // grid is rebuilt, because its third column is drawn in the item's own font and colour.
    CFontRecord font = item->font;
    CColour colour = item->textColor;
    if (!CFontChooser::ChooseFontAndColour(this, font, colour)) return;
    model_.SetItemFont(row, font, colour);
    RefreshGrid();
}

// Closes only if the model confirms. Otherwise the model's refused field, read after Confirm,
// selects the widget to focus; for the grid, the refused row's field column also becomes current.
void CArrowSettingDialog::accept() {
    if (model_.Confirm(ui_)) {
        QDialog::accept();
        return;
    }
    using EValue = CArrowSettingDialogModel::EValue;
    switch (model_.refused) {
        case EValue::LayerDistance: layerDistance_->setFocus(); break;
        case EValue::LogicLineLength: logicLineLength_->setFocus(); break;
        case EValue::HorizontalRadius: horizontalRadius_->setFocus(); break;
        case EValue::VerticalRadius: verticalRadius_->setFocus(); break;
        case EValue::Grid:
            grid_->setCurrentCell(model_.refusedRow, 1);
            grid_->setFocus();
            break;
        case EValue::None: break;
    }
}

// Each function builds its dialog on the stack, runs it modally and returns true only for an
// accepted one. The functions hold ui by reference, so it must still exist whenever one of them is
// called.
void RegisterArrowDialogs(CQtUi& ui) {
    ui.RegisterDialog<CArrowSettingDialogModel>(
        [&ui](CArrowSettingDialogModel& model, QWidget* parent) {
            CArrowSettingDialog dialog(model, ui, parent);
            return dialog.exec() == QDialog::Accepted;
        });
    ui.RegisterDialog<CNetworkColourDialogModel>(
        [&ui](CNetworkColourDialogModel& model, QWidget* parent) {
            CNetworkColourDialog dialog(model, ui, parent);
            return dialog.exec() == QDialog::Accepted;
        });
    ui.RegisterDialog<CRowFlagDialogModel>([&ui](CRowFlagDialogModel& model, QWidget* parent) {
        CRowFlagDialog dialog(model, ui, parent);
        return dialog.exec() == QDialog::Accepted;
    });
}

}  // namespace tarnevo

/*
 * Shows the columns and table-wide settings of a CWorkTableDialogModel and writes edits back to it
 * as they are made. Grid edits pass through the cell delegate, which changes the model and queues
 * RefreshGrid; the add and delete buttons call it directly. The grid's items are only copies of
 * model_.CellText, rebuilt by each refresh, while model_.currentLine carries the selected line
 * across the rebuild. Confirming asks model_.Confirm, and the dialog stays open when that returns
 * false.
 */
#include "table/WorkTableDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/PainterCanvas.h"
#include "platform/QtUi.h"
#include "table/WorkTableDialogModel.h"

namespace tarnevo {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList Texts(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& s : items) list << Text(s);
    return list;
}

// The editors that open over a grid cell; each change goes straight to the dialog model.
class CCellEditors : public QStyledItemDelegate {
public:
    // The dialog is the parent because a view does not take ownership of its delegate.
    CCellEditors(CWorkTableDialogModel& model, CWorkTableDialog& dialog)
        : QStyledItemDelegate(&dialog), model_(model), dialog_(dialog) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        switch (index.column()) {
            case 0: {
                auto* box = new QComboBox(parent);
                box->addItems(Texts(model_.FieldChoices()));
                return box;
            }
            case 2: {
                auto* box = new QComboBox(parent);
                box->addItems(Texts(CWorkTableDialogModel::AlignmentChoices()));
                return box;
            }
            case 3: {
                auto* spin = new QSpinBox(parent);
                // The spinner's range; a typed width below 10 still stores 10.
                spin->setRange(0, CWorkTableDialogModel::kWidthSpinMax);
                return spin;
            }
            default: return new QLineEdit(parent);
        }
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        // These boxes are not editable, so setCurrentText only selects an existing entry; a text
        // that matches none leaves the first entry selected. In the width spinner an empty cell
        // opens at 100, and "85" opens at 85.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(text);
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(text.isEmpty() ? 100 : text.toInt());
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(text);
    }

    // The item model argument is ignored: the value goes to the dialog model, and the later
    // refresh shows what that model actually holds. Two columns use a combo box, so the column
    // number decides whether its text is a field or an alignment.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        const int line = index.row();
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const std::string text = box->currentText().toStdString();
            if (index.column() == 0)
                model_.ChooseField(line, text);
            else
                model_.ChooseAlignment(line, text);
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            model_.SetWidth(line, spin->value());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            model_.SetTitle(line, edit->text().toStdString());
        }
        // Queued, because the view is still finishing the edit when it calls this, and RefreshGrid
        // replaces the very items being edited. With the dialog as context, the call is dropped if
        // the dialog is destroyed first.
        QMetaObject::invokeMethod(
            &dialog_, [d = &dialog_] { d->RefreshGrid(); }, Qt::QueuedConnection);
    }

private:
    CWorkTableDialogModel& model_;
    CWorkTableDialog& dialog_;
};

}  // namespace

CWorkTableDialog::CWorkTableDialog(CWorkTableDialogModel& model, Ui& ui, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    setWindowTitle(QString::fromUtf8(CWorkTableDialogModel::kTitle));
    grid_ = new QTableWidget(0, CWorkTableDialogModel::kGridColumns, this);
    grid_->setObjectName(QStringLiteral("columnGrid"));
    QStringList headings;
    for (int c = 0; c < CWorkTableDialogModel::kGridColumns; ++c)
        headings << QString::fromUtf8(CWorkTableDialogModel::GridHeading(c));
    grid_->setHorizontalHeaderLabels(headings);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setItemDelegate(new CCellEditors(model_, *this));
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The line is stored before the buttons are refreshed, so CanDelete and CanEdit are asked with
    // the new line in place. The row is -1 when no cell is current.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        model_.currentLine = row;
        RefreshButtons();
    });

    auto* add = new QPushButton(QStringLiteral("增加"), this);
    delete_ = new QPushButton(QStringLiteral("删除"), this);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could add or
    // delete a column.
    for (QPushButton* b : {add, delete_}) b->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [this] {
        model_.AddColumn();
        RefreshGrid();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        // DeleteColumn can return false, and then the grid is left as it is.
        if (model_.DeleteColumn(ui_)) RefreshGrid();
    });

    fixed_ = new QSpinBox(this);
    fixed_->setObjectName(QStringLiteral("fixedColumns"));
    // The range is set before the value because a spin box limits a value to its present range,
    // which is 0 to 99 by default. The signal is connected last, so filling the control does not
    // write to the model; the controls below keep the same order.
    fixed_->setRange(0, model_.FixedColumnsMax());
    fixed_->setValue(model_.fixedColumns);
    connect(fixed_, &QSpinBox::valueChanged, this, [this](int v) { model_.fixedColumns = v; });
    auto* headerAlign = new QComboBox(this);
    headerAlign->addItems(Texts(CWorkTableDialogModel::AlignmentChoices()));
    headerAlign->setCurrentText(QString::fromUtf8(CColumn::AlignmentText(model_.headerAlignment)));
    connect(headerAlign, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        model_.headerAlignment = CColumn::ParseAlignment(t.toStdString());
    });
    auto* rowHeight = new QSpinBox(this);
    rowHeight->setObjectName(QStringLiteral("rowHeight"));
    rowHeight->setRange(CWorkTableDialogModel::kRowHeightMin,
                        CWorkTableDialogModel::kRowHeightSpinMax);
    rowHeight->setValue(model_.rowHeight);
    connect(rowHeight, &QSpinBox::valueChanged, this, [this](int v) { model_.rowHeight = v; });
    auto* headerFont = new QPushButton(QStringLiteral("列头字体"), this);
    auto* dataFont = new QPushButton(QStringLiteral("数据字体"), this);
    for (QPushButton* b : {headerFont, dataFont}) b->setAutoDefault(false);
    connect(headerFont, &QPushButton::clicked, this, [this] { ChooseFont(true); });
    connect(dataFont, &QPushButton::clicked, this, [this] { ChooseFont(false); });

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CWorkTableDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(add);
    lineButtons->addWidget(delete_);
    lineButtons->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("列头固定列"), fixed_);
    form->addRow(QStringLiteral("列头对齐方式"), headerAlign);
    form->addRow(QStringLiteral("行高"), rowHeight);
    auto* fonts = new QHBoxLayout;
    fonts->addWidget(headerFont);
    fonts->addWidget(dataFont);
    fonts->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(lineButtons);
    layout->addLayout(form);
    layout->addLayout(fonts);
    layout->addWidget(buttons);
    // Has to come after fixed_ and delete_ are created, since the refresh uses both.
    RefreshGrid();
    resize(460, 420);
}

void CWorkTableDialog::RefreshGrid() {
    // Rebuilding the rows can move the current cell. With signals blocked, currentCellChanged does
    // not overwrite model_.currentLine before it is used below to restore the selection.
    const QSignalBlocker block(grid_);
    grid_->setRowCount(model_.LineCount());
    for (int line = 0; line < model_.LineCount(); ++line)
        for (int c = 0; c < CWorkTableDialogModel::kGridColumns; ++c) {
            // The grid takes ownership of the item and deletes the one it replaces.
            auto* item = new QTableWidgetItem(Text(model_.CellText(line, c)));
            grid_->setItem(line, c, item);
        }
    if (model_.currentLine >= 0) grid_->setCurrentCell(model_.currentLine, 0);
    // fixed_ is not blocked, on which the model relies: if the maximum falls to 3 while the box
    // shows 4, the box drops to 3 and its valueChanged handler stores 3 in model_.fixedColumns.
    fixed_->setRange(0, model_.FixedColumnsMax());
    RefreshButtons();
}

void CWorkTableDialog::RefreshButtons() {
    delete_->setEnabled(model_.CanDelete());
    grid_->setEnabled(model_.CanEdit());
}

// Asks for a font and then a colour, writing both to the header or data fields of the model.
// Cancelling the font dialog changes nothing and skips the colour; cancelling only the colour
// dialog keeps the new font.
void CWorkTableDialog::ChooseFont(bool header) {
    CFontRecord& record = header ? model_.headerFont : model_.dataFont;
    CColour& colour = header ? model_.headerTextColour : model_.dataTextColour;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, CPainterCanvas::ToQFont(record), this);
    if (!ok) return;
    record.SetFaceName(font.family().toStdString());
    // The height is stored as a negative number of pixels. pixelSize() is -1 for a font set in
    // points, which is then converted at 4 pixels to 3 points in integer arithmetic: 9 points give
    // -12, and 10 points give 40 / 3 = 13, so -13.
    record.height = -(font.pixelSize() > 0 ? font.pixelSize() : font.pointSize() * 4 / 3);
    record.weight = font.weight();
    record.italic = font.italic() ? 1 : 0;
    record.underline = font.underline() ? 1 : 0;
    record.strikeOut = font.strikeOut() ? 1 : 0;
    const QColor chosen = QColorDialog::getColor(CPainterCanvas::ToQColor(colour), this);
    if (chosen.isValid()) colour = Rgb(chosen.red(), chosen.green(), chosen.blue());
}

void CWorkTableDialog::accept() {
    // Overriding accept() puts the model's check in front of every way of accepting the dialog; a
    // refusal leaves it open with the edits intact.
    if (model_.Confirm(ui_)) QDialog::accept();
}

// The handler keeps a reference to ui and passes it to the dialog, where it serves as the Ui for
// the model's DeleteColumn and Confirm. The dialog lives only for the modal exec(), and the result
// is true only when it was accepted.
void RegisterTableDialogs(CQtUi& ui) {
    ui.RegisterDialog<CWorkTableDialogModel>([&ui](CWorkTableDialogModel& model, QWidget* parent) {
        CWorkTableDialog dialog(model, ui, parent);
        return dialog.exec() == QDialog::Accepted;
    });
}

}  // namespace tarnevo

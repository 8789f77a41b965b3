/*
 * Shows the calendars as a list, a month grid and a two-row week grid, and registers the schedule
 * dialogs with the Ui. The dialog keeps no calendar data of its own: a click goes straight to the
 * model, and where the model reports a change, the Refresh methods read the affected parts back
 * from it. The model and the Ui are held by reference and must outlive the dialog.
 */
#include "schedule/CalendarDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/QtUi.h"
#include "schedule/AddCalendarDialog.h"
#include "schedule/AddCalendarDialogModel.h"
#include "schedule/CalendarDialogModel.h"
#include "schedule/GridMarks.h"
#include "schedule/WorkHoursDialog.h"
#include "schedule/WorkHoursDialogModel.h"

namespace tarnevo {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
QString Text(const char* s) {
    return QString::fromUtf8(s);
}

// Push buttons in a QDialog are auto-default unless told otherwise, so Enter could trigger one of
// these instead of the dialog's confirm button.
QPushButton* Button(const char* text, QWidget* parent) {
    auto* button = new QPushButton(Text(text), parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CCalendarDialog::CCalendarDialog(CCalendarDialogModel& model, Ui& ui, QWidget* parent)
    : QDialog(parent), model_(model), ui_(ui) {
    setWindowTitle(Text(CCalendarDialogModel::kTitle));

    auto* listBox = new QGroupBox(Text(CCalendarDialogModel::kListLabel), this);
    list_ = new QListWidget(listBox);
    list_->setObjectName(QStringLiteral("calendarList"));
    auto* add = Button("增加", listBox);
    delete_ = Button("删除", listBox);
    hours_ = Button("工作时间...", listBox);
    auto* import = Button("导入...", listBox);
    import->setEnabled(model_.CanImport());
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(list_);
    auto* listButtons = new QHBoxLayout;
    // The layouts only arrange the buttons; the parent given at creation owns them.
    for (QPushButton* b : {add, delete_, hours_, import}) listButtons->addWidget(b);
    listLayout->addLayout(listButtons);

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("monthCaption"));
    caption_->setAlignment(Qt::AlignCenter);
    yearBack_ = Button("<<", this);
    monthBack_ = Button("<", this);
    monthOn_ = Button(">", this);
    yearOn_ = Button(">>", this);
    auto* monthBar = new QHBoxLayout;
    monthBar->addWidget(yearBack_);
    monthBar->addWidget(monthBack_);
    // The stretch of 1 gives the caption all the spare width, which keeps the arrows at the edges.
    monthBar->addWidget(caption_, 1);
    monthBar->addWidget(monthOn_);
    monthBar->addWidget(yearOn_);

    monthGrid_ = new QTableWidget(this);
    monthGrid_->setObjectName(QStringLiteral("monthGrid"));
    SetUpClickGrid(*monthGrid_, CCalendarDialogModel::kMonthRows,
                   CCalendarDialogModel::kMonthColumns);
    monthGrid_->verticalHeader()->hide();

    auto* weekBox = new QGroupBox(Text(CCalendarDialogModel::kWeekGridTitle), this);
    weekGrid_ = new QTableWidget(weekBox);
    weekGrid_->setObjectName(QStringLiteral("weekGrid"));
    SetUpClickGrid(*weekGrid_, 2, CCalendarDialogModel::kMonthColumns);
    weekGrid_->setVerticalHeaderLabels({QStringLiteral("1"), QStringLiteral("2")});
    auto* weekLayout = new QVBoxLayout(weekBox);
    weekLayout->addWidget(weekGrid_);

    // Both grids have the same columns, so one set of day headers serves them both.
    QStringList dayHeaders;
    for (int c = 0; c < CCalendarDialogModel::kMonthColumns; ++c)
        dayHeaders << Text(CCalendarDialogModel::DayHeader(c));
    monthGrid_->setHorizontalHeaderLabels(dayHeaders);
    weekGrid_->setHorizontalHeaderLabels(dayHeaders);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Text("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Text("取消"));

    auto* right = new QVBoxLayout;
    right->addLayout(monthBar);
    // The month grid gets three parts of the spare height and the week box one.
    right->addWidget(monthGrid_, 3);
    right->addWidget(weekBox, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(listBox);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    resize(640, 420);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Qt passes row -1 when no item is current, so the index is checked before it is used. The
    // comparison with the selected code skips a needless reload when the row already matches the
    // model.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        const std::vector<std::string> codes = model_.Codes();
        if (row < 0 || row >= static_cast<int>(codes.size())) return;
        if (codes[row] != model_.SelectedCode() && model_.Select(codes[row])) RefreshAll();
    });
    // Steps are in months, negative for back, so a year is 12. RefreshButtons() tests the same
    // four steps, so the two must be changed together.
    const std::pair<QPushButton*, int> moves[] = {
        {yearBack_, -12}, {monthBack_, -1}, {monthOn_, 1}, {yearOn_, 12}};
    for (const auto& [button, months] : moves) {
        // Copies months under its own name because C++17 lambdas cannot capture a structured
        // binding directly.
        connect(button, &QPushButton::clicked, this, [this, months = months] {
            if (model_.MoveMonths(months)) RefreshMonth();
            // Runs even when the move was refused, so the arrows still match what the model
            // allows.
            RefreshButtons();
        });
    }
    // A day click changes neither the list nor the week pattern, so only the month is redrawn.
    connect(monthGrid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (model_.ClickDay(row, column)) RefreshMonth();
    });
    // Redraws the month as well, since its marks are read from the same model that the week click
    // has just changed.
    connect(weekGrid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (model_.ClickWeekCell(row, column, ui_)) {
            RefreshWeek();
            RefreshMonth();
        }
    });
    // Adding or deleting can change the list and the selection, and with them both grids and the
    // button states, so everything is redrawn.
    connect(add, &QPushButton::clicked, this, [this] {
        if (model_.AddCalendar(ui_)) RefreshAll();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (model_.DeleteSelected(ui_)) RefreshAll();
    });
    connect(hours_, &QPushButton::clicked, this, [this] { model_.EditHours(ui_); });

    // Must stay after the creation of the widgets, since the refresh writes to the list, the
    // caption, both grids and the buttons.
    RefreshAll();
}

void CCalendarDialog::RefreshAll() {
    RefreshList();
    RefreshMonth();
    RefreshWeek();
    RefreshButtons();
}

// Rebuilds the list from the model and puts the current row back on the selected code.
void CCalendarDialog::RefreshList() {
    // Clearing and refilling the list would emit currentRowChanged and run its handler in the
    // middle of the rebuild. The blocker silences the list until the method returns.
    const QSignalBlocker quiet(list_);
    list_->clear();
    const std::vector<std::string> codes = model_.Codes();
    const std::vector<std::string> texts = model_.ListTexts();
    // Relies on Codes() and ListTexts() having the same order and length, as codes is indexed by
    // the position in texts. If no code equals the selected one, this loop sets no current row.
    for (size_t i = 0; i < texts.size(); ++i) {
        list_->addItem(Text(texts[i]));
        if (codes[i] == model_.SelectedCode()) list_->setCurrentRow(static_cast<int>(i));
    }
}

// Rewrites the caption and every cell, so nothing remains from the month shown before.
void CCalendarDialog::RefreshMonth() {
    caption_->setText(Text(model_.Caption()));
    for (int r = 0; r < CCalendarDialogModel::kMonthRows; ++r) {
        // The pointer from c_str() belongs to a temporary string and is valid only during the
        // SetGridCell call.
        for (int c = 0; c < CCalendarDialogModel::kMonthColumns; ++c)
            SetGridCell(*monthGrid_, r, c, model_.CellText(r, c).c_str(), model_.CellMarked(r, c));
    }
}

// The cells carry no text; only their marks come from the model.
void CCalendarDialog::RefreshWeek() {
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < CCalendarDialogModel::kMonthColumns; ++c)
            SetGridCell(*weekGrid_, r, c, "", model_.WeekCellMarked(r, c));
    }
}

// Asks the model about each step separately: near the limit of its range a month may still be
// possible when a year is not.
void CCalendarDialog::RefreshButtons() {
    yearBack_->setEnabled(model_.CanMoveMonths(-12));
    monthBack_->setEnabled(model_.CanMoveMonths(-1));
    monthOn_->setEnabled(model_.CanMoveMonths(1));
    yearOn_->setEnabled(model_.CanMoveMonths(12));
    delete_->setEnabled(model_.CanDelete());
    hours_->setEnabled(model_.CanEditHours());
}

// Call this before a model of one of these types is passed to RunDialog(), which otherwise returns
// false. The runners are stored inside ui, so the ui they capture by reference is there whenever
// they are called through it.
void RegisterScheduleDialogs(CQtUi& ui) {
    ui.RegisterDialog<CCalendarDialogModel>([&ui](CCalendarDialogModel& model, QWidget* parent) {
        // The dialog lives on the stack for one modal run; its results remain in the caller's
        // model.
        CCalendarDialog dialog(model, ui, parent);
        return dialog.exec() == QDialog::Accepted;
    });
    // This dialog takes no Ui, so nothing is captured.
    ui.RegisterDialog<CAddCalendarDialogModel>([](CAddCalendarDialogModel& model, QWidget* parent) {
        CAddCalendarDialog dialog(model, parent);
        return dialog.exec() == QDialog::Accepted;
    });
    ui.RegisterDialog<CWorkHoursDialogModel>([&ui](CWorkHoursDialogModel& model, QWidget* parent) {
        CWorkHoursDialog dialog(model, ui, parent);
        return dialog.exec() == QDialog::Accepted;
    });
}

}  // namespace tarnevo

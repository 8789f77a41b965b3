/*
 * Builds the main window and routes its commands to the plan in the active MDI window. Actions are
 * created once and shared by the toolbars and the menus; their handlers look up the active window
 * at the moment they run, so they hold no pointer to a plan. UpdateCommands brings the enabled
 * states, the editing-state buttons, the title and the menus into line with that window, and runs
 * on activation, on a plan's refresh and when a window is destroyed. New and opened plans both end
 * in ShowDocument, which wires these signals up. Closing a plan or the whole frame passes through
 * QueryClose for each window.
 */
#include "shell/MainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

#include "arrow/settings/ArrowSettingCommands.h"
#include "arrow/ArrowSettingDialog.h"
#include "arrow/ArrowViewWidget.h"
#include "document/ProjectInfoDialog.h"
#include "document/TarnevoDoc.h"
#include "schedule/CalendarDialog.h"
#include "schedule/CalendarEditing.h"
#include "shell/DocumentWindow.h"
#include "table/WorkTableView.h"

namespace tarnevo {

namespace {

// One button of the editing-state toolbar. An empty tip means none is set, and Qt then shows the
// button's text as its tooltip.
struct CStateButton {
    EEditState state;
    const char* text;
    const char* tip;
};

// The editing-state toolbar in its button order.
constexpr CStateButton kStateButtons[] = {
    {EEditState::Select, "选择", ""},
    {EEditState::Add, "增加", "转换为增加状态"},
    {EEditState::Modify, "修改", "转换为修改状态"},
    {EEditState::Delete, "删除", "转换为删除状态"},
    {EEditState::Move, "移动", "转换为移动状态"},
    {EEditState::Flow, "流水", "转换为流水状态"},
};

}  // namespace

// A null clock makes the frame create and own a system clock. ownClock_ must stay declared before
// clock_, because members are built in declaration order and clock_ is bound to the object
// ownClock_ holds.
CMainFrame::CMainFrame(QWidget* parent, const Clock* clock)
    : QMainWindow(parent),
      ownClock_(clock ? nullptr : std::make_unique<CSystemClock>()),
      clock_(clock ? *clock : *ownClock_),
      ui_(this),
      markers_(COpenModeMarkers::DefaultFolder()),
      undoCommands_(*this, [this]() -> CTarnevoDoc* {
          // Looked up anew on each call, so undo and redo follow the active window; null when no
          // plan is active.
          CDocumentWindow* w = ActiveDocumentWindow();
          return w ? &w->Doc() : nullptr;
      }) {
    setWindowTitle(QStringLiteral("Tarnevo"));
    setObjectName(QStringLiteral("MainFrame"));
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { UpdateCommands(); });

    // The order of these steps matters. The recent files must be loaded before the menus list
    // them, the toolbars and menus use the actions, and the View menu takes its toggle actions
    // from the toolbars. restoreState finds toolbars by object name, so it can only work once they
    // exist.
    recentFiles_ = profile_.LoadRecentFiles();
    RegisterDialogs();
    CreateActions();
    CreateToolBars();
    CreateStatusBar();
    RebuildMenus();
    restoreState(profile_.LoadBarState());
    UpdateCommands();
}

CMainFrame::~CMainFrame() {
    // Document windows die with the frame; they must not report back to a frame half gone.
    disconnect(mdi_, nullptr, this, nullptr);
    // The base class deletes the child widgets after this class's members are gone. Without the
    // disconnect, a window's destroyed signal would then run UpdateCommands on dead members.
    for (CDocumentWindow* w : findChildren<CDocumentWindow*>())
        disconnect(w, nullptr, this, nullptr);
}

void CMainFrame::RegisterDialogs() {
    ui_.RegisterDialog<CProjectInfoDialogModel>(
        [this](CProjectInfoDialogModel& model, QWidget* parent) {
            return CProjectInfoDialog::Run(model, ui_, parent);
        });
    RegisterScheduleDialogs(ui_);
    RegisterArrowDialogs(ui_);
}

// Asks every plan window to close, each through its own QueryClose. A window still listed
// afterwards has refused, and the frame then stays open too, though windows that agreed are
// already closed. The bar layout and recent files are saved only when the frame really closes.
void CMainFrame::closeEvent(QCloseEvent* event) {
    mdi_->closeAllSubWindows();
    if (!mdi_->subWindowList().isEmpty()) {
        event->ignore();  // a plan's owner chose to keep it open
        return;
    }
    profile_.SaveBarState(saveState());
    profile_.SaveRecentFiles(recentFiles_);
    QMainWindow::closeEvent(event);
}

// Creates the actions as children of the frame, so they outlive the menus, which are thrown away
// and rebuilt. Handlers that need a plan check for an active window themselves and do nothing
// without one.
void CMainFrame::CreateActions() {
    newAction_ = new QAction(QStringLiteral("新建(&N)"), this);
    newAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(newAction_, &QAction::triggered, this, [this] { NewDocument(); });

    openAction_ = new QAction(QStringLiteral("打开(&O)..."), this);
    openAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(openAction_, &QAction::triggered, this, [this] {
        if (auto path = ui_.ChooseOpenFile(CTarnevoDoc::kFileFilter)) {
            OpenDocument(QString::fromStdString(*path));
        }
    });

    closeAction_ = new QAction(QStringLiteral("关闭(&C)"), this);
    connect(closeAction_, &QAction::triggered, this, [this] {
        // Goes through the window's closeEvent, so a modified plan is asked about before it
        // disappears.
        if (QMdiSubWindow* w = mdi_->activeSubWindow()) w->close();
    });

    saveAction_ = new QAction(QStringLiteral("保存(&S)"), this);
    saveAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(saveAction_, &QAction::triggered, this, [this] {
        if (CDocumentWindow* w = ActiveDocumentWindow()) SaveDocument(*w);
    });

    saveAsAction_ = new QAction(QStringLiteral("另存为(&A)..."), this);
    connect(saveAsAction_, &QAction::triggered, this, [this] {
        if (CDocumentWindow* w = ActiveDocumentWindow()) SaveDocumentAs(*w);
    });

    projectInfoAction_ = new QAction(QStringLiteral("工程信息(&I)..."), this);
    connect(projectInfoAction_, &QAction::triggered, this, [this] {
        if (CDocumentWindow* w = ActiveDocumentWindow()) w->Doc().EditProjectInfo();
    });

    printSetupAction_ = new QAction(QStringLiteral("打印设置(&R)..."), this);
    connect(printSetupAction_, &QAction::triggered, this, [this] {
        QPrinter printer;
        QPageSetupDialog dialog(&printer, this);
        dialog.exec();
    });
    exitAction_ = new QAction(QStringLiteral("退出(&X)"), this);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    aboutAction_ = new QAction(QStringLiteral("关于 Tarnevo(&A)..."), this);
    connect(aboutAction_, &QAction::triggered, this, &CMainFrame::ShowAbout);

    statusBarAction_ = new QAction(QStringLiteral("状态栏(&S)"), this);
    statusBarAction_->setCheckable(true);
    // Checked before the toggled signal is connected, so the handler doesn't run during
    // construction.
    statusBarAction_->setChecked(true);
    connect(statusBarAction_, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    calendarAction_ = new QAction(QStringLiteral("日历(&C)"), this);
    connect(calendarAction_, &QAction::triggered, this, [this] {
        if (CDocumentWindow* w = ActiveDocumentWindow()) {
            EditCalendars(w->Doc().Project(), clock_.Now());
        }
    });

    tableSettingsAction_ = new QAction(QStringLiteral("工作表设置(&R)..."), this);
    connect(tableSettingsAction_, &QAction::triggered, this, [this] {
        if (CDocumentWindow* w = ActiveDocumentWindow()) w->TableView()->Commands().EditSettings();
    });

    // The commands of the arrow diagrams' look run on the active window's plan.
    const auto arrowCommand = [this](QAction* action, bool (CArrowSettingCommands::*run)()) {
        // The lambda keeps its own copy of the member pointer, since the parameter is gone by the
        // time the action is triggered. A command object is made for each trigger and bound to the
        // project that is active then.
        connect(action, &QAction::triggered, this, [this, run] {
            if (CDocumentWindow* w = ActiveDocumentWindow()) {
                CArrowSettingCommands commands(w->Doc().Project());
                (commands.*run)();
            }
        });
    };
    networkSettingsAction_ = new QAction(QStringLiteral("网络图设置(&S)"), this);
    arrowCommand(networkSettingsAction_, &CArrowSettingCommands::EditColours);
    arrowSettingsAction_ = new QAction(QStringLiteral("双代号图设置(&A)"), this);
    arrowCommand(arrowSettingsAction_, &CArrowSettingCommands::EditArrowSetting);
    rowFlagsAction_ = new QAction(QStringLiteral("手动分组"), this);
    arrowCommand(rowFlagsAction_, &CArrowSettingCommands::EditRowFlags);
    relayoutAction_ = new QAction(QStringLiteral("重新布图"), this);
    arrowCommand(relayoutAction_, &CArrowSettingCommands::Relayout);

    logicViewAction_ = new QAction(QStringLiteral("逻辑双代号图(&A)"), this);
    connect(logicViewAction_, &QAction::triggered, this, [this] {
        if (CDocumentWindow* w = ActiveDocumentWindow()) w->ShowLogicDiagram();
    });
    tableViewAction_ = new QAction(QStringLiteral("横道图(甘特图)(&G)"), this);
    connect(tableViewAction_, &QAction::triggered, this, [this] {
        if (CDocumentWindow* w = ActiveDocumentWindow()) w->ShowWorkTable();
    });

    cascadeAction_ = new QAction(QStringLiteral("层叠(&C)"), this);
    connect(cascadeAction_, &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    tileAction_ = new QAction(QStringLiteral("平铺(&T)"), this);
    connect(tileAction_, &QAction::triggered, mdi_, &QMdiArea::tileSubWindows);
}

// Fills the toolbars with the shared actions and builds the editing-state buttons. The object
// names are the keys under which saveState and restoreState keep each bar's place, so renaming one
// loses its stored position.
void CMainFrame::CreateToolBars() {
    mainToolBar_ = addToolBar(QStringLiteral("主工具栏"));
    mainToolBar_->setObjectName(QStringLiteral("MainToolBar"));
    mainToolBar_->addAction(newAction_);
    mainToolBar_->addAction(openAction_);
    mainToolBar_->addAction(saveAction_);
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(undoCommands_.UndoAction());
    mainToolBar_->addAction(undoCommands_.RedoAction());
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(projectInfoAction_);
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(calendarAction_);
    mainToolBar_->addAction(tableSettingsAction_);
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(aboutAction_);

    stateToolBar_ = new QToolBar(QStringLiteral("工作状态"), this);
    stateToolBar_->setObjectName(QStringLiteral("StateToolBar"));
    addToolBar(Qt::RightToolBarArea, stateToolBar_);
    auto* group = new QActionGroup(stateToolBar_);
    group->setExclusive(true);
    for (const CStateButton& b : kStateButtons) {
        QAction* a = stateToolBar_->addAction(QString::fromUtf8(b.text));
        a->setCheckable(true);
        a->setChecked(b.state == EEditState::Select);
        // UpdateCommands reads this number back to find the button that matches the plan's state.
        a->setData(static_cast<int>(b.state));
        if (*b.tip) a->setToolTip(QString::fromUtf8(b.tip));
        // Uses triggered, which a click emits but setChecked does not. UpdateCommands can
        // therefore check a button to reflect a plan without marking that plan as modified. A
        // click stores the state in the plan, so it counts as a change.
        connect(a, &QAction::triggered, this, [this, state = b.state] {
            if (CDocumentWindow* w = ActiveDocumentWindow()) {
                w->Doc().editState = state;
                w->Doc().SetModifiedFlag(true);
                w->UpdateTitle();
            }
        });
        group->addAction(a);
        stateActions_.push_back(a);
    }
}

// Adds a numbered entry for each recent file, followed by a separator if there were any. The first
// entry for a path ending in bridge.pln reads "&1 bridge.pln", so the digit is its access key.
// Only the file name is shown; the full path goes into the tooltip and into the handler's own
// copy.
void CMainFrame::AddRecentFileActions(QMenu* menu) {
    int i = 1;
    for (const std::string& p : recentFiles_.Paths()) {
        const QString path = QString::fromStdString(p);
        QAction* a = menu->addAction(
            QStringLiteral("&%1 %2").arg(i++).arg(QFileInfo(path).fileName()));
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] { OpenDocument(path); });
    }
    if (!recentFiles_.Paths().empty()) menu->addSeparator();
}

void CMainFrame::RebuildMenus() {
    const bool withDocument = ActiveDocumentWindow() != nullptr;
    // The layout depends only on whether a plan is active, so switching between two plans costs
    // nothing here. A caller that has changed the recent files clears menusBuilt_ first to force a
    // rebuild.
    if (menusBuilt_ && withDocument == menusWithDocument_) return;
    menusBuilt_ = true;
    menusWithDocument_ = withDocument;
    // Menus are rebuilt whole: their set and order differ with and without a document.
    for (QAction* a : menuBar()->actions()) {
        // Deleted later because a rebuild can start inside one of these menus: choosing a recent
        // file opens it, which rebuilds the menu bar while that entry's handler is still running.
        if (QMenu* m = a->menu()) m->deleteLater();
    }
    menuBar()->clear();

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(newAction_);
    file->addAction(openAction_);
    if (withDocument) {
        file->addAction(closeAction_);
        file->addSeparator();
        file->addAction(saveAction_);
        file->addAction(saveAsAction_);
        file->addSeparator();
        file->addAction(projectInfoAction_);
        file->addSeparator();
        file->addAction(printSetupAction_);
        file->addSeparator();
        AddRecentFileActions(file);
    } else {
        // Without a plan the recent files come before the print setup; with one they come after
        // it.
        file->addSeparator();
        AddRecentFileActions(file);
        file->addAction(printSetupAction_);
        file->addSeparator();
    }
    file->addAction(exitAction_);

    if (withDocument) {
        QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
        edit->addAction(undoCommands_.UndoAction());
        edit->addAction(undoCommands_.RedoAction());
    }

    QMenu* view = menuBar()->addMenu(withDocument ? QStringLiteral("视图(&V)")
                                                  : QStringLiteral("查看(&V)"));
    if (withDocument) {
        view->addAction(logicViewAction_);
        view->addAction(tableViewAction_);
        view->addSeparator();
    }
    // The toolbar owns this action and keeps its check mark in step with its visibility. Taking it
    // again at each rebuild returns the same action, so the text is merely set once more.
    QAction* toolBar = mainToolBar_->toggleViewAction();
    toolBar->setText(QStringLiteral("工具栏(&T)"));
    view->addAction(toolBar);
    QAction* stateBar = stateToolBar_->toggleViewAction();
    stateBar->setText(QStringLiteral("工作状态栏(&W)"));
    view->addAction(stateBar);
    view->addAction(statusBarAction_);

    if (withDocument) {
        QMenu* format = menuBar()->addMenu(QStringLiteral("格式(&S)"));
        format->addAction(networkSettingsAction_);
        format->addAction(arrowSettingsAction_);
        format->addAction(tableSettingsAction_);
        format->addSeparator();
        format->addAction(rowFlagsAction_);
        format->addAction(relayoutAction_);
        QMenu* data = menuBar()->addMenu(QStringLiteral("数据(&D)"));
        data->addAction(calendarAction_);
        QMenu* window = menuBar()->addMenu(QStringLiteral("窗口(&W)"));
        window->addAction(cascadeAction_);
        window->addAction(tileAction_);
    }
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(aboutAction_);
}

// Brings everything that depends on the active plan up to date. It may be called at any time once
// the actions and toolbars exist, with or without a plan, and repeated calls do no harm.
void CMainFrame::UpdateCommands() {
    CDocumentWindow* w = ActiveDocumentWindow();
    const bool has = w != nullptr;
    for (QAction* a : {closeAction_, saveAsAction_, projectInfoAction_, calendarAction_,
                       tableSettingsAction_, networkSettingsAction_, arrowSettingsAction_,
                       rowFlagsAction_, relayoutAction_, logicViewAction_, tableViewAction_,
                       cascadeAction_, tileAction_}) {
        a->setEnabled(has);
    }
    // The has test must come first: w is null without a plan.
    saveAction_->setEnabled(has && w->Doc().CanSave());
    undoCommands_.Update(has ? &w->Doc() : nullptr);
    for (QAction* a : stateActions_) {
        a->setEnabled(has);
        // Checking the matching button unchecks the others through the exclusive group. Without a
        // plan the last check mark stays, on disabled buttons.
        if (has) a->setChecked(a->data().toInt() == static_cast<int>(w->Doc().editState));
    }
    setWindowTitle(has ? QStringLiteral("Tarnevo - %1").arg(QString::fromStdString(w->Doc().Title()))
                       : QStringLiteral("Tarnevo"));
    RebuildMenus();
}

// Stores the list at once, so it doesn't depend on the frame closing normally. The flag is cleared
// because RebuildMenus would otherwise see the same kind of menu and leave the old entries in
// place.
void CMainFrame::AddRecentFile(const QString& path) {
    recentFiles_.Add(path.toStdString());
    profile_.SaveRecentFiles(recentFiles_);
    menusBuilt_ = false;
    RebuildMenus();
}

CDocumentWindow* CMainFrame::ActiveDocumentWindow() const {
    // Gives null both when no subwindow is active and when the active one is not a plan window.
    return qobject_cast<CDocumentWindow*>(mdi_->activeSubWindow());
}

// Wraps the document in a window, which takes ownership of it, and puts that window into the MDI
// area. The returned pointer is not owned by the caller: the window deletes itself when it closes.
CDocumentWindow* CMainFrame::ShowDocument(std::unique_ptr<CTarnevoDoc> doc) {
    auto* window =
        new CDocumentWindow(std::move(doc), [this](CDocumentWindow& w) { return QueryClose(w); });
    mdi_->addSubWindow(window);
    // Once a closed window is gone, the commands and menus must no longer reflect its plan.
    connect(window, &QObject::destroyed, this, [this] { UpdateCommands(); });
    // Every change, undo and redo ends in a refresh: the commands follow the plan.
    connect(window, &CDocumentWindow::Refreshed, this, &CMainFrame::UpdateCommands);
    // The diagram's own menu offers the look settings of its plan.
    connect(window->ArrowView(), &CArrowViewWidget::ArrowSettingsRequested, arrowSettingsAction_,
            &QAction::trigger);
    // Triggering the shared action, not the command itself, means a request from the diagram has
    // no effect while the action is disabled.
    connect(window->ArrowView(), &CArrowViewWidget::ColourSettingsRequested,
            networkSettingsAction_, &QAction::trigger);
    window->show();
    // Made active before UpdateCommands, which reads the active window and would otherwise
    // describe the previous plan.
    mdi_->setActiveSubWindow(window);
    UpdateCommands();
    return window;
}

CDocumentWindow* CMainFrame::NewDocument() {
    auto doc = std::make_unique<CTarnevoDoc>(ui_, clock_);
    // The number is used up only on success. With newDocuments_ at 0 the plan is offered 1; if
    // that is cancelled, the next attempt is offered 1 again.
    if (!doc->OnNewDocument(newDocuments_ + 1)) return nullptr;
    ++newDocuments_;
    return ShowDocument(std::move(doc));
}

CDocumentWindow* CMainFrame::OpenDocument(const QString& path) {
    // Made absolute so that it can be compared with the paths of open plans and is stored in one
    // form in the recent list.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A plan that is already open is brought forward instead of being loaded a second time, so two
    // windows don't hold separate copies of one file.
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        auto* w = qobject_cast<CDocumentWindow*>(sub);
        if (w && QString::fromStdString(w->Doc().PathName()) == absolute) {
            mdi_->setActiveSubWindow(w);
            return w;
        }
    }
    auto doc = std::make_unique<CTarnevoDoc>(ui_, clock_);
    if (!doc->OnOpenDocument(absolute.toStdString(), &markers_)) {
        // A file that could not be opened is dropped from the recent list, and the menu is rebuilt
        // to match. The document is discarded without ever getting a window.
        recentFiles_.Remove(absolute.toStdString());
        profile_.SaveRecentFiles(recentFiles_);
        menusBuilt_ = false;
        RebuildMenus();
        return nullptr;
    }
    AddRecentFile(absolute);
    return ShowDocument(std::move(doc));
}

// Falls back to Save As when the plan has no path yet or CanSave refuses. The result is then that
// of Save As, so cancelling the file dialog returns false.
bool CMainFrame::SaveDocument(CDocumentWindow& window) {
    CTarnevoDoc& doc = window.Doc();
    if (doc.PathName().empty() || !doc.CanSave()) return SaveDocumentAs(window);
    const bool saved = doc.OnSaveDocument(doc.PathName());
    window.UpdateTitle();
    return saved;
}

// Saves to the given path, or asks for one when it is empty. The extension is added only to a name
// chosen in the dialog: "plan" becomes "plan.pln", while "PLAN.PLN" stays as it is. Returns false
// when the dialog is cancelled or writing fails.
bool CMainFrame::SaveDocumentAs(CDocumentWindow& window, const QString& path) {
    CTarnevoDoc& doc = window.Doc();
    QString target = path;
    if (target.isEmpty()) {
        // A plan that was never saved is suggested under its title, so "Bridge" gives
        // "Bridge.pln"; otherwise its present path is offered.
        const std::string suggested =
            doc.PathName().empty() ? doc.Title() + ".pln" : doc.PathName();
        auto chosen = ui_.ChooseSaveFile(CTarnevoDoc::kFileFilter, suggested);
        if (!chosen) return false;
        target = QString::fromStdString(*chosen);
        if (!target.endsWith(QStringLiteral(".pln"), Qt::CaseInsensitive)) {
            target += QStringLiteral(".pln");
        }
    }
    target = QFileInfo(target).absoluteFilePath();
    // After a failure the read-only mark and the recent list stay untouched.
    if (!doc.OnSaveDocument(target.toStdString())) return false;
    // Saved under a name of the user's choosing: the plan is an ordinary one from now on.
    doc.readOnly = 0;
    window.UpdateTitle();
    AddRecentFile(target);
    // AddRecentFile only refreshes the menus; the save command and the frame's title depend on the
    // plan and need this call as well.
    UpdateCommands();
    return true;
}

// Returns true when the window may close. An unmodified plan closes without a question, Cancel
// keeps it open and No drops the changes. Yes allows closing only if the save succeeds, so a
// failed or cancelled save never costs the user the plan.
bool CMainFrame::QueryClose(CDocumentWindow& window) {
    CTarnevoDoc& doc = window.Doc();
    if (!doc.IsModified()) return true;
    const EMessageAnswer answer =
        ui_.Message("是否保存对“" + doc.Title() + "”的修改？", EMessageButtons::YesNoCancel,
                    EMessageIcon::Question, std::string(), EMessageAnswer::Yes);
    if (answer == EMessageAnswer::Cancel) return false;
    if (answer == EMessageAnswer::No) return true;
    return SaveDocument(window);
}

// Creates the panes from left to right. Pane 0 takes the spare width, while the others have a
// fixed width and are added as permanent widgets, which Qt doesn't cover with temporary messages.
void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    for (int i = 0; i < kStatusPanes; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        panes_[static_cast<size_t>(i)] = label;
        if (i == 0) {
            label->setText(QStringLiteral("就绪"));
            bar->addWidget(label, 1);
        } else {
            label->setFixedWidth(kFixedPaneWidth);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            bar->addPermanentWidget(label, 0);
        }
    }
}

// A pane number outside 0 to kStatusPanes - 1 is ignored, and PaneText answers it with an empty
// string.
void CMainFrame::SetPaneText(int pane, const QString& text) {
    if (pane >= 0 && pane < kStatusPanes) panes_[static_cast<size_t>(pane)]->setText(text);
}

QString CMainFrame::PaneText(int pane) const {
    if (pane < 0 || pane >= kStatusPanes) return QString();
    return panes_[static_cast<size_t>(pane)]->text();
}

void CMainFrame::ShowAbout() {
    // TARNEVO_VERSION must be defined as a string literal, since QStringLiteral works only on
    // literals.
    QMessageBox::about(this, QStringLiteral("关于 Tarnevo"),
                       QStringLiteral("Tarnevo 网络计划 %1").arg(QStringLiteral(TARNEVO_VERSION)));
}

}  // namespace tarnevo

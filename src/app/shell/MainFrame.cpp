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

namespace tarnevo {

namespace {

struct StateButton {
    int state;
    const char* text;
    const char* tip;
};

// The editing-state toolbar in its button order (0, 1, 2, 5, 4, 6).
constexpr StateButton kStateButtons[] = {
    {0, "选择", ""},
    {1, "增加", "转换为增加状态"},
    {2, "修改", "转换为修改状态"},
    {5, "删除", "转换为删除状态"},
    {4, "移动", "转换为移动状态"},
    {6, "流水", "转换为流水状态"},
};

}  // namespace

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), ui_(this) {
    setWindowTitle(QStringLiteral("Tarnevo"));
    setObjectName(QStringLiteral("MainFrame"));
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);

    recentFiles_ = profile_.LoadRecentFiles();
    CreateActions();
    CreateToolBars();
    CreateMenus();
    CreateStatusBar();
    restoreState(profile_.LoadBarState());
}

MainFrame::~MainFrame() = default;

void MainFrame::closeEvent(QCloseEvent* event) {
    profile_.SaveBarState(saveState());
    profile_.SaveRecentFiles(recentFiles_);
    QMainWindow::closeEvent(event);
}

void MainFrame::CreateActions() {
    newAction_ = new QAction(QStringLiteral("新建(&N)"), this);
    newAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    openAction_ = new QAction(QStringLiteral("打开(&O)..."), this);
    openAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    // Plans can be created and opened once documents exist; until then the commands are off.
    newAction_->setEnabled(false);
    openAction_->setEnabled(false);

    printSetupAction_ = new QAction(QStringLiteral("打印设置(&R)..."), this);
    connect(printSetupAction_, &QAction::triggered, this, [this] {
        QPrinter printer;
        QPageSetupDialog dialog(&printer, this);
        dialog.exec();
    });
    exitAction_ = new QAction(QStringLiteral("退出(&X)"), this);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    aboutAction_ = new QAction(QStringLiteral("关于 Tarnevo(&A)..."), this);
    connect(aboutAction_, &QAction::triggered, this, &MainFrame::ShowAbout);
}

void MainFrame::CreateToolBars() {
    mainToolBar_ = addToolBar(QStringLiteral("主工具栏"));
    mainToolBar_->setObjectName(QStringLiteral("MainToolBar"));
    mainToolBar_->addAction(newAction_);
    mainToolBar_->addAction(openAction_);
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(aboutAction_);

    stateToolBar_ = new QToolBar(QStringLiteral("工作状态"), this);
    stateToolBar_->setObjectName(QStringLiteral("StateToolBar"));
    addToolBar(Qt::RightToolBarArea, stateToolBar_);
    auto* group = new QActionGroup(stateToolBar_);
    group->setExclusive(true);
    for (const StateButton& b : kStateButtons) {
        QAction* a = stateToolBar_->addAction(QString::fromUtf8(b.text));
        a->setCheckable(true);
        a->setChecked(b.state == 0);
        a->setData(b.state);
        if (*b.tip) a->setToolTip(QString::fromUtf8(b.tip));
        a->setEnabled(false);  // editing states belong to a document
        group->addAction(a);
    }
}

void MainFrame::CreateMenus() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    fileMenu_->addAction(newAction_);
    fileMenu_->addAction(openAction_);
    recentSeparator_ = fileMenu_->addSeparator();
    RebuildRecentFileMenu();
    fileMenu_->addSeparator();
    fileMenu_->addAction(printSetupAction_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(exitAction_);

    QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("查看(&V)"));
    QAction* toolBar = mainToolBar_->toggleViewAction();
    toolBar->setText(QStringLiteral("工具栏(&T)"));
    viewMenu->addAction(toolBar);
    QAction* stateBar = stateToolBar_->toggleViewAction();
    stateBar->setText(QStringLiteral("工作状态栏(&W)"));
    viewMenu->addAction(stateBar);
    QAction* statusBarAction = viewMenu->addAction(QStringLiteral("状态栏(&S)"));
    statusBarAction->setCheckable(true);
    statusBarAction->setChecked(true);
    connect(statusBarAction, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    helpMenu->addAction(aboutAction_);
}

void MainFrame::RebuildRecentFileMenu() {
    for (QAction* a : recentActions_) {
        fileMenu_->removeAction(a);
        a->deleteLater();
    }
    recentActions_.clear();
    int i = 1;
    QAction* before = nullptr;
    const QList<QAction*> all = fileMenu_->actions();
    const int at = static_cast<int>(all.indexOf(recentSeparator_));
    if (at >= 0 && at + 1 < all.size()) before = all[at + 1];
    for (const std::string& p : recentFiles_.Paths()) {
        const QString path = QString::fromStdString(p);
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i++).arg(QFileInfo(path).fileName()),
                              this);
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] { emit OpenFileRequested(path); });
        fileMenu_->insertAction(before, a);
        recentActions_.push_back(a);
    }
}

void MainFrame::AddRecentFile(const QString& path) {
    recentFiles_.Add(path.toStdString());
    RebuildRecentFileMenu();
    profile_.SaveRecentFiles(recentFiles_);
}

void MainFrame::CreateStatusBar() {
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

void MainFrame::SetPaneText(int pane, const QString& text) {
    if (pane >= 0 && pane < kStatusPanes) panes_[static_cast<size_t>(pane)]->setText(text);
}

QString MainFrame::PaneText(int pane) const {
    if (pane < 0 || pane >= kStatusPanes) return QString();
    return panes_[static_cast<size_t>(pane)]->text();
}

void MainFrame::ShowAbout() {
    QMessageBox::about(this, QStringLiteral("关于 Tarnevo"),
                       QStringLiteral("Tarnevo 网络计划 %1").arg(QStringLiteral(TARNEVO_VERSION)));
}

}  // namespace tarnevo

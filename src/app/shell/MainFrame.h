#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

#include "platform/AppProfile.h"
#include "platform/QtUi.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace tarnevo {

// The main window: the MDI area holding the document windows, the menus, the two toolbars and
// the six-pane status bar. Document commands arrive with the document windows.
class MainFrame : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kStatusPanes = 6;
    static constexpr int kFixedPaneWidth = 100;

    explicit MainFrame(QWidget* parent = nullptr);
    ~MainFrame() override;

    QtUi& GetUi() { return ui_; }
    QMdiArea* MdiArea() const { return mdi_; }

    // Pane 0 stretches and shows prompts and positions; panes 1-5 show the work under the
    // mouse and the project duration.
    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;

    void AddRecentFile(const QString& path);

signals:
    void OpenFileRequested(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateStatusBar();
    void RebuildRecentFileMenu();
    void ShowAbout();

    QtUi ui_;
    AppProfile profile_;
    CRecentFileList recentFiles_;

    QMdiArea* mdi_ = nullptr;
    std::array<QLabel*, kStatusPanes> panes_{};
    QMenu* fileMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    QList<QAction*> recentActions_;
    QToolBar* mainToolBar_ = nullptr;
    QToolBar* stateToolBar_ = nullptr;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* printSetupAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

}  // namespace tarnevo

#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

#include "document/OpenModeMarkers.h"
#include "platform/AppProfile.h"
#include "platform/Clock.h"
#include "platform/QtUi.h"
#include "shell/UndoCommands.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace tarnevo {

class CTarnevoDoc;
class CDocumentWindow;

// The main window: the MDI area holding the document windows, the menus, the two toolbars, the
// six-pane status bar, and the File commands on documents.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kStatusPanes = 6;
    static constexpr int kFixedPaneWidth = 100;

    // `clock` (may be null: the system clock) gives new plans their start date.
    explicit CMainFrame(QWidget* parent = nullptr, const Clock* clock = nullptr);
    ~CMainFrame() override;

    CQtUi& GetUi() { return ui_; }
    QMdiArea* MdiArea() const { return mdi_; }

    // Pane 0 stretches and shows prompts and positions; panes 1-5 show the work under the
    // mouse and the project duration.
    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;

    void AddRecentFile(const QString& path);

    // --- File commands (also reached from the menus) ---
    // A new plan through the project information dialog; null when cancelled.
    CDocumentWindow* NewDocument();
    // Opens the plan (or brings its window forward); null when it could not be read.
    CDocumentWindow* OpenDocument(const QString& path);
    // Save / save as on a window; false when not saved.
    bool SaveDocument(CDocumentWindow& window);
    bool SaveDocumentAs(CDocumentWindow& window, const QString& path = QString());
    CDocumentWindow* ActiveDocumentWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateToolBars();
    void CreateStatusBar();
    // The menu bar without a document and with one.
    void RebuildMenus();
    void AddRecentFileActions(QMenu* menu);
    void UpdateCommands();
    void RegisterDialogs();
    bool QueryClose(CDocumentWindow& window);
    CDocumentWindow* ShowDocument(std::unique_ptr<CTarnevoDoc> doc);
    void ShowAbout();

    std::unique_ptr<Clock> ownClock_;
    const Clock& clock_;
    CQtUi ui_;
    CAppProfile profile_;
    CRecentFileList recentFiles_;
    COpenModeMarkers markers_;
    int newDocuments_ = 0;

    QMdiArea* mdi_ = nullptr;
    std::array<QLabel*, kStatusPanes> panes_{};
    QToolBar* mainToolBar_ = nullptr;
    QToolBar* stateToolBar_ = nullptr;
    QList<QAction*> stateActions_;
    CUndoCommands undoCommands_;
    bool menusWithDocument_ = false;
    bool menusBuilt_ = false;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* projectInfoAction_ = nullptr;
    QAction* printSetupAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* statusBarAction_ = nullptr;
    QAction* calendarAction_ = nullptr;
    QAction* tableSettingsAction_ = nullptr;
    // 格式: the arrow diagrams' look and the re-layout.
    QAction* logicViewAction_ = nullptr;
    QAction* tableViewAction_ = nullptr;
    QAction* networkSettingsAction_ = nullptr;
    QAction* arrowSettingsAction_ = nullptr;
    QAction* rowFlagsAction_ = nullptr;
    QAction* relayoutAction_ = nullptr;
    QAction* cascadeAction_ = nullptr;
    QAction* tileAction_ = nullptr;
};

}  // namespace tarnevo

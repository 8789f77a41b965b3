#pragma once

#include <QMdiSubWindow>

class QSplitter;

#include <functional>
#include <memory>

#include "document/TarnevoDoc.h"

namespace tarnevo {

class CArrowFrame;
class CArrowViewWidget;
class CWorkTableView;

// An MDI child window showing one plan: the logic double-code diagram above its work table
// (until every view has a window of its own); it owns the plan's document. Before it closes
// it asks `canClose` (the main window's question to save a modified plan).
class CDocumentWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    CDocumentWindow(std::unique_ptr<CTarnevoDoc> doc,
                    std::function<bool(CDocumentWindow&)> canClose, QWidget* parent = nullptr);
    ~CDocumentWindow() override;

    CTarnevoDoc& Doc() { return *doc_; }
    CWorkTableView* TableView() const { return view_; }
    CArrowFrame* ArrowFrame() const { return arrowFrame_; }
    CArrowViewWidget* ArrowView() const;
    // Brings a pane into sight (opening it when it was pushed shut) and gives it the focus.
    void ShowLogicDiagram();
    void ShowWorkTable();
    // Title bar text: the plan's title, with "*" while modified.
    void UpdateTitle();

signals:
    // The plan changed (an edit, undo or redo) and the views have redrawn.
    void Refreshed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CTarnevoDoc> doc_;
    std::function<bool(CDocumentWindow&)> canClose_;
    CWorkTableView* view_;
    CArrowFrame* arrowFrame_;
    QSplitter* splitter_;
    int observer_;
};

}  // namespace tarnevo

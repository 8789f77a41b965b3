/*
 * Hosts one plan in an MDI child window, with the arrow diagram above the work table in a vertical
 * splitter. Both views are built on the document that the window owns, and an observer on that
 * document keeps the title current and passes each change on as Refreshed. Closing first goes
 * through the canClose callback, and an accepted close deletes the window together with its
 * document.
 */
#include "shell/DocumentWindow.h"

#include <QCloseEvent>
#include <QSplitter>

#include "arrow/ArrowFrame.h"
#include "arrow/ArrowViewWidget.h"
#include "platform/QtUi.h"
#include "table/WorkTableDialog.h"
#include "table/WorkTableView.h"

namespace tarnevo {

CDocumentWindow::CDocumentWindow(std::unique_ptr<CTarnevoDoc> doc,
                                 std::function<bool(CDocumentWindow&)> canClose, QWidget* parent)
    : QMdiSubWindow(parent), doc_(std::move(doc)), canClose_(std::move(canClose)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The table's settings dialog is offered by every plan window.
    if (auto* qtUi = dynamic_cast<CQtUi*>(&doc_->GetUi())) RegisterTableDialogs(*qtUi);
    splitter_ = new QSplitter(Qt::Vertical, this);
    arrowFrame_ = new CArrowFrame(*doc_, splitter_);
    view_ = new CWorkTableView(*doc_, splitter_);
    splitter_->addWidget(arrowFrame_);
    splitter_->addWidget(view_);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 1);
    setWidget(splitter_);
    setFocusProxy(arrowFrame_);
    observer_ = doc_->AddObserver([this] {
        UpdateTitle();
        emit Refreshed();
    });
    UpdateTitle();
    resize(800, 600);
}

CDocumentWindow::~CDocumentWindow() {
    // Removed first, so nothing that happens during teardown can call back into a half-destroyed
    // window.
    doc_->RemoveObserver(observer_);
    // The views watch the document: they go first.
    delete widget();
}

CArrowViewWidget* CDocumentWindow::ArrowView() const {
    return arrowFrame_->View();
}

namespace {

// Gives the pane the focus, and reopens it first if its splitter size is 0. All panes then share
// the height equally, so sizes 600 and 0 become 300 and 300. A pane that is still open keeps its
// size.
void ShowPane(QSplitter& splitter, QWidget& pane) {
    QList<int> sizes = splitter.sizes();
    const int index = splitter.indexOf(&pane);
    if (index >= 0 && index < sizes.size() && sizes[index] == 0) {
        int total = 0;
        for (int s : sizes) total += s;
        for (int& s : sizes) s = total / static_cast<int>(sizes.size());
        splitter.setSizes(sizes);
    }
    pane.setFocus();
}

}  // namespace

void CDocumentWindow::ShowLogicDiagram() {
    ShowPane(*splitter_, *arrowFrame_);
}

void CDocumentWindow::ShowWorkTable() {
    ShowPane(*splitter_, *view_);
}

void CDocumentWindow::UpdateTitle() {
    setWindowTitle(QString::fromStdString(doc_->Title()) +
                   (doc_->IsModified() ? QStringLiteral(" *") : QString()));
}

void CDocumentWindow::closeEvent(QCloseEvent* event) {
    // An empty callback lets the window close without a question.
    if (canClose_ && !canClose_(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace tarnevo

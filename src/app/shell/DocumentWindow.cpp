#include "shell/DocumentWindow.h"

#include <QCloseEvent>

#include "platform/QtUi.h"
#include "table/WorkTableDialog.h"
#include "table/WorkTableView.h"

namespace tarnevo {

DocumentWindow::DocumentWindow(std::unique_ptr<CTarnevoDoc> doc,
                               std::function<bool(DocumentWindow&)> canClose, QWidget* parent)
    : QMdiSubWindow(parent), doc_(std::move(doc)), canClose_(std::move(canClose)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The table's settings dialog is offered by every plan window.
    if (auto* qtUi = dynamic_cast<QtUi*>(&doc_->GetUi())) RegisterTableDialogs(*qtUi);
    view_ = new CWorkTableView(*doc_, this);
    setWidget(view_);
    observer_ = doc_->AddObserver([this] { UpdateTitle(); });
    UpdateTitle();
    resize(640, 420);
}

DocumentWindow::~DocumentWindow() {
    doc_->RemoveObserver(observer_);
    // The view watches the document: it goes first.
    delete widget();
}

void DocumentWindow::UpdateTitle() {
    setWindowTitle(QString::fromStdString(doc_->Title()) +
                   (doc_->IsModified() ? QStringLiteral(" *") : QString()));
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (canClose_ && !canClose_(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace tarnevo

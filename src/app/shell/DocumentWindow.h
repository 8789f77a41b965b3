#pragma once

#include <QMdiSubWindow>

#include <functional>
#include <memory>

#include "document/TarnevoDoc.h"

namespace tarnevo {

class CWorkTableView;

// An MDI child window showing one plan through its work table; it owns the plan's document.
// Before it closes it asks `canClose` (the main window's question to save a modified plan).
class DocumentWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    DocumentWindow(std::unique_ptr<CTarnevoDoc> doc, std::function<bool(DocumentWindow&)> canClose,
                   QWidget* parent = nullptr);
    ~DocumentWindow() override;

    CTarnevoDoc& Doc() { return *doc_; }
    CWorkTableView* TableView() const { return view_; }
    // Title bar text: the plan's title, with "*" while modified.
    void UpdateTitle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CTarnevoDoc> doc_;
    std::function<bool(DocumentWindow&)> canClose_;
    CWorkTableView* view_;
    int observer_;
};

}  // namespace tarnevo

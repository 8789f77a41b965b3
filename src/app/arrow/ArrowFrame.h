#pragma once

#include <QWidget>

namespace tarnevo {

class CArrowViewWidget;
class CTarnevoDoc;

// The window content of the logic double-code diagram: the diagram view filling it. The
// window's own commands (printing, export) join it here.
class CArrowFrame : public QWidget {
    Q_OBJECT

public:
    // The document outlives the frame.
    explicit CArrowFrame(CTarnevoDoc& doc, QWidget* parent = nullptr);

    CArrowViewWidget* View() const { return view_; }

private:
    CArrowViewWidget* view_;
};

}  // namespace tarnevo

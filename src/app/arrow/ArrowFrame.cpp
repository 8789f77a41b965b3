/*
 * Wraps one diagram view in a layout without margins and hands any keyboard focus the frame
 * receives on to that view.
 */
#include "arrow/ArrowFrame.h"

#include <QVBoxLayout>

#include "arrow/ArrowViewWidget.h"

namespace tarnevo {

CArrowFrame::CArrowFrame(CTarnevoDoc& doc, QWidget* parent)
    : QWidget(parent), view_(new CArrowViewWidget(doc, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
}

}  // namespace tarnevo

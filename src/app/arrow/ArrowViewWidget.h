#pragma once

#include <QPoint>

#include <memory>

#include "shell/TarnevoView.h"

class QMenu;

namespace tarnevo {

class CArrowView;

// The logic double-code diagram on screen: the core view logic (CArrowView) fed with the
// window's paint, mouse and context-menu events. It only reads the plan.
class CArrowViewWidget : public CTarnevoView {
    Q_OBJECT

public:
    // The document outlives the widget.
    explicit CArrowViewWidget(CTarnevoDoc& doc, QWidget* parent = nullptr);
    ~CArrowViewWidget() override;

    const CArrowView& Logic() const { return *logic_; }
    // The context menu for a window point (null over a node or a relation line); owned by
    // `parent`. Its commands stay disabled until they exist, except the two settings dialogs.
    QMenu* CreateContextMenu(QPoint windowPoint, QWidget* parent);

signals:
    // "双代号图样式": the double-code diagram settings.
    void ArrowSettingsRequested();
    // "颜色线宽设置": the colour and line-width settings.
    void ColourSettingsRequested();

protected:
    void OnInitialUpdate() override;
    void OnUpdate() override;
    void OnDraw(Canvas& canvas) override;
    void OnScrolled() override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowDuration();

    std::unique_ptr<CArrowView> logic_;
};

}  // namespace tarnevo

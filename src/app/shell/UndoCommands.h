#pragma once

#include <functional>

class QAction;
class QWidget;

namespace tarnevo {

class CTarnevoDoc;

// 撤消 and 重做 on the active plan: the two actions shared by the 编辑 menu, the main toolbar
// and the keys Ctrl+Z / Ctrl+Y. Their tips name the step they would take ("撤消 增加关系").
class CUndoCommands {
public:
    // `activeDoc` gives the plan the commands act on (null when there is none). The actions
    // belong to `owner`.
    CUndoCommands(QWidget& owner, std::function<CTarnevoDoc*()> activeDoc);
    // The actions' handlers refer to this object.
    CUndoCommands(const CUndoCommands&) = delete;
    CUndoCommands& operator=(const CUndoCommands&) = delete;

    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }

    // Enables the actions and names their steps after `doc` (null: no plan is active).
    void Update(const CTarnevoDoc* doc);

private:
    std::function<CTarnevoDoc*()> activeDoc_;
    QAction* undo_;
    QAction* redo_;
};

}  // namespace tarnevo

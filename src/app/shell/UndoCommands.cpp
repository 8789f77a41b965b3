/*
 * Creates the undo and redo actions and matches their enabled state and tips to a plan. A trigger
 * asks activeDoc_ for the plan and lets it take the step; the handlers do not call Update
 * themselves, so the owner of this object has to. Both actions start disabled, because the
 * constructor ends with Update(nullptr).
 */
#include "shell/UndoCommands.h"

#include <QAction>
#include <QIcon>
#include <QStyle>
#include <QWidget>

#include <utility>

#include "document/TarnevoDoc.h"

namespace tarnevo {

namespace {

QAction* MakeAction(QWidget& owner, const QString& text, const char* shortcut,
                    const QString& themeIcon, QStyle::StandardPixmap fallback) {
    // The style's standard pixmap stands in where the icon theme has no such icon. As a child of
    // owner, the action is deleted with it.
    auto* action = new QAction(QIcon::fromTheme(themeIcon, owner.style()->standardIcon(fallback)),
                               text, &owner);
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

// "撤消 增加关系"; the bare word when there is no step.
void NameStep(QAction& action, const QString& word, const std::string& step) {
    const QString tip =
        step.empty() ? word : word + QLatin1Char(' ') + QString::fromStdString(step);
    action.setToolTip(tip);
    action.setStatusTip(tip);
}

}  // namespace

CUndoCommands::CUndoCommands(QWidget& owner, std::function<CTarnevoDoc*()> activeDoc)
    : activeDoc_(std::move(activeDoc)),
      undo_(MakeAction(owner, QStringLiteral("撤消(&U)"), "Ctrl+Z", QStringLiteral("edit-undo"),
                       QStyle::SP_ArrowBack)),
      redo_(MakeAction(owner, QStringLiteral("重做(&R)"), "Ctrl+Y", QStringLiteral("edit-redo"),
                       QStyle::SP_ArrowForward)) {
    // The document refreshes its views after the step; the window's refresh updates the
    // commands again.
    QObject::connect(undo_, &QAction::triggered, undo_, [this] {
        // Looked up at each trigger, so switching plans needs no reconnecting; a null plan makes
        // the trigger do nothing.
        if (CTarnevoDoc* doc = activeDoc_()) doc->Undo();
    });
    QObject::connect(redo_, &QAction::triggered, redo_, [this] {
        if (CTarnevoDoc* doc = activeDoc_()) doc->Redo();
    });
    Update(nullptr);
}

void CUndoCommands::Update(const CTarnevoDoc* doc) {
    undo_->setEnabled(doc && doc->CanUndo());
    redo_->setEnabled(doc && doc->CanRedo());
    NameStep(*undo_, QStringLiteral("撤消"), doc ? doc->UndoName() : std::string());
    NameStep(*redo_, QStringLiteral("重做"), doc ? doc->RedoName() : std::string());
}

}  // namespace tarnevo

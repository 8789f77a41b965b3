/*
 * Checks that the undo and redo commands of the main frame follow the plan in the active window,
 * along with their tips, the modified flag and the title mark. Plans are built and saved without a
 * window, then opened through the frame. Relations are added straight on the project, so the
 * commands must notice changes that did not come from a menu. The same action objects are held
 * throughout while windows are opened, switched and closed.
 */
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "base/DateTime.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "model/MainProject.h"
#include "shell/DocumentWindow.h"
#include "shell/MainFrame.h"

using namespace tarnevo;

class UndoCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // A saved plan of the works "1" and "2", not related.
    QString WriteTwoWorkPlan(const QString& name) {
        const QString path = dir_.filePath(name);
        // The plan acts as its own main project, and this is set before InitNewProject and before
        // works are created from it.
        CPlan project;
        project.SetMainProject(&project);
        project.InitNewProject(CDateTime::FromCivil(2027, 1, 4));
        for (const char* code : {"1", "2"}) {
            auto work = project.CreateWork();
            work->code = code;
            work->timeInfo.plannedDuration = CSpan(3);
            // An empty path stands for failure here and for a failed save below; callers must test
            // it before opening the plan.
            if (!project.InsertWork(work)) return QString();
        }
        std::string error;
        if (!CPlanFile().Save(path.toStdString(), project, EEditState::Select, error)) return QString();
        return path;
    }

    // Texts are compared exactly, including the mnemonic such as "(&E)". Null means that either
    // the menu or the item is absent, which the last test uses to show that the edit menu has
    // gone.
    static QAction* MenuAction(CMainFrame& frame, const QString& menu, const QString& item) {
        for (QAction* m : frame.menuBar()->actions()) {
            if (m->text() != menu || !m->menu()) continue;
            for (QAction* a : m->menu()->actions()) {
                if (a->text() == item) return a;
            }
        }
        return nullptr;
    }

    // Looks at both ends, because a relation is entered with the predecessor and with the
    // successor. An undo that cleaned up only one side would make this false too, so the snapshot
    // comparison is needed beside it.
    static bool Related(CTarnevoDoc& doc) {
        const CWork* first = doc.Project().FindWork("1");
        const CWork* second = doc.Project().FindWork("2");
        return first && second && first->successors.size() == 1 && second->predecessors.size() == 1;
    }

    static bool TitleMarked(const CDocumentWindow& window) {
        return window.windowTitle().endsWith(QStringLiteral(" *"));
    }

private slots:
    void undoAndRedoARelationFromTheEditMenu() {
        const QString path = WriteTwoWorkPlan(QStringLiteral("两项工作.pln"));
        QVERIFY(!path.isEmpty());
        CMainFrame frame;
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(path);
        QVERIFY(window);
        CTarnevoDoc& doc = window->Doc();
        // The menu is searched after the plan is open, since the edit menu is there only while a
        // plan is.
        QAction* undo = MenuAction(frame, QStringLiteral("编辑(&E)"), QStringLiteral("撤消(&U)"));
        QAction* redo = MenuAction(frame, QStringLiteral("编辑(&E)"), QStringLiteral("重做(&R)"));
        QVERIFY(undo && redo);
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
        QVERIFY(
            frame.findChild<QToolBar*>(QStringLiteral("MainToolBar"))->actions().contains(undo));
        // A plan just opened has nothing to take back.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        // The whole plan is kept as text, so the undo is held to restoring everything the snapshot
        // covers and not just the relation.
        const std::string before = CPlanFile().Snapshot(doc.Project());
        // The arguments are a plain relation: type 0 and no lag.
        QVERIFY(doc.Project().AddRelation("1", "2", 0, CSpan()));
        QVERIFY(Related(doc));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QCOMPARE(undo->statusTip(), QStringLiteral("撤消 增加关系"));
        QCOMPARE(undo->toolTip(), QStringLiteral("撤消 增加关系"));
        QVERIFY(TitleMarked(*window));

        undo->trigger();
        QVERIFY(!Related(doc));
        QVERIFY(CPlanFile().Snapshot(doc.Project()) == before);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        QCOMPARE(redo->statusTip(), QStringLiteral("重做 增加关系"));
        // Back at the plan as read from the file.
        QVERIFY(!doc.IsModified());
        QVERIFY(!TitleMarked(*window));

        redo->trigger();
        QVERIFY(Related(doc));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QVERIFY(TitleMarked(*window));

        // Saved with the relation: taking it back now differs from the file.
        QVERIFY(frame.SaveDocument(*window));
        QVERIFY(!TitleMarked(*window));
        // Saving clears the title mark but keeps the undo history.
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(!Related(doc));
        QVERIFY(doc.IsModified());
        QVERIFY(TitleMarked(*window));
        redo->trigger();
        // The flag depends on where the plan stands relative to the last save, not on whether
        // commands have run. The save was made with the relation, so undo sets the flag and redo
        // clears it.
        QVERIFY(!doc.IsModified());
        QVERIFY(!TitleMarked(*window));
    }

    void commandsFollowTheActiveWindow() {
        const QString firstPath = WriteTwoWorkPlan(QStringLiteral("甲.pln"));
        const QString secondPath = WriteTwoWorkPlan(QStringLiteral("乙.pln"));
        QVERIFY(!firstPath.isEmpty() && !secondPath.isEmpty());
        CMainFrame frame;
        frame.show();
        CDocumentWindow* first = frame.OpenDocument(firstPath);
        QVERIFY(first);
        QAction* undo = MenuAction(frame, QStringLiteral("编辑(&E)"), QStringLiteral("撤消(&U)"));
        QVERIFY(undo);
        // Only the first plan is changed; any undo offered while the second is active would belong
        // to the wrong document.
        QVERIFY(first->Doc().Project().AddRelation("1", "2", 0, CSpan()));
        QVERIFY(undo->isEnabled());

        CDocumentWindow* second = frame.OpenDocument(secondPath);
        QVERIFY(second);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->statusTip(), QStringLiteral("撤消"));

        // Switching windows changes no plan, so the state and the tip have to be refreshed by the
        // activation itself.
        frame.MdiArea()->setActiveSubWindow(first);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->statusTip(), QStringLiteral("撤消 增加关系"));
        frame.MdiArea()->setActiveSubWindow(second);
        QVERIFY(!undo->isEnabled());

        // Closing the active window hands the commands to the one left.
        QVERIFY(second->close());
        // Deferred deletions normally wait for the event loop, which the test does not return to
        // here. Sending them now removes a closed window that is waiting for deletion before the
        // next checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frame.ActiveDocumentWindow(), first);
        QVERIFY(undo->isEnabled());
        // The relation vanishing from the first plan shows that the command was really handed over
        // and not merely enabled.
        undo->trigger();
        QVERIFY(!Related(first->Doc()));
        QVERIFY(!first->Doc().IsModified());

        // Without a plan the edit menu goes and the commands are off.
        QVERIFY(first->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!MenuAction(frame, QStringLiteral("编辑(&E)"), QStringLiteral("撤消(&U)")));
        // The action is still used after its menu has gone, so it has to outlive the menu.
        QVERIFY(!undo->isEnabled());
    }
};

int main(int argc, char** argv) {
    // Keep the profile of the person running the tests untouched.
    QTemporaryDir home;
    // Both variables must be in place before QApplication is constructed.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    UndoCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UndoCommandsTest.moc"

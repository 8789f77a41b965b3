/*
 * Opens a sample plan in a complete main frame and checks the diagram view from outside: pixels
 * drawn, status panes, menus, signals and scroll positions. Each test builds its own frame, so no
 * view state passes between them. Mouse targets are searched for with the view's own hit test
 * instead of being fixed coordinates, which keeps the tests independent of the exact layout.
 * Commands that open modal dialogs need a cancelling timer queued beforehand. The hand-written
 * main redirects the settings folders before Qt starts.
 */
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QDialog>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "arrow/logic/ArrowView.h"
#include "arrow/ArrowViewWidget.h"
#include "shell/DocumentWindow.h"
#include "shell/MainFrame.h"
#include "table/WorkTableView.h"

using namespace tarnevo;

class ArrowViewTest : public QObject {
    Q_OBJECT

private:
    // The folder comes from the environment. With the variable unset the path becomes
    // "/office-building.pln", and the tests stop at their check of the opened window.
    static QString SamplePlan() {
        return qEnvironmentVariable("TARNEVO_SAMPLES_DIR") + QStringLiteral("/office-building.pln");
    }

    // A window point over a hit of the wanted kind, searched on a grid; (-1, -1) when none.
    static QPoint FindHit(const CArrowViewWidget& view, bool workLine) {
        const QSize size = view.viewport()->size();
        // Rows are searched from the top, and a step of 2 each way tests a quarter of the points.
        // Callers check for a non-negative x before using the result.
        for (int y = 0; y < size.height(); y += 2) {
            for (int x = 0; x < size.width(); x += 2) {
                const CArrowHit hit = view.Logic().HitTest(view.WindowToDoc(QPoint(x, y)));
                // Without `workLine` the point must hit nothing at all; a point over some other
                // kind of object does not count as empty.
                if (workLine ? hit.IsWorkLine() : hit.kind == EArrowHitKind::Nothing)
                    return QPoint(x, y);
            }
        }
        return QPoint(-1, -1);
    }

    // Cancels the modal dialogs that the next command opens, counting them.
    static void CancelDialogsSoon(QObject& context, int& count) {
        // A zero timer fires once an event loop runs, which here is the modal dialog's own. Call
        // this before the command: afterwards would be too late, as the command waits for the
        // dialog. `count` is held by reference and must still exist when the timer fires.
        QTimer::singleShot(0, &context, [&count] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                    ++count;
                    d->reject();
                }
        });
    }

    static void MoveMouse(CArrowViewWidget& view, QPoint at) {
        // The event goes to the viewport, the widget that receives a scroll area's mouse input, so
        // `at` is in viewport coordinates. Sending it directly leaves the real pointer out of the
        // test.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
    }

    // Separators are left out, so an index in this list equals an index in the menu's actions only
    // while no separator comes before it.
    static QStringList Texts(const QMenu& menu, bool enabledOnly = false) {
        QStringList texts;
        for (QAction* a : menu.actions())
            if (!a->isSeparator() && (!enabledOnly || a->isEnabled())) texts << a->text();
        return texts;
    }

private slots:
    void samplePlanShowsItsDiagramAndDuration() {
        CMainFrame frame;
        frame.resize(1200, 900);
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(SamplePlan());
        QVERIFY(window);
        CArrowViewWidget* view = window->ArrowView();
        QVERIFY(view && view->isVisible());
        QVERIFY(window->TableView()->isVisible());  // the table stays in the window

        const QImage picture = view->viewport()->grab().toImage();
        int drawn = 0;
        // The mask drops the alpha byte, so any pixel that is not pure white counts as drawn. The
        // limit of 200 only tells a diagram from a blank view.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++drawn;
        QVERIFY2(drawn > 200, qPrintable(QStringLiteral("%1 pixels drawn").arg(drawn)));

        const QString duration = frame.PaneText(5);
        QVERIFY2(duration.startsWith(QStringLiteral("总工期:")) &&
                     duration.endsWith(QStringLiteral("天")),
                 qPrintable(duration));
    }

    // The 视图 menu brings either view of the window back; the diagram's menu opens its look.
    void viewMenuAndDiagramMenuReachTheirCommands() {
        CMainFrame frame;
        frame.resize(1200, 900);
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(SamplePlan());
        QVERIFY(window);
        QMenu* viewMenu = nullptr;
        for (QAction* a : frame.menuBar()->actions())
            if (a->text() == QStringLiteral("视图(&V)")) viewMenu = a->menu();
        QVERIFY(viewMenu);
        QAction* table = nullptr;
        QAction* logic = nullptr;
        for (QAction* a : viewMenu->actions()) {
            if (a->text() == QStringLiteral("横道图(甘特图)(&G)")) table = a;
            if (a->text() == QStringLiteral("逻辑双代号图(&A)")) logic = a;
        }
        QVERIFY(table && logic && table->isEnabled() && logic->isEnabled());
        auto* splitter = window->findChild<QSplitter*>();
        QVERIFY(splitter);
        // Gives the second pane no height, so the table is collapsed and the command has something
        // to bring back.
        splitter->setSizes({splitter->height(), 0});
        table->trigger();
        QVERIFY(window->TableView()->height() > 0);
        QVERIFY(splitter->sizes().at(1) > 0);

        // 双代号图样式 in the diagram's menu runs the settings dialog of the plan.
        int dialogs = 0;
        // Queued before the signal, whose handler opens a modal dialog and returns only after it
        // has been closed. That is also why the count can be checked straight after the emit.
        CancelDialogsSoon(frame, dialogs);
        emit window->ArrowView()->ArrowSettingsRequested();
        QCOMPARE(dialogs, 1);
    }

    void mouseShowsTheWorkUnderItAndMenusByHit() {
        CMainFrame frame;
        frame.resize(1200, 900);
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(SamplePlan());
        QVERIFY(window);
        CArrowViewWidget* view = window->ArrowView();

        const QPoint onWork = FindHit(*view, true);
        QVERIFY(onWork.x() >= 0);
        MoveMouse(*view, onWork);
        QVERIFY2(frame.PaneText(1).startsWith(QLatin1Char('[')), qPrintable(frame.PaneText(1)));
        QVERIFY(frame.PaneText(2).startsWith(QStringLiteral("持续时间:")));
        // The first pane shows document coordinates, so the window point is converted before the
        // comparison.
        const CPoint at = view->WindowToDoc(onWork);
        QCOMPARE(frame.PaneText(0), QStringLiteral("位置X:%1,Y:%2").arg(at.x).arg(at.y));

        // The menu is made without a parent, so the unique_ptr owns it and deletes it.
        std::unique_ptr<QMenu> workMenu(view->CreateContextMenu(onWork, nullptr));
        QVERIFY(workMenu);
        QCOMPARE(Texts(*workMenu),
                 (QStringList{QStringLiteral("任务信息"), QStringLiteral("隐藏子任务"),
                              QStringLiteral("显示子任务"), QStringLiteral("升为子工程"),
                              QStringLiteral("降级为工作"), QStringLiteral("合并工程")}));
        QVERIFY(Texts(*workMenu, true).isEmpty());  // none of these commands exists yet

        const QPoint empty = FindHit(*view, false);
        QVERIFY(empty.x() >= 0);
        // The panes still hold the work's text from the earlier move; going to an empty point must
        // clear it.
        MoveMouse(*view, empty);
        QVERIFY(frame.PaneText(1).isEmpty());
        std::unique_ptr<QMenu> diagramMenu(view->CreateContextMenu(empty, nullptr));
        QVERIFY(diagramMenu);
        QCOMPARE(Texts(*diagramMenu),
                 (QStringList{QStringLiteral("颜色线宽设置"), QStringLiteral("双代号图样式"),
                              QStringLiteral("手动分组"), QStringLiteral("导航图")}));
        QCOMPARE(Texts(*diagramMenu, true),
                 (QStringList{QStringLiteral("颜色线宽设置"), QStringLiteral("双代号图样式")}));
        // Both signals are watched, so a menu entry wired to the wrong one would show up as well
        // as a missing signal.
        QSignalSpy styles(view, &CArrowViewWidget::ArrowSettingsRequested);
        QSignalSpy colours(view, &CArrowViewWidget::ColourSettingsRequested);
        int dialogs = 0;
        CancelDialogsSoon(frame, dialogs);
        // Entry 1 is 双代号图样式 in the list checked above. The frame answers its signal with a modal
        // dialog, which the queued timer cancels.
        diagramMenu->actions().at(1)->trigger();
        QCOMPARE(styles.count(), 1);
        QCOMPARE(colours.count(), 0);
    }

    void keysScrollByLinesAndPages() {
        CMainFrame frame;
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(SamplePlan());
        QVERIFY(window);
        window->resize(260, 300);  // smaller than the diagram both ways
        // Lets the resize reach the layout, so that the scroll ranges read below belong to the
        // small window.
        QApplication::processEvents();
        CArrowViewWidget* view = window->ArrowView();
        QScrollBar* vertical = view->verticalScrollBar();
        QScrollBar* horizontal = view->horizontalScrollBar();
        QVERIFY2(vertical->maximum() >= 210 && horizontal->maximum() >= 210,
                 qPrintable(QStringLiteral("ranges %1 × %2")
                                .arg(horizontal->maximum())
                                .arg(vertical->maximum())));
        QCOMPARE(view->ScrollOrigin(), (CPoint{0, 0}));

        struct Step {
            int key;
            Qt::KeyboardModifiers modifiers;
            // The scroll position expected after the key, measured from the document's origin.
            CPoint origin;
        };
        // The steps build on each other, so their order matters. A line is 30 and a page 180: Down
        // goes from 0 to 30, PageDown to 210, Up back to 180. Ctrl turns the vertical keys
        // sideways: x goes from 30 to 60 with Down and to 240 with PageDown. Ctrl+Home resets x
        // and leaves y at 180.
        const Step steps[] = {
            {Qt::Key_Down, {}, {0, 30}},
            {Qt::Key_PageDown, {}, {0, 210}},
            {Qt::Key_Up, {}, {0, 180}},
            {Qt::Key_Right, {}, {30, 180}},
            {Qt::Key_Down, Qt::ControlModifier, {60, 180}},
            {Qt::Key_PageDown, Qt::ControlModifier, {240, 180}},
            {Qt::Key_Left, {}, {210, 180}},
            {Qt::Key_Home, Qt::ControlModifier, {0, 180}},
            {Qt::Key_End, {}, {0, vertical->maximum()}},
            {Qt::Key_Home, {}, {0, 0}},
        };
        for (const Step& s : steps) {
            QTest::keyClick(view, static_cast<Qt::Key>(s.key), s.modifiers);
            QCOMPARE(view->ScrollOrigin(), s.origin);
            // The core view scrolls along: what it draws and hits matches the screen.
            QCOMPARE(view->Logic().ScrollPosition(), s.origin);
        }
        // The last step ended at the origin, so one line down puts the visible top at 30.
        QTest::keyClick(view, Qt::Key_Down);
        const CRect visible = view->VisibleRect();
        QCOMPARE(visible.top, 30);
        QCOMPARE(visible.Height(), view->viewport()->height());
    }
};

int main(int argc, char** argv) {
    // Declared before the application, so the folder is removed only after the application is
    // gone. The variables are set first because Qt looks up its settings paths through them.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    ArrowViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ArrowViewTest.moc"

/*
 * Drives the main frame through creating, saving and reopening a plan, with the modal project
 * dialog answered from code. A test queues the dialog answer first and then calls NewDocument,
 * since that call returns only after the dialog has closed. Saved plans go to a temporary folder,
 * and main redirects the configuration folders before the application object exists.
 */
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "table/WorkTableView.h"
#include "shell/DocumentWindow.h"
#include "shell/MainFrame.h"

using namespace tarnevo;

class PlanDocumentTest : public QObject {
    Q_OBJECT

private:
    // Fills the project dialog that is about to open and presses 确认 (or 取消).
    static void AnswerProjectDialog(const QString& name, bool confirm = true) {
        // The zero timer fires inside the event loop that the modal dialog runs, so this must be
        // called before the code that opens the dialog. Called afterwards, it would come too late,
        // because the opening call would still be waiting for an answer.
        QTimer::singleShot(0, [name, confirm] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("projectName"))->setText(name);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (confirm) buttons->button(QDialogButtonBox::Ok)->click();
            else buttons->button(QDialogButtonBox::Cancel)->click();
        });
    }

    QTemporaryDir dir_;

private slots:
    void cancelledNewPlanOpensNoWindow() {
        CMainFrame frame;
        AnswerProjectDialog(QStringLiteral("不要"), false);
        QVERIFY(frame.NewDocument() == nullptr);
        QVERIFY(frame.MdiArea()->subWindowList().isEmpty());
    }

    void newPlanSaveAndReopenShowsTheSameName() {
        // The inner scope destroys the first frame with its window and document before the second
        // frame exists, so the name checked below can only come from the file.
        const QString path = dir_.filePath(QStringLiteral("办公楼.pln"));
        {
            CMainFrame frame;
            frame.show();
            AnswerProjectDialog(QStringLiteral("办公楼工程"));
            CDocumentWindow* window = frame.NewDocument();
            QVERIFY(window);
            QVERIFY(window->Doc().IsModified());
            QCOMPARE(window->Doc().Project().planInfo.projectName, std::string("办公楼工程"));
            QVERIFY(window->TableView());
            // With a document the menu bar gains the document menus.
            QStringList menus;
            for (QAction* a : frame.menuBar()->actions()) menus << a->text();
            QVERIFY(menus.contains(QStringLiteral("数据(&D)")));
            QVERIFY(frame.SaveDocumentAs(*window, path));
            QVERIFY(!window->Doc().IsModified());
            QVERIFY(window->close());
        }
        CMainFrame again;
        CDocumentWindow* reopened = again.OpenDocument(path);
        QVERIFY(reopened);
        QCOMPARE(reopened->Doc().Project().planInfo.projectName, std::string("办公楼工程"));
        QCOMPARE(reopened->Doc().Title(), std::string("办公楼.pln"));
        // Opening the same plan again brings its window forward instead of a second copy.
        QCOMPARE(again.OpenDocument(path), reopened);
        // The count catches a second window that the pointer comparison alone would not reveal.
        QCOMPARE(again.MdiArea()->subWindowList().size(), 1);
    }
};

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Set ahead of QApplication so that nothing started with it has already looked up the real
    // folders.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    PlanDocumentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlanDocumentTest.moc"

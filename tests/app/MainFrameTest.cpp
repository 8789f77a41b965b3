/*
 * Checks the main frame with no document open: an installed Chinese font, the title, the status
 * panes, the menu texts and the recent file list. The list is tested across two frames, so it must
 * pass through the stored settings. For that reason main points the settings folder at a temporary
 * directory before the application is created.
 */
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/MainFrame.h"

using tarnevo::CMainFrame;

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void chineseFontIsInstalled() {
        // Without a font covering Chinese, Qt draws empty boxes and says nothing.
        const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        QVERIFY2(!families.isEmpty(), "no font for simplified Chinese is installed");
    }

    void titlePanesAndMenus() {
        CMainFrame frame;
        frame.show();
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tarnevo"));

        // The pattern takes "pane" and exactly one digit, so other labels in the status bar are
        // not counted.
        const QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>(
            QRegularExpression(QStringLiteral("^pane\\d$")));
        QCOMPARE(panes.size(), CMainFrame::kStatusPanes);
        // Starts at 1 because only the panes after the first are checked for the fixed width.
        for (int i = 1; i < CMainFrame::kStatusPanes; ++i) {
            auto* pane = frame.statusBar()->findChild<QLabel*>(QStringLiteral("pane%1").arg(i));
            QVERIFY(pane);
            QCOMPARE(pane->width(), CMainFrame::kFixedPaneWidth);
        }
        frame.SetPaneText(5, QStringLiteral("总工期:10天"));
        QCOMPARE(frame.PaneText(5), QStringLiteral("总工期:10天"));

        QStringList menus;
        for (QAction* a : frame.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("查看(&V)"),
                                     QStringLiteral("帮助(&H)")}));

        QStringList fileItems;
        for (QAction* a : frame.menuBar()->actions().first()->menu()->actions()) {
            if (!a->isSeparator()) fileItems << a->text();
        }
        QVERIFY(fileItems.startsWith(QStringLiteral("新建(&N)")));
        QVERIFY(fileItems.contains(QStringLiteral("打开(&O)...")));
        QVERIFY(fileItems.contains(QStringLiteral("打印设置(&R)...")));
        QCOMPARE(fileItems.last(), QStringLiteral("退出(&X)"));

        QStringList viewItems;
        for (QAction* a : frame.menuBar()->actions().at(1)->menu()->actions()) viewItems << a->text();
        QCOMPARE(viewItems, (QStringList{QStringLiteral("工具栏(&T)"),
                                         QStringLiteral("工作状态栏(&W)"),
                                         QStringLiteral("状态栏(&S)")}));
    }

    void recentFilesKeepFourAndSurviveARestart() {
        {
            CMainFrame frame;
            // Five files for four places: the newest comes first, so p5 to p2 remain and p1 drops
            // out.
            for (int i = 1; i <= 5; ++i) frame.AddRecentFile(QStringLiteral("/plans/p%1.pln").arg(i));
        }
        CMainFrame again;
        QStringList recent;
        for (QAction* a : again.menuBar()->actions().first()->menu()->actions()) {
            // Recent entries begin with the mnemonic, as in "&1 p5.pln", while the fixed items
            // carry theirs in brackets after the name. The first character is enough to tell them
            // apart.
            if (a->text().startsWith(QLatin1Char('&'))) recent << a->text();
        }
        QCOMPARE(recent, (QStringList{QStringLiteral("&1 p5.pln"), QStringLiteral("&2 p4.pln"),
                                      QStringLiteral("&3 p3.pln"), QStringLiteral("&4 p2.pln")}));
    }
};

int main(int argc, char** argv) {
    // Keep the profile of the person running the tests untouched.
    QTemporaryDir home;
    // Must come before the frames are built, as they read and write the recent files in this
    // folder.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    MainFrameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFrameTest.moc"

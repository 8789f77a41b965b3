/*
 * Tests the work table in a real main frame on the sample plan: what its model shows, how header
 * changes reach the stored layout, and how clicks depend on the editing state. Two table views lie
 * side by side over one item model, one for the fixed first column and one for the columns that
 * scroll. Header actions change the table setting in the document, and the checks read the
 * setting, the model and the headers to see that they agree. Mouse steps wait until the window is
 * exposed.
 */
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "document/TarnevoDoc.h"
#include "shell/DocumentWindow.h"
#include "shell/MainFrame.h"
#include "table/TableHeadView.h"
#include "table/WorkTableItemModel.h"
#include "table/WorkTableView.h"

using namespace tarnevo;

class WorkTableViewTest : public QObject {
    Q_OBJECT

private:
    // An unset variable leaves "/office-building.pln", so the file would be looked for at the
    // root.
    static QString SamplePlan() {
        return qEnvironmentVariable("TARNEVO_SAMPLES_DIR") + QStringLiteral("/office-building.pln");
    }

    // Titles come in the model's column order, so a moved heading shows up here only if the model
    // has been reordered, not just the header.
    static QStringList Headers(const QAbstractItemModel& model) {
        QStringList titles;
        for (int c = 0; c < model.columnCount(); ++c)
            titles << model.headerData(c, Qt::Horizontal).toString();
        return titles;
    }

private slots:
    void samplePlanShowsItsWorksWithTheDefaultColumns() {
        CMainFrame frame;
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(SamplePlan());
        QVERIFY(window);
        CWorkTableView* view = window->TableView();
        QVERIFY(view);
        CWorkTableItemModel& model = *view->ItemModel();
        // The tester checks the model's signals and indexes as they are used and reports faults as
        // test failures. It is declared after the frame and so is destroyed before it.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        const CMainProject& project = window->Doc().Project();
        QVERIFY(!project.displayWorks.empty());
        // Rows follow displayWorks, the list of works on show, so row 0 is compared with its front
        // entry.
        QCOMPARE(model.rowCount(), static_cast<int>(project.displayWorks.size()));
        QCOMPARE(
            Headers(model),
            (QStringList{QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("计划时长"),
                         QStringLiteral("最早开始"), QStringLiteral("最早结束")}));
        const CWork& first = *project.displayWorks.front();
        QCOMPARE(model.index(0, 0).data().toString(), QString::fromStdString(first.code));
        QCOMPARE(model.index(0, 1).data().toString(), QString::fromStdString(first.info.name));
        // The 6 is the catalogue's field number, while 3 is the position of the column in the
        // table.
        QCOMPARE(model.index(0, 3).data().toString(),
                 QString::fromStdString(view->Table().Catalogue().GetFieldText(first, 6)));
        QCOMPARE(model.index(0, 3).data().toString().size(), 10);  // "YYYY-MM-DD"
        QCOMPARE(model.index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);

        // The first position is fixed: it lives in the view that does not scroll sideways.
        QVERIFY(!view->FixedView()->isColumnHidden(0));
        // Both views see all columns of the model and split them by hiding: position 0 shows on
        // the fixed side, while the scrolling side hides it.
        QVERIFY(view->FixedView()->isColumnHidden(1));
        QVERIFY(view->ScrollingView()->isColumnHidden(0));
        QVERIFY(!view->ScrollingView()->isColumnHidden(4));
        QCOMPARE(view->FixedView()->width(), 40);
    }

    void headerDragsChangeTheStoredLayout() {
        CMainFrame frame;
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(SamplePlan());
        QVERIFY(window);
        CWorkTableView* view = window->TableView();
        QAbstractItemModelTester tester(view->ItemModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const CWorkTableSetting& setting = window->Doc().Project().barDocument.tableSetting;
        // Opening and showing a plan must not count as a change, or the modified check after the
        // drag would prove nothing.
        QVERIFY(!window->Doc().IsModified());

        // A border drag in the header: the width is stored once the mouse is released.
        CTableHeadView* header = view->ScrollingHeader();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // This is the last pixel of section 1, inside the zone where the header takes a press as a
        // resize. A section starting at 0 and 150 wide gives 149; moving the mouse 30 to the right
        // makes the width 180.
        const int border = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
        const int y = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(border, y));
        // Built by hand so that the event says the left button is held during the move. Without a
        // held button the header would not carry on with the drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(border + 30, y),
                         header->viewport()->mapToGlobal(QPointF(border + 30, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &move);
        QCOMPARE(setting.WidthAt(1), 150);  // not yet: the drag goes on
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(border + 30, y));
        // The release commits the final width in one step, so a drag does not store the sizes it
        // passes through.
        QCOMPARE(setting.WidthAt(1), 180);
        QVERIFY(window->Doc().IsModified());
        QCOMPARE(header->sectionSize(1), 180);

        // Sizes set without the mouse are stored at once, and never below 10.
        header->resizeSection(2, 64);
        QCOMPARE(setting.WidthAt(2), 64);
        view->FixedHeader()->resizeSection(0, 3);
        // A requested 3 is raised to 10, and the fixed view narrows with its only visible column.
        QCOMPARE(setting.WidthAt(0), 10);
        QCOMPARE(view->FixedView()->width(), 10);

        // Moving a heading moves the column; it is never dropped on the fixed position.
        header->moveSection(3, 1);
        // From code, name, duration, start, finish, moving position 3 to position 1 gives code,
        // start, name, duration, finish; the first three are compared.
        QCOMPARE(Headers(*view->ItemModel()).mid(0, 3),
                 (QStringList{QStringLiteral("代码"), QStringLiteral("最早开始"),
                              QStringLiteral("名称")}));
        // Had only the header moved its section, visual position 1 would still map to logical
        // section 3.
        QCOMPARE(header->logicalIndex(1), 1);  // the table keeps visual and logical order equal
        // Whatever becomes of this drop, the code column has to stay first.
        header->moveSection(2, 0);
        QCOMPARE(view->ItemModel()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("代码"));
    }

    void doubleClickFollowsTheEditingState() {
        CMainFrame frame;
        frame.show();
        CDocumentWindow* window = frame.OpenDocument(SamplePlan());
        QVERIFY(window);
        CWorkTableView* view = window->TableView();
        QStringList opened;
        // Stands in for the dialog, so a double click records the work's code and no modal window
        // stops the test.
        view->Commands().openWorkDialog = [&](CWork& work) {
            opened << QString::fromStdString(work.code);
            return false;
        };
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTableView* table = view->ScrollingView();
        // Column 1 is used because column 0 is hidden in the scrolling view and has no area to
        // click.
        const QModelIndex cell = view->ItemModel()->index(1, 1);
        const QPoint at = table->visualRect(cell).center();
        window->Doc().editState = EEditState::Select;  // nothing
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(opened.isEmpty());
        window->Doc().editState = EEditState::Modify;
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        // The whole list is compared, so a second call for the same double click would fail too.
        // The code is read from column 0 of the clicked row.
        QCOMPARE(opened, QStringList{cell.siblingAtColumn(0).data().toString()});

        // The clicked row is the current one, in both halves of the table.
        QCOMPARE(table->selectionModel()->currentIndex().row(), 1);
        // The two halves share one selection model, so a row chosen in one is current in the other
        // without any copying.
        QCOMPARE(view->FixedView()->selectionModel(), table->selectionModel());

        QMenu* menu = view->CreateContextMenu(view);
        QStringList entries;
        // Separators are left out, so the comparison covers the entries and their order but not
        // the grouping.
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) entries << a->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("工作表设置"), QStringLiteral("分组..."),
                                       QStringLiteral("过滤..."), QStringLiteral("重新分组"),
                                       QStringLiteral("重新过滤"), QStringLiteral("查找...")}));
        QVERIFY(menu->actions().front()->isEnabled());
        delete menu;

        // Rows count from 0, so the last one is rowCount() - 1.
        view->SelectRow(view->ItemModel()->rowCount() - 1);
        QCOMPARE(table->selectionModel()->currentIndex().row(), view->ItemModel()->rowCount() - 1);
    }
};

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Set before QApplication, so settings of the person running the tests stay out of the widths
    // and columns checked above.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    WorkTableViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WorkTableViewTest.moc"

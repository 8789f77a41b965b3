/*
 * Runs the arrow setting commands against a small plan and works the real Qt dialogs they open. A
 * command blocks while its modal dialog is up, so RunWith queues a timer first; the timer fires
 * inside the dialog's event loop, edits the controls and presses the closing button. The tests
 * then read the plan's settings and the refresh counter to see whether the edit arrived. Controls
 * are found by object name, buttons by their visible text.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "arrow/ArrowSettingDialog.h"
#include "arrow/settings/ArrowSettingCommands.h"
#include "document/Plan.h"
#include "model/DocumentBase.h"
#include "model/MainProject.h"
#include "platform/QtUi.h"

using tarnevo::CArrowSettingCommands;
using tarnevo::CMainProject;
using tarnevo::CPlan;
using tarnevo::CQtUi;

namespace {

// A plan whose document talks through the Qt Ui with the arrow dialogs registered.
class QtPlan : public tarnevo::CDocumentBase {
public:
    CQtUi ui;
    CPlan project;
    // Counts UpdateAllViews calls, which lets a test tell an applied change from a cancelled one.
    int refreshes = 0;

    // The dialogs are registered before a command can ask the Ui for one. The plan serves as its
    // own main project, and the default settings give the tests known starting values.
    QtPlan() {
        tarnevo::RegisterArrowDialogs(ui);
        project.SetMainProject(&project);
        project.SetDocument(this);
        project.planSetting.arrowSetting.SetDefaults();
    }
    tarnevo::Ui& GetUi() override { return ui; }
    void SetModifiedFlag(bool) override {}
    void UpdateAllViews() override { ++refreshes; }
};

QPushButton* ButtonWithText(QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// Runs `command` while `user` works the dialog it opens and closes it with `closeWith`.
bool RunWith(const std::function<bool()>& command, const std::function<void(QDialog&)>& user,
             const QString& closeWith) {
    // Stays false when no modal dialog is found, so a command that returns true without opening
    // one still makes RunWith return false.
    bool reached = false;
    // Must be queued before `command` runs, since control comes back from there only once the
    // dialog has closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        reached = true;
        // A failed check inside `user` returns from that lambda only, so the closing steps below
        // still run.
        user(*dialog);
        // The dialog's own buttons: a row of the annotation dialog has a "确定" too.
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* close = ButtonWithText(*box, closeWith)) close->click();
        // Without this fallback a missing or disabled closing button would leave the dialog open
        // and the test hanging.
        if (dialog->isVisible()) dialog->reject();
    });
    const bool result = command();
    return result && reached;
}

template <typename T>
T* Child(QWidget& dialog, const char* name) {
    // Null when no child has both this name and this type.
    return dialog.findChild<T*>(QString::fromUtf8(name));
}

}  // namespace

class ArrowSettingDialogTest : public QObject {
    Q_OBJECT

private slots:
    void theDiagramSettingsReachThePlanOnOkOnly() {
        QtPlan plan;
        CArrowSettingCommands commands(plan.project);
        // The same edit is used for both runs, so the closing button is the only difference
        // between them.
        const auto edit = [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("双代号图属性的设置"));
            QSpinBox* layer = Child<QSpinBox>(d, "layerDistance");
            QVERIFY(layer);
            QCOMPARE(layer->minimum(), 25);
            QCOMPARE(layer->maximum(), 200);
            layer->setValue(100);
            Child<QRadioButton>(d, "restDaysOff")->click();
            Child<QComboBox>(d, "field1")->setCurrentText(QStringLiteral("工作代码"));
        };
        QVERIFY(
            !RunWith([&] { return commands.EditArrowSetting(); }, edit, QStringLiteral("取消")));
        // 50 is the default from SetDefaults; the 100 entered before the cancel must not have
        // reached the plan.
        QCOMPARE(plan.project.planSetting.arrowSetting.layerDistance, 50);
        QCOMPARE(plan.refreshes, 0);
        QVERIFY(RunWith([&] { return commands.EditArrowSetting(); }, edit, QStringLiteral("确定")));
        const tarnevo::CArrowSetting& s = plan.project.planSetting.arrowSetting;
        QCOMPARE(s.layerDistance, 100);
        QCOMPARE(s.restDaysShown, 0);
        // The choice made by text in "field1" is stored as a number in entry 1 of `textShows`;
        // 工作代码 is field 0.
        QCOMPARE(s.textShows[1]->field, 0);
        // The cancelled run added nothing, so the one refresh belongs to the confirmed run.
        QCOMPARE(plan.refreshes, 1);
    }

    void theColoursDialogRestoresDefaultsAndStoresWidths() {
        QtPlan plan;
        // Differs from the default of 2, so the check can tell that the dialog loads the plan's
        // value and that 缺省 then replaces it.
        plan.project.planSetting.criticalWidth = 4;
        CArrowSettingCommands commands(plan.project);
        QVERIFY(RunWith([&] { return commands.EditColours(); },
                        [](QDialog& d) {
                            QCOMPARE(d.windowTitle(), QStringLiteral("网络图属性设置"));
                            QVERIFY(!Child<QSpinBox>(d, "width7"));  // 关系线: no width shown
                            QSpinBox* critical = Child<QSpinBox>(d, "width0");
                            QCOMPARE(critical->value(), 4);
                            ButtonWithText(d, QStringLiteral("缺省"))->click();
                            QCOMPARE(critical->value(), 2);
                            // Set after the reset, so that the stored result shows both a restored
                            // width (2) and an edited one (3).
                            Child<QSpinBox>(d, "width1")->setValue(3);
                        },
                        QStringLiteral("确定")));
        QCOMPARE(plan.project.planSetting.criticalWidth, 2);
        QCOMPARE(plan.project.planSetting.normalWidth, 3);
        QCOMPARE(plan.refreshes, 1);
    }

    void anAnnotationAddedInTheDialogReachesThePlan() {
        QtPlan plan;
        CArrowSettingCommands commands(plan.project);
        QVERIFY(RunWith([&] { return commands.EditRowFlags(); },
                        [](QDialog& d) {
                            QCOMPARE(d.windowTitle(), QStringLiteral("网络图行标注设置"));
                            Child<QPushButton>(d, "add")->click();
                            QTest::keyClicks(Child<QLineEdit>(d, "flagText"),
                                             QStringLiteral("Base"));
                            Child<QSpinBox>(d, "flagRows")->setValue(2);
                            Child<QRadioButton>(d, "shownOn")->click();
                        },
                        QStringLiteral("确定")));
        const tarnevo::CRowFlagSetting& s = plan.project.planSetting.rowFlagSetting;
        QCOMPARE(s.shown, 1);
        // QCOMPARE leaves the test on a mismatch, so an empty list is never indexed by the lines
        // below.
        QCOMPARE(s.flags.size(), size_t(1));
        QCOMPARE(s.flags[0]->text, std::string("Base"));
        QCOMPARE(s.flags[0]->rows, 2);
    }
};

QTEST_MAIN(ArrowSettingDialogTest)
#include "ArrowSettingDialogTest.moc"

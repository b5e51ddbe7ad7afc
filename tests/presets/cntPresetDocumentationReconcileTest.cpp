/*
 * Runs the console reconciliation dialog of the preset documentation view and checks the stored
 * rows, the undo stack and the log afterwards. The set-up stores two console presets, Color
 * Palette 1 and 2, and a test documents whatever else it needs. Each run goes through reconcile(),
 * which queues a lambda and then starts the view's action; the lambda fills in and closes the
 * modal dialog while the action is still waiting on it. The outcome is then read back by SQL and
 * from the log window, which shownLog() closes as it reads.
 */
#include "PresetDocFixture.h"

#include "commands/CommandHistory.h"
#include "db/SQLiteDatabase.h"
#include "presets/reconciliation/dlogReconcileWithConsoleData.h"
#include "presets/reconciliation/windReconciliationLog.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

class PresetDocReconcileTest : public PresetDocTest {
public:
    void SetUp() override
    {
        PresetDocTest::SetUp();
        doc.consoleDataFormat = 3;
        // Each text holds three SQL values that are already quoted, so it can go into VALUES as it
        // stands.
        for (const char* row : {"'Color Palette', '1', 'Red'", "'Color Palette', '2', 'Blue'"})
            show.exec(QStringLiteral("INSERT INTO PresetData (PresetType, PresetID, PresetName) VALUES (%1)").arg(row));
    }
    void TearDown() override
    {
        // A log window a test left open would be read as the next test's log.
        shownLog();
        PresetDocTest::TearDown();
    }

    // Runs the view's action; `drive` gets the options dialog once it is up
    // and must close it.
    void reconcile(const std::function<void(dlogReconcileWithConsoleData&)>& drive)
    {
        // Catches an action that comes back without a dialog: the timer has not fired by then and
        // the flag is still false.
        bool driven = false;
        // The timer fires from the event loop of the modal dialog, so it has to be queued before
        // the action is dispatched.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<dlogReconcileWithConsoleData*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            driven = true;
            drive(*d);
        });
        view->UserActionDispatch(QStringLiteral("ReconcileWithConsoleData"), QString());
        EXPECT_TRUE(driven);
    }
    // Counts preset entries only, as channel entries share the table. The type is not compared, so
    // IDs must differ across types within a test. A failed query gives -1, which no count can be.
    int64_t documented(const QString& id)
    {
        auto rs = show.db->SQLSelect(
            QStringLiteral("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 AND PresetID = '%1'").arg(id));
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // The text of the log window the run opened; the window is closed.
    QString shownLog()
    {
        QString text;
        // A closed window can stay among the top-level widgets until it is deleted, so only a
        // visible log is read.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* log = qobject_cast<windReconciliationLog*>(w); log && log->isVisible()) {
                text = log->textOutput()->toPlainText();
                log->close();
            }
        return text;
    }
};

TEST_F(PresetDocReconcileTest, AConfirmedDialogRunsTheReconciliationAsOneUndoStep)
{
    preset("Color Palette", "1", "Red", 1);
    reconcile([](dlogReconcileWithConsoleData& d) {
        d.radoAddPresetsAddUndocumentedPresets->click();
        d.popmAddPresetsPresetType->setCurrentText(QStringLiteral("Color Palette"));
        d.pushOK->click();
    });
    EXPECT_TRUE(view->ReconcileDialogState().DialogConfirmed);
    EXPECT_EQ(documented("2"), 1);
    EXPECT_EQ(documented("1"), 1);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Reconcile Presets"));
    EXPECT_TRUE(shownLog().contains("Adding Console Preset - Preset Type: Color Palette, ID: 2, Name: Blue"))
        << shownLog().toStdString();
    CommandHistory::UndoCommand();
    EXPECT_EQ(documented("2"), 0);
}

TEST_F(PresetDocReconcileTest, TheNextOpeningOffersTheLastChoicesAndCancelRunsNothing)
{
    reconcile([](dlogReconcileWithConsoleData& d) {
        d.radoAddPresetsAddUndocumentedPresets->click();
        d.popmAddPresetsPresetType->setCurrentText(QStringLiteral("Color Palette"));
        d.pushOK->click();
    });
    ASSERT_EQ(documented("2"), 1);
    // Empties the undo stack, so that the last check can tell whether the cancelled run added a
    // step.
    CommandHistory::UndoCommand();

    reconcile([](dlogReconcileWithConsoleData& d) {
        EXPECT_TRUE(d.radoAddPresetsAddUndocumentedPresets->isChecked());
        d.pushCancel->click();
    });
    // The earlier confirmation must not carry over into a cancelled showing.
    EXPECT_FALSE(view->ReconcileDialogState().DialogConfirmed);
    EXPECT_TRUE(view->ReconcileDialogState().AddedPresets_AddUndocumented);
    EXPECT_EQ(documented("2"), 0);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetDocReconcileTest, ARunThatMarksAgainWhatIsAlreadyMarkedIsItsOwnUndoStep)
{
    // Documented here but absent from the console rows, which makes it a deleted preset for the
    // run.
    const QString gone = preset("Color Palette", "3", "Green", 1);
    auto mark = [&] {
        auto rs = show.db->SQLSelect(
            QStringLiteral("SELECT Reconcilliation_PresetState FROM PresetData_PresetInfo WHERE UUID = '%1'").arg(gone));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1;
    };
    for (int pass = 0; pass < 2; ++pass) {
        reconcile([](dlogReconcileWithConsoleData& d) {
            d.radoAddPresetsDoNothing->click();
            d.radoDeletedPresetsIndicateDeletedPresets->click();
            d.pushOK->click();
        });
        EXPECT_TRUE(shownLog().contains("Indicating Deleted Console Preset - Preset Type: Color Palette, ID: 3, Name: Green"));
        // The second pass writes a 2 over a 2. It must still form a step, which the two undos
        // below count.
        EXPECT_EQ(mark(), 2);
    }
    // The second run's undo leaves the first run's mark.
    CommandHistory::UndoCommand();
    EXPECT_EQ(mark(), 2);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Reconcile Presets"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(mark(), 0);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

} // namespace

/*
 * Checks the dialog that turns a chosen report type caption into its key, and the store of script
 * variables that is shared by all threads. The dialog tests go through Answer, which queues an
 * action for the modal loop and hands back the key from ShowDialog, an empty string meaning that
 * nothing was chosen. The variable tests write to one common store and do not reset it, so each
 * keeps to names of its own.
 */
#include "reports/dlogChooseReportType.h"
#include "reports/kit/bandscript/ScriptVariables.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Runs `act` once the dialog is up, then shows it and answers its result.
QString Answer(dlogChooseReportType& dialog, const std::function<void()>& act)
{
    // A zero timer fires once ShowDialog runs its event loop. With the dialog as context, the
    // action is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, act);
    return dialog.ShowDialog();
}

} // namespace

TEST(OrvReportTypeChooser, EachCaptionAnswersItsKey)
{
    const std::pair<const char*, const char*> rows[] = {{"Rig Data", "rig_data"},
                                                        {"Positions", "positions"},
                                                        {"Wheel Load", "wheel_load"},
                                                        {"Cue List", "cue_list"},
                                                        {"Preset Documentation", "preset_doc"},
                                                        {"Channel Usage", "channel_usage"},
                                                        {"Timecode", "timecode"}};
    for (int i = 0; i < 7; ++i) {
        // A new dialog for each row, so no earlier selection carries over.
        dlogChooseReportType dialog;
        ASSERT_EQ(dialog.popmReportTypes->count(), 7);
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(dialog.popmReportTypes->itemText(r), rows[r].first);
        const QString key = Answer(dialog, [&] {
            // A caption that is not found gives index -1, which clears the selection, and the key
            // check below then fails on an empty answer.
            dialog.popmReportTypes->setCurrentIndex(dialog.popmReportTypes->findText(rows[i].first));
            dialog.pushOK->click();
        });
        EXPECT_EQ(key, rows[i].second);
        // The key can still be read from the closed dialog and agrees with the returned one.
        EXPECT_EQ(dialog.SelectedReportType(), rows[i].second);
    }
}

TEST(OrvReportTypeChooser, CancelTheCloseBoxEscapeAndNoSelectionAnswerNothing)
{
    struct Case {
        const char* what;
        std::function<void(dlogChooseReportType&)> act;
    };
    // The first three cases select row 2 first, so their empty answer means a choice was dropped.
    // The last presses OK while the index is still -1.
    const Case cases[] = {
        {"Cancel after a choice",
         [](dlogChooseReportType& d) {
             d.popmReportTypes->setCurrentIndex(2);
             d.pushCancel->click();
         }},
        {"close box",
         [](dlogChooseReportType& d) {
             d.popmReportTypes->setCurrentIndex(2);
             d.close();
         }},
        {"Escape",
         [](dlogChooseReportType& d) {
             d.popmReportTypes->setCurrentIndex(2);
             QTest::keyClick(&d, Qt::Key_Escape);
         }},
        {"OK with no row", [](dlogChooseReportType& d) { d.pushOK->click(); }},
    };
    for (const Case& c : cases) {
        dlogChooseReportType dialog;
        EXPECT_EQ(Answer(dialog, [&] { c.act(dialog); }), "") << c.what;
    }
}

TEST(OrvReportTypeChooser, OKStandsLeftOfCancelAndTheLabelKeepsItsText)
{
    dlogChooseReportType dialog;
    EXPECT_EQ(dialog.windowTitle(), "Choose Report Type");
    EXPECT_EQ(dialog.size(), QSize(488, 124));
    // OK ends at 296 + 80 = 376, 12 before Cancel at 388; Cancel ends at 468, 20 short of the
    // width of 488.
    EXPECT_EQ(dialog.pushOK->geometry(), QRect(296, 84, 80, 20));
    EXPECT_EQ(dialog.pushCancel->geometry(), QRect(388, 84, 80, 20));
    EXPECT_TRUE(dialog.pushOK->isDefault());
    EXPECT_EQ(dialog.popmReportTypes->currentIndex(), -1);
    // Read before a row is selected, so a text that changed with the choice would show up.
    const QString label = dialog.lablDescription->text();
    dialog.popmReportTypes->setCurrentIndex(4);
    EXPECT_EQ(dialog.lablDescription->text(), label);
    EXPECT_EQ(label, "Choose the type of data you would like to create a report template on.");
    EXPECT_TRUE(CaptionsFit(&dialog));
}

// ---- script variables --------------------------------------------------------------------

using ScriptVariables::GetScriptVariableValue;
using ScriptVariables::SetScriptVariableValue;

TEST(OrvScriptVariables, AGetBeforeAnySetAndANeverSetNameAnswerEmpty)
{
    // No other test here uses this name, so the answer is empty even if the store has already been
    // filled.
    EXPECT_EQ(GetScriptVariableValue("OrvNeverSet"), "");
    SetScriptVariableValue("OrvFirst", "1");
    EXPECT_EQ(GetScriptVariableValue("OrvStillNeverSet"), "");
    // To a reader, a variable set to an empty string looks the same as one never set.
    SetScriptVariableValue("OrvFirst", "");
    EXPECT_EQ(GetScriptVariableValue("OrvFirst"), "");
}

TEST(OrvScriptVariables, NamesIgnoreCaseAndALaterSetReplacesOnlyItsOwnName)
{
    SetScriptVariableValue("OrvA", "one");
    SetScriptVariableValue("OrvB", "two");
    // Differs from "OrvA" only in case, so it overwrites that value and leaves OrvB alone.
    SetScriptVariableValue("orva", "three");
    EXPECT_EQ(GetScriptVariableValue("ORVA"), "three");
    EXPECT_EQ(GetScriptVariableValue("OrvB"), "two");
    // The empty name is a key like any other.
    SetScriptVariableValue("", "empty name");
    EXPECT_EQ(GetScriptVariableValue(""), "empty name");
}

TEST(OrvScriptVariables, EightThreadsSettingAndGettingAtOnceLoseNothing)
{
    constexpr int kThreads = 8, kRounds = 2000;
    std::vector<std::thread> threads;
    // The threads only count mismatches; the main thread asserts on the total after joining them.
    std::atomic<int> torn{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &torn] {
            const QString own = QString("OrvThread%1").arg(t);
            for (int i = 0; i < kRounds; ++i) {
                SetScriptVariableValue(own, QString::number(i));
                SetScriptVariableValue("OrvShared", QString("%1:%2").arg(t).arg(i));
                // Only this thread writes this name, so the value just set must come back.
                if (GetScriptVariableValue(own) != QString::number(i))
                    ++torn;
                // Another thread may have written in between, so only the form is checked, such as
                // "3:17". The lower-case name must reach the same variable.
                const QString shared = GetScriptVariableValue("orvshared");
                if (!shared.contains(':'))
                    ++torn;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(torn.load(), 0);
    // The last round writes kRounds - 1, so each thread's own variable ends at 1999.
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(GetScriptVariableValue(QString("OrvThread%1").arg(t)), QString::number(kRounds - 1));
}

/*
 * Drives the modal dialog that chooses a sequence for the cue moves report. Run makes a new dialog
 * over the fake document, notes what it shows, picks a row and closes it; the tests then compare
 * the answer with the stored sequence ID. That ID is shared and outlives each dialog, which is how
 * Cancel can keep an earlier choice and why TearDown clears it.
 */
#include "cues/FakeConsoleDocument.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/dialogs/ModalRun.h"
#include "reports/dlogReportOptions_CueMoves.h"
#include "reports/modReportOptions.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

class CueMovesDialogTest : public ::testing::Test {
protected:
    // Sorted as text, "10" would come before "2", so this order shows whether the dialog sorts the
    // list itself.
    void SetUp() override { document.sequences = {"1", "2", "10"}; }
    void TearDown() override { modReportOptions::mCueMovesSequenceID.clear(); }

    struct Seen {
        QStringList rows;
        // Neither a row nor the -1 of an empty choice, so a callback that never ran can't pass for
        // "none chosen".
        int chosen = -2;
        bool held = false;
    };
    // Opens the dialog on the current show, picks `row` (-1: none) and
    // presses "ok", "cancel" or "escape"; answers what ShowDialog answered.
    bool Run(int row, const char* press, Seen* seen = nullptr)
    {
        dlogReportOptions_CueMoves d;
        bool answer = false;
        RunModal(
            d,
            [&] {
                // Read before the row is set below, so this is the state the dialog opened with.
                if (seen) {
                    for (int i = 0; i < d.popmSequence->count(); ++i)
                        seen->rows << d.popmSequence->itemText(i);
                    seen->chosen = d.popmSequence->currentIndex();
                    seen->held = ModalWorkGuard::IsHeld();
                }
                if (row >= 0)
                    d.popmSequence->setCurrentIndex(row);
                const QString p = QString::fromLatin1(press);
                if (p == "ok")
                    d.pushOK->click();
                else if (p == "cancel")
                    d.pushCancel->click();
                else
                    QTest::keyClick(&d, Qt::Key_Escape);
            },
            [&] { answer = d.ShowDialog(); });
        return answer;
    }

    FakeConsoleDocument document;
};

TEST_F(CueMovesDialogTest, ListsTheShowsSequencesInItsOrderWithNoneChosen)
{
    Seen seen;
    EXPECT_TRUE(Run(-1, "ok", &seen));
    EXPECT_EQ(seen.rows, (QStringList{"1", "2", "10"}));
    EXPECT_EQ(seen.chosen, -1);
    EXPECT_TRUE(seen.held) << "the show is held while the dialog is up";
    EXPECT_FALSE(ModalWorkGuard::IsHeld());

    dlogReportOptions_CueMoves d;
    EXPECT_LT(d.pushOK->x(), d.pushCancel->x());
    EXPECT_TRUE(CaptionsFit(&d));
}

TEST_F(CueMovesDialogTest, OKStoresTheChoiceOrEmptyAndCancelOrEscapeKeepTheLastOne)
{
    const struct {
        const char* what;
        int row;
        const char* press;
        bool answer;
        const char* stored;
    } steps[] = {
        {"Cancel before any OK", 1, "cancel", false, ""}, {"OK on 10", 2, "ok", true, "10"},
        {"Cancel keeps 10", 0, "cancel", false, "10"},    {"Escape keeps 10", 1, "escape", false, "10"},
        {"OK with none chosen", -1, "ok", true, ""},
    };
    // The steps share the stored ID and depend on their order: OK on row 2 stores "10", the two
    // steps after it pick rows 0 and 1 and must leave it, and the last OK empties it.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(Run(s.row, s.press), s.answer);
        EXPECT_EQ(modReportOptions::mCueMovesSequenceID, s.stored);
    }
}

TEST_F(CueMovesDialogTest, AShowWithoutCueListsGivesNoRowsAndOKStoresEmpty)
{
    // An ID left from before makes the empty result prove that OK wrote it.
    modReportOptions::mCueMovesSequenceID = "7";
    document.sequences.clear();
    Seen seen;
    EXPECT_TRUE(Run(-1, "ok", &seen));
    EXPECT_TRUE(seen.rows.isEmpty());
    EXPECT_EQ(modReportOptions::mCueMovesSequenceID, "");
}

} // namespace

/*
 * Reads cue files for their pairs of type channel and fixture type, opens the dialog in which the
 * user numbers them, and checks the Hog2UserNums rows, cell colours and messages that result.
 * LoadHog2UserNumbers first inserts the pairs it does not yet know, then calls the dialog, and
 * runs the cue import if the dialog was confirmed. The tests drive the real dialog from a timer
 * while it is open, and a counter stands in for the cue import. Two further groups check how
 * import options read numbers and how a cue number is cut out of a comment text.
 */
#include "ShowFixture.h"

#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "imports/CCueListImportOptions.h"
#include "imports/ImportLogSink.h"
#include "imports/cuetext/CInqScribeComment.h"
#include "imports/hog/dlogHog2UserNumbers.h"
#include "imports/hog/modHog2Import.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTimer>

namespace {

class Hog2UserNumbers : public ImportShowTest {
protected:
    // Three head lines are passed over. The rows after them give 3 and 4 for Spot A, as a row
    // without a type keeps the last one, and 7 for Wash B with the type in the second field. The
    // Intensity row has no channel number and adds no pair.
    const QByteArray kFile = "h1\nh2\nh3\nSpot A,3,x,y\n,4,x\n,Wash B,7\n,,Intensity,50\n";
    // Counts the runs of the last callback, which is due after Done and not after Cancel.
    int cueImports = 0;

    // Reads the file; `onDialog` acts on the dialog once it is up (none: Cancel).
    modHog2Import::Outcome load(const QByteArray& bytes, std::function<void(dlogHog2UserNumbers&)> onDialog = {})
    {
        return modHog2Import::LoadHog2UserNumbers(
            ctx, writeFile("cues.txt", bytes), nullptr,
            [&](DocContext& c) {
                dlogHog2UserNumbers dialog(c);
                // Must be set before RunDialog, which does not return until the dialog is closed.
                // The timer fires once the dialog's event loop runs.
                QTimer::singleShot(0, &dialog, [&] {
                    if (onDialog)
                        onDialog(dialog);
                    // If the action left the dialog open, Cancel closes it; otherwise the test
                    // would hang in RunDialog.
                    if (dialog.isVisible())
                        dialog.pushCancel->click();
                });
                return dialog.RunDialog();
            },
            [&] { ++cueImports; });
    }
};

bool hasBackColor(ListSheet* list, int64_t row, int64_t column, const QColor& colour)
{
    // A cell without colours of its own may have no style, so the pointer is tested first. Rows
    // and columns count from 0.
    auto style = list->CellStyle(row, column);
    return style && style->HasBackColor && style->BackColor == colour;
}

} // namespace

TEST(Hog2Numbers, WholeNumbersAreSignDigitsAndAnOptionalFraction)
{
    // A sign may come first, and a fraction needs digits on both sides of the point: "12.7"
    // passes, while "12." and ".5" do not. Blanks, exponents and a decimal comma are refused as
    // well.
    for (const char* yes : {"12", "-3", "+4", "12.7", "0"})
        EXPECT_TRUE(modHog2Import::IsWholeNumber(yes)) << yes;
    for (const char* no : {"", " 12", "12 ", "1e3", "12.", ".5", "abc", "1,5"})
        EXPECT_FALSE(modHog2Import::IsWholeNumber(no)) << no;
}

TEST_F(Hog2UserNumbers, TheFilesPairsAreAddedOnceAndNumberedWithDone)
{
    QStringList seen;
    EXPECT_EQ(load(kFile,
                   [&](dlogHog2UserNumbers& d) {
                       seen << d.textStatus->text();
                       // A new pair is marked in cyan in its third column; red in the first column
                       // is for the number itself.
                       EXPECT_TRUE(hasBackColor(d.listUserNums, 0, 2, QColor(0, 255, 255)));
                       EXPECT_EQ(d.windowTitle(), "Whole Hog 2 User Numbers");
                       EXPECT_LT(d.pushDone->x(), d.pushCancel->x());
                       EXPECT_TRUE(CaptionsFit(&d));
                   }),
              modHog2Import::Outcome::Cancelled);
    EXPECT_EQ(seen, QStringList{"3 New channels."});
    // The pairs stay in the table after Cancel, with channel 0 and still marked as new. The dialog
    // edits rows that were stored before it opened.
    EXPECT_EQ(rows("SELECT Channel, TypeChanNum, FixtureType, IsNew FROM Hog2UserNums ORDER BY rowid"),
              (QStringList{"0|3|Spot A|1", "0|4|Spot A|1", "0|7|Wash B|1"}));
    EXPECT_EQ(cueImports, 0);
    EXPECT_TRUE(ctx.log->Text().startsWith("----------------------------------\nImporting Hog 2 Cue List file - cues.txt\n"));

    // A second reading adds nothing; 5 in the first row, then Done.
    EXPECT_EQ(load(kFile,
                   [&](dlogHog2UserNumbers& d) {
                       seen << d.textStatus->text();
                       // Typed into the first row's cell as a user does: a double click, the digit, Return.
                       const QPoint cell(10, int(d.listUserNums->RowHeight() / 2));
                       // The platform's sequence: press and release, then the double click and its release.
                       QWidget* viewport = d.listUserNums->viewport();
                       QTest::mouseClick(viewport, Qt::LeftButton, {}, cell);
                       QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell);
                       QTest::mouseRelease(viewport, Qt::LeftButton, {}, cell);
                       QLineEdit* editor = d.listUserNums->ActiveCell();
                       // A failed ASSERT leaves only this lambda, after which load() clicks
                       // Cancel, so the test still ends.
                       ASSERT_TRUE(editor);
                       QTest::keyClicks(editor, QStringLiteral("5"));
                       QTest::keyClick(editor, Qt::Key_Return);
                       EXPECT_EQ(d.listUserNums->CellText(0, 0), "5");
                       d.pushDone->click();
                   }),
              modHog2Import::Outcome::Confirmed);
    // The status counts the rows marked as new, not those this reading inserted. After the Cancel
    // all three were still marked, so it says 3 again.
    EXPECT_EQ(seen.last(), "3 New channels.");
    EXPECT_EQ(cueImports, 1);
    // Done clears the mark on all rows, including the two still at 0.
    EXPECT_EQ(rows("SELECT Channel, IsNew FROM Hog2UserNums ORDER BY rowid"), (QStringList{"5|0", "0|0", "0|0"}));
    // The lookup needs both number and type to match; a pair that is not in the table gives 0.
    EXPECT_EQ(modHog2Import::GetHog2Channel(ctx, 3, "Spot A"), 5);
    EXPECT_EQ(modHog2Import::GetHog2Channel(ctx, 9, "Spot A"), 0);

    // Old rows without a number show red.
    load(kFile, [&](dlogHog2UserNumbers& d) {
        seen << d.textStatus->text();
        // Row 1 is no longer new and still has channel 0, so its number cell is red. Row 0 has its
        // 5 and carries no style.
        EXPECT_TRUE(hasBackColor(d.listUserNums, 1, 0, QColor(255, 0, 0)));
        EXPECT_FALSE(d.listUserNums->CellStyle(0, 0));
    });
    EXPECT_EQ(seen.last(), "No new channels.");
}

// Each pair is inserted on its own: a refused one is its database message in
// a message box, and the reading goes on with the next.
TEST_F(Hog2UserNumbers, ARefusedPairIsShownAndTheOthersAreAdded)
{
    // Refuses the second of the three pairs, so the one after it shows whether the reading went
    // on.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Hog2UserNums WHEN NEW.TypeChanNum = 4 "
        "BEGIN SELECT RAISE(ABORT, 'pair refused'); END");
    EXPECT_EQ(load(kFile), modHog2Import::Outcome::Cancelled);
    EXPECT_EQ(prompts.messages(), QStringList{"pair refused"});
    EXPECT_EQ(rows("SELECT TypeChanNum, FixtureType FROM Hog2UserNums ORDER BY rowid"), (QStringList{"3|Spot A", "7|Wash B"}));
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// Done writes every row, each in a transaction of its own: a commit the show
// refuses is shown, that row keeps what it had, and the others are written.
TEST_F(Hog2UserNumbers, ARefusedRowOnDoneIsShownAndTheOthersAreWritten)
{
    // Stores the pairs first, so the dialog further down only has to update them.
    load(kFile);
    sql("CREATE TABLE Parent (id INTEGER PRIMARY KEY)");
    // A deferred key is checked at commit, not at the insert. The row's UPDATE therefore succeeds
    // and the failure comes from the commit, which is the case wanted here.
    sql("CREATE TABLE Child (parent INTEGER REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)");
    // SQLite enforces foreign keys per connection and only when told to; without this the orphan
    // row would be accepted.
    sql("PRAGMA foreign_keys = ON");
    // Parent is empty, so a child pointing at 99 breaks the key. It is inserted for type channel 4
    // alone, which leaves the other two rows free to commit.
    sql("CREATE TRIGGER orphan AFTER UPDATE ON Hog2UserNums WHEN NEW.TypeChanNum = 4 "
        "BEGIN INSERT INTO Child VALUES (99); END");
    prompts.clear();
    EXPECT_EQ(load(kFile,
                   [&](dlogHog2UserNumbers& d) {
                       d.listUserNums->CellText(0, 0, "5");
                       d.listUserNums->CellText(1, 0, "6");
                       d.listUserNums->CellText(2, 0, "7");
                       d.pushDone->click();
                   }),
              modHog2Import::Outcome::Confirmed);
    EXPECT_EQ(prompts.messages(), QStringList{"FOREIGN KEY constraint failed"});
    // The middle row keeps channel 0 and its new mark, although 6 stood in its cell. Rows 3 and 7
    // have their numbers, and the cue import still runs.
    EXPECT_EQ(rows("SELECT Channel, TypeChanNum, IsNew FROM Hog2UserNums ORDER BY rowid"),
              (QStringList{"5|3|0", "0|4|1", "7|7|0"}));
    EXPECT_EQ(cueImports, 1);
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// An entry reported invalid while typed turns red, and Done still writes every
// row as it stands: a repeated number twice, a negative one, the decimal
// number a text starts with cut toward zero, and 0 for a text that starts
// with none (a blank, a hexadecimal form, a word).
TEST_F(Hog2UserNumbers, InvalidEntriesTurnRedAndDoneStillWritesThem)
{
    // A file with nothing after its head lines has an outcome of its own, and the cue import is
    // not run for it.
    EXPECT_EQ(load("h\nh\nh\n"), modHog2Import::Outcome::NoChannels);
    load(kFile);
    EXPECT_EQ(load(kFile,
                   [&](dlogHog2UserNumbers& d) {
                       d.listUserNums->CellText(0, 0, "0");
                       // The cell is set from code, so the handler is called by hand, as it would
                       // be after typing. A 0 turns red without a message.
                       d.listUserNums_CellTextChanged(0, 0, "0");
                       EXPECT_TRUE(prompts.messages().isEmpty());
                       EXPECT_TRUE(hasBackColor(d.listUserNums, 0, 0, QColor(255, 0, 0)));
                       d.listUserNums->CellText(0, 0, "6");
                       d.listUserNums->CellText(1, 0, "6");
                       d.listUserNums_CellTextChanged(1, 0, "6");
                       // The second 6 is a duplicate, which does bring a message; the -3 below
                       // adds the same one again.
                       EXPECT_EQ(prompts.messages(), QStringList{"Invalid or duplicate channel number."});
                       EXPECT_TRUE(hasBackColor(d.listUserNums, 1, 0, QColor(255, 0, 0)));
                       d.listUserNums->CellText(2, 0, "-3");
                       d.listUserNums_CellTextChanged(2, 0, "-3");
                       d.pushDone->click();
                       EXPECT_FALSE(d.isVisible());
                   }),
              modHog2Import::Outcome::Confirmed);
    // Done adds no message of its own.
    EXPECT_EQ(prompts.messages(), (QStringList{"Invalid or duplicate channel number.", "Invalid or duplicate channel number."}));
    EXPECT_EQ(rows("SELECT Channel, IsNew FROM Hog2UserNums ORDER BY rowid"), (QStringList{"6|0", "6|0", "-3|0"}));
    EXPECT_EQ(cueImports, 1);

    // These texts are set without calling the handler, so Done alone decides: " 7" and "&h10" do
    // not start with a digit or sign and give 0, while "5.9 and more" gives 5.
    EXPECT_EQ(load(kFile,
                   [&](dlogHog2UserNumbers& d) {
                       d.listUserNums->CellText(0, 0, " 7");
                       d.listUserNums->CellText(1, 0, "&h10");
                       d.listUserNums->CellText(2, 0, "5.9 and more");
                       d.pushDone->click();
                   }),
              modHog2Import::Outcome::Confirmed);
    EXPECT_EQ(rows("SELECT Channel FROM Hog2UserNums ORDER BY rowid"), (QStringList{"0", "0", "5"}));
    // Empty and "abc" become 0, which also overwrites the 5 stored just before in the third row's
    // neighbours' manner of writing each row; -3 is kept with its sign.
    EXPECT_EQ(load(kFile,
                   [&](dlogHog2UserNumbers& d) {
                       d.listUserNums->CellText(0, 0, "");
                       d.listUserNums->CellText(1, 0, "abc");
                       d.listUserNums->CellText(2, 0, "-3");
                       d.pushDone->click();
                   }),
              modHog2Import::Outcome::Confirmed);
    EXPECT_EQ(rows("SELECT Channel FROM Hog2UserNums ORDER BY rowid"), (QStringList{"0", "0", "-3"}));
}

TEST(CueListImportOptions, NumbersFollowTheLocaleWithALeadingNumberFallback)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_DOUBLE_EQ(CCueListImportOptions::NumberFromText("0,5", german), 0.5);
    // The point is not the German decimal sign, so the locale does not read this as one half. The
    // leading number of the text is then taken with a point, which gives 0.5.
    EXPECT_DOUBLE_EQ(CCueListImportOptions::NumberFromText("0.5", german), 0.5);
    EXPECT_DOUBLE_EQ(CCueListImportOptions::NumberFromText("", german), 0);
    // The text as a whole is no number, so the digits it starts with count and the rest is
    // ignored.
    EXPECT_DOUBLE_EQ(CCueListImportOptions::NumberFromText("3 cues", QLocale::c()), 3);
    EXPECT_DOUBLE_EQ(CCueListImportOptions::NumberFromText("0.5", QLocale::c()), 0.5);
}

TEST(InqScribeComment, TheCueNumberAfterThePrefixAndTheRestOfTheText)
{
    struct Case {
        const char* text;
        const char* prefix;
        const char* cue;
        const char* comment;
    };
    // The prefix matches in either case and needs a digit right after it, so "Q.5" has no cue and
    // the Q of "Quiet" is passed over. Cutting "Q12.5" out of the middle leaves the blanks on both
    // sides, hence "Go  now". A text without a cue comes back unchanged, with its outer blanks. An
    // empty prefix finds nothing.
    const Case cases[] = {
        {"Q12 Go", "Q", "12", "Go"},
        {"Go Q12.5 now", "Q", "12.5", "Go  now"},
        {"Q7 Fade", "q", "7", "Fade"},
        {"Quiet Q7", "Q", "7", "Quiet"},
        {" Go now ", "Q", "", " Go now "},
        {"Q.5 Go", "Q", "", "Q.5 Go"},
        {"Q1.2.3", "Q", "1.2.3", ""},
        {"Q12 34", "Q", "124", "Q12 34"},
        {"Q1 text Q2", "Q", "12", "Q1 text Q2"},
        {"end Q", "Q", "", "end Q"},
        {"", "Q", "", ""},
        {"Q#12", "Q#", "", "Q#12"},
        {"Q12 Go", "", "", "Q12 Go"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CInqScribeComment comment(c.text, c.prefix);
        EXPECT_EQ(comment.GetCueString(), c.cue);
        EXPECT_EQ(comment.GetCommentString(), c.comment);
    }
    CInqScribeComment comment("Q5 Go #6", "Q");
    // A new prefix makes the comment read its whole text again, not what was left after the first
    // cut: "#6" is now the cue, and "Q5" is back in the comment.
    comment.SetCuePrefixCharacter("#");
    EXPECT_EQ(comment.GetCueString(), "6");
    EXPECT_EQ(comment.GetCommentString(), "Q5 Go");
}

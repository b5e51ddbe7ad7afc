/*
 * Tests the cue list CSV import dialog by driving its real widgets and reading back its two lists:
 * the fields found in a file's first record and the database fields they can be mapped to. The
 * fixture writes a small file into a temporary folder, has the dialog read it, then changes the
 * mapping through presets, suggestions or simulated drops. An import hands its result over in two
 * ways, through the caller's field array and through a callback that the fixture records.
 * Splitting a record is tested separately with a table of cases, and the last tests cover missing
 * and unreadable files and the modal run.
 */
#include "imports/dlogImportCueListCSV.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/FwListBox.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

class CueListCSV : public ::testing::Test {
protected:
    // The members before the dialog must stay declared before it: the dialog's callback writes to
    // them, and members are built in order and destroyed in reverse.
    QTemporaryDir dir;
    // Starts with leftover entries so that a test can tell whether an import replaces the array or
    // merely adds to it.
    QStringList fieldsArray{QStringLiteral("left from before"), QStringLiteral("x")};
    // Stays empty until the callback runs, which is how a test tells that no import was started.
    std::optional<CCueListImportOptions> ran;
    QString ranPath;
    dlogImportCueListCSV dialog{fieldsArray, [this](const QString& path, const CCueListImportOptions& options) {
                                    ranPath = path;
                                    ran = options;
                                }};

    // Each call overwrites the same cues.csv, so a later load replaces the earlier contents. The
    // QFile closes when the function returns, which flushes the bytes before the dialog opens the
    // path.
    QString file(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("cues.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run.
    void load(const QByteArray& bytes) { ASSERT_TRUE(dialog.ProcessFirstRecord(file(bytes))); }
    QStringList column(int c)
    {
        QStringList out;
        for (int64_t r = 0; r < dialog.listImportFields()->ListCount(); ++r)
            out << dialog.listImportFields()->Cell(r, c);
        return out;
    }
    template <class T>
    T* child(const char* name)
    {
        // Looks the widget up by object name and type, and gives null when either does not match.
        // The names used in the tests must therefore stay in step with those the dialog sets.
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    // A text dropped at the middle of a row (-1: below the last one).
    void drop(int64_t row, const QString& text)
    {
        FwListBox* list = dialog.listImportFields();
        // Aims at the vertical middle of the row: with a row height of 20, row 1 gives 20 + 10 =
        // 30. A negative row aims two pixels above the bottom edge, which is below the last row
        // only while the rows do not fill the viewport.
        const int y = row < 0 ? list->viewport()->height() - 2 : int(row * list->RowHeight() + list->RowHeight() / 2);
        QMimeData data;
        data.setText(text);
        // Enter, move and drop are sent in the order a real drag produces them. sendEvent delivers
        // synchronously, so the mime data on the stack outlives its use.
        QDragEnterEvent enter(QPoint(10, y), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &enter);
        QDragMoveEvent move(QPoint(10, y), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QDropEvent event(QPointF(10, y), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &event);
    }
};

TEST_F(CueListCSV, OpensWithItsInitialSettings)
{
    load("CueNumber,Name,Fade Time\n1,Intro,3\n");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Cue List CSV"));
    EXPECT_EQ(dialog.listImportFields()->Heading(0), QStringLiteral("File Field"));
    EXPECT_EQ(dialog.listImportFields()->Heading(1), QStringLiteral("Database Field"));
    EXPECT_EQ(dialog.listDBFields()->Heading(0), QStringLiteral("Field"));
    // The file field list has a border; the columns of both can be resized.
    EXPECT_TRUE(dialog.listImportFields()->HasBorder());
    EXPECT_FALSE(dialog.listDBFields()->HasBorder());
    EXPECT_TRUE(dialog.listImportFields()->ColumnsResizable());
    EXPECT_TRUE(dialog.listDBFields()->ColumnsResizable());
    EXPECT_EQ(child<QPushButton>("pushImport")->geometry(), QRect(580, 390, 80, 20));
    EXPECT_EQ(child<QPushButton>("pushCancel")->geometry(), QRect(672, 390, 80, 20));
    EXPECT_EQ(child<QLineEdit>("editDelimiterChar")->text(), QStringLiteral(","));
    EXPECT_EQ(child<QLineEdit>("textSequenceID")->text(), QStringLiteral("Main"));
    EXPECT_TRUE(child<QCheckBox>("ckbxSplitVx76Stacks")->isChecked());
    for (const char* name : {"textStartCue", "textCueIncrement", "textCueNumberPrefix"})
        EXPECT_FALSE(child<QLineEdit>(name)->isEnabled()) << name;
    EXPECT_EQ(child<QLineEdit>("textCueNumberPrefix")->text(), QStringLiteral("Q"));
    EXPECT_EQ(column(0), (QStringList{"CueNumber", "Name", "Fade Time"}));
    EXPECT_EQ(dialog.listDBFields()->ListCount(), 50);
    // Rows count from zero, so this is the tenth of the 50 database fields.
    EXPECT_EQ(dialog.listDBFields()->Cell(9, 0), QStringLiteral("CueNumber"));
    EXPECT_TRUE(CaptionsFit(&dialog));
    // Only the AE row carries a tooltip, shown over that row.
    EXPECT_EQ(dialog.listDBFields()->Cell(0, 0), QStringLiteral("AE"));
    EXPECT_EQ(dialog.DatabaseFieldToolTip(0), QStringLiteral("MA2 AE (Assert Effects)."));
    EXPECT_EQ(dialog.DatabaseFieldToolTip(1), QString());
    dialog.show();
    // The pointer over the first row of the viewport (the header lies above it).
    QWidget* viewport = dialog.listDBFields()->viewport();
    const QPoint overAE(10, int(dialog.listDBFields()->RowHeight() / 2));
    // Sends the event Qt would produce for a resting pointer, so the check needs no real mouse and
    // no tooltip delay.
    QHelpEvent help(QEvent::ToolTip, overAE, viewport->mapToGlobal(overAE));
    QCoreApplication::sendEvent(viewport, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("MA2 AE (Assert Effects)."));
    // The tooltip belongs to the whole application, so it is hidden here rather than left showing
    // for the next test.
    QToolTip::hideText();
}

// Suggestions match names without regard to case but otherwise exactly: "cuenumber" finds
// CueNumber, while "Fade Time" with its space finds nothing and stays unmapped.
TEST_F(CueListCSV, SuggestedAndImportHandTheMappingAndOptionsOver)
{
    load("cuenumber,Name,Fade Time\r\n");
    dialog.Action_SuggestFields();
    EXPECT_EQ(column(1), (QStringList{"CueNumber", "Name", ""}));
    // Text that is no number and an empty text both arrive in the options as 0. The two fields are
    // disabled at this point, yet their text is still read.
    child<QLineEdit>("textStartCue")->setText(QStringLiteral("abc"));
    child<QLineEdit>("textCueIncrement")->setText(QString());
    child<QCheckBox>("ckbxIgnoreFirstRecord")->setChecked(true);
    dialog.pushImport_Action();
    // Entry 0 is a blank placeholder, so the first file field sits at index 1: three fields give
    // four entries. An unmapped field keeps its place as an empty string, and the leftover entries
    // are gone.
    EXPECT_EQ(fieldsArray, (QStringList{"", "CueNumber", "Name", ""}));
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->FieldsArray, fieldsArray);
    EXPECT_EQ(ran->StartCueNumber, 0);
    EXPECT_EQ(ran->CueIncrement, 0);
    EXPECT_TRUE(ran->IgnoreFirstRecord);
    EXPECT_EQ(ran->SequenceID, QStringLiteral("Main"));
    EXPECT_EQ(ran->DelimiterCharacter, QStringLiteral(","));
    EXPECT_EQ(ranPath, dir.filePath(QStringLiteral("cues.csv")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The blank first line is taken as the record; the reader does not move on to "1,2". With no
// fields, the array handed over is empty and lacks even the blank entry 0.
TEST_F(CueListCSV, AnEmptyFirstRecordLeavesNoMappingAtAll)
{
    load("\n1,2\n");
    EXPECT_EQ(dialog.listImportFields()->ListCount(), 0);
    dialog.pushImport_Action();
    EXPECT_TRUE(fieldsArray.isEmpty());
}

// One row of the split table: a record, the separator to cut it at, and the fields expected from
// it.
struct SplitCase {
    const char* line;
    const char* separator;
    QStringList fields;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SplitCase. It makes a failing case show its text instead of a dump of the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.line << "\" at \"" << c.separator << '"'; }

class SplitRecord : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRecord, KeepsEveryFieldAsWritten)
{
    EXPECT_EQ(dlogImportCueListCSV::SplitRecord(QString::fromUtf8(GetParam().line), QString::fromUtf8(GetParam().separator)),
              GetParam().fields);
}

// Empty fields survive, including one after a trailing separator, and spaces are kept. Quotes have
// no special meaning, so "a,b" in quotes is cut at its comma. The separator matches in either
// case, so "x" also cuts at "X". An empty record gives no fields at all, while an empty separator
// gives the whole record as one field.
INSTANTIATE_TEST_SUITE_P(Cases, SplitRecord,
                         ::testing::Values(SplitCase{"1,,Intro,", ",", {"1", "", "Intro", ""}},
                                           SplitCase{"\"a,b\",c", ",", {"\"a", "b\"", "c"}},
                                           SplitCase{"aXbxc", "x", {"a", "b", "c"}}, SplitCase{"", ",", {}},
                                           SplitCase{" one ", ",", {" one "}}, SplitCase{"a,b", "", {"a,b"}}));

// Ticking the box puts a real tab into the separator field and locks it. The comma file then reads
// as the single field "CueNumber,Name", and the suggested mapping is lost because it belonged to
// the old split. Clearing the box brings the comma and the two fields back.
TEST_F(CueListCSV, TheTabDelimiterRereadsTheFieldsAndDropsTheMapping)
{
    load("CueNumber,Name\n");
    dialog.Action_SuggestFields();
    auto* tab = child<QCheckBox>("ckbxTabDelimiter");
    auto* separator = child<QLineEdit>("editDelimiterChar");
    tab->setChecked(true);
    EXPECT_EQ(separator->text(), QStringLiteral("\t"));
    EXPECT_FALSE(separator->isEnabled());
    EXPECT_EQ(column(0), QStringList{"CueNumber,Name"});
    EXPECT_EQ(column(1), QStringList{""});
    separator->setEnabled(true);
    tab->setChecked(false);
    EXPECT_EQ(separator->text(), QStringLiteral(","));
    EXPECT_TRUE(separator->isEnabled());
    EXPECT_EQ(column(0), (QStringList{"CueNumber", "Name"}));
}

TEST_F(CueListCSV, PresetsWriteOnlyTheRowsTheyName)
{
    dialog.show();
    load("a,b,c,d,e\n");
    // Fills the mapping first, so that a row the preset blanks can be told from one it leaves
    // alone. Rows 3 and 4 end up empty, so this preset clears them on purpose.
    for (int64_t r = 0; r < 5; ++r)
        dialog.listImportFields()->Cell(r, 1, QStringLiteral("Wait"));
    QTest::mouseClick(child<QPushButton>("bevlVx76"), Qt::LeftButton);
    EXPECT_EQ(column(1), (QStringList{"CueNumber", "Effects", "Name", "", ""}));

    // Thirteen fields reach past the end of the preset, which writes rows 0 to 10. Row 11 keeps
    // the value set by hand and row 12 stays unmapped. With the five-field file above, the preset
    // rows beyond the list were simply skipped.
    load("1,2,3,4,5,6,7,8,9,10,11,12,13\n");
    dialog.listImportFields()->Cell(11, 1, QStringLiteral("Wait"));
    QTest::mouseClick(child<QPushButton>("bevlVx76"), Qt::LeftButton);
    EXPECT_EQ(column(1).mid(5), (QStringList{"Link", "Follow", "FadeTime", "OutfadeTime", "Duration", "InfoText", "Wait", ""}));

    load("#,name,Start,End,Length\n");
    QTest::mouseClick(child<QPushButton>("bevlReaper"), Qt::LeftButton);
    EXPECT_EQ(column(1), (QStringList{"CueNumber", "Name", "Timecode", "", ""}));

    load("IN,OUT,TRANSCRIPT,Line\n");
    QTest::mouseClick(child<QPushButton>("bevlInqScribe"), Qt::LeftButton);
    // A preset may give the same database field to two rows, here Timecode to rows 0 and 3.
    EXPECT_EQ(column(1), (QStringList{"Timecode", "", "Name", "Timecode"}));
}

// The dropped text is the zero-based row of a field in the database list, so "2" maps Assert. The
// drop also selects the row it landed on.
TEST_F(CueListCSV, ADroppedRowNumberMapsThatDatabaseField)
{
    load("a,b,c\n");
    dialog.resize(dialog.size());
    drop(1, QStringLiteral("2"));
    EXPECT_EQ(column(1), (QStringList{"", "Assert", ""}));
    EXPECT_EQ(dialog.listImportFields()->ListIndex(), 1);
    // Text that is no number counts as 0 and maps row 0, AE. The three drops after it change
    // nothing: 99 lies outside the 50 rows, the next one lands below the last row, and an empty
    // text is ignored.
    drop(2, QStringLiteral("text"));
    drop(0, QStringLiteral("99"));
    drop(-1, QStringLiteral("3"));
    drop(0, QString());
    EXPECT_EQ(column(1), (QStringList{"", "Assert", "AE"}));
    // Suggested keeps a mapping whose field matches no key.
    dialog.Action_SuggestFields();
    EXPECT_EQ(column(1), (QStringList{"", "Assert", "AE"}));
}

TEST_F(CueListCSV, GeneratedCueNumbersEnableTheirFields)
{
    auto* generate = child<QCheckBox>("ckbxGenerateCueNumber");
    generate->setChecked(true);
    EXPECT_TRUE(child<QLineEdit>("textStartCue")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("textCueIncrement")->isEnabled());
    generate->setChecked(false);
    EXPECT_FALSE(child<QLineEdit>("textStartCue")->isEnabled());
    // Clearing the box only locks the field; its starting value remains.
    EXPECT_EQ(child<QLineEdit>("textStartCue")->text(), QStringLiteral("1"));
    child<QCheckBox>("ckbxInqScribeTranscriptCueNumber")->setChecked(true);
    EXPECT_TRUE(child<QLineEdit>("textCueNumberPrefix")->isEnabled());
}

// Resetting reads the file again from disk, so a file deleted since the load empties the field
// list, while the database list stays whole. A file that exists but cannot be read is handled
// differently, as the next test shows.
TEST_F(CueListCSV, AVanishedFileRereadsAsNoFields)
{
    load("a,b\n");
    QFile::remove(dir.filePath(QStringLiteral("cues.csv")));
    child<QPushButton>("bevlResetFields")->click();
    EXPECT_EQ(dialog.listImportFields()->ListCount(), 0);
    EXPECT_EQ(dialog.listDBFields()->ListCount(), 50);
}

// A file that exists but cannot be opened, or cannot be read, is told in one
// box that names it: the lists keep what they held, and the dialog does not
// come up for it.
TEST_F(CueListCSV, AFileThatCannotBeReadIsToldOnceAndChangesNothing)
{
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    const QString folder = dir.filePath(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case {
        QString path;
        const char* told;
    };
    // The kernel's memory file opens and then fails every read.
    const Case cases[] = {
        {folder, "Unable to read the cue list text file - folder.csv : file to open is a directory"},
        {QStringLiteral("/proc/self/mem"), "Unable to read the cue list text file - mem : Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        // Loaded afresh for each case, so the lists hold something that a failed read could
        // wrongly clear.
        load("a,b\n");
        prompts.clear();
        EXPECT_FALSE(dialog.ProcessFirstRecord(c.path));
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(column(0), (QStringList{"a", "b"}));
        prompts.clear();
        bool shown = false;
        // If the dialog did come up, its event loop would run this timer and record it as visible.
        QTimer::singleShot(0, &dialog, [&] { shown = dialog.isVisible(); });
        EXPECT_FALSE(dialog.ProcessTextFile(c.path));
        // Runs the pending timer before the next round, because its lambda refers to a local
        // variable of this one.
        QCoreApplication::processEvents();
        EXPECT_FALSE(shown);
        EXPECT_EQ(prompts.messages().size(), 1);
    }
}

TEST_F(CueListCSV, ProcessTextFileShowsTheDialogUntilItIsClosed)
{
    const QString path = file("A;B\n");
    child<QLineEdit>("editDelimiterChar")->setText(QStringLiteral(";"));
    bool shown = false;
    // The timer must be queued before the call, since ProcessTextFile does not return until the
    // dialog closes. It fires inside the dialog's own event loop, where the click on Cancel ends
    // the wait.
    QTimer::singleShot(0, &dialog, [&] {
        shown = dialog.isVisible();
        child<QPushButton>("pushCancel")->click();
    });
    // The result tells that the file was read, not that an import ran: it is true here although
    // the dialog was cancelled.
    EXPECT_TRUE(dialog.ProcessTextFile(path));
    EXPECT_TRUE(shown);
    EXPECT_EQ(column(0), (QStringList{"A", "B"}));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(ran);
}

} // namespace

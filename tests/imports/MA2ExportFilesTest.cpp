/*
 * Checks how an export file is sorted into its kind before it is imported, and what is logged when
 * it cannot be read. Each test writes a small file and passes it through type(), which returns the
 * kind and catches the label, the log lines and the show file names in members. A file that cannot
 * be parsed is tried a second time with its control characters stripped, so the number of lines
 * tells one failure from two. The last test asks the show itself whether it holds a sequence with
 * a given label.
 */
#include "ShowFixture.h"

#include "imports/ma2/MA2ExportFiles.h"

using namespace modMA2;

namespace {

// Collects what the typing reports through its callbacks, so that tests can check the log and the
// show files next to the returned kind.
class MA2FileType : public ImportShowTest {
protected:
    QStringList lines, errors, showFiles;
    QString label;

    // Clears the log of the previous file but not showFiles, which runs on across calls; a test
    // that wants the names of one file has to clear that list itself.
    QString type(const QString& path)
    {
        lines.clear();
        errors.clear();
        return DeterminMA2FileType(
            path, label,
            [this](const QString& text, bool isError) {
                lines << text;
                if (isError)
                    errors << text;
            },
            [this](const QString& name) { showFiles << name; });
    }
};

TEST_F(MA2FileType, TheFirstKnownRootChildDecides)
{
    // Each row is file content, expected kind and expected label. Only a sequence has a label,
    // made of its index plus one and its name: index 0 and Main give (1) Main. Element names match
    // in either letter case, and in the row with both a group and a Sequ the first one wins.
    const std::vector<std::tuple<QByteArray, QString, QString>> cases{
        {"<MA><Info showfile=\"Main show\"/><Sequ index=\"0\" name=\"Main\"><Cue/></Sequ></MA>", "Sequence", "(1) Main"},
        {"<MA><Layers/></MA>", "Patch", ""},
        // The console's own patch export: its layers straight under the root.
        {"<MA><Info showfile=\"Tour\"/><Layer name=\"Front\"><Fixture/></Layer><Layer/></MA>", "Patch", ""},
        // An Info after the export element is not read.
        {"<MA><LAYER/><Layers/><Info showfile=\"Later\"/></MA>", "Patch", ""},
        {"<MA><group/><Sequ index=\"1\"/></MA>", "Group", ""},
        {"<MA><TIMECODE/></MA>", "Timecode", ""},
    };
    for (const auto& [bytes, expected, expectedLabel] : cases) {
        EXPECT_EQ(type(writeFile(QStringLiteral("export.xml"), bytes)), expected) << bytes.constData();
        EXPECT_EQ(label, expectedLabel) << bytes.constData();
        EXPECT_TRUE(lines.isEmpty()) << bytes.constData();
    }
    // Two names from six files: the Info that follows the export element is passed over, and the
    // other files have none.
    EXPECT_EQ(showFiles, (QStringList{"Main show", "Tour"}));
}

TEST_F(MA2FileType, AReadableFileOfNoKnownKindIsSkippedWithoutALine)
{
    // Readable files that yield no kind: an unlisted element, a Sequ that is not a direct child of
    // the root, an Info alone, and a different root. They are not errors, so nothing may be
    // logged.
    const std::vector<std::pair<QString, QByteArray>> cases{
        {"layouts.xml", "<MA><Info showfile=\"Tour\"/><Layout index=\"0\"/></MA>"},
        {"nested.xml", "<MA><Macro><Sequ/></Macro></MA>"},
        {"info.xml", "<MA><Info showfile=\"Tour\"/></MA>"},
        {"other.xml", "<?xml version=\"1.0\"?><Workspace/>"},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(type(writeFile(name, bytes)), QString()) << bytes.constData();
        EXPECT_TRUE(lines.isEmpty()) << bytes.constData();
    }
    // The show file is still recorded from a file that is skipped.
    EXPECT_EQ(showFiles, (QStringList{"Tour", "Tour"}));
}

// The whole file is read: a fault after the export's start tag fails the typing
// as one before it does, and the show file is recorded only from a file read through.
TEST_F(MA2FileType, AFaultAnywhereInTheFileIsFoundWhenItIsTyped)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString type;
        // A failed attempt logs six lines: 12 means the retry failed too, 6 that it succeeded.
        int lineCount;
    } cases[] = {
        {"cut short", "<MA><Info showfile=\"Cut\"/><Layers><Layer name=\"L\">", "", 12},
        {"junk after the root", "<MA><Info showfile=\"Cut\"/><Group/></MA><Group", "", 12},
        {"unexpandable entity", "<!DOCTYPE MA SYSTEM \"ma.dtd\"><MA><Group/><Other>&outside;</Other></MA>", "", 12},
        {"control character in a cue part",
         "<MA><Info showfile=\"Seq\"/><Sequ index=\"0\" name=\"Main\"><Cue><CuePart "
         "name=\"A\x01\"/></Cue></Sequ></MA>",
         "Sequence", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // type() leaves this list alone, so without clearing it names from an earlier case would
        // count here.
        showFiles.clear();
        EXPECT_EQ(type(writeFile(QStringLiteral("export.xml"), c.bytes)), c.type);
        ASSERT_EQ(lines.size(), c.lineCount) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[2],
                  QStringLiteral("Exception Occured during file type determination. Striping invalid characters and retrying."));
        // The second block starts at index 6, so its message is at 6 + 2 = 8, the same place
        // within the block as index 2 in the first.
        if (c.lineCount == 12) {
            EXPECT_EQ(lines[8], QStringLiteral("Exception Occured during file type determination. File not Processed"));
        }
        // The sequence file is read twice but its name is recorded once, because the failed first
        // attempt reports none.
        EXPECT_EQ(showFiles, c.type.isEmpty() ? QStringList{} : QStringList{"Seq"});
    }
    EXPECT_EQ(label, QStringLiteral("(1) Main"));
}

// The letters stand in the middle of the name, so a match anywhere in it keeps the name out. The
// file is still typed as usual.
TEST_F(MA2FileType, ShowFilesNamingOrvAreNotRecorded)
{
    EXPECT_EQ(type(writeFile(QStringLiteral("a.xml"), "<MA><Info showfile=\"my ORV test\"/><Form/></MA>")),
              QStringLiteral("Form"));
    EXPECT_TRUE(showFiles.isEmpty());
}

// An empty file is told apart before parsing is retried: three lines and no exception text.
TEST_F(MA2FileType, AnEmptyFileLogsThreeLines)
{
    EXPECT_EQ(type(writeFile(QStringLiteral("empty.xml"), "")), QString());
    EXPECT_EQ(lines, (QStringList{"----------------------------------", "ERROR - File: empty.xml",
                                  "File type determination - File contains no data."}));
}

TEST_F(MA2FileType, ControlCharactersAreStrippedAfterTheFirstFailure)
{
    EXPECT_EQ(type(writeFile(QStringLiteral("c.xml"), "<MA><Info showfile=\"A\x01\"/><Group/></MA>")), QStringLiteral("Group"));
    // One failed attempt, then success on the stripped text, which is also where the show file
    // name A comes from, without its control character.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], QStringLiteral("ERROR - File: c.xml"));
    EXPECT_EQ(lines[2],
              QStringLiteral("Exception Occured during file type determination. Striping invalid characters and retrying."));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("XML Exception: ")));
    EXPECT_EQ(showFiles, QStringList{"A"});

    // Broken markup is not cured by stripping characters, so both attempts fail.
    EXPECT_EQ(type(writeFile(QStringLiteral("bad.xml"), "<MA><Info <Group/></MA>")), QString());
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[8], QStringLiteral("Exception Occured during file type determination. File not Processed"));
}

// A missing file gives an empty kind silently. A folder exists but cannot be read as a file, and
// it is logged once, without the second attempt a parse failure gets.
TEST_F(MA2FileType, AFolderLogsTheOtherFailureAndAMissingFileNothing)
{
    EXPECT_EQ(type(dir.filePath(QStringLiteral("gone.xml"))), QString());
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(type(dir.path()), QString());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("RunTime Exception: ")));
}

TEST_F(MA2FileType, SequencesAreFoundByTheirLabelApostrophesIncluded)
{
    // The doubled apostrophe is SQL quoting and is stored as one. The lookup gets the plain label,
    // so it has to cope with the apostrophe itself.
    sql("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('(2) Bob''s', '1', 'C1')");
    EXPECT_TRUE(SequenceIsInShow(show, QStringLiteral("(2) Bob's")));
    EXPECT_FALSE(SequenceIsInShow(show, QStringLiteral("(1) Main")));
}

} // namespace

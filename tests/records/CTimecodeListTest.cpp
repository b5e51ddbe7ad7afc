/*
 * Pins down the text format in which a timecode list stores its events. Entries are appended one
 * by one to a single string, with a TAB between fields and CR LF after each entry, and the MA2 and
 * EOS methods differ in the fields they write. MA2 times are converted with the list's frame rate,
 * so that rate has to be set before entries are added. The last test saves such a list in a show
 * and loads it back.
 */
#include "records/console/CTimecodeList.h"

#include "db/SQLiteRow.h"
#include "db/TestShowDocument.h"

#include <gtest/gtest.h>

namespace {

const QString TAB = QStringLiteral("\t");
const QString CRLF = QStringLiteral("\r\n");

// Splits a list that holds exactly one entry. Only the final CR LF is cut off, so with two entries
// the inner one would stay inside a field and the counts would be wrong.
QStringList Fields(const CTimecodeList& list)
{
    EXPECT_TRUE(list.TCEventList.endsWith(CRLF));
    return list.TCEventList.chopped(2).split(TAB);
}

TEST(CTimecodeList, MapsItsTenFieldsAndUUIDInColumnOrder)
{
    EXPECT_EQ(CTimecodeList::Fields().Names(), (QStringList{"TCName", "TCNumber", "TCIndex", "TCFPS", "TCEventList", "TCNote",
                                                            "TCEnabled", "TCOffset", "TCSync", "TCUserBits", "UUID"}));
    const CTimecodeList list;
    EXPECT_EQ(list.TCEventList, "");
    EXPECT_EQ(CTimecodeList::FieldDelimiter(), "\t");
    EXPECT_EQ(CTimecodeList::EntryDelimiter(), "\r\n");
}

TEST(CTimecodeList, EntriesAreAppendedInCallOrderEachEndedByCRLF)
{
    CTimecodeList list;
    // The name is passed first but written after the number.
    list.AddEventList_MA2_Track("X", "3", "1", "0");
    EXPECT_EQ(list.TCEventList, "[TRACK]\t3\tX\t1\t0\r\n");
    list.TCFPS = "30 FPS";
    // At 30 FPS the time 29 is frame 29; the track entry already stored must stay untouched in
    // front.
    list.AddEventList_MA2_Action("1", "2", "29", "Go", "1", "4", "0");
    EXPECT_EQ(list.TCEventList, "[TRACK]\t3\tX\t1\t0\r\n[ACTION]\t1\t2\t00:00:00:29\tGo\t1\t4\t0\r\n");
}

TEST(CTimecodeList, CueEntrySplitsTheCueNameAtItsLastBlank)
{
    // Only the last blank separates, so "Cue  5" gives "5" and "Cue " with its first blank kept.
    // Without a blank the whole name counts as the part after it.
    const std::tuple<const char*, const char*, const char*> cases[]
        = {{"Cue  5", "5", "Cue "}, {"Solo", "Solo", ""}, {"", "", ""}, {"A B C", "C", "A B"}};
    for (const auto& [name, after, before] : cases) {
        CTimecodeList list;
        list.AddEventList_MA2_Cue("1", "2", "106", "Go", "1", "3", QString::fromLatin1(name), "7");
        const QStringList f = Fields(list);
        ASSERT_EQ(f.size(), 11) << name;
        EXPECT_EQ(f[0], "[CUE]");
        // No frame rate is set, so the last group is in hundredths: 106 thirtieths are 3 seconds
        // and 16 left over, and 16 / 30 gives 53.
        EXPECT_EQ(f[3], "00:00:03:53");
        EXPECT_EQ(f[7], QString::fromLatin1(name));
        EXPECT_EQ(f[8], QString::fromLatin1(after)) << name;
        EXPECT_EQ(f[9], QString::fromLatin1(before)) << name;
        EXPECT_EQ(f[10], "7");
    }
}

TEST(CTimecodeList, FaderLevelIsWrittenTimesAHundred)
{
    // Text that is no number counts as 0, fractions survive (0.123 gives 12.3), and negative
    // levels are not clamped.
    const std::pair<const char*, const char*> cases[]
        = {{"1", "100"}, {"0.5", "50"}, {"", "0"}, {"abc", "0"}, {"0.123", "12.3"}, {"-1", "-100"}};
    for (const auto& [level, expected] : cases) {
        CTimecodeList list;
        list.AddEventList_MA2_Fader("1", "2", "0", "Master", QString::fromLatin1(level));
        const QStringList f = Fields(list);
        ASSERT_EQ(f.size(), 6);
        EXPECT_EQ(f[5], QString::fromLatin1(expected)) << level;
    }
}

TEST(CTimecodeList, EosEntriesKeepTheirValuesButTheFirstDoubleBlankOfTheAction)
{
    CTimecodeList list;
    list.AddEventList_EOS_Cue("1", "Timecode", "01:00:00:00", "", "2", "5.5", "Intro");
    list.AddEventList_EOS_Sub("2", "Timecode", "01:00:01:00", "", "Sub  5", "");
    // One replacement is made, not a full squeeze: three blanks become two.
    list.AddEventList_EOS_Macro("3", "Timecode", "01:00:02:00", "", "Macro   7", "M");
    const QStringList entries = list.TCEventList.split(CRLF);
    // Three entries give four pieces, because the CR LF after the last one leaves an empty piece
    // behind it.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], "[CUE]\t1\tTimecode\t01:00:00:00\t\t2\t5.5\tIntro");
    EXPECT_EQ(entries[1], "[SUB]\t2\tTimecode\t01:00:01:00\t\tSub 5\t");
    EXPECT_EQ(entries[2], "[MACRO]\t3\tTimecode\t01:00:02:00\t\tMacro  7\tM");
    EXPECT_EQ(entries[3], "");
}

TEST(CTimecodeList, ValuesAreWrittenAsGivenEvenWhenTheyHoldTheDelimiters)
{
    // The format has no escape: a TAB adds a field, a CR LF splits the entry, and readers then ignore it.
    CTimecodeList list;
    list.AddEventList_MA2_Track("a\tb", "1", "x\r\ny", "0");
    EXPECT_EQ(list.TCEventList, "[TRACK]\t1\ta\tb\tx\r\ny\t0\r\n");
    CTimecodeList eos;
    // A lone LF or CR is not the entry delimiter, so the text stays within one field.
    eos.AddEventList_EOS_Cue("1", "T", "t", "d", "1", "2", "two\nlines\rend");
    EXPECT_EQ(Fields(eos).size(), 8);
    EXPECT_EQ(Fields(eos)[7], "two\nlines\rend");
    // Anything else is stored byte for byte.
    CTimecodeList other;
    other.AddEventList_EOS_Cue(" 1 ", "\xC3\xA9", "", "", "", "", "  ");
    EXPECT_EQ(other.TCEventList, QString::fromUtf8("[CUE]\t 1 \t\xC3\xA9\t\t\t\t\t  \r\n"));
}

TEST(CTimecodeList, FormatTimecodeMA2CountsThirtiethsAtTheListsFrameRate)
{
    // The input counts thirtieths of a second, and its remainder is scaled to the frame rate and
    // rounded: 106 at 25 FPS is 3 seconds and 16 / 30 * 25 = 13.3, so 13, while 15 gives 12.5 and
    // so 13. Only the leading whole number is read, so 45.9 counts as 45 and 1e3 as 1. A rate
    // without a number falls back to hundredths.
    const std::tuple<const char*, const char*, const char*> cases[]
        = {{"25 FPS", "106", "00:00:03:13"}, {"", "45", "00:00:01:50"},           {"30 FPS", "29", "00:00:00:29"},
           {"", "29", "00:00:00:97"},        {"30 FPS", "108000", "01:00:00:00"}, {"25 fps", "106", "00:00:03:13"},
           {"25 FPS", "15", "00:00:00:13"},  {"25 FPS", "abc", "00:00:00:00"},    {"24 FPS", "45.9", "00:00:01:12"},
           {"? FPS", "15", "00:00:00:50"},   {"25 FPS", "1e3", "00:00:00:01"}};
    for (const auto& [fps, time, expected] : cases) {
        CTimecodeList list;
        list.TCFPS = QString::fromLatin1(fps);
        EXPECT_EQ(list.FormatTimecodeMA2(QString::fromLatin1(time)), QString::fromLatin1(expected)) << fps << " @ " << time;
    }
}

TEST(CTimecodeList, SavedThroughTheShowItLoadsBackWithConsoleUIDLeftNull)
{
    TestShowDocument show;
    CTimecodeList list;
    list.TCName = "Song";
    list.TCNumber = 3;
    list.TCIndex = 2;
    list.TCFPS = "25 FPS";
    list.AddEventList_MA2_Track("Exec", "0", "1", "0");
    // The list was built without a database, so it needs a connection and table before Save can
    // store it.
    list.ChangeDatabase(show.db, "TimecodeList");
    list.Save();
    ASSERT_FALSE(list.Error()) << list.ErrorMessage().toStdString();

    CTimecodeList loaded(list.GetUUID(), show.db, "TimecodeList");
    EXPECT_EQ(loaded.TCName, "Song");
    EXPECT_EQ(loaded.TCNumber, 3);
    EXPECT_EQ(loaded.TCIndex, 2);
    EXPECT_EQ(loaded.TCEventList, list.TCEventList);
    bool consoleUIDNull = false;
    // Console_UID is not among the mapped fields, so the insert leaves it null. The flag starts
    // false, so a table without rows fails the test too.
    ASSERT_TRUE(show.db->SelectEach("SELECT Console_UID IS NULL FROM TimecodeList", {}, [&](const SQLiteRow& row) {
        consoleUIDNull = row.Integer(0) == 1;
        return true;
    }));
    EXPECT_TRUE(consoleUIDNull);
}

} // namespace

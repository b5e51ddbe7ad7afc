/*
 * Parses small MA2 form and timecode exports held in strings and compares the resulting records
 * field by field. The session collects the parsed records while the progress object collects log
 * lines and progress values, so a test parses once and then reads both. The form test goes on to
 * save a parsed record and reads its columns back with SQL. Two tests need no session: one
 * compares the form's field list with the table's columns, the other formats times directly.
 */
#include "MA2TestSupport.h"

#include "db/ShowDBSchema.h"
#include "imports/ma2/CMA2_Form.h"
#include "imports/ma2/modMA2.h"
#include "records/console/CTimecodeList.h"

#include <QSet>

using namespace modMA2;

namespace {

TEST(MA2FormRecord, DeclaresItsSixtyNineFieldsInOrderOverTheTablesColumns)
{
    const QStringList names = CMA2_Form::Fields().Names();
    // The order is five form fields, sixteen Used flags, the three values of sub form 1 together,
    // then the remaining values grouped by kind for sub forms 2 to 16: 5 + 16 + 3 + 3 * 15 = 69.
    ASSERT_EQ(names.size(), 69);
    EXPECT_EQ(names.mid(0, 6),
              (QStringList{"Form_Number", "Form_Name", "UUID", "Form_NumberAsNumeric", "Form_Display_2D", "SubForm_1_Used"}));
    EXPECT_EQ(names[20], "SubForm_16_Used");
    EXPECT_EQ(names.mid(21, 4), (QStringList{"SubForm_1_Display_Special_Index", "SubForm_1_Graph_Color", "SubForm_1_Point_List",
                                             "SubForm_2_Display_Special_Index"}));
    EXPECT_EQ(names[39], "SubForm_2_Graph_Color");
    EXPECT_EQ(names[54], "SubForm_2_Point_List");
    EXPECT_EQ(names.last(), "SubForm_16_Point_List");
    QStringList columns = ShowDBSchema::ColumnNames("MA2_Form");
    // These two columns exist in the table but are not fields of the record. The comparison below
    // is between sets, so a column added to only one side fails it while the column order does not
    // matter.
    columns.removeAll("rowID");
    columns.removeAll("Console_UID");
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(columns.begin(), columns.end()));
}

class MA2Forms : public MA2ParseTest {};

TEST_F(MA2Forms, SubFormsFillTheirSlotByIndex)
{
    // A sub form's slot is its index plus one, so index 15 fills slot 16, the last one. Indexes 16
    // and -1 would give slots 17 and 0, which do not exist, and the parse still succeeds.
    ASSERT_EQ(
        MA2_ProcessForms(*session, QStringLiteral("<MA><Info showfile=\"F\"/><Form index=\"4\" name=\"Sin\" display_2d=\"1\">"
                                                  "<SubForm index=\"15\" graph_color=\"red\" display_spec_index=\"2\">"
                                                  "<SubFormPoint index=\"0\" x=\"1\" y=\"2\" mode=\"0\"/>"
                                                  "<SubFormPoint index=\"1\" x=\"3\" y=\"4\" mode=\"1\"/></SubForm>"
                                                  "<SubForm index=\"16\"><SubFormPoint index=\"0\"/></SubForm>"
                                                  "<SubForm index=\"-1\"><SubFormPoint index=\"0\"/></SubForm>"
                                                  "</Form><Form/></MA>")),
        ParseStatus::Parsed);
    ASSERT_EQ(session->mForms.size(), 2u);
    const CMA2_Form& f = *session->mForms[0];
    EXPECT_EQ(f.Form_Number, QStringLiteral("5"));
    EXPECT_EQ(f.Form_NumberAsNumeric, 5);
    EXPECT_EQ(f.Form_Name, QStringLiteral("Sin"));
    const CMA2_Form::SubForm s16 = f.SubFormValue(16);
    EXPECT_TRUE(s16.Used);
    EXPECT_EQ(s16.Graph_Color, QStringLiteral("red"));
    // Tabs separate the values of a point and a carriage return ends each point, the last one
    // included.
    EXPECT_EQ(s16.Point_List, QStringLiteral("index:0\tx:1\ty:2\tmode:0\rindex:1\tx:3\ty:4\tmode:1\r"));
    // The two sub forms out of range must not have spilled into a neighbouring slot.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(f.SubFormValue(n), CMA2_Form::SubForm{}) << n;
    // A form without an index counts as index 0 and so gets number 1.
    EXPECT_EQ(session->mForms[1]->Form_Number, QStringLiteral("1"));
    EXPECT_EQ(progress.values, (std::vector<int64_t>{0, 0, 1, 2}));

    // The point list reaches its column.
    CMA2_Form& stored = *session->mForms[0];
    stored.ChangeDatabase(show, QStringLiteral("MA2_Form"));
    stored.Save();
    ASSERT_FALSE(stored.Error()) << stored.ErrorMessage().toStdString();
    EXPECT_EQ(rows("SELECT SubForm_16_Used, SubForm_16_Point_List, SubForm_15_Used FROM MA2_Form"),
              QStringList{"1|index:0\tx:1\ty:2\tmode:0\rindex:1\tx:3\ty:4\tmode:1\r|0"});
}

class MA2Timecode : public MA2ParseTest {};

TEST_F(MA2Timecode, TracksAndEventsBecomeEventListEntries)
{
    ASSERT_EQ(
        MA2_ProcessTimecode(
            *session,
            QStringLiteral("<MA><Info showfile=\"TC\"/><Timecode index=\"0\" name=\"Song\" frame_format=\"25 FPS\" "
                           "sync_mode=\"Internal\" offset=\"9\"><Track index=\"1\" active=\"true\" muted=\"false\">"
                           "<Object name=\"Seq 1\"/>"
                           "<SubTrack index=\"0\"><Event index=\"0\" time=\"45\" command=\"Goto\" pressed=\"true\" step=\"1\">"
                           "<Cue name=\"Cue 5\"><No>1</No><No>7</No></Cue></Event>"
                           "<Event index=\"1\" time=\"60\" command=\"Off\"/></SubTrack>"
                           "<SubTrack index=\"1\" fader_command=\"Master\"><Event index=\"0\" time=\"30\" fader_level=\"0.5\">"
                           "<Cue name=\"x\"/></Event></SubTrack></Track></Timecode></MA>")),
        ParseStatus::Parsed);
    ASSERT_EQ(session->mTimecodeLists.size(), 1u);
    const CTimecodeList& tc = *session->mTimecodeLists[0];
    EXPECT_EQ(tc.TCIndex, 0);
    EXPECT_EQ(tc.TCNumber, 1);
    EXPECT_EQ(tc.TCSync, QStringLiteral("Internal"));
    EXPECT_EQ(tc.TCOffset, QString());
    // Times count thirtieths of a second: 45 is 1.5 seconds, and half a second at 25 frames is
    // 12.5, rounded up to 13. An event without a cue becomes an ACTION line. A sub track with a
    // fader command gives FADER lines even where the event holds a cue, and its level 0.5 is
    // written as 50.
    EXPECT_EQ(tc.TCEventList.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              (QStringList{"[TRACK]\t1\tSeq 1\ttrue\tfalse", "[CUE]\t0\t0\t00:00:01:13\tGoto\ttrue\t1\tCue 5\t5\tCue\t7",
                           "[ACTION]\t0\t1\t00:00:02:00\tOff\t\t\t", "[FADER]\t1\t0\t00:00:01:00\tMaster\t50"}));
    EXPECT_EQ(progress.lines.mid(0, 3),
              (QStringList{"Sequence: Song", "FPS: 25 FPS", "TRACK name: Seq 1 index: 1 active: true muted: false"}));
    EXPECT_EQ(progress.lines.filter(QStringLiteral("EVENT Fader")).size(), 1);
    EXPECT_EQ(progress.values, (std::vector<int64_t>{0, 0, 1}));
}

TEST(MA2TimecodeFormat, CountsThirtiethsAtTheListsFrameRate)
{
    CTimecodeList list;
    // The whole seconds come from dividing by 30 and the rest is scaled to the frame rate: 108029
    // is 3600 seconds and 29 thirtieths, and 15 is half a second, so 12 frames at 24. The rate is
    // read in lower case too. Without a rate the half second comes out as 50, in hundredths.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"25 FPS", "45", "00:00:01:13"},
                                                                       {"30 FPS", "108029", "01:00:00:29"},
                                                                       {"24 fps", "15", "00:00:00:12"},
                                                                       {"", "15", "00:00:00:50"}};
    for (const auto& [fps, time, expected] : cases) {
        list.TCFPS = QLatin1String(fps);
        EXPECT_EQ(list.FormatTimecodeMA2(QLatin1String(time)), QLatin1String(expected)) << fps << " " << time;
    }
}

} // namespace

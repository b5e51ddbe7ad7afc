/*
 * Tests the effect view on a real database: the effect list with its optional usage column, the
 * lines of the selected effect, the channels of the selected line, and the cues that use the
 * effect. Data flow downwards by selection, so InitView refills only the effects, picking an
 * effect fills lines and usage, and picking a line fills the channels. Format 3 reads usage from
 * effect tokens in the cue list, format 4 from the effect slots of the cue data. Rows must be
 * inserted before the InitView or selection that is to show them.
 */
#include "ConsoleViewsFixture.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "platform/runtime/DebugLog.h"
#include "presets/consoleviews/cntEffectData.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QStringList>

namespace {

QStringList headings(ListSheet* list)
{
    QStringList h;
    for (int64_t c = 0; c < list->Cols(); ++c)
        h << list->Heading(c);
    return h;
}

QStringList column(ListSheet* list, int64_t col)
{
    QStringList texts;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        texts << list->Cell(r, col);
    return texts;
}

// The helpers write straight to the tables and do not touch the view. The document and its
// database come from the base class, so a test can change the format or add rig check ranges at
// any point.
class EffectDataView : public ConsoleViewsTest {
protected:
    cntEffectData view;

    void AddEffect(const QString& number, const QString& name)
    {
        Exec(QStringLiteral(
                 "INSERT INTO MA2_Effect (Effect_Number, Effect_NumberAsNumeric, Effect_Name, UUID) VALUES (?, ?, ?, ?)"),
             {number, number.toLongLong(), name, QStringLiteral("E") + number});
    }
    // A grandMA2 cue-data row running `effect` in one slot.
    void AddCueDataUse(const QString& sequence, double cue, int slot, const QString& effect, int channel = 0, int fixture = 0)
    {
        // The slot number becomes part of the column name, as slot 7 writes ParameterEffectID7.
        // Column names can't be bound as values, which is why the text is built with arg first.
        Exec(QStringLiteral(
                 "INSERT INTO CueData (SequenceID, CueNumber, CueNumberAsNumeric, Channel, Fixture, ParameterEffectID%1) "
                 "VALUES (?, ?, ?, ?, ?, ?)")
                 .arg(slot),
             {sequence, QString::number(cue), cue, channel, fixture, effect});
    }
    void AddEosCue(const QString& sequence, double cue, const QString& name, const QString& effects)
    {
        Exec(QStringLiteral(
                 "INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Name, Effects) VALUES (?, ?, ?, ?, ?)"),
             {sequence, QString::number(cue), cue, name, effects});
    }
    void AddLine(const QString& effect, int number, const QString& fixtures, int form = 0)
    {
        // The sub-form is fixed at 1. The UUID is made from effect and line, such as L1_2, so two
        // lines of an effect stay distinct.
        Exec(QStringLiteral(
                 "INSERT INTO MA2_EffectLine (Effect_Number, EffectLine_Number, EffectLine_Attribute, "
                 "EffectLine_Fixture_List, EffectLine_Flag_Form, EffectLine_Flag_SubForm, UUID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {effect, number, QStringLiteral("DIM"), fixtures, form, 1, QStringLiteral("L%1_%2").arg(effect).arg(number)});
    }
    // The phase text also serves as the UUID, so each row needs its own; tests then recognise a
    // row by its phase in the channel list.
    void AddData(const QString& effect, int line, const QString& fixture, bool isChannel, const QString& phase)
    {
        Exec(QStringLiteral("INSERT INTO MA2_EffectData (Effect_Number, EffectData_Line, EffectData_Fixture, "
                            "EffectData_IsChannelNumber, EffectData_Phase, UUID) VALUES (?, ?, ?, ?, ?, ?)"),
             {effect, line, fixture, isChannel ? 1 : 0, phase, phase});
    }
    // Ticking the box sets the view up again by itself, so tests that call this need no InitView
    // before reading the effect list.
    void TickUsage() { view.ckbxShowUsage()->setChecked(true); }
};

TEST_F(EffectDataView, NewViewHasTwoColumnsAndAClearBox)
{
    EXPECT_EQ(headings(view.listEffects()), (QStringList{"ID", "Name"}));
    EXPECT_FALSE(view.ckbxShowUsage()->isChecked());
    EXPECT_TRUE(CaptionsFit(&view));
    for (ListSheet* list : {view.listEffects(), view.listEffectLines(), view.listChannels(), view.listUsage()}) {
        EXPECT_TRUE(list->HasBorder()) << list->objectName().toStdString();
        // The effect list is the one exception among the four: its columns can't be resized.
        EXPECT_EQ(list->ColumnsResizable(), list != view.listEffects()) << list->objectName().toStdString();
    }
}

// A fresh view selects no effect: its first row is drawn in the grid's
// colour of even rows, its lower lists stay empty until a row is picked.
TEST_F(EffectDataView, AFreshViewSelectsNoEffectAndShowsNoLines)
{
    doc.format = 4;
    AddEffect(QStringLiteral("1"), QStringLiteral("Circle"));
    AddEffect(QStringLiteral("2"), QStringLiteral("Chase"));
    AddLine(QStringLiteral("1"), 1, QStringLiteral("C5"));
    view.InitView();
    // The view is really shown and its events handled, so that a row selected while it opens would
    // be caught too.
    view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.listEffects()->ListCount(), 2);
    EXPECT_EQ(view.listEffects()->GetListSelection()->RowCount(), 0);
    // Effect 1 does have a line in the table, so an empty list here proves that no effect was
    // picked, not that there was nothing to show.
    EXPECT_EQ(view.listEffectLines()->ListCount(), 0);
    EXPECT_EQ(view.listUsage()->ListCount(), 0);
}

TEST_F(EffectDataView, EosHidesTheLineGroupAndNamesTheUsageColumnsByCueList)
{
    // One view goes from format 3 to 4, so InitView has to bring back the group it hid and rename
    // the columns.
    doc.format = 3;
    view.InitView();
    EXPECT_TRUE(view.grpbEffectData()->isHidden());
    EXPECT_EQ(headings(view.listUsage()), (QStringList{"Cue List", "Cue", "Name", " "}));
    doc.format = 4;
    view.InitView();
    EXPECT_FALSE(view.grpbEffectData()->isHidden());
    EXPECT_EQ(headings(view.listUsage()), (QStringList{"Sequence", "Cue", "Channel", "Fixture"}));
    EXPECT_EQ(view.listEffectLines()->Cols(), 18);
    EXPECT_EQ(view.listChannels()->Cols(), 9);
}

TEST_F(EffectDataView, UsageColumnAgreesWithThePerEffectQuery)
{
    doc.format = 4;
    AddEffect(QStringLiteral("1"), QStringLiteral("Slot 100"));
    AddEffect(QStringLiteral("2"), QStringLiteral("Rig only"));
    AddEffect(QStringLiteral("3"), QStringLiteral("Unused"));
    AddEffect(QStringLiteral("4"), QStringLiteral("Range end"));
    // Effect 1 is used in a sequence without a rig check. Effect 2 is used only in R, whose range
    // 0 to 0 covers the whole sequence. Effect 4 sits in cue 2 of S, the last cue of the range 1
    // to 2, so the end is included.
    AddCueDataUse(QStringLiteral("A"), 5, 100, QStringLiteral("1"));
    AddCueDataUse(QStringLiteral("R"), 7, 1, QStringLiteral("2"));
    AddCueDataUse(QStringLiteral("S"), 2, 50, QStringLiteral("4"));
    doc.AddRigCheck(QStringLiteral("R"), 0, 0);
    doc.AddRigCheck(QStringLiteral("S"), 1, 2);
    TickUsage();
    EXPECT_EQ(headings(view.listEffects()), (QStringList{"In Cues", "ID", "Name"}));
    EXPECT_EQ(column(view.listEffects(), 0), (QStringList{"Yes", "Rig", "", "Rig"}));
    // The column is filled for all effects together, while this asks for one effect at a time;
    // both must give the same answer.
    EXPECT_EQ(view.IsUsedInCuesMA2(QStringLiteral("1")), cntEffectData::kUsed);
    EXPECT_EQ(view.IsUsedInCuesMA2(QStringLiteral("2")), cntEffectData::kUsedInRigCheckOnly);
    EXPECT_EQ(view.IsUsedInCuesMA2(QStringLiteral("3")), cntEffectData::kUnused);
    EXPECT_EQ(view.IsUsedInCuesMA2(QStringLiteral("4")), cntEffectData::kUsedInRigCheckOnly);

    // A use in cue 3 lies outside the range 1 to 2.
    AddCueDataUse(QStringLiteral("S"), 3, 1, QStringLiteral("4"));
    // Effect 4 now has one use inside the rig check range and one outside. A single use outside is
    // enough to turn "Rig" into "Yes".
    view.InitView();
    EXPECT_EQ(column(view.listEffects(), 0), (QStringList{"Yes", "Rig", "", "Yes"}));
    EXPECT_EQ(view.IsUsedInCuesMA2(QStringLiteral("4")), cntEffectData::kUsed);

    // Without the usage column the ID moves back to column 0, so column indexes depend on the box.
    view.HideUsageColumn();
    EXPECT_EQ(headings(view.listEffects()), (QStringList{"ID", "Name"}));
    EXPECT_EQ(column(view.listEffects(), 0), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(EffectDataView, EosUsageReadsTheEffectTokensOfTheCues)
{
    doc.format = 3;
    AddEffect(QStringLiteral("5"), QStringLiteral("Five"));
    AddEffect(QStringLiteral("15"), QStringLiteral("Fifteen"));
    AddEffect(QStringLiteral("7"), QStringLiteral("Rig"));
    // Both tokens of "E5 5" name effect 5, since a bare number carries on the E before it. In "E2
    // M1 5" the M1 ends that run, so its 5 is no effect. E15 must not match 5, and a small e
    // counts as well.
    AddEosCue(QStringLiteral("1"), 1, QStringLiteral("twice"), QStringLiteral("E5 5"));
    AddEosCue(QStringLiteral("1"), 2, QStringLiteral("closed"), QStringLiteral("E2 M1 5"));
    AddEosCue(QStringLiteral("1"), 3, QStringLiteral("fifteen"), QStringLiteral("E15"));
    AddEosCue(QStringLiteral("2"), 1, QStringLiteral("rig"), QStringLiteral("e7"));
    doc.AddRigCheck(QStringLiteral("2"), 0, 0);
    TickUsage();
    EXPECT_EQ(column(view.listEffects(), 0), (QStringList{"Yes", "Rig", "Yes"}));
    for (const QString& effect : {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("15")}) {
        const int64_t oracle = view.IsUsedInCuesEOS(effect);
        // Effects are listed in number order 5, 7, 15, not in the order inserted, so their rows
        // are 0, 1 and 2.
        const int64_t row = effect == QLatin1String("7") ? 1 : (effect == QLatin1String("5") ? 0 : 2);
        const QString shown = view.listEffects()->Cell(row, 0);
        EXPECT_EQ(shown, oracle == cntEffectData::kUsed ? "Yes" : (oracle == cntEffectData::kUsedInRigCheckOnly ? "Rig" : ""))
            << effect.toStdString();
    }

    view.listEffects()->SelectRow(0);
    // The cue whose text names the effect twice is listed twice; the "closed" and "fifteen" cues
    // are missing, as their tokens do not name effect 5.
    EXPECT_EQ(column(view.listUsage(), 2), (QStringList{"twice", "twice"}));
}

TEST_F(EffectDataView, SelectingAnEffectShowsItsLinesUsageAndThenALinesChannels)
{
    doc.format = 4;
    AddEffect(QStringLiteral("1"), QStringLiteral("Circle"));
    AddLine(QStringLiteral("1"), 2, QStringLiteral("F12\tC301\tF12/C3"));
    AddLine(QStringLiteral("1"), 1, QString());
    // Each entry of the fixture list finds its data by another key: F12 by fixture 12, C301 by a
    // channel number, and F12/C3 by "12:3".
    AddData(QStringLiteral("1"), 2, QStringLiteral("12"), false, QStringLiteral("p-fixture"));
    AddData(QStringLiteral("1"), 2, QStringLiteral("301"), true, QStringLiteral("p-channel"));
    AddData(QStringLiteral("1"), 2, QStringLiteral("12:3"), false, QStringLiteral("p-both"));
    for (int fixture : {11, 12, 13})
        AddCueDataUse(QStringLiteral("S1"), 4, 7, QStringLiteral("1"), 0, fixture);
    // A row running the effect in two slots is listed once.
    Exec(QStringLiteral("UPDATE CueData SET ParameterEffectID9 = '1' WHERE Fixture = 12"));
    view.InitView();

    // The lower-case form of the action runs too.
    view.listEffects()->SelectRow(0);
    EXPECT_EQ(column(view.listEffectLines(), 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(view.listEffectLines(), 1), (QStringList{"0", "3"}));
    EXPECT_EQ(column(view.listUsage(), 3), (QStringList{"11", "12", "13"}));
    EXPECT_EQ(column(view.listUsage(), 2), (QStringList{"0", "0", "0"}));

    view.listEffectLines()->SelectRow(1);
    EXPECT_EQ(column(view.listChannels(), 0), (QStringList{"", "301", "3"}));
    EXPECT_EQ(column(view.listChannels(), 1), (QStringList{"12", "", "12"}));
    EXPECT_EQ(column(view.listChannels(), 2), (QStringList{"p-fixture", "p-channel", "p-both"}));

    // An empty fixture list gives no row.
    view.listEffectLines()->SelectRow(0);
    EXPECT_EQ(view.listChannels()->ListCount(), 0);

    view.UserActionDispatch(QStringLiteral("effect selected"));
    EXPECT_EQ(view.listEffectLines()->ListCount(), 2);
    EXPECT_EQ(view.listChannels()->ListCount(), 0);
}

// Setting the view up again refills only the effect list: the lines, channels
// and usage shown stay until a selection fills them again.
TEST_F(EffectDataView, InitViewKeepsTheLowerLists)
{
    struct Case {
        const char* name;
        bool deleteEffects; // the console data manager deleted them first
        bool byUsageBox;    // set up again by ticking "Show Effect Usage in Cues Column"
        int64_t effects;
    };
    for (const Case& c : {Case{"refresh after a deletion", true, false, 0}, Case{"usage box ticked", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a new view, so no list holds rows from the case before. The database is
        // shared, which is why the tables are emptied first.
        cntEffectData v;
        doc.format = 4;
        Exec(QStringLiteral("DELETE FROM MA2_Effect"));
        Exec(QStringLiteral("DELETE FROM MA2_EffectLine"));
        Exec(QStringLiteral("DELETE FROM CueData"));
        AddEffect(QStringLiteral("1"), QStringLiteral("Circle"));
        AddLine(QStringLiteral("1"), 1, QStringLiteral("C5"));
        AddCueDataUse(QStringLiteral("S1"), 1, 1, QStringLiteral("1"), 5, 0);
        v.InitView();
        v.listEffects()->SelectRow(0);
        v.listEffectLines()->SelectRow(0);
        // The lower lists must hold rows before the second set-up, or finding them unchanged would
        // prove nothing.
        ASSERT_EQ(v.listChannels()->ListCount(), 1);
        ASSERT_EQ(v.listUsage()->ListCount(), 1);

        if (c.deleteEffects) {
            Exec(QStringLiteral("DELETE FROM MA2_Effect"));
            Exec(QStringLiteral("DELETE FROM MA2_EffectLine"));
        }
        if (c.byUsageBox)
            v.ckbxShowUsage()->setChecked(true);
        else
            v.InitView();
        // The effect list follows the table, with 0 rows after the deletion and 1 otherwise, while
        // the three lists below still show the line, channel and usage picked earlier.
        EXPECT_EQ(v.listEffects()->ListCount(), c.effects);
        EXPECT_EQ(column(v.listEffectLines(), 3), QStringList{"DIM"});
        EXPECT_EQ(column(v.listChannels(), 0), QStringList{"5"});
        EXPECT_EQ(column(v.listUsage(), 2), QStringList{"5"});
    }
}

TEST_F(EffectDataView, FormLookupNamesTheFormAndAFailedSelectLeavesItOut)
{
    doc.format = 4;
    Exec(QStringLiteral(
        "INSERT INTO MA2_Form (Form_NumberAsNumeric, Form_Name, SubForm_1_Used, UUID) VALUES (3, 'Sin', 1, 'F3')"));
    // The form row gives no sub-form name, so a lookup that succeeds must overwrite "kept" with an
    // empty text.
    QString form, subForm = QStringLiteral("kept");
    view.GetFormNames(3, 1, form, subForm);
    EXPECT_EQ(form, QStringLiteral("Sin"));
    EXPECT_EQ(subForm, QString());

    form = QStringLiteral("as passed");
    // No form has the number 0, and the form name passed in must come back unchanged.
    view.GetFormNames(0, 1, form, subForm);
    EXPECT_EQ(form, QStringLiteral("as passed"));

    Exec(QStringLiteral("DROP TABLE MA2_Form"));
    // The capture has to exist before the call to collect its log. The failed select is only
    // logged, and the form name stays as it was passed, here empty.
    DebugLog::Capture log;
    form.clear();
    view.GetFormNames(3, 1, form, subForm);
    EXPECT_EQ(form, QString());
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR SQLSelect : ")));
}

TEST_F(EffectDataView, WithoutAShowTheListsStayEmpty)
{
    // With no database, ticking the box still sets the view up and the action still runs; both
    // must end with empty lists.
    doc.db.reset();
    view.ckbxShowUsage()->setChecked(true);
    EXPECT_EQ(view.listEffects()->ListCount(), 0);
    view.UserActionDispatch(QStringLiteral("Effect Selected"));
    EXPECT_EQ(view.listUsage()->ListCount(), 0);
}

} // namespace

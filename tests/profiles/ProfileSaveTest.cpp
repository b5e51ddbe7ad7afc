/*
 * Fills in the profile editor, saves, and compares the stored columns with what was entered. Most
 * tests follow one path: add rows if needed, open the editor on a new or stored profile, change
 * its controls, then call SaveProfile or press Done, which also closes the window on success.
 * Successful saves go through the command history, so undo and redo are checked on the same rows,
 * and refused saves must leave both the library and the history as they were. The last fixture
 * works without the editor and runs the edit command directly, to see that a show's copy of a
 * profile follows the library.
 */
#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "profiles/library/CmdAddProfile.h"
#include "profiles/library/CmdEditProfile.h"
#include "profiles/library/LibraryTimeStamp.h"
#include "profiles/editor/windProfileEdit.h"
#include "records/profiles/ProfileCacheTools.h"
#include "support/CaptionFit.h"
#include "support/ProfileLibraryFixture.h"
#include "support/X11Keys.h"
#include "LibraryTestSupport.h"
#include "profiles/exchange/ProfileLibraryExchange.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QtTest/QTest>
#include <cmath>
#include <limits>

namespace {

// A small real photo, so loading it raises no complaint.
QByteArray jpeg()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of save is not looked at here. If Qt has no JPEG writer the array stays empty,
    // and the wheel test stops on its isEmpty check before it stores the picture.
    image.save(&buffer, "JPEG");
    return bytes;
}

// The editor on a temporary library, with an empty undo history; the rows it
// stores are read back with SQL.
class ProfileSaveTest : public ProfileLibraryFixture {
protected:
    void SetUp() override
    {
        ProfileLibraryFixture::SetUp();
        scoped = std::make_unique<ScopedPrompts>(prompts);
        // The history is reached through static calls and outlives a single test, so it is emptied
        // at both ends. Several tests check the undo text, which a command left over from an
        // earlier test would change.
        CommandHistory::ClearCommandHistory();
        editor = windProfileEdit::ImplicitInstance();
    }
    void TearDown() override
    {
        // The editor goes first, while the library and the prompt guard still exist. A QPointer
        // turns null when its object is deleted, so this line does no harm if the editor is
        // already gone.
        delete editor.data();
        CommandHistory::ClearCommandHistory();
        ProfileCacheTools::ClearProfileCache();
        scoped.reset();
        ProfileLibraryFixture::TearDown();
    }

    void openNew(const QString& name)
    {
        // The form is prepared before the name is typed. A test that calls only this gets an empty
        // manufacturer and the type "Conventional".
        editor->PrepareAddProfile();
        editor->show();
        editor->editName->setText(name);
    }
    void openStored(const QString& name)
    {
        // The profile is looked up by name through the cache, so it has to be stored first, and
        // any picture has to be set with setBlob before this call.
        editor->PrepareEditProfile(ProfileCacheTools::GetProfileForName(name));
        editor->show();
    }
    // A stored profile that opens without a reset message, written through the
    // record so that every column holds a value, as a saved profile's do.
    void addOpenable(const QString& name, const QList<std::pair<QString, QVariant>>& values = {})
    {
        CFixtureProfile profile(db, QStringLiteral("FixtureProfiles"));
        profile.Name = name;
        profile.Manufacturer = QStringLiteral("Acme");
        profile.Type = QStringLiteral("Conventional");
        profile.Control_AddressSelectionType = QStringLiteral("Menu");
        profile.Control_DIP_NumberOfSwitches = 9;
        profile.Control_DIP_NumberOfAddressSwitches = 9;
        // The caller's values are applied after the basic ones and may replace them. An ASSERT in
        // a helper leaves only the helper, which must return void for it to compile, and the test
        // body carries on after such a failure.
        for (const auto& [field, value] : values)
            ASSERT_TRUE(profile.SetFieldValue(field, value)) << field.toStdString();
        profile.Save();
        ASSERT_FALSE(profile.Error()) << profile.ErrorMessage().toStdString();
    }
    void setBlob(const QString& name, const char* column, const QByteArray& bytes)
    {
        // SQL cannot bind a column name, so it is put into the text, while the bytes and the
        // profile name are bound in the order of the question marks.
        auto statement
            = db->Prepare(QStringLiteral("UPDATE FixtureProfiles SET %1 = ? WHERE Name = ?").arg(QString::fromLatin1(column)));
        ASSERT_TRUE(statement);
        ASSERT_TRUE(statement->SQLExecute({bytes, name}));
    }
    void addLoad(const QString& profile, const QString& name, const std::function<void(CWheelLoad&)>& fill = {})
    {
        CWheelLoad load(db, QStringLiteral("WheelLoad"));
        load.WheelLoad_Name = name;
        load.WheelLoad_ProfileName = profile;
        // The callback runs after the two names are set and before the save, so it can add to or
        // replace anything in the record. An empty std::function is skipped.
        if (fill)
            fill(load);
        load.Save();
        ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
    }

    // Every column of the rows `where` selects, one map per row.
    QList<QVariantMap> rows(const QString& table, const QString& where) const
    {
        // The condition is pasted in unchanged and must not be empty; pass "1" to get the whole
        // table. Rows come back in rowid order.
        QList<QVariantMap> result;
        auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(table, where));
        EXPECT_TRUE(rs) << db->ErrorMessage().toStdString();
        // The test of rs stops the loop after a failed query, and AfterLastRow ends it at once for
        // an empty result. Columns are numbered from 1, not 0.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QVariantMap row;
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                row.insert(rs->ColumnName(i), rs->IdxField(i)->Value());
            result << row;
        }
        return result;
    }
    QVariantMap profileRow(const QString& name) const
    {
        // The name goes between single quotes without escaping, so test names must not contain an
        // apostrophe. Finding two rows is a failure too, which lets callers notice a save that
        // added a row instead of changing one.
        const QList<QVariantMap> found = rows(QStringLiteral("FixtureProfiles"), QStringLiteral("Name = '%1'").arg(name));
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        // value(0) gives an empty map when nothing was found, so a missing row shows up as failed
        // comparisons and not as an out-of-range access.
        return found.value(0);
    }
    int64_t count(const char* table) const
    {
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table));
        // A failed query gives -1, so it cannot pass for an empty table where a test expects 0.
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    void pressDone()
    {
        editor->pushDone->click();
        // Work that the click has queued is run here, so visibility and prompts can be checked
        // right after the call.
        QApplication::processEvents();
    }

    // Held by pointer so that TearDown can end it at a chosen moment, before the base fixture is
    // taken down.
    std::unique_ptr<ScopedPrompts> scoped;
    // Becomes null when the editor is deleted. One test relies on this pointer being replaceable,
    // since it deletes the editor and fetches a new one halfway through.
    QPointer<windProfileEdit> editor;
};

TEST_F(ProfileSaveTest, ANewProfileIsStoredFromEveryPageStampedAndCanBeUndone)
{
    openNew(QStringLiteral("Test Spot"));
    EXPECT_TRUE(CaptionsFit(editor));
    editor->editWeightMetric->setText(QStringLiteral("12.5"));
    // Whole-number columns drop the fraction, so "1500.9" is stored as 1500. Text without a
    // leading number, such as "abc" in the next field, becomes 0 and raises no message.
    editor->editFixturePower->setText(QStringLiteral("1500.9"));
    editor->editLampPower->setText(QStringLiteral("abc"));
    // Row n of the list belongs to the columns numbered n + 1, so row 0 fills mode 1 and row 3
    // fills mode 4. "24abc" is read up to the first letter and gives 24, and a negative count such
    // as "-5" is stored as it is.
    editor->listControlModes->Cell(0, 1, QStringLiteral("Std"));
    editor->listControlModes->Cell(0, 2, QStringLiteral("24abc"));
    editor->listControlModes->CellCheck(0, 3, true);
    editor->listControlModes->Cell(3, 1, QStringLiteral("Ext"));
    editor->listControlModes->Cell(3, 2, QStringLiteral("-5"));
    editor->editExternDimmerChans->setText(QStringLiteral("12")); // its box stays unticked
    // The opposite case to the dimmer above: the box is ticked and the count is empty, so the flag
    // is stored as 1 with a count of 0.
    editor->ckbxExtColour->setChecked(true);
    editor->editExternColourChans->setText(QString());
    editor->popmControlNumDIPSwitch->setCurrentIndex(2);
    // The supply's name is stored although its check box stays unticked, so the flag is 0 while
    // the text is kept. This differs from the external dimmer, whose count is dropped with its
    // box.
    editor->cmboRepeaterPSU->setEditText(QStringLiteral("ColorRam II PSU"));
    // This column holds text, so "four" is stored as typed and is not turned into a number.
    editor->editOptionNumDIPSwitches->setText(QStringLiteral("four"));
    editor->listOpticalInternalLens->Cell(3, 1, QStringLiteral(" Wide "));
    // Only a fully ticked cell counts as the default; the half-ticked state is stored as 0.
    editor->listOpticalFrontLens->CellState(1, 2, FwListBox::Indeterminate);
    // Each text stands for one way of reading a wattage. "1200.9" loses its fraction, "1.2k" is
    // read as 1.2 up to the letter and becomes 1, "-250" keeps its sign, "abc" gives 0, and "1e30"
    // is too large for 64 bits and stops at the largest value.
    const QStringList watts{"575", "1200.9", "1.2k", "-250", "abc", "1e30"};
    for (int row = 0; row < watts.size(); ++row)
        editor->listOpticalLamps->Cell(row, 2, watts[row]);
    // Row 4 is lamp 5, whose wattage is the unreadable "abc". The default flag is stored all the
    // same, since it does not depend on the wattage.
    editor->listOpticalLamps->CellCheck(4, 3, true);

    pressDone();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());
    const QVariantMap p = profileRow(QStringLiteral("Test Spot"));
    EXPECT_EQ(p["Type"], QStringLiteral("Conventional"));
    EXPECT_EQ(p["Manufacturer"], QString());
    EXPECT_DOUBLE_EQ(p["Physical_Weight_Metric"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(p["Physical_Weight_Imperial"].toDouble(), 0);
    EXPECT_EQ(p["Electrical_FixturePower"], qlonglong(1500));
    EXPECT_EQ(p["Electrical_LampPower"], qlonglong(0));
    EXPECT_EQ(p["Electrical_UseRepeaterPSU"], qlonglong(0));
    EXPECT_EQ(p["Electrical_RepeaterPSUType"], QStringLiteral("ColorRam II PSU"));
    EXPECT_EQ(p["Control_DMXModeName1"], QStringLiteral("Std"));
    EXPECT_EQ(p["Control_DMXModeChans1"], qlonglong(24));
    EXPECT_EQ(p["Control_DMXModeDefault1"], qlonglong(1));
    EXPECT_EQ(p["Control_DMXModeName4"], QStringLiteral("Ext"));
    EXPECT_EQ(p["Control_DMXModeChans4"], qlonglong(-5));
    EXPECT_EQ(p["Control_DMXModeDefault4"], qlonglong(0));
    // A mode row that was never touched is stored as 0.
    EXPECT_EQ(p["Control_DMXModeChans20"], qlonglong(0));
    EXPECT_EQ(p["Control_HasExternalDimmer"], qlonglong(0));
    EXPECT_EQ(p["Control_NumExternalDimmerChans"], qlonglong(0));
    EXPECT_EQ(p["Control_HasExternalColour"], qlonglong(1));
    EXPECT_EQ(p["Control_NumExternalColourChans"], qlonglong(0));
    EXPECT_EQ(p["Control_DIP_NumberOfSwitches"], qlonglong(10));
    EXPECT_EQ(p["Control_DIP_NumberOfAddressSwitches"], qlonglong(9));
    EXPECT_EQ(p["Control_AddressSelectionType"], QStringLiteral("Menu"));
    EXPECT_EQ(p["Options_NumberOfDIPSwitches"], QStringLiteral("four"));
    EXPECT_EQ(p["Optical_InternalLensName3"], QString());
    EXPECT_EQ(p["Optical_InternalLensName4"], QStringLiteral(" Wide "));
    EXPECT_EQ(p["Optical_FrontLensDefault2"], qlonglong(0));
    EXPECT_EQ(p["Optical_LampType"], QStringLiteral("Arc"));
    const QList<qlonglong> stored{575, 1200, 1, -250, 0, std::numeric_limits<qlonglong>::max()};
    for (int n = 1; n <= stored.size(); ++n)
        EXPECT_EQ(p[QStringLiteral("Optical_LampWatts%1").arg(n)], stored[n - 1]) << watts[n - 1].toStdString();
    EXPECT_EQ(p["Optical_LampDefault5"], qlonglong(1));
    EXPECT_EQ(p["Optical_LampDefault1"], qlonglong(0));
    EXPECT_EQ(p["Creator_Application"], QStringLiteral("ORV v1.2"));
    // The first check compares the raw stamp with the library's own clock value, the second
    // converts it and compares it with the local wall clock. An error shared by storing and
    // reading the raw number would pass the first but not the second. The margin of 5 leaves time
    // for a slow run.
    EXPECT_LT(std::abs(p["TimeStamp"].toDouble() - LibraryTimeStamp::Now()), 5.0);
    EXPECT_LT(std::abs(LibraryTimeStamp::ToDateTime(p["TimeStamp"].toDouble()).secsTo(QDateTime::currentDateTime())), 5);

    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Add Profile"));
    // Undoing an add must remove the row entirely, and redo must bring it back with its values,
    // for which the channel count of 24 read from "24abc" stands in.
    CommandHistory::UndoCommand();
    EXPECT_EQ(count("FixtureProfiles"), 0);
    CommandHistory::RedoCommand();
    EXPECT_EQ(profileRow(QStringLiteral("Test Spot"))["Control_DMXModeChans1"], qlonglong(24));
}

TEST_F(ProfileSaveTest, WeightsAndPowersAreReadWithTheUsersDecimalSeparator)
{
    // A default-constructed QLocale is a copy of the current default, so this remembers what to
    // put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    openNew(QStringLiteral("Komma"));
    editor->editWeightMetric->setText(QStringLiteral("12,5"));
    // The point is not the German decimal separator, so the ".5" is lost and 27 is stored, while
    // "12,5" above gives 12.5. The "-3,7" below shows that whole numbers are cut towards zero: -3,
    // not -4.
    editor->editWeightImperial->setText(QStringLiteral("27.5"));
    editor->editLampPower->setText(QStringLiteral("-3,7"));
    // The result is kept and checked only after the locale is restored. An ASSERT that returned
    // earlier would leave the German locale set for the tests that follow.
    const bool saved = editor->SaveProfile();
    QLocale::setDefault(before);
    ASSERT_TRUE(saved);
    const QVariantMap p = profileRow(QStringLiteral("Komma"));
    EXPECT_DOUBLE_EQ(p["Physical_Weight_Metric"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(p["Physical_Weight_Imperial"].toDouble(), 27);
    EXPECT_EQ(p["Electrical_LampPower"], qlonglong(-3));
}

// A stored profile saved again without an edit keeps its weights, whatever the
// user's decimal separator: the editor shows them as the save reads them.
TEST_F(ProfileSaveTest, StoredWeightsComeBackUnchangedThroughTheEditorInEveryLocale)
{
    addOpenable(QStringLiteral("Weights"),
                {{QStringLiteral("Physical_Weight_Metric"), 12.5}, {QStringLiteral("Physical_Weight_Imperial"), 27.6}});
    const QLocale before;
    // The passes share one row, so each opens what the previous one saved and a small rounding
    // loss would carry on. 27.6 has no exact binary form, which makes it a stricter value than
    // 12.5.
    for (const char* locale : {"C", "en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        // The locale must change before the profile is opened, because opening writes the weights
        // into the fields as text and saving reads that text again.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        openStored(QStringLiteral("Weights"));
        const bool saved = editor->SaveProfile();
        QLocale::setDefault(before);
        ASSERT_TRUE(saved);
        const QVariantMap p = profileRow(QStringLiteral("Weights"));
        EXPECT_DOUBLE_EQ(p["Physical_Weight_Metric"].toDouble(), 12.5);
        EXPECT_DOUBLE_EQ(p["Physical_Weight_Imperial"].toDouble(), 27.6);
    }
}

TEST_F(ProfileSaveTest, ARefusedSaveWritesNothingIntoTheRecordOrTheLibrary)
{
    openNew(QStringLiteral("Wheels"));
    // The first index picks the kind of wheel, 0 for gobo and 1 for colour, and the second the
    // wheel counted from 0. A wheel may have at most 20 positions, so 21 is the smallest count
    // that is refused.
    editor->editPositions[0][0]->setText(QStringLiteral("21"));
    editor->editManufacturer->setText(QStringLiteral("Acme"));
    pressDone();
    EXPECT_EQ(prompts.messages(), QStringList{"Gobo wheel 1 has more than 20 positions."});
    EXPECT_TRUE(editor->isVisible());
    // The whole form has to be checked before the first value is copied into the record. If the
    // check ran in the middle of the copying, the name or manufacturer would already be changed
    // here although nothing was saved.
    EXPECT_EQ(editor->mFixtureProfile->Name, QString());
    EXPECT_EQ(editor->mFixtureProfile->Manufacturer, QString());
    EXPECT_EQ(editor->mFixtureProfile->TimeStamp, 0.0);
    EXPECT_EQ(count("FixtureProfiles"), 0);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(ProfileSaveTest, ModesKeepTheirParameterListsAndCellCountsUnlessTheirChannelsAreEmptied)
{
    addOpenable(QStringLiteral("Modes"), {{QStringLiteral("Control_DMXModeChans1"), qlonglong(2)},
                                          {QStringLiteral("Control_DMXModeParameterList1"), QStringLiteral("Dim;Pan")},
                                          {QStringLiteral("Control_DMXModeCellCount1"), qlonglong(4)},
                                          {QStringLiteral("Control_DMXModeChans2"), qlonglong(3)},
                                          {QStringLiteral("Control_DMXModeParameterList2"), QStringLiteral("A;B;C")},
                                          {QStringLiteral("Control_DMXModeCellCount2"), qlonglong(7)},
                                          {QStringLiteral("Control_DMXModeChans3"), qlonglong(1)},
                                          {QStringLiteral("Control_DMXModeParameterList3"), QStringLiteral("X")}});
    openStored(QStringLiteral("Modes"));
    // Three edits are compared. Changing 2 channels to "12.8" stores 12 and keeps the parameter
    // list, though it names only two parameters. Emptying the count stores 0 and clears that
    // mode's list. A count of "-1" is odd but not empty, so that list is kept.
    editor->listControlModes->Cell(0, 2, QStringLiteral("12.8"));
    editor->listControlModes->Cell(1, 2, QString());
    editor->listControlModes->Cell(2, 2, QStringLiteral("-1"));
    ASSERT_TRUE(editor->SaveProfile());
    const QVariantMap p = profileRow(QStringLiteral("Modes"));
    EXPECT_EQ(p["Control_DMXModeChans1"], qlonglong(12));
    EXPECT_EQ(p["Control_DMXModeParameterList1"], QStringLiteral("Dim;Pan"));
    EXPECT_EQ(p["Control_DMXModeChans2"], qlonglong(0));
    EXPECT_EQ(p["Control_DMXModeParameterList2"], QString());
    // The cell count of the emptied mode stays at 7; only its parameter list is cleared.
    EXPECT_EQ(p["Control_DMXModeCellCount2"], qlonglong(7));
    EXPECT_EQ(p["Control_DMXModeChans3"], qlonglong(-1));
    EXPECT_EQ(p["Control_DMXModeParameterList3"], QStringLiteral("X"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Profile"));
    // An edit changes the existing row, so no second profile may appear.
    EXPECT_EQ(count("FixtureProfiles"), 1);
}

TEST_F(ProfileSaveTest, AnUntickedWheelIsClearedAndATickedOneKeepsItsLayoutAndPicture)
{
    addOpenable(QStringLiteral("Wheels"), {{QStringLiteral("Gobo_HasWheel1"), true},
                                           {QStringLiteral("Gobo_PositionsWheel1"), qlonglong(9)},
                                           {QStringLiteral("Gobo_SizeWheel1"), QStringLiteral("M Size (66mm)")},
                                           {QStringLiteral("Gobo_Name1"), QStringLiteral("Fixed")},
                                           {QStringLiteral("Gobo_OpenPosition1"), qlonglong(3)},
                                           {QStringLiteral("Gobo_ViewNote1"), QStringLiteral("from the lamp")},
                                           {QStringLiteral("Gobo_IsBayItem1"), false},
                                           {QStringLiteral("Gobo_BayItem1"), QStringLiteral("Iris module")},
                                           {QStringLiteral("Gobo_PositionDMXValues1"), QStringLiteral("0,10,20")},
                                           {QStringLiteral("Gobo_HasWheel2"), true},
                                           {QStringLiteral("Gobo_PositionsWheel2"), qlonglong(12)},
                                           {QStringLiteral("Gobo_ClockwiseWheel2"), true},
                                           {QStringLiteral("Gobo_Name2"), QStringLiteral("Rotating")},
                                           {QStringLiteral("Gobo_OpenPositionNumber2"), qlonglong(1)},
                                           {QStringLiteral("Gobo_PositionDMXValues2"), QStringLiteral("5,15")},
                                           {QStringLiteral("Colour_HasWheel1"), true},
                                           {QStringLiteral("Colour_IsScroller1"), true},
                                           {QStringLiteral("Effect_HasWheel3"), true},
                                           {QStringLiteral("Effect_IsAnimationWheel3"), true},
                                           {QStringLiteral("Effect_HasAnimationWheel"), true},
                                           {QStringLiteral("Effect_AnimationSize"), QStringLiteral("Large")},
                                           {QStringLiteral("Wheel_NumberFromZero"), false}});
    const QByteArray kJpeg = jpeg();
    ASSERT_FALSE(kJpeg.isEmpty());
    // Both wheels get the same picture, so that the one save shows it kept for the ticked wheel
    // and removed for the unticked one.
    setBlob(QStringLiteral("Wheels"), "Gobo_WheelImage1", kJpeg);
    setBlob(QStringLiteral("Wheels"), "Gobo_WheelImage2", kJpeg);
    openStored(QStringLiteral("Wheels"));
    // Only gobo wheel 2 is unticked. Wheel 1 stays ticked and gets a new count, where "8.9" is
    // stored as 8.
    editor->chbxHasWheel[0][1]->setChecked(false);
    editor->editPositions[0][0]->setText(QStringLiteral("8.9"));
    editor->chbxColourNumFromZero->setChecked(true);
    ASSERT_TRUE(editor->SaveProfile());

    const QVariantMap p = profileRow(QStringLiteral("Wheels"));
    EXPECT_EQ(p["Gobo_HasWheel1"], qlonglong(1));
    EXPECT_EQ(p["Gobo_PositionsWheel1"], qlonglong(8));
    EXPECT_EQ(p["Gobo_SizeWheel1"], QStringLiteral("M Size (66mm)"));
    EXPECT_EQ(p["Gobo_Name1"], QStringLiteral("Fixed"));
    EXPECT_EQ(p["Gobo_OpenPosition1"], qlonglong(3));
    EXPECT_EQ(p["Gobo_ViewNote1"], QStringLiteral("from the lamp"));
    EXPECT_EQ(p["Gobo_IsBayItem1"], qlonglong(0));
    EXPECT_EQ(p["Gobo_BayItem1"], QStringLiteral("Iris module")); // its bay box is unticked
    EXPECT_EQ(p["Gobo_WheelImage1"].toByteArray(), kJpeg);
    EXPECT_EQ(p["Gobo_PositionDMXValues1"], QStringLiteral("0,10,20"));

    // For an unticked wheel the save resets the flag, count, direction, kind, open position and
    // picture. The DMX values checked below are the exception: "5,15" stays in the row.
    EXPECT_EQ(p["Gobo_HasWheel2"], qlonglong(0));
    EXPECT_EQ(p["Gobo_PositionsWheel2"], qlonglong(0));
    EXPECT_EQ(p["Gobo_ClockwiseWheel2"], qlonglong(0));
    EXPECT_EQ(p["Gobo_Name2"], QString());
    EXPECT_EQ(p["Gobo_OpenPositionNumber2"], qlonglong(0));
    // No picture is stored as an empty value (the records never store NULL for one).
    EXPECT_TRUE(p["Gobo_WheelImage2"].toByteArray().isEmpty());
    EXPECT_EQ(p["Gobo_PositionDMXValues2"], QStringLiteral("5,15"));
    // The clearing applies to the record and not to the form, so after the save the editor still
    // shows 12 positions and holds the picture of wheel 2.
    EXPECT_EQ(editor->editPositions[0][1]->text(), QStringLiteral("12"));
    EXPECT_EQ(editor->mGoboWheel2Picture().bytes(), kJpeg);

    EXPECT_EQ(p["Colour_IsScroller1"], qlonglong(1));
    // The mark on effect wheel 3 survives, while the two columns that describe an animation wheel
    // for the profile as a whole are cleared by the same save.
    EXPECT_EQ(p["Effect_IsAnimationWheel3"], qlonglong(1));
    EXPECT_EQ(p["Effect_HasAnimationWheel"], qlonglong(0));
    EXPECT_EQ(p["Effect_AnimationSize"], QString());
    EXPECT_EQ(p["Wheel_NumberFromZero"], qlonglong(1));
}

TEST_F(ProfileSaveTest, GoboKindAndBayItemFollowTheirControls)
{
    openNew(QStringLiteral("Gobos"));
    // The wheels must be ticked, because the kind of an unticked one is stored as empty and the
    // checks below would show nothing.
    for (int w = 0; w < 3; ++w)
        editor->chbxHasWheel[0][size_t(w)]->setChecked(true);
    editor->cmboBay[0][1]->setEditText(QStringLiteral("Iris module"));
    // The popup is rebuilt after the bay text is set, so that row 0, chosen for wheel 1 below, is
    // "Iris module".
    editor->BuildBayPopup();
    editor->radoGoboFixed[0]->setChecked(true);
    editor->chbxGoboIsBayItem[0]->setChecked(true);
    editor->popmGoboBayItem[0]->setCurrentIndex(0);
    editor->chbxGoboIsBayItem[1]->setChecked(true); // no row chosen
    // Qt ignores an attempt to uncheck the checked button of an exclusive group. Exclusiveness is
    // switched off for a moment so that wheel 3 has neither kind chosen, which is stored as an
    // empty name.
    for (QRadioButton* radio : {editor->radoGoboFixed[2], editor->radoGoboRotating[2]}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    ASSERT_TRUE(editor->SaveProfile());
    const QVariantMap p = profileRow(QStringLiteral("Gobos"));
    EXPECT_EQ(p["Gobo_Name1"], QStringLiteral("Fixed"));
    // Wheel 2's radio buttons were not touched, so this is the kind a new profile starts with.
    EXPECT_EQ(p["Gobo_Name2"], QStringLiteral("Rotating"));
    EXPECT_EQ(p["Gobo_Name3"], QString());
    EXPECT_EQ(p["Gobo_IsBayItem1"], qlonglong(1));
    EXPECT_EQ(p["Gobo_BayItem1"], QStringLiteral("Iris module"));
    // The bay flag is stored even without a chosen item; the item column is then empty.
    EXPECT_EQ(p["Gobo_IsBayItem2"], qlonglong(1));
    EXPECT_EQ(p["Gobo_BayItem2"], QString());
}

struct LoadPopupCase {
    const char* name;
    int gobo, colour, effect; // rows: 0 "None", 1 "Main", 2 "Edit...", -1 none
    const char* expected;
};
// GoogleTest finds PrintTo by the namespace of its argument, so it has to stay beside the struct.
// It makes a failure show the case name instead of raw bytes.
void PrintTo(const LoadPopupCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class DefaultLoadTest : public ProfileSaveTest, public ::testing::WithParamInterface<LoadPopupCase> {};

TEST_P(DefaultLoadTest, TheEffectPopupDecidesAndEditIsNoLoad)
{
    const LoadPopupCase c = GetParam();
    openNew(QStringLiteral("Loads"));
    CWheelLoad load;
    load.WheelLoad_Name = QStringLiteral("Main");
    // The popups take their rows from this array, so it must be set before they are rebuilt.
    // Otherwise row 1 would not be "Main".
    editor->mWheelLoadArray = {load};
    editor->BuildWheelLoadPopup();
    // Set quietly: choosing "Edit..." would open the load list.
    for (auto [popup, row] : {std::pair{editor->popmGoboLoad, c.gobo}, std::pair{editor->popmColourLoad, c.colour},
                              std::pair{editor->popmEffectLoad, c.effect}}) {
        // The blocker lives for one pass of the loop, so each popup sends its signals again as
        // soon as its row is set.
        const QSignalBlocker quiet(popup);
        popup->setCurrentIndex(row);
    }
    ASSERT_TRUE(editor->SaveProfile());
    EXPECT_EQ(profileRow(QStringLiteral("Loads"))["Wheel_DefaultLoad"], QString::fromLatin1(c.expected));
}

// The third number, the effect popup's row, settles the result. GoboOnEdit (2, 1, 1) still stores
// "Main", while EffectOnEdit (1, 1, 2) stores "None" although the other two popups show "Main".
// With no effect row at all the column is empty. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Popups, DefaultLoadTest,
                         ::testing::Values(LoadPopupCase{"AllOnALoad", 1, 1, 1, "Main"},
                                           LoadPopupCase{"AllOnNone", 0, 0, 0, "None"},
                                           LoadPopupCase{"GoboOnEdit", 2, 1, 1, "Main"},
                                           LoadPopupCase{"EffectOnEdit", 1, 1, 2, "None"},
                                           LoadPopupCase{"EffectOnNoRow", 1, 1, -1, ""}),
                         [](const ::testing::TestParamInfo<LoadPopupCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileSaveTest, FrostTextIsStoredAlwaysAndAnUntickedBayKeepsItsTexts)
{
    addOpenable(QStringLiteral("Bays"), {{QStringLiteral("Bay_HasBay1"), true},
                                         {QStringLiteral("Bay_Type1"), QStringLiteral("Front Bay")},
                                         {QStringLiteral("Bay_DefaultItem1"), QStringLiteral("Iris module")},
                                         {QStringLiteral("Bay_Type2"), QStringLiteral("Rear Bay")}});
    openStored(QStringLiteral("Bays"));
    // Unlike a wheel, an unticked bay loses only its flag. Its stored type and default item stay
    // in the row, and text typed while it is unticked is ignored, so "Front Bay" remains and "Top
    // Bay" is dropped.
    editor->chbxHasBay[0]->setChecked(false);
    editor->cmboBay[0][0]->setEditText(QStringLiteral("Top Bay")); // not stored: the bay is unticked
    editor->chbxHasBay[1]->setChecked(true);
    // A ticked bay stores its text as typed, with the spaces at both ends.
    editor->cmboBay[1][0]->setEditText(QStringLiteral("  Odd slot "));
    // The frost name does not depend on its box: the flag is stored as 0 and the new text is
    // stored beside it.
    editor->chbxHasFrost->setChecked(false);
    editor->cmboFrostFilter->setEditText(QStringLiteral("R119 Rezov Hamburg Frost"));
    ASSERT_TRUE(editor->SaveProfile());
    const QVariantMap p = profileRow(QStringLiteral("Bays"));
    EXPECT_EQ(p["Bay_HasBay1"], qlonglong(0));
    EXPECT_EQ(p["Bay_Type1"], QStringLiteral("Front Bay"));
    EXPECT_EQ(p["Bay_DefaultItem1"], QStringLiteral("Iris module"));
    EXPECT_EQ(p["Bay_HasBay2"], qlonglong(1));
    EXPECT_EQ(p["Bay_Type2"], QStringLiteral("  Odd slot "));
    EXPECT_EQ(p["Bay_DefaultItem2"], QString());
    EXPECT_EQ(p["Frost_HasFrost"], qlonglong(0));
    EXPECT_EQ(p["Frost_FittedWith"], QStringLiteral("R119 Rezov Hamburg Frost"));
}

// The combo and check box are given by object name and looked up with findChild, so renaming
// either in the form breaks its case. An empty enabler is written as "", not as a null pointer,
// because the test reads its first character.
struct TypedComboCase {
    const char* combo;
    const char* enabler; // the check box that enables the combo box, or none
    const char* typed;
    const char* column;
    const char* expected;
};
void PrintTo(const TypedComboCase& c, std::ostream* os) { *os << c.combo; }

class TypedComboTest : public ProfileSaveTest, public ::testing::WithParamInterface<TypedComboCase> {};

// What is typed into a combo box is stored as completed from its rows, except
// in the boxes whose kinds are often none of the rows.
TEST_P(TypedComboTest, TypedTextIsStoredCompletedOnlyWhereTheBoxCompletes)
{
    const TypedComboCase c = GetParam();
    openNew(QStringLiteral("Typed"));
    editor->activateWindow();
    // A widget gets keyboard focus only in the active window, so the test waits for that before it
    // types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    auto* combo = editor->findChild<QComboBox*>(QString::fromLatin1(c.combo));
    ASSERT_NE(combo, nullptr);
    // The box may lie on a tab page that is not showing, where it cannot take the focus. The page
    // that contains it is brought to the front first.
    for (int page = 0; page < editor->TabPanel1->count(); ++page)
        if (editor->TabPanel1->widget(page)->isAncestorOf(combo))
            editor->TabPanel1->setCurrentIndex(page);
    if (*c.enabler) {
        auto* box = editor->findChild<QCheckBox*>(QString::fromLatin1(c.enabler));
        ASSERT_NE(box, nullptr);
        // The click lands 8 pixels from the left edge, on the box itself. A check box can be wider
        // than its caption, and a click in the empty space to the right, where the centre may lie,
        // does not tick it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
    }
    ASSERT_TRUE(combo->isEnabled());
    // Arriving by Tab selects the box's text, so typing replaces it.
    combo->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), combo);
    // The text is entered as key presses, because completion reacts to typing. The setEditText
    // used in other tests would skip the step that this test is about.
    X11Keys::Type(combo, c.typed);
    // Tab takes the focus out of the box as a user would, and the next check makes sure it really
    // left before Done is clicked.
    X11Keys::Click(combo, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), combo);
    QTest::mouseClick(editor->pushDone, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(profileRow(QStringLiteral("Typed"))[QString::fromLatin1(c.column)].toString(), QString::fromUtf8(c.expected));
}

// The same two letters separate the kinds of box: "Ma" becomes "Martin 27.5mm" in the gobo size of
// wheel 1 but stays "Ma" in the sizes of effect wheels 2 and 3. The repeater supply and the lamp
// source also keep what was typed. The remaining boxes store the full row.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedComboTest,
    ::testing::Values(TypedComboCase{"cmboRepeaterPSU", "chbxUseRepeaterPSU", "Co", "Electrical_RepeaterPSUType", "Co"},
                      TypedComboCase{"cmboLampSource", "", "T", "Optical_LampType", "T"},
                      TypedComboCase{"cmboGoboSizeWh1", "chbxGoboHasWh1", "Ma", "Gobo_SizeWheel1", "Martin 27.5mm"},
                      TypedComboCase{"cmboColourSizeWh3", "chbxColourHasWh3", "Hi", "Colour_SizeWheel3", "Highend 36.3mm"},
                      TypedComboCase{"cmboEffectSizeWh1", "chbxEffectHasWh1", "E ", "Effect_SizeWheel1", "E Size (37.5mm)"},
                      TypedComboCase{"cmboEffectSizeWh2", "chbxEffectHasWh2", "Ma", "Effect_SizeWheel2", "Ma"},
                      TypedComboCase{"cmboEffectSizeWh3", "chbxEffectHasWh3", "Ma", "Effect_SizeWheel3", "Ma"},
                      TypedComboCase{"cmboBayType1", "chbxHasBay1", "Ga", "Bay_Type1", "Gate Slot"},
                      TypedComboCase{"cmboBayDefault1", "chbxHasBay1", "Ir", "Bay_DefaultItem1", "Iris module"},
                      TypedComboCase{"cmboBayOptionalD2", "chbxHasBay2", "Bl", "Bay_OptionalItemD2", "Blank module"},
                      TypedComboCase{"cmboFrostFilter", "chbxHasFrost", "R13", "Frost_FittedWith", "R132 Quarter Hamburg Frost"}),
    [](const ::testing::TestParamInfo<TypedComboCase>& info) { return std::string(info.param.combo); });

TEST_F(ProfileSaveTest, OptionsAreStoredOneLineEachAndReopenWhole)
{
    openNew(QStringLiteral("Options"));
    CProfileOption fan;
    fan.Option_Name = QStringLiteral("Fan mode");
    fan.Option_Choice[0] = QStringLiteral("Fast");
    // The semicolon is there on purpose: it has to come back as part of the text when the profile
    // is reopened below.
    fan.Option_Description[0] = QStringLiteral("Fast; smooth");
    fan.Option_Default[0] = true;
    CProfileOption dip;
    dip.Option_Name = QStringLiteral("Invert");
    dip.Option_IsDIPSwitch = true;
    editor->mOptionArray = {fan, dip};
    ASSERT_TRUE(editor->SaveProfile());
    const QString text = profileRow(QStringLiteral("Options"))["Options_ProfileOptions"].toString();
    // Each option ends with a carriage return, the last one included, so two options give two
    // terminators and not one separator.
    EXPECT_EQ(text, fan.Serialise() + "\r" + dip.Serialise() + "\r");
    // An option has 28 fields separated by 27 tabs, and fields left empty count too. A change to
    // this number alters the stored format.
    EXPECT_EQ(fan.Serialise().split('\t').size(), 28);

    // A new editor holds nothing from the first save, so the options checked next can only come
    // from the stored text.
    delete editor.data();
    editor = windProfileEdit::ImplicitInstance();
    openStored(QStringLiteral("Options"));
    ASSERT_EQ(editor->mOptionArray.size(), 2);
    EXPECT_EQ(editor->mOptionArray[0].Option_Description[0], QStringLiteral("Fast; smooth"));
    EXPECT_TRUE(editor->mOptionArray[1].Option_IsDIPSwitch);
    // Saving with no options must empty the column, not leave the old text in place.
    editor->mOptionArray.clear();
    ASSERT_TRUE(editor->SaveProfile());
    EXPECT_EQ(profileRow(QStringLiteral("Options"))["Options_ProfileOptions"], QString());
}

TEST_F(ProfileSaveTest, EveryLoadGetsTheWheelsPositionCountsAndKeepsItsPositions)
{
    addOpenable(QStringLiteral("Loaded"), {{QStringLiteral("Colour_HasWheel1"), true},
                                           {QStringLiteral("Colour_PositionsWheel1"), qlonglong(24)},
                                           {QStringLiteral("Gobo_HasWheel2"), true},
                                           {QStringLiteral("Gobo_PositionsWheel2"), qlonglong(14)}});
    for (const char* name : {"Main", "Spare"})
        addLoad(QStringLiteral("Loaded"), QString::fromLatin1(name), [](CWheelLoad& l) {
            // The counts match those of the profile, and the title sits at position 13 of colour
            // wheel 1, just beyond the 12 positions the wheel is cut to below.
            l.ColourLoad_Wh1_NumPositions = 24;
            l.GoboLoad_Wh2_NumPositions = 14;
            l.SetColourTitle(QStringLiteral("Deep Blue"), 13, 1);
        });
    openStored(QStringLiteral("Loaded"));
    ASSERT_EQ(editor->mWheelLoadArray.size(), 2);
    // Colour wheel 1 goes from 24 to 12 positions and gobo wheel 2 is unticked. Both loads must
    // follow, with 12 and 0, not only the one chosen as default.
    editor->editPositions[1][0]->setText(QStringLiteral("12"));
    editor->chbxHasWheel[0][1]->setChecked(false);
    ASSERT_TRUE(editor->SaveProfile());

    const QList<QVariantMap> loads = rows(QStringLiteral("WheelLoad"), QStringLiteral("1"));
    ASSERT_EQ(loads.size(), 2);
    const int64_t profileRowID = profileRow(QStringLiteral("Loaded"))["rowID"].toLongLong();
    for (const QVariantMap& l : loads) {
        EXPECT_EQ(l["ColourLoad_Wh1_NumPositions"], qlonglong(12));
        EXPECT_EQ(l["GoboLoad_Wh2_NumPositions"], qlonglong(0));
        // A smaller count does not erase what lies beyond it, so the title at position 13 is still
        // stored.
        EXPECT_EQ(l["ColourLoad_Wh1_Pos13_Title"], QStringLiteral("Deep Blue"));
        EXPECT_EQ(l["WheelLoad_ProfileName"], QStringLiteral("Loaded"));
        // The helper linked the loads by profile name only; after the save they also carry the row
        // ID of the profile.
        EXPECT_EQ(l["WheelLoad_ProfileRowID"].toLongLong(), profileRowID);
    }
}

TEST_F(ProfileSaveTest, RenamingAProfileAndUndoingRestoresTheRowAndItsLoads)
{
    addOpenable(QStringLiteral("Spot A"), {{QStringLiteral("Manufacturer"), QStringLiteral("Acme")}});
    addLoad(QStringLiteral("Spot A"), QStringLiteral("Main"));
    // The whole row is kept for comparison, so undo has to restore each column, the time stamp
    // among them, and not just the two fields edited here.
    const QVariantMap before = profileRow(QStringLiteral("Spot A"));
    openStored(QStringLiteral("Spot A"));
    editor->editName->setText(QStringLiteral("Spot B"));
    editor->editManufacturer->setText(QStringLiteral("Other"));
    pressDone();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(count("FixtureProfiles"), 1);
    EXPECT_EQ(profileRow(QStringLiteral("Spot B"))["Manufacturer"], QStringLiteral("Other"));
    // Loads refer to their profile by name, so a rename has to be written to them as well or they
    // would be left behind under "Spot A".
    EXPECT_EQ(rows(QStringLiteral("WheelLoad"), QStringLiteral("WheelLoad_ProfileName = 'Spot B'")).size(), 1);

    ASSERT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Profile"));
    CommandHistory::UndoCommand();
    EXPECT_TRUE(prompts.shown().isEmpty());
    QVariantMap restored = profileRow(QStringLiteral("Spot A"));
    EXPECT_EQ(restored, before);
    // The whole table is read, so a copy left under the new name would be noticed as a second row.
    const QList<QVariantMap> loads = rows(QStringLiteral("WheelLoad"), QStringLiteral("1"));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0]["WheelLoad_ProfileName"], QStringLiteral("Spot A"));
    EXPECT_EQ(loads[0]["WheelLoad_Name"], QStringLiteral("Main"));

    // Redo has to rename the load again together with the profile.
    CommandHistory::RedoCommand();
    EXPECT_EQ(profileRow(QStringLiteral("Spot B"))["Manufacturer"], QStringLiteral("Other"));
    EXPECT_EQ(rows(QStringLiteral("WheelLoad"), QStringLiteral("WheelLoad_ProfileName = 'Spot B'")).size(), 1);
}

// A save the library refuses is shown and records nothing, so the editor
// stays open with the entries, and Done stores them once the library takes them.
TEST_F(ProfileSaveTest, ASaveIntoAReadOnlyLibraryShowsTheErrorAndKeepsTheEditorOpenAndTheRow)
{
    addOpenable(QStringLiteral("Locked"), {{QStringLiteral("Manufacturer"), QStringLiteral("Acme")}});
    const QVariantMap before = profileRow(QStringLiteral("Locked"));
    openStored(QStringLiteral("Locked"));
    // With query_only on, SQLite refuses writes on this connection with a "readonly" error, while
    // reads go on working. The editor is opened beforehand and fails only when it saves.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("PRAGMA query_only = ON")));
    editor->editManufacturer->setText(QStringLiteral("Other"));
    pressDone();
    // Writing is allowed again before the first check, so that the second press of Done can
    // succeed with the entries still in the form.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("PRAGMA query_only = OFF")));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains(QStringLiteral("readonly"), Qt::CaseInsensitive))
        << prompts.messages()[0].toStdString();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->editManufacturer->text(), QStringLiteral("Other"));
    EXPECT_EQ(profileRow(QStringLiteral("Locked")), before);
    // The bare word "Undo" is the text of an empty history, so the failed command was not
    // recorded.
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo"));

    pressDone();
    // The count is still 1, the message from the first attempt, so the second save raised none.
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(profileRow(QStringLiteral("Locked"))["Manufacturer"], QStringLiteral("Other"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Profile"));
}

TEST_F(ProfileSaveTest, ALoadThatCannotBeStoredRollsTheNewProfileBackAndTheEditorStaysOpen)
{
    // The trigger refuses only the load. RAISE(ABORT) undoes just the failing statement, so a
    // profile row written earlier in the same save disappears only if the whole save is rolled
    // back.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TRIGGER refuse_load BEFORE INSERT ON WheelLoad "
                                              "BEGIN SELECT RAISE(ABORT, 'no loads today'); END")));
    openNew(QStringLiteral("New Spot"));
    CWheelLoad load;
    load.WheelLoad_Name = QStringLiteral("Main");
    // The load has only its own name. The save fills in the profile it belongs to, as the query
    // for "New Spot" further down shows.
    editor->mWheelLoadArray = {load};
    pressDone();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains(QStringLiteral("no loads today"))) << prompts.messages()[0].toStdString();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(count("FixtureProfiles"), 0);
    EXPECT_EQ(count("WheelLoad"), 0);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo"));

    // The same entries are stored once the library takes them, once each.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("DROP TRIGGER refuse_load")));
    pressDone();
    EXPECT_FALSE(editor->isVisible());
    // One profile and one load prove that the failed attempt left nothing behind that the second
    // one would double.
    EXPECT_EQ(count("FixtureProfiles"), 1);
    EXPECT_EQ(rows(QStringLiteral("WheelLoad"), QStringLiteral("WheelLoad_ProfileName = 'New Spot'")).size(), 1);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Add Profile"));
}

// The library files and an open show, for what an edit does to the show's copy.
class ProfileEditShowCopyTest : public LibraryExchangeFixture {
protected:
    void SetUp() override
    {
        // No editor is created here. The base fixture supplies the library and the show, and the
        // test hands its command to the history itself.
        LibraryExchangeFixture::SetUp();
        scoped = std::make_unique<ScopedPrompts>(prompts);
        CommandHistory::ClearCommandHistory();
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        ProfileCacheTools::ClearProfileCache();
        scoped.reset();
        LibraryExchangeFixture::TearDown();
    }
    static QString manufacturerOf(SQLiteDatabase& db, const QString& table, const QString& name)
    {
        // Table and name are pasted into the SQL, so neither may contain a quote. The library's
        // table is FixtureProfiles; the show keeps its copy in Profile_FixtureProfiles.
        return value(db, QStringLiteral("SELECT Manufacturer FROM %1 WHERE Name = '%2'").arg(table, name));
    }
    std::unique_ptr<ScopedPrompts> scoped;
};

TEST_F(ProfileEditShowCopyTest, AShowHoldingTheProfileGetsEachStoredVersion)
{
    CFixtureProfile stored(profiles, QStringLiteral("FixtureProfiles"));
    stored.Name = QStringLiteral("Spot");
    stored.Manufacturer = QStringLiteral("Acme");
    stored.Save();
    ASSERT_FALSE(stored.Error());
    // The copy has to be in the show before the edit, since the test is about a show that already
    // holds the profile.
    ProfileLibraryExchange::AddProfileToShow(*this, QStringLiteral("Spot"));
    ASSERT_EQ(manufacturerOf(*show.db, "Profile_FixtureProfiles", "Spot"), QStringLiteral("Acme"));

    // A second record is loaded by UUID and changed without being saved. Storing it is the
    // command's job, and the empty list means the profile has no wheel loads.
    auto edited = std::make_shared<CFixtureProfile>(stored.GetUUID(), profiles, QStringLiteral("FixtureProfiles"));
    edited->Manufacturer = QStringLiteral("Other");
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditProfile>(edited, QList<CWheelLoad>{}));
    EXPECT_EQ(manufacturerOf(*profiles, "FixtureProfiles", "Spot"), QStringLiteral("Other"));
    EXPECT_EQ(manufacturerOf(*show.db, "Profile_FixtureProfiles", "Spot"), QStringLiteral("Other"));
    // Undo stores the earlier version in the library, and the show's copy has to go back with it
    // to "Acme".
    CommandHistory::UndoCommand();
    EXPECT_EQ(manufacturerOf(*show.db, "Profile_FixtureProfiles", "Spot"), QStringLiteral("Acme"));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("|").toStdString();
}

} // namespace

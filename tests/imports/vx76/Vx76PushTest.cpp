/*
 * Checks the push of fixture patch data to the Vx76 application, from the text of a single command
 * to the timed sending of a whole list. The test fixture resets the shared settings and installs a
 * recording link, so a test sets options, puts rows into the Fixtures table and compares the
 * commands that come out. ProcessFixture turns one row into commands, PrepareAEList builds the
 * list for the show, and StartProcessing builds it and sends it through the link. ShowDialog and
 * StartProcessing block, so timers that act on an open window are set up before the call.
 */
#include "common/modAppleEvents.h"
#include "common/text/modVx76Commands.h"
#include "imports/ShowFixture.h"
#include "imports/vx76/push/dlogVx76.h"
#include "imports/vx76/push/dlogVx76AEProgress.h"
#include "platform/network/Vx76Link.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace mc = modVx76Commands;

namespace {

// Keeps the sent texts in order instead of passing them on. It records them whatever the running
// flag says, so a test can tell what the caller sent from what the application would have
// accepted.
struct RecordingLink : Vx76Link {
    bool running = true;
    QStringList sent;
    bool isApplicationRunning() override { return running; }
    void send(const QString& text) override { sent << text; }
};

// Each test starts from the settings a program start has.
class Vx76Push : public ImportShowTest {
protected:
    // Copied when the test object is built, which is before SetUp resets the settings, so TearDown
    // can put back what the process held before this test.
    mc::PushSettings saved = mc::Settings();
    RecordingLink link;
    // Declared after link on purpose: members are destroyed in reverse order, so the scope ends
    // while the link it refers to still exists.
    ScopedVx76Link linkScope{link};
    void SetUp() override
    {
        ImportShowTest::SetUp();
        // The settings are one object shared by the whole process. Without this reset an option
        // set by one test, such as OnlySelected, would change the commands of the next.
        mc::Settings() = mc::PushSettings();
    }
    void TearDown() override { mc::Settings() = saved; }
    void fixture(int channel, int universe, int address, const QString& uuid = QString())
    {
        // With no uuid given, the row gets channel and address as its key, for example 12-101 and
        // 12-201, so one channel can be patched several times without two rows sharing a UUID.
        sql(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, DMXUniverse, DMXAddress) VALUES ('%1', %2, %3, %4)")
                .arg(uuid.isEmpty() ? QString::number(channel) + "-" + QString::number(address) : uuid)
                .arg(channel)
                .arg(universe)
                .arg(address));
    }
    // The commands of one fixture row of the show.
    QStringList commandsOf(const QString& values)
    {
        // The table is emptied first because the same key F is inserted at each call, and because
        // the SELECT below must find the new row and no other.
        sql("DELETE FROM Fixtures");
        // The values string is raw SQL with eight entries in the column order given here: three
        // locations, three rotations, then name and position. Text entries bring their own quotes,
        // with an inner apostrophe doubled.
        sql("INSERT INTO Fixtures (UUID, Channel, LocationX, LocationY, LocationZ, RotationX, RotationY, RotationZ, "
            "Name, Position) VALUES ('F', 7, "
            + values + ")");
        // ProcessFixture is called directly, without PrepareAEList, so the result depends on this
        // row and the settings alone. Neither the selection nor the grouping of channels patched
        // twice plays a part.
        dlogVx76AEProgress dialog(show, {});
        auto rs = show->SQLSelect("SELECT * FROM Fixtures");
        dialog.ProcessFixture(*rs);
        return dialog.AEList();
    }
};

} // namespace

TEST(Vx76Commands, TheCommandTextsFollowTheirTemplates)
{
    // The flag at the end of the address commands adds the plus sign that marks a further patch
    // point. Texts are enclosed in apostrophes in the command, so an apostrophe inside is dropped,
    // O'Neil giving ONeil, and a carriage return becomes a space. An empty text still gives a
    // complete command with empty quotes.
    const std::pair<QString, const char*> cases[] = {
        {mc::PatchCommandAddress(101, 0, 1, false), "Set Patch Channel 101 At Universe 0 Address 1"},
        {mc::PatchCommandAddress(101, 0, 1, true), "Set Patch Channel 101 At + Universe 0 Address 1"},
        {mc::PatchCommandDimmerAddress(101, 2, 37, true), "Set Patch Channel 101 Properties Dimmer + Universe 2 Address 37"},
        {mc::PatchCommandLayoutMovementY(5, 300, 3), "Set Patch Properties Channel 5 Layout_Fixture_Movement Index 3 To Y 300"},
        {mc::PatchCommandDownVectorZ(3, -1.0), "Set Patch Channel 3 Properties Down_Vector Z -1"},
        {mc::PatchCommandCableVectorX(3, 0.5), "Set Patch Channel 3 Properties Cable_Vector X 0.5"},
        {mc::PatchCommand3DLocationX(12, -250), "Set Patch Channel 12 Properties 3D_Location X -250"},
        {mc::PatchCommandPosition(7, "O'Neil"), "Set Patch Properties Channel 7 Position 'ONeil'"},
        {mc::PatchCommandTags(7, ""), "Set Patch Properties Channel 7 Tags ''"},
        {mc::PatchCommandNote(7, "A\rB"), "Set Patch Properties Channel 7 Note 'A B'"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Vx76Commands, WithTheNullLinkTheApplicationIsNotRunningAndNothingGoesOut)
{
    // No link is installed here, so the default one answers: it reports that nothing is running
    // and drops the text without throwing.
    EXPECT_FALSE(mc::IsVx76ApplicationRunning());
    EXPECT_NO_THROW(modAppleEvents::SendVx76AppleEvent("Set Patch Channel 1 At Universe 0 Address 1"));
    RecordingLink link;
    {
        ScopedVx76Link scope(link);
        EXPECT_TRUE(mc::IsVx76ApplicationRunning());
        modAppleEvents::SendVx76AppleEvent("one");
    }
    // The inner scope has ended, so the default link is back and this text must not reach the
    // recorder, which still holds just the first one.
    modAppleEvents::SendVx76AppleEvent("two");
    EXPECT_EQ(link.sent, QStringList{"one"});
}

TEST(Vx76FormatValue, ComponentsRoundUpAndNearZeroGoesToZero)
{
    // Rounding goes upward at the fifth decimal, not to the nearest: 0.333333 becomes 0.33334 and
    // -0.123456 becomes -0.12345. A result no larger than 0.00001 either way then turns into 0. So
    // -0.000015 rounds up to -0.00001 and ends as 0, while 0.00001000001 rounds up to 0.00002 and
    // stays.
    const std::pair<double, double> cases[]
        = {{0.5, 0.5},           {0.00001, 0},        {0.00001000001, 0.00002}, {-0.000015, 0},
           {-0.00002, -0.00002}, {0.333333, 0.33334}, {-0.123456, -0.12345}};
    for (const auto& [in, out] : cases)
        EXPECT_DOUBLE_EQ(dlogVx76AEProgress::FormatValue(in), out) << in;
}

TEST_F(Vx76Push, LocationsGoOutInWholeInchesThenScaled)
{
    struct Case {
        const char* units;
        double scale;
        const char* x;
        const char* expected;
    };
    // The order of the steps shows in the numbers. With a scale of 2.5, 10.9 inches are cut to 10
    // and then give 25; scaling first would give 27. With a scale of 10, 10 mm are 0.39 inches,
    // which are cut to 0 and stay 0. Negative values are cut toward zero as well, -39.37 giving
    // -39.
    const Case cases[] = {{"mm", 1, "2540", "99"},  {"mm", 1, "-1000", "-39"}, {"Meters", 1, "3", "118"},
                          {"Feet", 1, "1.5", "18"}, {"mm", 10, "10", "0"},     {"Inches", 2.5, "10.9", "25"}};
    for (const Case& c : cases) {
        mc::Settings().Units = c.units;
        mc::Settings().Scale = c.scale;
        // Only this axis is switched on, so the zero Y and Z locations of the row add no commands
        // to the expected list.
        mc::Settings().Loc3DX = true;
        EXPECT_EQ(commandsOf(QStringLiteral("%1, 0, 0, 0, 0, 0, '', ''").arg(c.x)),
                  QStringList{QStringLiteral("Set Patch Channel 7 Properties 3D_Location X ") + c.expected})
            << c.units << " " << c.x;
    }
}

TEST_F(Vx76Push, RotationModesGiveTheirVectors)
{
    mc::PushSettings& s = mc::Settings();
    s.Loc3DRotX = s.Loc3DRotY = s.Loc3DRotZ = true;
    // Mode 1 turns the angles into two direction vectors, all Down_Vector components first and
    // then the Cable_Vector ones, both in the order Z, Y, X. For 45 degrees about X the component
    // is -0.707107, which rounds up to -0.70710 and is sent as -0.7071.
    s.RotationValues = 1;
    EXPECT_EQ(commandsOf("0, 0, 0, 45, 0, 0, '', ''"),
              (QStringList{
                  "Set Patch Channel 7 Properties Down_Vector Z -0.7071", "Set Patch Channel 7 Properties Down_Vector Y -0.7071",
                  "Set Patch Channel 7 Properties Down_Vector X 0", "Set Patch Channel 7 Properties Cable_Vector Z 0",
                  "Set Patch Channel 7 Properties Cable_Vector Y 0", "Set Patch Channel 7 Properties Cable_Vector X 1"}));
    s.RotationValues = 0;
    // An axis flag picks that component of both vectors, so with Z alone left on, one Down_Vector
    // and one Cable_Vector command remain.
    s.Loc3DRotX = s.Loc3DRotY = false;
    EXPECT_EQ(commandsOf("0, 0, 0, 0, 0, 90, '', ''"), (QStringList{"Set Patch Channel 7 Properties Down_Vector Z -1",
                                                                    "Set Patch Channel 7 Properties Cable_Vector Z 0"}));
    // Mode 2 does no trigonometry: the rotation columns already hold the components of the down
    // vector and go out unchanged, with no Cable_Vector commands.
    s.RotationValues = 2;
    s.Loc3DRotX = s.Loc3DRotY = true;
    EXPECT_EQ(commandsOf("0, 0, 0, 0.1, 0.2, -0.97, '', ''"), (QStringList{"Set Patch Channel 7 Properties Down_Vector Z -0.97",
                                                                           "Set Patch Channel 7 Properties Down_Vector Y 0.2",
                                                                           "Set Patch Channel 7 Properties Down_Vector X 0.1"}));
}

// The Down Vector rotation values go out as the rig holds them, each in the
// shortest text that reads back as the same number.
TEST_F(Vx76Push, VectorComponentsGoOutInTextThatReadsBackAsTheSameNumber)
{
    // Small values must stay in plain decimal notation, without an exponent, and must not pass
    // through FormatValue, which would turn 1e-7 into 0.
    const struct {
        const char* stored; // as SQL computes it
        double value;
        const char* sent;
    } cases[] = {
        {"0.1", 0.1, "0.1"},
        {"1.0 / 3", 1.0 / 3, "0.3333333333333333"},
        {"1e-7", 1e-7, "0.0000001"},
        {"1e-12", 1e-12, "0.000000000001"},
        {"123456.789", 123456.789, "123456.789"},
        {"-0.5", -0.5, "-0.5"},
        {"2", 2, "2"},
        {"-250", -250, "-250"},
        {"0", 0, "0"},
    };
    mc::Settings().RotationValues = 2;
    mc::Settings().Loc3DRotX = true;
    QStringList expected;
    int channel = 0;
    for (const auto& c : cases) {
        ++channel;
        // The stored text is put into the statement without quotes, so the database evaluates 1.0
        // / 3 itself. The first arg call fills both places marked %1, the key and the channel.
        sql(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, RotationX) VALUES ('F%1', %1, %2)").arg(channel).arg(c.stored));
        expected << QStringLiteral("Set Patch Channel %1 Properties Down_Vector X %2").arg(channel).arg(c.sent);
        // Checks the table itself: the expected text has to read back as exactly the same double,
        // or the comparison below would prove nothing about precision.
        EXPECT_EQ(QString::fromLatin1(c.sent).toDouble(), c.value) << c.sent;
    }
    dlogVx76AEProgress dialog(show, {});
    ASSERT_TRUE(dialog.PrepareAEList());
    EXPECT_EQ(dialog.AEList().join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(Vx76Push, TwoDimensionalAndLabelCommandsFollowTheirSettings)
{
    mc::PushSettings& s = mc::Settings();
    s.Units = "Inches";
    s.Loc2DX = true;
    // The source setting decides which column feeds the axis, so the 2D X command carries the
    // row's Z location, 3.
    s.Loc2DXSource = "Location Z";
    s.NoteText = true;
    s.NoteTextField = "Label";
    EXPECT_EQ(commandsOf("1, 2, 3, 0, 0, 0, 'Spot ''A''', 'FOH'"),
              (QStringList{"Set Patch Channel 7 Properties 2D_Location X 3", "Set Patch Properties Channel 7 Note 'Spot A'"}));
    // With the default layout off, the 2D value goes to a layout movement instead. Index 2
    // produces no command at all, while index 3 does. The note disappears too, since the row has
    // no value for User 1.
    s.Default2D = false;
    s.LayoutIndex = 2;
    s.NoteTextField = "User 1";
    EXPECT_TRUE(commandsOf("1, 2, 3, 0, 0, 0, 'x', 'FOH'").isEmpty());
    s.LayoutIndex = 3;
    EXPECT_EQ(commandsOf("1, 2, 3, 0, 0, 0, 'x', 'FOH'"),
              QStringList{"Set Patch Properties Channel 7 Layout_Fixture_Movement Index 3 To X 3"});
}

TEST_F(Vx76Push, AMultiPatchedChannelAddsItsFurtherPointsAndTheWindowSendsOnePerTick)
{
    mc::Settings().SetControlAddress = true;
    // The universe goes out one lower than stored, so 1 is sent as 0 and 0 as -1. The list keeps
    // the order in which the rows were inserted, with channel 12 ahead of channel 1.
    fixture(12, 1, 101);
    fixture(12, 1, 201);
    fixture(12, 0, 301);
    fixture(1, 1, 5);
    dlogVx76AEProgress dialog(show, {});
    EXPECT_EQ(dialog.windowTitle(), "Vx76 Progress");
    EXPECT_TRUE(CaptionsFit(&dialog));
    ASSERT_TRUE(dialog.PrepareAEList());
    EXPECT_EQ(dialog.AEList(),
              (QStringList{"Set Patch Channel 12 At Universe 0 Address 101", "Set Patch Channel 12 At + Universe 0 Address 201",
                           "Set Patch Channel 12 At + Universe -1 Address 301", "Set Patch Channel 1 At Universe 0 Address 5"}));

    // A second dialog is used because StartProcessing prepares its own list. It returns after the
    // last text, with the list used up, and the lower time limit shows that the four texts were
    // spread out and not sent in one burst.
    dlogVx76AEProgress sending(show, {});
    QElapsedTimer clock;
    clock.start();
    sending.StartProcessing();
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_EQ(link.sent.size(), 4);
    EXPECT_EQ(link.sent.first(), "Set Patch Channel 12 At Universe 0 Address 101");
    EXPECT_TRUE(sending.AEList().isEmpty());
}

// Every axis chosen goes out in a command of its own, and a channel patched twice adds its
// second dimmer point to the first.
TEST_F(Vx76Push, EachAxisAndAFurtherDimmerPointGoOutInTheirOwnCommands)
{
    mc::PushSettings& s = mc::Settings();
    s.Units = "Inches";
    s.Loc3DX = s.Loc3DY = s.Loc3DZ = true;
    s.Loc2DY = true;
    s.Loc2DYSource = "Location Y";
    EXPECT_EQ(commandsOf("1, 2, 3, 0, 0, 0, 'x', 'FOH'"),
              (QStringList{"Set Patch Channel 7 Properties 3D_Location X 1", "Set Patch Channel 7 Properties 3D_Location Y 2",
                           "Set Patch Channel 7 Properties 3D_Location Z 3", "Set Patch Channel 7 Properties 2D_Location Y 2"}));

    // This assigns through the reference, so it resets the shared settings and switches off the
    // axes chosen above.
    s = mc::PushSettings();
    s.SetDimmerAddress = true;
    sql("DELETE FROM Fixtures");
    sql("INSERT INTO Fixtures (UUID, Channel, IntensityDMXUniverse, IntensityDMXAddress) VALUES ('A', 4, 2, 11), ('B', 4, 2, "
        "21), ('C', 4, 0, 31), ('D', 4, 2, 0)");
    dlogVx76AEProgress dialog(show, {});
    ASSERT_TRUE(dialog.PrepareAEList());
    // A further point is tested by its address only: universe 0 still goes out, address 0 does not.
    EXPECT_EQ(dialog.AEList(), (QStringList{"Set Patch Channel 4 Properties Dimmer Universe 1 Address 11",
                                            "Set Patch Channel 4 Properties Dimmer + Universe 1 Address 21",
                                            "Set Patch Channel 4 Properties Dimmer + Universe -1 Address 31"}));
}

TEST_F(Vx76Push, MultiPatch1ExtendsTheChannelsCommandInPlace)
{
    mc::Settings().SetControlAddress = true;
    fixture(12, 1, 101);
    fixture(12, 1, 201);
    dlogVx76AEProgress dialog(show, {});
    // The order by rowID fixes the insertion order, since MultiPatch1 needs the channel's first
    // row to have been processed before it meets the second.
    auto rs = show->SQLSelect("SELECT * FROM Fixtures ORDER BY rowID");
    // False means there is no command yet that this row could extend, so the caller has to run
    // ProcessFixture for it. For the second row the answer is true, and the address is appended to
    // the existing text as + 201 rather than added as a new command.
    EXPECT_FALSE(dialog.MultiPatch1(*rs));
    dialog.ProcessFixture(*rs);
    rs->MoveNext();
    EXPECT_TRUE(dialog.MultiPatch1(*rs));
    EXPECT_EQ(dialog.AEList(), QStringList{"Set Patch Channel 12 At Universe 0 Address 101 + 201"});
}

TEST_F(Vx76Push, CancelAfterTheFirstTickSendsExactlyOneText)
{
    mc::Settings().SetControlAddress = true;
    for (int c = 1; c <= 5; ++c)
        fixture(c, 1, c);
    dlogVx76AEProgress dialog(show, {});
    // Cancel as soon as the first text went out.
    QTimer watch;
    // Four texts take at least 700 ms in the test above, so a poll every 5 ms sees the count at
    // one well before a second text is due. The timer fires inside the event loop of
    // StartProcessing.
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (link.sent.size() == 1)
            dialog.findChild<QPushButton*>("pushCancel")->click();
    });
    watch.start();
    dialog.StartProcessing();
    EXPECT_EQ(link.sent.size(), 1);
}

TEST_F(Vx76Push, OnlySelectedWithoutASelectionSaysSoAndSendsNothing)
{
    mc::Settings().SetControlAddress = true;
    mc::Settings().OnlySelected = true;
    fixture(3, 1, 1, "A");
    fixture(4, 1, 2, "B");
    // The second argument is asked for the UUIDs of the selected fixtures. An empty answer ends
    // the run with a message instead of falling back to all fixtures.
    dlogVx76AEProgress none(show, [] { return QStringList(); });
    none.StartProcessing();
    EXPECT_EQ(prompts.messages(), QStringList{"No fixtures selected."});
    EXPECT_TRUE(link.sent.isEmpty());
    // A selected UUID that matches no row is passed over without a message, and the remaining one
    // still gives its command.
    dlogVx76AEProgress some(show, [] { return QStringList{"B", "gone"}; });
    ASSERT_TRUE(some.PrepareAEList());
    EXPECT_EQ(some.AEList(), QStringList{"Set Patch Channel 4 At Universe 0 Address 2"});
}

TEST_F(Vx76Push, ThePushWindowShowsTheSettingsAndStoresThemOnOKOnly)
{
    {
        dlogVx76 dialog;
        EXPECT_TRUE(CaptionsFit(&dialog));
        // ShowDialog blocks, so the checks are queued first and run once its event loop starts.
        // The dialog outlives the call, which makes the captured reference valid.
        QTimer::singleShot(0, [&dialog] {
            EXPECT_EQ(dialog.findChild<QComboBox*>("popmUnits")->currentText(), "mm");
            EXPECT_EQ(dialog.findChild<QLineEdit*>("textScale")->text(), "1");
            EXPECT_FALSE(dialog.findChild<QLineEdit*>("textLayoutIndex")->isEnabled());
            EXPECT_FALSE(dialog.findChild<QComboBox*>("popmTagText")->isEnabled());
            EXPECT_EQ(dialog.findChild<QComboBox*>("popmNoteText")->currentText(), "Label");
            // The check box captions follow the rotation mode at once, without the window being
            // closed.
            dialog.findChild<QComboBox*>("popmRotationValues")->setCurrentIndex(2);
            EXPECT_EQ(dialog.findChild<QCheckBox*>("ckbxLoc3DRotX")->text(), "Down X");
            EXPECT_EQ(dialog.findChild<QCheckBox*>("ckbxLoc3DRotZ")->text(), "Down Z");
            dialog.findChild<QRadioButton*>("radoLayout")->setChecked(true);
            EXPECT_TRUE(dialog.findChild<QLineEdit*>("textLayoutIndex")->isEnabled());
            dialog.findChild<QLineEdit*>("textLayoutIndex")->setText("5");
            dialog.findChild<QPushButton*>("pushOK")->click();
        });
        EXPECT_TRUE(dialog.ShowDialog());
    }
    EXPECT_FALSE(mc::Settings().Default2D);
    EXPECT_EQ(mc::Settings().LayoutIndex, 5);
    EXPECT_EQ(mc::Settings().Units, "mm");
    EXPECT_EQ(mc::Settings().TagTextField, "Purpose");
    {
        dlogVx76 dialog;
        QTimer::singleShot(0, [&dialog] {
            EXPECT_TRUE(dialog.findChild<QRadioButton*>("radoLayout")->isChecked());
            EXPECT_EQ(dialog.findChild<QLineEdit*>("textLayoutIndex")->text(), "5");
            // The caption shows that the rotation mode chosen in the first window was stored as
            // well and is applied when a new window opens.
            EXPECT_EQ(dialog.findChild<QCheckBox*>("ckbxLoc3DRotY")->text(), "Down Y");
            dialog.findChild<QRadioButton*>("radoDefault2D")->setChecked(true);
            dialog.findChild<QPushButton*>("pushCancel")->click();
        });
        EXPECT_FALSE(dialog.ShowDialog());
    }
    EXPECT_FALSE(mc::Settings().Default2D);
}

// The scale is stored as the framework reads the text, with no check: no number is 0.
TEST_F(Vx76Push, TheScaleIsStoredAsTheTextReadsWithoutACheck)
{
    for (const auto& [text, scale] : {std::pair{"0", 0.0}, std::pair{"abc", 0.0}, std::pair{"", 0.0}, std::pair{"2.5", 2.5}}) {
        dlogVx76 dialog;
        // The text is copied into a capture of its own because a structured binding cannot be
        // captured directly before C++20.
        QTimer::singleShot(0, [&dialog, text = text] {
            dialog.findChild<QLineEdit*>("textScale")->setText(text);
            dialog.findChild<QPushButton*>("pushOK")->click();
        });
        EXPECT_TRUE(dialog.ShowDialog()) << text;
        EXPECT_EQ(mc::Settings().Scale, scale) << text;
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

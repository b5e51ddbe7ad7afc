// The DIP options dialog, opened from the rig data view on a real show: the
// bank and the option texts follow the choices, clicks set the choices, and
// Done saves one undoable text into every chosen fixture.

#include "rig/RigShowFixture.h"

#include "common/text/modGeometry.h"
#include "db/RecordSet.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/graphics/RecordingGraphics.h"
#include "rig/dipswitch/DIPSwitchControl.h"
#include "rig/options/dlogSetOptionsDIP.h"
#include "support/CaptionFit.h"
#include "support/OneProfileLibrary.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// Checks how switch positions, drawn option texts and stored choices follow one another in a modal
// dialog. A test calls make() to store a profile and one fixture per state text, then withDialog()
// to select all rows and run a lambda while the dialog is open. The lambda clicks at fixed points
// of the switch control and reads the result from the bank, from a recorded repaint, or from the
// built option text. Options made here have OFF as choice 1, the default, and ON as choice 2, so a
// stored 2 means the switch is on.
CProfileOption dipOption(const QString& name, const QString& switchNumber, bool inAddressBank = false)
{
    CProfileOption o;
    o.Option_Name = name;
    o.Option_IsDIPSwitch = true;
    o.Option_DIPSwitchNumber = switchNumber;
    o.Option_DIPIsInAddressDIP = inAddressBank;
    o.Option_Choice[0] = QStringLiteral("OFF");
    o.Option_Choice[1] = QStringLiteral("on");
    o.Option_Description[0] = name + QStringLiteral(" off");
    o.Option_Description[1] = name + QStringLiteral(" on");
    o.Option_Default[0] = true;
    return o;
}

// The switch count is passed as text, as the record stores it, so that a test can also leave it
// empty.
DatabaseRecord dipProfile(const QList<CProfileOption>& options, const QString& switches)
{
    DatabaseRecord r;
    r.Column("Name", "Dip");
    r.Column("UUID", "LIB-DIP");
    r.Column("Options_ProfileOptions", CProfileOption::BuildOptionsText(options));
    r.Column("Options_NumberOfDIPSwitches", switches);
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

class DIPOptions : public RigShowTest {
protected:
    std::unique_ptr<OneProfileLibrary> library;

    void TearDown() override
    {
        // The base fixture comes down first, while the library that its fixtures' type refers to
        // still exists.
        RigShowTest::TearDown();
        library.reset();
    }
    void make(const QList<CProfileOption>& options, const QString& switches, const QStringList& fixtureStates)
    {
        // The library has to be there before refresh() builds the grid, whose Fixture Options
        // column depends on the profile.
        library = std::make_unique<OneProfileLibrary>(dipProfile(options, switches));
        for (int i = 0; i < fixtureStates.size(); ++i)
            fixture({"UUID", "Channel", "FixtureType", "FixtureOptionState", "ChangedFields"},
                    {QStringLiteral("F%1").arg(i), i + 1, "Dip", fixtureStates[i], QString()});
        columns("Channel,Fixture Options");
        refresh();
    }
    bool withDialog(const std::function<void(dlogSetOptionsDIP&)>& work)
    {
        grid().SelectNone();
        // Selects the whole grid, so Done writes to each fixture that make() created.
        for (int64_t r = 0; r < grid().Rows(); ++r)
            grid().CellSelected(r, 0, true);
        bool opened = false;
        // The zero timer fires in the dialog's own event loop, because the dispatch below blocks
        // until the dialog ends. As a local object it cannot fire after this function has
        // returned.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<dlogSetOptionsDIP*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            work(*dialog);
            // Ends the dialog when the work did not, including after a failed ASSERT in the
            // lambda; otherwise the dispatch would not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        timer.start(0);
        view().UserActionDispatch(QStringLiteral("Set Fixture Options"));
        return opened;
    }
    QStringList states()
    {
        QStringList out;
        auto rs = show().SQLSelect(QStringLiteral("SELECT FixtureOptionState FROM Fixtures ORDER BY Channel"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText(QStringLiteral("FixtureOptionState"));
        return out;
    }
    static void click(dlogSetOptionsDIP& d, int x, int y)
    {
        // Switches 1, 2 and 3 are hit at x 45, 96 and 147, that is 51 pixels apart. In these tests
        // a click at y 53 turns a switch on and one at y 98 turns it off.
        QTest::mousePress(d.dipControl, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(d.dipControl, Qt::LeftButton, {}, QPoint(x, y));
    }
    static QString onSwitches(const dlogSetOptionsDIP& d)
    {
        QStringList on;
        // Asks for ten switches although the banks here have at most eight, so a switch wrongly on
        // past the end of the bank would show up in the list.
        for (int n = 1; n <= 10; ++n)
            if (d.dipControl->GetSwitchState(n))
                on << QString::number(n);
        return on.join(',');
    }
    static QList<RecordingGraphics::Op> texts(dlogSetOptionsDIP& d)
    {
        RecordingGraphics g(547, 176);
        // Calls the paint handler directly with a recorder, so text, position, font and colour can
        // be compared without reading pixels. An option on the bank gives two rotated strings, its
        // name in bold and then the description of its choice.
        d.canvDIPText_Paint(g);
        return g.OpsNamed(QStringLiteral("DrawRotatedString"));
    }
};

TEST_F(DIPOptions, AClickOnTheOptionsSwitchSetsItsChoiceAndDoneSavesIt)
{
    // The second fixture has the default written out and no line end. Undo has to restore exactly
    // that text, not an equivalent one.
    make({dipOption("Opt", "3")}, "4", {"", "[Opt]1[/Opt]"});
    ASSERT_TRUE(withDialog([](dlogSetOptionsDIP& d) {
        EXPECT_TRUE(CaptionsFit(&d));
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
        EXPECT_EQ(d.pushDone->x(), 598);
        EXPECT_EQ(d.dipControl->Bank().NumDIPSwitches(), 4);
        EXPECT_EQ(onSwitches(d), QString());
        auto t = texts(d);
        ASSERT_EQ(t.size(), 2);
        const double turn = modGeometry::DegreesToRadians(270);
        EXPECT_EQ(t[0].text, QStringLiteral("Opt"));
        // The name stands at x 148, by switch 3, and the description 12 pixels further right.
        EXPECT_EQ(t[0].args, (QList<double>{148, 174, turn}));
        EXPECT_TRUE(t[0].bold);
        EXPECT_EQ(t[0].size, 12);
        EXPECT_EQ(t[1].text, QStringLiteral("Opt off"));
        EXPECT_EQ(t[1].args, (QList<double>{160, 174, turn}));
        EXPECT_FALSE(t[1].bold);
        EXPECT_EQ(t[1].size, 10);
        for (const auto& op : t)
            EXPECT_EQ(op.color, QColor(0, 0, 0));

        click(d, 147, 53);
        EXPECT_EQ(onSwitches(d), QStringLiteral("3"));
        // The list is a copy from one repaint, so it has to be taken again after the click. The
        // text is now that of choice 2, and both strings change from black to magenta because the
        // option has left its default.
        t = texts(d);
        EXPECT_EQ(t[1].text, QStringLiteral("Opt on"));
        for (const auto& op : t)
            EXPECT_EQ(op.color, QColor(255, 0, 255));
        d.pushDone->click();
    }));
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(states(), QStringList(2, QStringLiteral("[Opt]2[/Opt]\r\n")));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Fixture Options"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(states(), (QStringList{"", "[Opt]1[/Opt]"}));
}

TEST_F(DIPOptions, OnlyTheOptionsOnTheBankAreShownAndFollowClicks)
{
    // Has switch number 1 but is not a DIP option, so the number must not tie it to the bank.
    CProfileOption menu = dipOption("Menu", "1");
    menu.Option_IsDIPSwitch = false;
    // Zero and Shared both sit on switch 3. The others are off the bank for different reasons: 6
    // and 12 lie past its four switches, Address belongs to the address bank, Menu is no DIP
    // option and Blank has no number.
    make({dipOption("Zero", "03"), dipOption("Far", "6"), dipOption("Address", "2", true), menu, dipOption("Shared", "3"),
          dipOption("Blank", ""), dipOption("Big", "12")},
         "4", {"[Zero]2[/Zero][Far]2[/Far][Address]2[/Address][Menu]2[/Menu][Blank]2[/Blank][Big]2[/Big]"});
    ASSERT_TRUE(withDialog([](dlogSetOptionsDIP& d) {
        // "03" is switch 3, shown ON and labelled there; the others are not on
        // this bank, so "6" past its four switches does not light them all.
        EXPECT_EQ(onSwitches(d), QStringLiteral("3"));
        QStringList labelled;
        for (const auto& op : texts(d))
            if (op.bold)
                labelled << op.text + QLatin1Char('@') + QString::number(op.args[0]);
        EXPECT_EQ(labelled, (QStringList{"Zero@148", "Shared@148"}));

        click(d, 45, 53);  // switch 1: the menu option stays
        // Zero returns to choice 1, its default, and so drops out of the saved text. Shared was at
        // choice 1 already and stays out as well.
        click(d, 147, 98); // switch 3 off: both options on it follow
        EXPECT_EQ(onSwitches(d), QStringLiteral("1"));
        d.pushDone->click();
    }));
    // The options off the bank keep their choices through the clicks and Done.
    EXPECT_EQ(states(), QStringList{"[Far]2[/Far]\r\n[Address]2[/Address]\r\n[Menu]2[/Menu]\r\n[Blank]2[/Blank]\r\n"
                                    "[Big]2[/Big]\r\n"});
}

TEST_F(DIPOptions, ResetPutsEveryOptionBackAndCancelWritesNothing)
{
    make({dipOption("A", "1"), dipOption("B", "2")}, "8", {"[A]2[/A]"});
    ASSERT_TRUE(withDialog([](dlogSetOptionsDIP& d) {
        EXPECT_EQ(d.dipControl->Bank().NumDIPSwitches(), 8);
        EXPECT_EQ(onSwitches(d), QStringLiteral("1"));
        click(d, 96, 53);
        // Reads the text before any save: A keeps its stored choice and B follows the click on
        // switch 2.
        EXPECT_EQ(d.BuildOptionString(), QStringLiteral("[A]2[/A]\r\n[B]2[/B]\r\n"));
        // Reset goes to the profile's defaults, not to the choices the dialog opened with: A was
        // stored as 2 and still turns off.
        d.bevlDefaults->click();
        EXPECT_EQ(onSwitches(d), QString());
        for (const auto& op : texts(d))
            EXPECT_EQ(op.color, QColor(0, 0, 0));
        EXPECT_EQ(d.BuildOptionString(), QString());
        d.pushCancel->click();
    }));
    // The stored text is untouched, even without the line end that a save would have added.
    EXPECT_EQ(states(), QStringList{"[A]2[/A]"});
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(DIPOptions, AnEmptySwitchCountShowsNoOptionOnTheBank)
{
    make({dipOption("A", "1")}, "", {"[A]2[/A]"});
    ASSERT_TRUE(withDialog([](dlogSetOptionsDIP& d) {
        // An empty count reads as 0, so switch 1 is already past the end of the bank and option A
        // has no text there.
        EXPECT_EQ(d.NumDIPSwitches(), 0);
        EXPECT_TRUE(texts(d).isEmpty());
        click(d, 45, 53);
        d.pushDone->click();
    }));
    // The click finds no switch and A keeps its choice. Done still writes the text anew, which
    // adds the line end.
    EXPECT_EQ(states(), QStringList{"[A]2[/A]\r\n"});
}

} // namespace

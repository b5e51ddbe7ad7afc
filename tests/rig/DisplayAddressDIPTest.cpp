/*
 * The tests here check how an address becomes switch positions, first on the switch control alone,
 * then through a cell selection in the rig view, and last on the dialog by itself. At each of
 * these levels setSwitches turns a bank into text such as "1,3" for comparison. The dialog is
 * modal, so a zero timer is queued before the call that opens it; the timer reads the fields and
 * clicks Close from inside the dialog's own event loop. The rig view tests need a fixed order:
 * profile library, fixtures, columns, refresh, selection, then display().
 */
#include "RigShowFixture.h"

#include "rig/dipswitch/DIPSwitchControl.h"
#include "rig/dipswitch/dlogDisplayAddressDIP.h"
#include "support/CaptionFit.h"
#include "support/OneProfileLibrary.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Asks for switches 1 to 10 whatever size the bank was given, so a switch set past the configured
// ones would show in the text. A bank with all switches off gives an empty string.
QString setSwitches(const DIPSwitchControl& bank)
{
    QStringList on;
    for (int k = 1; k <= 10; ++k)
        if (bank.GetSwitchState(k))
            on << QString::number(k);
    return on.join(',');
}

TEST(DIPSwitchControl, EncodesTheNumberOnTheAddressSwitchesOnly)
{
    struct Case {
        const char* name;
        int64_t number;
        bool allOffIsOne;
        int64_t addressSwitches;
        const char* expected;
    };
    // Switch k is worth 2^(k-1), so 512 is switch 10 alone. Nine address switches reach 511 at
    // most, and a larger number sets all nine. With "all off is one", 6 is shown as 5 = 1 + 4,
    // switches 1 and 3. Switches 1 to 4 follow the number even when only one is an address switch,
    // as 15 shows.
    const Case cases[] = {
        {"top switch alone", 512, false, 10, "10"},
        {"too large sets every address switch", 512, false, 9, "1,2,3,4,5,6,7,8,9"},
        {"switch 10 needs a full bank", 1023, false, 9, "1,2,3,4,5,6,7,8,9"},
        {"all off is one", 1, true, 9, ""},
        {"all off is one takes one off", 6, true, 9, "1,3"},
        {"zero stays zero", 0, true, 9, ""},
        {"negative sets none", -5, false, 9, ""},
        {"low switches always decide", 15, false, 1, "1,2,3,4"},
        {"middle switch past the address switches", 16, false, 4, "1,2,3,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DIPSwitchControl bank;
        bank.SetAllOffIsOne(c.allOffIsOne);
        bank.ConfigureDIPSwitchControl(10, c.addressSwitches);
        bank.DisplayAddress(c.number);
        EXPECT_EQ(setSwitches(bank), QString::fromLatin1(c.expected));
    }
}

TEST(DIPSwitchControl, DrawsOnlyTheSwitchesOfTheBank)
{
    DIPSwitchControl bank;
    // The first count decides what is drawn, the second which switches carry the address: switch 9
    // lies past the six address switches and is still drawn.
    bank.ConfigureDIPSwitchControl(9, 6);
    EXPECT_TRUE(bank.Bank().IsDrawnSwitch(4));
    EXPECT_TRUE(bank.Bank().IsDrawnSwitch(9));
    EXPECT_FALSE(bank.Bank().IsDrawnSwitch(10));
    bank.ConfigureDIPSwitchControl(10, 6);
    EXPECT_TRUE(bank.Bank().IsDrawnSwitch(10));
}

// The name must equal the FixtureType that dipFixture writes, since that ties a fixture to this
// profile. Ten address switches hold numbers up to 1023.
DatabaseRecord dipProfile(const QString& selection, bool isFixtureNumber)
{
    DatabaseRecord r;
    r.Column("Name", "DipFix");
    r.Column("UUID", "DIP-LIB");
    r.Column("Control_AddressSelectionType", selection);
    r.IntegerColumn("Control_DIP_NumberOfSwitches", 10);
    r.IntegerColumn("Control_DIP_NumberOfAddressSwitches", 10);
    r.BooleanColumn("Control_DIP_IsFixtureNumber", isFixtureNumber);
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// What the dialog showed when it opened; it is closed at once.
struct Shown {
    bool opened = false;
    QString switches;
    QString address;
    QString label;
    bool captionsFit = false;
};

class RigDIPDisplay : public RigShowTest {
protected:
    // An intensityAddress of 0 leaves the fixture without an intensity patch, so its intensity
    // universe is 0 as well.
    void dipFixture(const QString& uuid, qint64 channel, qint64 address, qint64 slots, qint64 intensityAddress = 0)
    {
        fixture({"UUID", "FixtureType", "Channel", "DMXSystem", "DMXUniverse", "DMXAddress", "NumDMXChans",
                 "IntensityDMXUniverse", "IntensityDMXAddress"},
                {uuid, "DipFix", channel, 1, 1, address, slots, intensityAddress ? 1 : 0, intensityAddress});
    }
    // Rows count from 0. Selected cells add up over several calls, so a test calls SelectNone
    // before it starts a new selection.
    void select(const QString& column, std::initializer_list<int64_t> rows)
    {
        for (int64_t r : rows)
            grid().CellSelected(r, view().GetFixturesListColumnByName(column), true);
    }
    Shown display()
    {
        Shown shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* dip = dynamic_cast<dlogDisplayAddressDIP*>(dialog);
            if (!dip) {
                // Some other modal dialog is rejected, because its event loop would otherwise keep
                // the test waiting. The result then stays "not opened".
                if (dialog)
                    dialog->reject();
                return;
            }
            shown.opened = true;
            shown.switches = setSwitches(*dip->dipControl);
            shown.address = dip->textAddress->text();
            shown.label = dip->textMessage->text();
            shown.captionsFit = CaptionsFit(dip);
            dip->pushClose->click();
        });
        view().DisplayDIPAddressDialog();
        // When no dialog opens, the timer has not fired yet and still refers to the local result.
        // Running it here keeps it from firing after that result is gone.
        QApplication::processEvents();
        return shown;
    }
};

TEST_F(RigDIPDisplay, TheAddressCellShowsItsSwitchesWhateverTheSelectionTypesCase)
{
    OneProfileLibrary library(dipProfile("dip switch", false));
    dipFixture("A", 1, 512, 1);
    columns("Channel,Address");
    refresh();
    select("Address", {0});
    const Shown shown = display();
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.switches, QStringLiteral("10"));
    EXPECT_EQ(shown.address, QStringLiteral("512"));
    EXPECT_EQ(shown.label, QString());
    EXPECT_TRUE(shown.captionsFit);
}

TEST_F(RigDIPDisplay, AFixtureNumberComesFromAddressAndFootprint)
{
    struct Case {
        const char* name;
        qint64 address, slots;
        const char* number;
        const char* switches;
    };
    // The number is the address divided by the footprint, rounded: 8/16 = 0.5 gives 1, 1/16 gives
    // 0, and 3/2 = 1.5 gives 2. A footprint of 0 gives 0 instead of a division.
    const Case cases[] = {
        {"a half rounds up", 8, 16, "1", "1"},
        {"below a half rounds down", 1, 16, "0", ""},
        {"two slots", 3, 2, "2", "2"},
        {"no footprint sets no switch", 40, 0, "0", ""},
    };
    OneProfileLibrary library(dipProfile("DIP Switch", true));
    qint64 channel = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's fixture has to go, so that row 0 is the one added next.
        sql("DELETE FROM Fixtures");
        dipFixture("N", channel++, c.address, c.slots);
        columns("Channel,Address");
        refresh();
        select("Address", {0});
        const Shown shown = display();
        ASSERT_TRUE(shown.opened);
        EXPECT_EQ(shown.address, QString::fromLatin1(c.number));
        EXPECT_EQ(shown.switches, QString::fromLatin1(c.switches));
        EXPECT_EQ(shown.label, QStringLiteral("Fixture Number"));
    }
}

TEST_F(RigDIPDisplay, TheTopmostRowOfOneColumnIsShownAndOtherSelectionsShowNothing)
{
    OneProfileLibrary library(dipProfile("DIP Switch", false));
    dipFixture("A", 1, 5, 1, 7);
    dipFixture("B", 2, 9, 1, 11);
    dipFixture("C", 3, 13, 1, 15);
    columns("Channel,Address,Intensity Address");
    refresh();

    select("Address", {0, 1, 2});
    Shown shown = display();
    EXPECT_TRUE(shown.opened);
    EXPECT_EQ(shown.address, QStringLiteral("5"));

    grid().SelectNone();
    // Row 1 is fixture B, whose intensity address is 11 and main address 9; the selected column
    // decides which one is shown.
    select("Intensity Address", {1});
    shown = display();
    EXPECT_TRUE(shown.opened);
    EXPECT_EQ(shown.address, QStringLiteral("11"));

    grid().SelectNone();
    // Cells in two address columns leave no single column to show, so no dialog opens even though
    // both columns hold addresses.
    select("Address", {0, 1});
    select("Intensity Address", {0, 1});
    EXPECT_FALSE(display().opened);

    grid().SelectNone();
    select("Channel", {0});
    EXPECT_FALSE(display().opened);

    grid().SelectNone();
    EXPECT_FALSE(display().opened);
}

TEST_F(RigDIPDisplay, NothingShowsWithoutADIPSwitchProfile)
{
    OneProfileLibrary library(dipProfile("Menu", false));
    dipFixture("A", 1, 5, 1);
    // This fixture's type has no profile in the library, unlike fixture A, whose profile exists
    // but has another selection type.
    fixture({"UUID", "FixtureType", "Channel", "DMXAddress"}, {"U", "Unknown", 2, 9});
    columns("Channel,Address");
    refresh();
    select("Address", {0});
    EXPECT_FALSE(display().opened);
    grid().SelectNone();
    select("Address", {1});
    EXPECT_FALSE(display().opened);
}

// The dialog on its own: what DisplayDIPAddress shows, and that a press changes nothing.
TEST(dlogDisplayAddressDIP, ShowsTheNumberOnADisplayOnlyBank)
{
    struct Seen {
        QString switches, address, message;
        bool optionKnobs = false;
        bool afterPress = false;
        bool openAfterEscape = false;
    };
    auto show = [](int64_t number, int64_t switches, int64_t addressSwitches) {
        Seen seen;
        QTimer::singleShot(0, [&seen] {
            auto* dip = dynamic_cast<dlogDisplayAddressDIP*>(QApplication::activeModalWidget());
            if (!dip)
                return;
            EXPECT_TRUE(CaptionsFit(dip));
            EXPECT_EQ(dip->size(), QSize(587, 212));
            seen.switches = setSwitches(*dip->dipControl);
            seen.address = dip->textAddress->text();
            seen.message = dip->textMessage->text();
            // True only if switch 9 is no address switch while switch 10 is still drawn, as with
            // ten switches of which eight carry the address.
            seen.optionKnobs = !dip->dipControl->Bank().IsAddressSwitch(9) && dip->dipControl->Bank().IsDrawnSwitch(10);
            QTest::mouseClick(dip->dipControl, Qt::LeftButton, {}, QPoint(45, 98));
            seen.afterPress = setSwitches(*dip->dipControl) == seen.switches;
            // Only Close, Return or the close box end it; Escape is no cancel here.
            QTest::keyClick(dip, Qt::Key_Escape);
            // Read before Close is clicked, since closing hides the dialog.
            seen.openAfterEscape = dip->isVisible();
            dip->pushClose->click();
        });
        dlogDisplayAddressDIP::ImplicitInstance()->DisplayDIPAddress(number, false, false, switches, addressSwitches, QString());
        return seen;
    };
    // Eight switches reach 255, so 300 sets all of them while the text field keeps the real
    // number.
    Seen seen = show(300, 8, 8);
    EXPECT_EQ(seen.switches, QStringLiteral("1,2,3,4,5,6,7,8"));
    EXPECT_EQ(seen.address, QStringLiteral("300"));
    EXPECT_EQ(seen.message, QString());
    EXPECT_TRUE(seen.afterPress);
    EXPECT_TRUE(seen.openAfterEscape);
    seen = show(1023, 10, 8);
    EXPECT_EQ(seen.switches, QStringLiteral("1,2,3,4,5,6,7,8"));
    EXPECT_TRUE(seen.optionKnobs);
}

} // namespace

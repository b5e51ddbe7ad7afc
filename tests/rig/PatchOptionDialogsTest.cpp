// The update-from-patch options dialog and the deleting-patch-data notice.

#include "db/TestShowDocument.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"
#include "rig/console/dlogUpdateFromPatch.h"
#include "rig/console/windDeletingPatchData.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Driver = std::function<void(dlogUpdateFromPatch&)>;

// Shows a new dialog for the console format and lets `drive` work it while
// it is modal; a dialog the driver leaves open is cancelled.
std::optional<CPatchUpdateDlogState> runDialog(int64_t format, const Driver& drive, bool* shown = nullptr)
{
    dlogUpdateFromPatch dialog;
    // The timer is set before the modal call because that call blocks until the dialog closes. The
    // zero delay lets the driver run inside the dialog's own event loop, while the captured locals
    // are still alive.
    QTimer::singleShot(0, [&] {
        // If the dialog is not the active modal window, the driver is skipped and `shown` stays as
        // the caller set it.
        if (QApplication::activeModalWidget() != &dialog)
            return;
        if (shown)
            *shown = true;
        drive(dialog);
        // Without this click a driver that only looks at the dialog would leave the modal call
        // waiting. A driver that already closed it is left alone.
        if (dialog.isVisible())
            dialog.pushCancel->click();
    });
    return dialog.ShowUpdateFromConsolePatchDlog(nullptr, format);
}

TEST(UpdateFromPatchDialog, OpensWithItsDefaultsAndOKStandingLeftOfCancel)
{
    dlogUpdateFromPatch dialog;
    EXPECT_EQ(dialog.windowTitle(), "Update From Console Patch");
    EXPECT_EQ(dialog.size(), QSize(402, 322));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // OK covers x 210 to 289 and Cancel starts at 302, which puts OK on the left with a gap of 12
    // pixels.
    EXPECT_EQ(dialog.pushOK->geometry(), QRect(210, 282, 80, 20));
    EXPECT_EQ(dialog.pushCancel->geometry(), QRect(302, 282, 80, 20));
    EXPECT_TRUE(dialog.pushOK->isDefault());
    EXPECT_FALSE(dialog.ckbxUpdateOnlyDMXAddresses->isChecked());
    EXPECT_FALSE(dialog.ckbxDoNotAddFixtures->isChecked());
    EXPECT_TRUE(dialog.radoChannel->isChecked());
    EXPECT_TRUE(dialog.textFrom->text().isEmpty());
    EXPECT_TRUE(CaptionsFit(&dialog));
}

// The first group of fields is what the user enters, the expect fields are what the returned state
// must hold. The two differ where the dialog adjusts a choice.
struct OptionsCase {
    const char* name;
    int64_t format;
    bool onlyAddresses, noAdd, fixture;
    const char *from, *to;
    bool expectOnly, expectNoAdd, expectChannel;
    int64_t expectFrom, expectTo;
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class UpdateFromPatchOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(UpdateFromPatchOptions, OKHandsBackWhatTheUserChose)
{
    const OptionsCase& c = GetParam();
    // Starts as true, so the cases with an unticked box also prove that the driver wrote to it.
    bool noAddBoxAfter = true;
    bool shown = false;
    const auto state = runDialog(
        c.format,
        [&](dlogUpdateFromPatch& d) {
            d.ckbxUpdateOnlyDMXAddresses->setChecked(c.onlyAddresses);
            d.ckbxDoNotAddFixtures->setChecked(c.noAdd);
            if (c.fixture)
                d.radoFixture->click(); // a disabled button ignores the click
            d.textFrom->setText(c.from);
            d.textTo->setText(c.to);
            d.pushOK->click();
            // Read after OK has closed the dialog, which still exists because it is a local of
            // runDialog. This separates the box from the returned flag: in AddressesOnlyNeverAdds
            // the box is off but DoNotAddFixtures comes back true.
            noAddBoxAfter = d.ckbxDoNotAddFixtures->isChecked();
        },
        &shown);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->UpdateOnlyDMXAddress, c.expectOnly);
    EXPECT_EQ(state->DoNotAddFixtures, c.expectNoAdd);
    EXPECT_EQ(state->IsChannel, c.expectChannel);
    EXPECT_EQ(state->RangeFrom, c.expectFrom);
    EXPECT_EQ(state->RangeTo, c.expectTo);
    EXPECT_EQ(noAddBoxAfter, c.noAdd) << "the box itself stays as the user left it";
}

// Range texts become whole numbers by dropping the fraction, so "12.9" gives 12 and "-3.7" gives
// -3. Text after a leading number is ignored, and text without one, or empty text, gives 0. A
// reversed range such as 200 to 100 is returned unswapped. With format 3 the click on the fixture
// button has no effect, so IsChannel stays true.
INSTANTIATE_TEST_SUITE_P(
    Choices, UpdateFromPatchOptions,
    ::testing::Values(OptionsCase{"AddressesOnlyNeverAdds", 4, true, false, false, "12.9", "-3.7", true, true, true, 12, -3},
                      OptionsCase{"EmptyRangeIsAll", 4, false, false, false, "", "", false, false, true, 0, 0},
                      OptionsCase{"FixtureRangeUnchecked", 5, false, true, true, "200", "100", false, true, false, 200, 100},
                      OptionsCase{"LeadingNumberOnly", 7, false, false, false, "12abc", "abc", false, false, true, 12, 0},
                      OptionsCase{"EosGivesChannels", 3, false, false, true, "1", "5", false, false, true, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateFromPatchDialog, FixtureIsOnlyOfferedOutsideEos)
{
    // Both flags start at the opposite of what is expected, so a driver that never ran fails the
    // test.
    bool eosEnabled = true, otherEnabled = false;
    runDialog(3, [&](dlogUpdateFromPatch& d) { eosEnabled = d.radoFixture->isEnabled(); });
    runDialog(6, [&](dlogUpdateFromPatch& d) { otherEnabled = d.radoFixture->isEnabled(); });
    EXPECT_FALSE(eosEnabled);
    EXPECT_TRUE(otherEnabled);
}

TEST(UpdateFromPatchDialog, CancelEscapeAndTheCloseBoxAnswerNothing)
{
    const std::vector<std::pair<const char*, Driver>> ways = {
        {"Cancel", [](dlogUpdateFromPatch& d) { d.pushCancel->click(); }},
        {"Escape", [](dlogUpdateFromPatch& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"CloseBox", [](dlogUpdateFromPatch& d) { d.close(); }},
    };
    for (const auto& [name, way] : ways) {
        // An empty state is also what a dialog that never appeared might give, so `shown` is
        // checked beside it.
        bool shown = false;
        const auto state = runDialog(
            4,
            [&](dlogUpdateFromPatch& d) {
                // A choice is changed first, to show that leaving this way discards it.
                d.ckbxDoNotAddFixtures->setChecked(true);
                way(d);
            },
            &shown);
        EXPECT_TRUE(shown) << name;
        EXPECT_FALSE(state.has_value()) << name;
    }
}

class DeletingPatchData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Links the rig windows to the database tools, so that a delete can work with the notice.
        // It has to run before any delete in these tests.
        RigWindowLinks::Install();
        doc.exec("INSERT INTO Patch (DeviceGroup, Channel, Type) VALUES ('Dimmers', 1, 'A'), ('Dimmers', 2, 'A'), "
                 "('Movers', 3, 'B')");
    }
    // The observer outlives a single test, so it is removed here to keep later tests from reaching
    // it.
    void TearDown() override { ShowDBTools::SetShowDataDeleteObserver(nullptr); }
    // Gives one entry per remaining row, so a group with two rows appears twice. A failed select
    // gives an empty list.
    QStringList groups()
    {
        QStringList out;
        auto rs = doc.db->SQLSelect("SELECT DeviceGroup FROM Patch ORDER BY Channel");
        // IdxField counts from 1, so 1 is the only selected column.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }
    TestShowDocument doc;
};

TEST_F(DeletingPatchData, TheNoticeShowsItsOneLineAndIsSharedUntilClosed)
{
    // The QPointer turns null when the window is destroyed, which lets the test tell a deleted
    // window from a closed one.
    QPointer<windDeletingPatchData> window = windDeletingPatchData::ImplicitInstance();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Deleting Data");
    EXPECT_EQ(window->size(), QSize(218, 64));
    EXPECT_EQ(window->StaticText1->text(), "Deleting Patch Data.");
    EXPECT_TRUE(CaptionsFit(window));
    EXPECT_EQ(windDeletingPatchData::ImplicitInstance(), window.data());
    window->close();
    // Closing only schedules the deletion. No event loop is running here, so the pending deletion
    // is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // OpenInstance reports null when no notice is open, whereas ImplicitInstance above produced
    // one.
    EXPECT_EQ(windDeletingPatchData::OpenInstance(), nullptr);
}

TEST_F(DeletingPatchData, ADeleteOfOneGroupClosesTheNoticeAfterwards)
{
    // A notice still open from before is the one the delete uses and closes.
    QPointer<windDeletingPatchData> earlier = windDeletingPatchData::ImplicitInstance();
    EXPECT_TRUE(ShowDBTools::DeletePatchData("Dimmers"));
    EXPECT_EQ(groups(), QStringList{"Movers"});
    // The notice no longer counts as open as soon as the delete returns, even before its deferred
    // deletion is processed below.
    EXPECT_EQ(windDeletingPatchData::OpenInstance(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(earlier.isNull());

    // A failed delete closes it too.
    doc.exec("CREATE TRIGGER keep BEFORE DELETE ON Patch BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // The trigger fires per row, so it needs the Movers row left by the first delete. It aborts
    // the statement, and the row must still be there afterwards.
    EXPECT_FALSE(ShowDBTools::DeletePatchData("All Patch"));
    EXPECT_EQ(groups(), QStringList{"Movers"});
    EXPECT_EQ(windDeletingPatchData::OpenInstance(), nullptr);
}

} // namespace

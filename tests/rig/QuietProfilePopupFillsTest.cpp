// The windows that fill a profile popup with its signals held back (the
// profile library window's refill, the console fixture profile dialog opened
// on a stored profile, the rig grid's lens cell) hear nothing of the fill: the
// popup's own change handler does not run, the final selection included, and
// the popup is left as the window found it.

#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "profiles/library/WindProfiles.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "rig/console/dlogConsoleFixtureProfile.h"
#include "support/OneProfileLibrary.h"

#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <ostream>

namespace {

DatabaseRecord spotProfile()
{
    DatabaseRecord r;
    r.Column("Name", "Spot");
    r.Column("Manufacturer", "Acme");
    r.Column("UUID", "SPOT-LIB");
    r.Column("Control_DMXModeName1", "Std");
    r.IntegerColumn("Control_DMXModeChans1", 16);
    r.BooleanColumn("Control_DMXModeDefault1", true);
    r.Column("Optical_FrontLensName1", "Narrow");
    r.Column("Optical_FrontLensName2", "Wide");
    r.BooleanColumn("Optical_FrontLensDefault1", true);
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// What the quietly filled popups heard and show afterwards.
struct Heard {
    int changes = 0;
    QStringList chosen;
    bool leftBlocked = false;
};

class QuietProfilePopupFills;

struct QuietFillCase {
    const char* caller;
    std::function<Heard(QuietProfilePopupFills&)> fill;
    QStringList chosen;
};
void PrintTo(const QuietFillCase& c, std::ostream* os) { *os << c.caller; }

class QuietProfilePopupFills : public RigShowTest, public ::testing::WithParamInterface<QuietFillCase> {
public:
    using RigShowTest::columns;
    using RigShowTest::fixture;
    using RigShowTest::grid;
    using RigShowTest::refresh;
    using RigShowTest::show;
    using RigShowTest::view;
    using RigShowTest::window;

    // Spies on the popups' change signals while `fill` runs.
    static Heard listen(const QList<QComboBox*>& popups, const std::function<void()>& fill)
    {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QComboBox* p : popups)
            spies.push_back(std::make_unique<QSignalSpy>(p, &QComboBox::currentIndexChanged));
        fill();
        Heard heard;
        for (size_t i = 0; i < spies.size(); ++i) {
            heard.changes += int(spies[i]->count());
            heard.chosen << popups[int(i)]->currentText();
            heard.leftBlocked = heard.leftBlocked || popups[int(i)]->signalsBlocked();
        }
        return heard;
    }
    // The centre of a grid cell, in the grid's viewport.
    QPoint cellCentre(int64_t row, int64_t column)
    {
        int64_t left = 0;
        for (int64_t c = 0; c < column; ++c)
            left += grid().WidthActual(c);
        return QPoint(int(left + grid().WidthActual(column) / 2), int(row * grid().RowHeight() + grid().RowHeight() / 2));
    }

protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        library = std::make_unique<OneProfileLibrary>(spotProfile());
    }
    void TearDown() override
    {
        WindProfiles::CloseIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        library.reset();
        RigShowTest::TearDown();
    }

    std::unique_ptr<OneProfileLibrary> library;
};

TEST_P(QuietProfilePopupFills, TheFillRaisesNoChangeAndLeavesThePopupAsTheWindowFoundIt)
{
    const Heard heard = GetParam().fill(*this);
    EXPECT_EQ(heard.changes, 0);
    EXPECT_EQ(heard.chosen, GetParam().chosen);
    EXPECT_FALSE(heard.leftBlocked);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, QuietProfilePopupFills,
    ::testing::Values(
        // A profile command refreshes the open library window for its manufacturer.
        QuietFillCase{"ProfileLibraryRefill",
                      [](QuietProfilePopupFills&) {
                          WindProfiles* w = WindProfiles::ImplicitInstance();
                          const Heard heard
                              = QuietProfilePopupFills::listen({w->popmManufacturer}, [w] { w->BuildManufacturerPopup("Acme"); });
                          EXPECT_EQ(w->listProfiles->ListCount(), 1);
                          return heard;
                      },
                      {"Acme"}},
        // Editing a console fixture profile that names a library profile and mode.
        QuietFillCase{
            "ConsoleFixtureProfileDialog",
            [](QuietProfilePopupFills& t) {
                auto stored = std::make_shared<CConsoleFixtureProfile>(t.window->ShowDB(),
                                                                       QString::fromLatin1(CConsoleFixtureProfile::kTable));
                stored->RigDataFixtureType = "Spot";
                stored->RigDataFixtureMode = "Std";
                dlogConsoleFixtureProfile dialog(1);
                auto* manufacturers = dialog.findChild<QComboBox*>("popmManufacturer");
                auto* fixtures = dialog.findChild<QComboBox*>("popmFixture");
                QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("pushCancel")->click(); });
                Heard heard = QuietProfilePopupFills::listen({manufacturers, fixtures}, [&] { dialog.ShowDialog(stored); });
                heard.chosen << dialog.findChild<QComboBox*>("popmDMXMode")->currentText();
                return heard;
            },
            {"Acme", "Spot", "Std"}},
        // Clicking a fixture's Lens cell in the rig grid.
        QuietFillCase{"RigGridLensCell",
                      [](QuietProfilePopupFills& t) {
                          t.fixture({"UUID", "FixtureType", "FrontLens", "ChangedFields"}, {"A", "Spot", "Wide", QString()});
                          t.columns("Unit Number,Lens");
                          t.refresh();
                          t.window->show();
                          const QPoint lens = t.cellCentre(0, t.view().GetFixturesListColumnByName("Lens"));
                          return QuietProfilePopupFills::listen({t.view().popmEditPopup()}, [&] {
                              QTest::mouseClick(t.grid().viewport(), Qt::LeftButton, {}, lens);
                          });
                      },
                      {"Wide"}}),
    [](const ::testing::TestParamInfo<QuietFillCase>& info) { return std::string(info.param.caller); });

} // namespace

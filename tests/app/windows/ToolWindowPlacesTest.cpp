#include "app/AppTestFixture.h"
#include "app/windows/WindowRows.h"

#include "app/floatTimeCode.h"
#include "common/diagnostics/dlogDebugCueList.h"
#include "common/diagnostics/dlogDebugPresetDoc.h"
#include "common/diagnostics/floatSystemInfo.h"
#include "common/webserver/dlogWebServer.h"
#include "devices/osc/floatEOSConsole.h"
#include "photos/intake/floatWatchFolder.h"
#include "photos/zoom/windCuePhotoZoom.h"
#include "production/windCountOutput.h"
#include "rig/console/windConsoleProfiles.h"
#include "rig/systems/windSystems.h"

#include <QApplication>
#include <QScreen>

// The windows whose layout leaves their place to the platform open a step
// below and right of the window the user works in, not in the screen's corner
// over the show window's menus; a second one of a kind a step further on.

namespace {

struct PlaceRow {
    const char* window;
    Factory make;
};

void PrintTo(const PlaceRow& row, std::ostream* os) { *os << row.window; }

class ToolWindowPlaces : public AppTestFixture, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(ToolWindowPlaces, OpenAStepFromTheWindowWorkedIn)
{
    const PlaceRow& row = GetParam();
    QWidget opener;
    opener.setGeometry(QRect(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(100, 80), QSize(300, 200)));
    opener.show();
    QApplication::setActiveWindow(&opener);
    std::unique_ptr<QWidget> first = row.make();
    ASSERT_TRUE(first) << row.window;
    first->show();
    const QPoint step = opener.frameGeometry().topLeft() + QPoint(24, 24);
    EXPECT_EQ(first->frameGeometry().topLeft(), step);
    // Shared windows come back as the one open; the others stand a step further.
    std::unique_ptr<QWidget> second = row.make();
    if (second.get() == first.get()) {
        (void)second.release();
        return;
    }
    second->show();
    // A window too large for the step on the screen starts the row again.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint next = step + QPoint(24, 24);
    const bool fits = room.contains(QRect(next, second->frameGeometry().size()));
    EXPECT_EQ(second->frameGeometry().topLeft(), fits ? next : step);
}

const PlaceRow kRows[] = {
    {"floatTimeCode", make<floatTimeCode>()},
    {"dlogWebServer", make<dlogWebServer>()},
    {"floatSystemInfo", make<floatSystemInfo>()},
    {"dlogDebugCueList", shared<dlogDebugCueList>()},
    {"dlogDebugPresetDoc", shared<dlogDebugPresetDoc>()},
    {"floatEOSConsole", make<floatEOSConsole>()},
    {"windCuePhotoZoom", make<windCuePhotoZoom>()},
    {"windSystems", make<windSystems>()},
    {"windConsoleProfiles", shared<windConsoleProfiles>()},
    {"windCountOutput", make<windCountOutput>()},
    {"floatWatchFolder", [] { return std::unique_ptr<QWidget>(floatWatchFolder::ImplicitInstance({})); }},
};

INSTANTIATE_TEST_SUITE_P(Program, ToolWindowPlaces, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.window); });

} // namespace

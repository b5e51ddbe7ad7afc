/*
 * Checks two application-wide helpers: the test for saved photo zoom bounds, which reads four
 * shared variables, and the debug log writer, whose lines are captured for comparison. The bounds
 * cases run as one parameterized test.
 */
#include "common/modAppGlobals.h"
#include "platform/runtime/DebugLog.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

struct ZoomBoundsCase {
    int64_t left, top, width, height;
    bool expected;
};

// GoogleTest finds this by argument type and prints the four figures when a case fails, instead of
// raw bytes.
void PrintTo(const ZoomBoundsCase& c, std::ostream* os) { *os << c.left << "," << c.top << "," << c.width << "," << c.height; }

class SavedZoomBounds : public ::testing::TestWithParam<ZoomBoundsCase> {
protected:
    // The bounds are globals that outlive each case, so they go back to zero or later tests would
    // see them.
    void TearDown() override
    {
        modAppGlobals::SavedPhotoZoomLeft = modAppGlobals::SavedPhotoZoomTop = 0;
        modAppGlobals::SavedPhotoZoomWidth = modAppGlobals::SavedPhotoZoomHeight = 0;
    }
};

TEST_P(SavedZoomBounds, HasSavedPhotoZoomBounds)
{
    const auto& c = GetParam();
    modAppGlobals::SavedPhotoZoomLeft = c.left;
    modAppGlobals::SavedPhotoZoomTop = c.top;
    modAppGlobals::SavedPhotoZoomWidth = c.width;
    modAppGlobals::SavedPhotoZoomHeight = c.height;
    EXPECT_EQ(modAppGlobals::HasSavedPhotoZoomBounds(), c.expected);
}

// A width of 300 without a height is not enough, yet a top of 5 or a left of -20 counts even with
// no size.
INSTANTIATE_TEST_SUITE_P(Cases, SavedZoomBounds,
                         ::testing::Values(ZoomBoundsCase{0, 0, 0, 0, false}, ZoomBoundsCase{0, 0, 300, 0, false},
                                           ZoomBoundsCase{0, 5, 0, 0, true}, ZoomBoundsCase{0, 0, 640, 480, true},
                                           ZoomBoundsCase{-20, 0, 0, 0, true}));

TEST(WriteDebugLog, WritesExactTextIncludingEmpty)
{
    DebugLog::Capture capture;
    modAppGlobals::WriteDebugLog(QStringLiteral("CIPCSocket.Constructor - Nil Poll Timer"), true);
    // An empty text still makes a line of its own rather than being skipped.
    modAppGlobals::WriteDebugLog(QString(), false);
    EXPECT_EQ(capture.lines(), (QStringList{QStringLiteral("CIPCSocket.Constructor - Nil Poll Timer"), QString()}));
}

TEST(WriteDebugLog, AcceptsCallsFromManyThreads)
{
    DebugLog::Capture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                modAppGlobals::WriteDebugLog(QStringLiteral("t%1 line %2").arg(t).arg(i));
        });
    // All writers must finish before the lines are counted: 8 threads times 200 calls makes 1600,
    // so a lost line would show.
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(capture.lines().size(), 1600);
}

} // namespace

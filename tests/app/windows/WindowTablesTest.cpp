/*
 * Runs three parameterized checks over tables of rows that the area functions return. Each row
 * carries a factory; a test calls it, stops at once if no window came back, and hands the window
 * with the row's expectations to a shared checker. The window belongs to the test body and is
 * destroyed when its scope ends, so no row sees the window of another.
 */
#include "app/AppTestFixture.h"
#include "app/windows/WindowRows.h"

// Every window whose layout names its frame, every window whose layout says
// what Return and Escape do, and every window whose layout orders its keyboard
// focus, built offscreen and compared with that layout.

namespace {

class WindowFrames : public AppTestFixture, public ::testing::WithParamInterface<FrameRow> {};

TEST_P(WindowFrames, HaveTheBoxesKindAndResizingOfTheirLayout)
{
    const FrameRow& row = GetParam();
    std::unique_ptr<QWidget> window = row.make();
    ASSERT_TRUE(window) << row.window;
    ExpectFrame(*window, row);
}

// ValuesIn copies the returned vector, so the temporary may go. The first argument becomes the
// prefix of the test names and must differ within one suite.
INSTANTIATE_TEST_SUITE_P(ShowRigProfile, WindowFrames, ::testing::ValuesIn(ShowRigProfileFrames()));
INSTANTIATE_TEST_SUITE_P(CuePresetImport, WindowFrames, ::testing::ValuesIn(CuePresetImportFrames()));
INSTANTIATE_TEST_SUITE_P(PhotoDeviceScript, WindowFrames, ::testing::ValuesIn(PhotoDeviceScriptFrames()));
INSTANTIATE_TEST_SUITE_P(ReportProduction, WindowFrames, ::testing::ValuesIn(ReportProductionFrames()));

class WindowKeys : public AppTestFixture, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(WindowKeys, ReturnAndEscapePressTheButtonsOfTheirLayout)
{
    const KeyRow& row = GetParam();
    // Each key gets a window built afresh, so whatever Return did to its window, closing it
    // included, cannot change what Escape finds.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        std::unique_ptr<QWidget> window = row.make();
        ASSERT_TRUE(window) << row.window;
        ExpectKey(*window, key, key == Qt::Key_Return ? row.returnPresses : row.escapePresses);
    }
}

INSTANTIATE_TEST_SUITE_P(ShowRigProfile, WindowKeys, ::testing::ValuesIn(ShowRigProfileKeys()));
INSTANTIATE_TEST_SUITE_P(CuePresetImport, WindowKeys, ::testing::ValuesIn(CuePresetImportKeys()));
INSTANTIATE_TEST_SUITE_P(PhotoDeviceScript, WindowKeys, ::testing::ValuesIn(PhotoDeviceScriptKeys()));
INSTANTIATE_TEST_SUITE_P(ReportProduction, WindowKeys, ::testing::ValuesIn(ReportProductionKeys()));

class WindowFocus : public AppTestFixture, public ::testing::WithParamInterface<FocusRow> {};

TEST_P(WindowFocus, TabAndShiftTabWalkTheControlsInTheOrderOfTheirLayout)
{
    const FocusRow& row = GetParam();
    std::unique_ptr<QWidget> window = row.make();
    ASSERT_TRUE(window) << row.window;
    ExpectFocusCycle(*window, row);
}

INSTANTIATE_TEST_SUITE_P(ShowRigProfile, WindowFocus, ::testing::ValuesIn(ShowRigProfileFocus()));
INSTANTIATE_TEST_SUITE_P(CuePresetImport, WindowFocus, ::testing::ValuesIn(CuePresetImportFocus()));
INSTANTIATE_TEST_SUITE_P(PhotoDeviceScript, WindowFocus, ::testing::ValuesIn(PhotoDeviceScriptFocus()));
INSTANTIATE_TEST_SUITE_P(ReportProduction, WindowFocus, ::testing::ValuesIn(ReportProductionFocus()));

} // namespace

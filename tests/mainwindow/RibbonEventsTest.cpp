/*
 * Tests how the main window turns ribbon tabs, clicks and menu choices into actions for its views,
 * and how the buttons follow the window's state. Clicks and choices enter through the window's
 * ribbon handlers, and the recording views log what reaches them, so a test can compare the whole
 * call list, order included. The tracking tests start a worker that they cancel themselves, then
 * call the window's check by hand to see the buttons, timer and status bar return to rest.
 */
#include "EndlessWorker.h"
#include "platform/desktop/KeyboardState.h"
#include "RecordingViews.h"

#include "common/strings/modWindMainLanguageStrings.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/StatusBar.h"
#include "platform/runtime/WorkerThread.h"

#include <QStackedWidget>
#include <gtest/gtest.h>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

// Member order matters: the window is declared after the scope and the prompts, so it is destroyed
// while both still exist.
class Ribbon : public ::testing::Test {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::unique_ptr<windMain> window;
    bool alt = false;

    void SetUp() override
    {
        window = std::make_unique<windMain>();
        // The unique_ptr owns the window. Deletion on close would free it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Drops anything logged while the window was being made, so a test sees only its own
        // calls.
        ViewCalls().clear();
    }
    std::shared_ptr<RibbonButton> button(const char* name) const
    {
        return window->ribbMain()->GetButton(QString::fromLatin1(name));
    }
    void click(const char* name)
    {
        // Set on each click, so Alt from an earlier click does not linger once alt is false again.
        KeyboardState::SetEventKeys(alt ? Qt::AltModifier : Qt::NoModifier);
        window->ribbMain_Action(QStringLiteral("section"), QString::fromLatin1(name));
    }
};

TEST_F(Ribbon, TabChangeDispatchesTheTabName)
{
    // The tab value is not the page number: tab 3 leads to page 4 and tab 5 to page 12.
    window->ribbMain()->SetValue(3);
    EXPECT_EQ(window->CurrentPage(), 4);
    window->ribbMain()->SetValue(5);
    EXPECT_EQ(window->CurrentPage(), 12);
}

TEST_F(Ribbon, ClicksBecomeToolbuttonStringsAndAltClicksAltToolbuttonStrings)
{
    click("AddFixture");
    alt = true;
    click("AddFixture");
    click("DeleteFixture"); // not a key with Alt: nothing
    // Comparing the whole list also catches an unwanted third entry from the Alt click on
    // DeleteFixture.
    EXPECT_EQ(ViewCalls(), (QStringList{QStringLiteral("viewRigData: Add Fixtures"),
                                        QStringLiteral("viewRigData: Add Fixtures Restore Previous")}));
}

TEST_F(Ribbon, TogglesFlipTheirPressedStateAndIgnoreAlt)
{
    // Stays set for the whole test, so every toggle below is clicked with Alt held and still acts
    // as a plain click.
    alt = true;
    click("Highlight");
    EXPECT_TRUE(button("Highlight")->Selected);
    click("Highlight");
    EXPECT_FALSE(button("Highlight")->Selected);
    // Each flip reaches two views, preset documentation first and swap out second, which makes
    // four entries for two clicks.
    EXPECT_EQ(ViewCalls(), (QStringList{QStringLiteral("viewPresetDocumentation: Enable Highlight"),
                                        QStringLiteral("viewSwapOut: Enable Highlight"),
                                        QStringLiteral("viewPresetDocumentation: Disable Highlight"),
                                        QStringLiteral("viewSwapOut: Disable Highlight")}));
    click("MSCTrigger");
    EXPECT_TRUE(window->MSCTriggerEnabled());
    // Switching one photo mode on releases the other's button.
    click("HideOthers");
    click("Highlight");
    EXPECT_FALSE(button("HideOthers")->Selected);
    EXPECT_TRUE(button("Highlight")->Selected);
}

TEST_F(Ribbon, HideCuePartsSwapsCaptionAndIconWithTheViewState)
{
    namespace S = modWindMainLanguageStrings;
    click("HideCueParts");
    EXPECT_EQ(ViewCalls().last(), QStringLiteral("viewCueList: Hide Cue Parts"));
    EXPECT_EQ(button("HideCueParts")->Caption, S::kCueListToolbarShowCueParts());
    // The icon named Icon_HideCueParts goes with the caption that offers to show the parts.
    // Comparing cache keys checks that it is the same image data, not just an equal picture.
    EXPECT_EQ(button("HideCueParts")->Icon.cacheKey(), windMain::Ico(QStringLiteral("Icon_HideCueParts")).cacheKey());
    // This click asks for Show only because the cue list really carried out the Hide before it.
    click("HideCueParts");
    EXPECT_EQ(ViewCalls().last(), QStringLiteral("viewCueList: Show Cue Parts"));
    EXPECT_EQ(button("HideCueParts")->Caption, S::kCueListToolbarHideCueParts());
    click("HidePhotoAnnotations");
    EXPECT_EQ(ViewCalls().last(), QStringLiteral("viewCueList: Hide Photo Annotations"));
    EXPECT_EQ(button("HidePhotoAnnotations")->Caption, S::kCueListToolbarShowPhotoDrawing());
}

TEST_F(Ribbon, MenusOnDemandFollowTheShow)
{
    auto texts = [](const MenuItem::Ptr& m) {
        QStringList out;
        for (const auto& c : m->Children())
            out << c->Text;
        return out;
    };
    // Before any sequences are set the menu exists but is empty, whereas a button without a menu,
    // such as AddFixture below, returns null.
    EXPECT_TRUE(texts(window->ribbMain_GetMenu(QString(), QStringLiteral("CueList"))).isEmpty());
    window->SetConsoleDataSequences({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Main")});
    auto cueLists = window->ribbMain_GetMenu(QString(), QStringLiteral("CueList"));
    EXPECT_EQ(texts(cueLists), window->ConsoleDataSequences());
    // The tag carries the sequence name; a menu choice hands it on to the cue list.
    EXPECT_EQ(cueLists->Item(2)->Tag.toString(), QStringLiteral("Main"));
    EXPECT_EQ(texts(window->ribbMain_GetMenu(QString(), QStringLiteral("ClearFocussed"))),
              (QStringList{QStringLiteral("All Presets"), QStringLiteral("Selected Presets")}));
    // State 3 changes the second entry from the selected presets to the presets of a channel; the
    // first stays.
    window->SetViewPresetState(3);
    EXPECT_EQ(texts(window->ribbMain_GetMenu(QString(), QStringLiteral("ClearFocussed"))),
              (QStringList{QStringLiteral("All Presets"), QStringLiteral("Presets for Channel")}));
    EXPECT_FALSE(window->ribbMain_GetMenu(QString(), QStringLiteral("AddFixture")));
}

TEST_F(Ribbon, MenuChoicesGoStraightToTheViews)
{
    namespace S = modWindMainLanguageStrings;
    // Builds a menu item as the ribbon would hand it over; without a tag argument the tag is an
    // empty string.
    auto choose = [this](const char* button, const QString& text, const QString& tag = QString()) {
        window->ribbMain_MenuAction(QString(), QString::fromLatin1(button), MenuItem::Make(text, tag));
    };
    // Text and tag differ, and "Main" is what gets logged, so it is the tag and not the text that
    // reaches the view.
    choose("CueList", QStringLiteral("shown"), QStringLiteral("Main"));
    choose("ClearFocussed", QStringLiteral("All Presets"));
    choose("ClearFocussed", QStringLiteral("Presets for Channel"));
    choose("SetFirstUsedCue", S::kPresetDocToolbarSetFirstUsedCue_AllPresets());
    choose("ReportTemplateEditor", S::kReportPreviewToolbarTemplateOpen());
    choose("ReportTemplateEditor", S::kReportPreviewToolbarTemplateCopyAndEditCurrent());
    // Matches no known entry and logs nothing. The six choices before it give seven entries,
    // because All Presets goes to two views.
    choose("ReportTemplateEditor", QStringLiteral("something else"));
    EXPECT_EQ(ViewCalls(), (QStringList{QStringLiteral("viewCueList: Select CueList | Main"),
                                        QStringLiteral("viewPresetDocumentation: Clear Focussed"),
                                        QStringLiteral("viewSwapOut: Update Clear Focussed"),
                                        QStringLiteral("viewSwapOut: Clear Focussed For Channel"),
                                        QStringLiteral("viewPresetDocumentation: Set First Used Cue All Presets Only"),
                                        QStringLiteral("viewReportPreview: Toolbutton ReportOpenTemplate"),
                                        QStringLiteral("viewReportPreview: Toolbutton ReportCopyEditTemplate")}));
}

TEST_F(Ribbon, IconsAreLoadedOnceAndUnknownNamesGiveNone)
{
    const QImage first = windMain::Ico(QStringLiteral("Icon_ToolNewChannel"));
    ASSERT_FALSE(first.isNull());
    // Equal cache keys mean that the second call returned the same image data and did not load the
    // file again.
    EXPECT_EQ(windMain::Ico(QStringLiteral("Icon_ToolNewChannel")).cacheKey(), first.cacheKey());
    EXPECT_FALSE(windMain::Ico(QStringLiteral("Icon_AddSeparator")).isNull());
    EXPECT_TRUE(windMain::Ico(QString()).isNull());
    EXPECT_TRUE(windMain::Ico(QStringLiteral("Icon_Nothing")).isNull());
    EXPECT_EQ(window->ribbMain_GetIcon(QStringLiteral("Report_Print")).cacheKey(),
              windMain::Ico(QStringLiteral("Report_Print")).cacheKey());
}

TEST_F(Ribbon, DarkAppearanceGivesTheDarkHighlight)
{
    // Set before the second window is made; the fixture's own window was built with the light
    // setting. The scope's destructor resets the services, so this does not reach other tests.
    MainWindowServices::Current().IsDarkMode = [] { return true; };
    windMain dark;
    // This window lives on the stack, so closing it must not delete it.
    dark.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(dark.ribbMain()->HighlightColor(), QColor(214, 147, 0));
}

TEST_F(Ribbon, PresetDocumentationButtonsFollowStateAndTracking)
{
    window->SetPresetDocToolbar(3);
    for (const char* n :
         {"AddPresets", "DeletePresets", "AddChannels", "DeleteChannels", "SetFirstUsedCue", "ReconcileWithConsoleData"})
        EXPECT_FALSE(button(n)->Enabled) << n;
    // The end of a build refreshes the area on screen.
    window->pageMain()->setCurrentIndex(2);
    window->SetViewPresetState(2);
    // Runs until cancelled, which holds the window in its tracking state while the buttons are
    // checked.
    auto worker = std::make_shared<EndlessWorker>();
    window->StartTrackedCueDataThread(worker);
    window->SetPresetDocToolbar(2);
    EXPECT_TRUE(button("AddPresets")->Enabled);
    // In state 2 the preset buttons are on, but these two stay off while tracked data is being
    // built.
    EXPECT_FALSE(button("SetFirstUsedCue")->Enabled);
    EXPECT_FALSE(button("ReconcileWithConsoleData")->Enabled);
    EXPECT_TRUE(window->timrTrackedCueData()->isActive());
    worker->Cancel();
    // The worker has to be finished before the check below, which could otherwise find it still
    // running and leave everything as it is.
    ASSERT_TRUE(worker->Wait(2000));
    window->CheckTrackedCueDataThread();
    EXPECT_FALSE(window->IsTrackedCueDataThreadRunning());
    EXPECT_FALSE(window->timrTrackedCueData()->isActive());
    // No toolbar call was made after the worker ended, so the check itself refreshed the buttons.
    EXPECT_TRUE(button("SetFirstUsedCue")->Enabled);
}

TEST_F(Ribbon, ConsoleDataButtonsFollowStateTrackingAndFormat)
{
    auto worker = std::make_shared<EndlessWorker>();
    window->StartTrackedCueDataThread(worker);
    window->SetConsoleDataToolbar(5);
    // Pressed and enabled are independent: state 5 presses CueData even though the running build
    // keeps it disabled.
    EXPECT_TRUE(button("CueData")->Selected);
    EXPECT_FALSE(button("CueData")->Enabled);
    EXPECT_FALSE(button("ChannelUsage")->Enabled);
    EXPECT_TRUE(button("PatchData")->Enabled);
    EXPECT_TRUE(button("ImportLog")->Enabled);
    worker->Cancel();
    ASSERT_TRUE(worker->Wait(2000));
    window->CheckTrackedCueDataThread();
    // A state outside the area leaves the pressed button.
    window->SetConsoleDataToolbar(12);
    EXPECT_TRUE(button("CueData")->Selected);
    EXPECT_TRUE(button("CueData")->Enabled);
    // EffectData is on for formats 3 and 4 alone, yet state 15 shows it pressed for all eight.
    for (int64_t format : {0, 1, 2, 3, 4, 5, 6, 7}) {
        window->SetLoadedConsoleDataFormat(format);
        window->SetConsoleDataToolbar(15);
        EXPECT_EQ(button("EffectData")->Enabled, format == 3 || format == 4) << format;
        EXPECT_TRUE(button("EffectData")->Selected);
    }
}

TEST_F(Ribbon, ReportPageButtons)
{
    window->SetReportRefreshEnable(false);
    // Switched on beforehand, so that finding it off afterwards shows that opening the page turned
    // it off.
    window->SetReportPrintEnable(true);
    window->UserActionDispatch(QStringLiteral("Change View to ReportPreview"));
    EXPECT_FALSE(button("ReportPrint")->Enabled);
    EXPECT_FALSE(button("ReportSavePDF")->Enabled);
    EXPECT_TRUE(button("ReportTemplateEditor")->Enabled);
    EXPECT_FALSE(button("ReportRefresh")->Enabled);
    // The page's own setter can turn a single button on again once the page is open.
    window->SetReportSaveAsPDFEnable(true);
    EXPECT_TRUE(button("ReportSavePDF")->Enabled);
}

TEST_F(Ribbon, TrackingProgressShowsInTheStatusBar)
{
    auto worker = std::make_shared<EndlessWorker>();
    window->StartTrackedCueDataThread(worker);
    window->SetTrackedCueDataProgressPercent(42);
    // The percentage is set by hand, and this check is what writes it to the status bar.
    window->CheckTrackedCueDataThread();
    EXPECT_EQ(window->sbarStatus()->PartText(1), QStringLiteral("Loading Tracked CueData 42%"));
    EXPECT_FALSE(window->sbarStatus()->PartIcon(1).isNull());
    worker->Cancel();
    ASSERT_TRUE(worker->Wait(2000));
    // With the worker finished, the same check empties the text and removes the icon.
    window->CheckTrackedCueDataThread();
    EXPECT_EQ(window->sbarStatus()->PartText(1), QString());
    EXPECT_TRUE(window->sbarStatus()->PartIcon(1).isNull());
}

} // namespace

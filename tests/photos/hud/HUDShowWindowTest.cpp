// The preset photo head-up display as the preset documentation of a show
// window opens it, driven by clicks on its drawn controls.

#include "app/AppTestFixture.h"

#include "commands/CDocumentPreferences.h"
#include "photos/hud/IHUDControl.h"
#include "photos/hud/PresetPhotoCanvasHUD.h"
#include "photos/hud/windHUDPresetPhotoZoom.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QImage solid(QColor colour, int width)
{
    QImage image(width, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class HUDShowWindow : public AppShowWindowFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
        openFromLaunchWindow();
        // These values work in pairs: this sequence number matches the cue's SequenceID, and the
        // preset entry's Cue matches the cue's CueNumber. With 1 and 5 on both sides, the Cue
        // button of the first test has a cue to show, so change a pair together.
        window->mDocumentPreferences()->MainShowSequence = QStringLiteral("1");

        // Cue 5 of the main sequence with two photos; the preset's focus cue.
        CCueList_CueInfo cue(window->ShowDB(), CCueList_CueInfo::kTableName);
        cue.SequenceID = QStringLiteral("1");
        cue.CueNumber = QStringLiteral("5");
        cue.Image1 = FwPicture::fromImage(solid(Qt::blue, 64));
        cue.Image1Caption = QStringLiteral("Q5 wide");
        cue.Image2 = FwPicture::fromImage(solid(Qt::cyan, 80));
        cue.Image2Caption = QStringLiteral("Q5 tight");
        cue.Save();
        CPresetData_PresetInfo entry(window->ShowDB(), CPresetData_PresetInfo::kTableName);
        entry.PresetType = QStringLiteral("Color");
        entry.PresetID = QStringLiteral("1");
        entry.Cue = QStringLiteral("5");
        entry.Image1 = FwPicture::fromImage(solid(Qt::red, 64));
        entry.Image1Caption = QStringLiteral("Front");
        entry.Image2 = FwPicture::fromImage(solid(Qt::green, 64));
        entry.Image2Caption = QStringLiteral("Back");
        entry.Save();
        // The entry is named by its UUID, so it has to be saved before this call. The view then
        // stands on the entry's first photo, captioned Front, and the display opens with that one.
        view()->DisplayPresetInfo(entry.PresetType, entry.PresetID, entry.GetUUID());
    }
    cntPresetDocumentation* view() { return window->PresetDocumentationView(); }

    // Opens the display with the view's zoom button, as the user does.
    windHUDPresetPhotoZoom* openHUD()
    {
        window->UserActionDispatch(QStringLiteral("View Preset Documentation"));
        window->show();
        QTest::mouseClick(view()->bevlPhotoZoom(), Qt::LeftButton);
        // The cast gives null for no window or one of another type. EXPECT_TRUE records that
        // without stopping, so null can be returned, and each test asserts the result before using
        // it.
        auto* hud = dynamic_cast<windHUDPresetPhotoZoom*>(window->HUDPresetPhotoZoomWindow());
        EXPECT_TRUE(hud && hud->isVisible());
        return hud;
    }
    // A click in the middle of a panel's drawn control.
    static void clickControl(windHUDPresetPhotoZoom& hud, qint64 panel, const char* name)
    {
        PresetPhotoCanvasHUD* canvas = hud.photoCanvas();
        // Rendering the widget runs its paint, which puts the panel's groups in their places.
        // Before a first paint they stand at 0,0 and the point computed below would miss the
        // control.
        canvas->grab();
        const auto control = std::dynamic_pointer_cast<HUDControl>(canvas->GetHUDControl(panel, QString::fromLatin1(name)));
        // A failed ASSERT returns from this helper only, which is why the helper is void; the
        // calling test carries on with its next check.
        ASSERT_TRUE(control) << name;
        const QPoint at(int(control->AbsoluteLeft() + control->Width() / 2), int(control->AbsoluteTop() + control->Height() / 2));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    }
    static void clickLayout(windHUDPresetPhotoZoom& hud, const char* name)
    {
        PresetPhotoCanvasHUD* canvas = hud.photoCanvas();
        canvas->grab();
        // Layout buttons sit in no group, so Left and Top are already canvas coordinates.
        // SetLayout2Up starts at 41,1 and measures 40 by 25, so its click lands on 61,13, clear of
        // its neighbours.
        for (const auto& control : canvas->HUDLayoutControls())
            if (control->Name() == QLatin1String(name)) {
                QTest::mouseClick(
                    canvas, Qt::LeftButton, {},
                    QPoint(int(control->Left() + control->Width() / 2), int(control->Top() + control->Height() / 2)));
                return;
            }
        ADD_FAILURE() << "no layout button " << name;
    }
    // A panel's record as "type number/count item-type item-number caption".
    static std::string panel(const windHUDPresetPhotoZoom::DataPtr& data)
    {
        if (!data)
            return "<none>";
        // The three texts go in with one call, so a percent sign followed by a digit in a caption
        // is not taken for a placeholder. An empty caption leaves a trailing space, as in "2 1/0
        // CHAN ---- ".
        return QStringLiteral("%1 %2/%3 %4 %5 %6")
            .arg(data->PhotoType)
            .arg(data->PhotoNumber)
            .arg(data->NumPhotos)
            .arg(data->ItemType, data->ItemNumber, data->PhotoCaption)
            .toStdString();
    }
};

TEST_F(HUDShowWindow, ThePanelButtonsShowTheChannelAndTheFocusCueAndStepThroughItsPhotos)
{
    QPointer<windHUDPresetPhotoZoom> hud = openHUD();
    ASSERT_TRUE(hud);
    // The wait keeps the event loop running for up to two seconds, so the record may arrive after
    // the window is already visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hud->PhotoDataPanel1() != nullptr; }, 2000));
    EXPECT_EQ(panel(hud->PhotoDataPanel1()), "1 1/2 Color 1 Front");

    clickLayout(*hud, "SetLayout2Up");
    ASSERT_EQ(hud->photoCanvas()->GetLayoutMode(), PresetPhotoCanvasHUD::kDoublePanel);
    struct Step {
        qint64 panel;
        const char* button;
        const char* shown; // the panel's record afterwards
    };
    // The steps build on each other: the Cue button puts photo 1 of 2 in panel 2, and each later
    // step for that panel starts from the photo the one before left. Reordering them changes the
    // expected texts.
    const Step steps[] = {
        {2, "Panel2_Buttton_Cue", "3 1/2 CUE 5 Q5 wide"},
        {2, "Panel2_Buttton_PhotoNext", "3 2/2 CUE 5 Q5 tight"},
        {2, "Panel2_Buttton_PhotoNext", "3 2/2 CUE 5 Q5 tight"}, // the last photo: nothing
        {2, "Panel2_Buttton_PhotoPrevious", "3 1/2 CUE 5 Q5 wide"},
        // No channel row is selected: the channel panel names none.
        {1, "Panel1_Buttton_Channel", "2 1/0 CHAN ---- "},
    };
    for (const Step& s : steps) {
        clickControl(*hud, s.panel, s.button);
        EXPECT_EQ(panel(s.panel == 1 ? hud->PhotoDataPanel1() : hud->PhotoDataPanel2()), s.shown) << s.button;
    }
}

TEST_F(HUDShowWindow, AStepInTheViewClearsTheHighlightTheDisplayHeldAndShowsTheViewsPhoto)
{
    QPointer<windHUDPresetPhotoZoom> hud = openHUD();
    ASSERT_TRUE(hud);
    // What an earlier update left in the display: a channel and show-selected-only.
    hud->UpdateHighlightSelection(12, true);
    hud->EnableShowSelectedOnly();
    QTest::mouseClick(view()->bevlPhotoNext(), Qt::LeftButton);
    EXPECT_TRUE(hud->Highlight().ids.empty());
    EXPECT_FALSE(hud->Highlight().selectedOnly) << "the ribbon's Hide Others is off";
    EXPECT_FALSE(hud->Highlight().enabled) << "the ribbon's Highlight is off";
    // The highlight is checked straight after the click, but the photo is polled for, since it may
    // come later. The text is rebuilt on each poll, and the last one is printed on failure.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel(hud->PhotoDataPanel1()) == "1 2/2 Color 1 Back"; }, 2000))
        << panel(hud->PhotoDataPanel1());
}

} // namespace

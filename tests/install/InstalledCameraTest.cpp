#include "InstalledFixture.h"

#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/cntCueList.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "devices/camera/modCameraControl.h"
#include "platform/graphics/FwPicture.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "scripting/CScript.h"
#include "support/ListCells.h"
#include "support/MenuChoice.h"
#include "support/ModalWindows.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"

#include <QAction>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>

// A photo taken for the show the way this platform takes them: the camera is
// fired by a script (Setup > Camera, Script Trigger) and its pictures land in
// the watched folder (Setup > Image Watch Folder), from which the program
// takes each new one to the photo the user asked for, or to the preset or cue
// in view. Every step is the user's, in the program as main() installs it; the
// camera's part is the file it writes into the folder.

namespace {

constexpr int kPresetDocumentationTab = 2;
constexpr int kCueListTab = 3;

const QStringList kShow = {
    "INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetIDAsNumeric, PresetUUID, "
    "ChannelNumber) VALUES ('P1', 0, 'Colour', '1', 1, '', 0), ('C1', 1, 'Colour', '1', 1, 'P1', 101)",
    "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '1', '', 'Q1')",
    "INSERT INTO CueList_CueInfo (SequenceID, CueNumber, CueNumberAsNumeric, Part, Notes, UUID) VALUES "
    "('1', '1', 1, '', '', 'I1')",
};

class InstalledCamera;

struct CameraRow {
    const char* name;
    int tab;
    // Preview Capture ticked in the camera setup: a picture is shown first.
    bool preview = false;
    // What the user does once the camera is set up and the row is picked.
    std::function<void(InstalledCamera&, windMain&)> take;
    // Where the picture lands: a select of its stored photo.
    const char* stored = nullptr;
    // The windows the picture brings up.
    QStringList windows = {};
};

void PrintTo(const CameraRow& row, std::ostream* os) { *os << row.name; }

class InstalledCamera : public InstalledFixture, public ::testing::WithParamInterface<CameraRow> {
public:
    QString stored(windMain& w, const char* select)
    {
        auto rs = w.ShowDB()->SQLSelect(QString::fromLatin1(select));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QString();
    }

protected:
    void TearDown() override
    {
        closeDocument();
        // The watch folder window is the program's one; it stays open until closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QLatin1String("Image Watch Folder")) {
                w->close();
                QCoreApplication::sendPostedEvents(w, QEvent::DeferredDelete);
            }
        modCameraControl::SystemActionDispatch(QStringLiteral("SET_CONNECTION"), modCameraControl::kCONNECTION_NONE);
        modCameraControl::SetPreviewDownloadedImages(false);
        AppTestFixture::TearDown();
    }

    // The scripts: the one that fires the camera, and two of the Scripts menu.
    void writeScripts()
    {
        QDir().mkpath(app.ScriptsFolder());
        TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Fire.lua"), "-- the camera is fired here");
        TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Preset Photo.lua"),
                         "-- TriggerType=Menu\nPresetDocView:DispatchAction('Take Preset Photo')");
        TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Channel Photo.lua"),
                         "-- TriggerType=Menu\nPresetDocView:DispatchAction('Take Channel Photo')");
    }

    windMain* openShow()
    {
        writeScripts();
        start();
        windMain* window = openFromLaunchWindow(storedShow(QStringLiteral("Camera.orv"), kShow));
        for (const auto& script : app.mScriptArray)
            script->DisplayOutputWindow = false;
        return window;
    }

    // Setup > Image Watch Folder: the folder the camera writes to; Setup >
    // Camera: the script trigger firing Fire.lua.
    void setUpCamera(windMain& w, bool preview)
    {
        ASSERT_TRUE(ChooseFromMenuBar(w, QStringLiteral("SetupImageWatchFolder")));
        QWidget* watch = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == QLatin1String("Image Watch Folder"))
                watch = window;
        ASSERT_TRUE(watch);
        ASSERT_TRUE(QDir().mkpath(folder()));
        prompts.answerFile(folder());
        ClickButton(watch, "bevlChoose");
        WindowCloser closer;
        closer.answer(QStringLiteral("Camera Setup"), [preview](QWidget* dialog) {
            ChoosePopupEntry(dialog, "popmCameraConnection", modCameraControl::kCONNECTION_SCRIPT_TRIGGER);
            ChoosePopupEntry(dialog, "popmScript", QStringLiteral("Fire.lua"));
            if (preview)
                Tick(dialog, "ckbxPreview");
            ClickButton(dialog, "pushOK");
        });
        ASSERT_TRUE(ChooseFromMenuBar(w, QStringLiteral("SetupCamera")));
    }

    QString folder() const { return home.path() + QStringLiteral("/camera"); }

    // The camera writes its picture into the folder.
    void cameraWritesPicture()
    {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        TestFiles::Write(folder() + QStringLiteral("/IMG_0001.JPG"), FwPicture::fromImage(picture).bytes());
    }
};

TEST_P(InstalledCamera, APictureFromTheWatchedFolderLandsWhereTheUserAskedForIt)
{
    const CameraRow& row = GetParam();
    windMain* window = openShow();
    ASSERT_TRUE(window);
    setUpCamera(*window, row.preview);
    QTest::mouseClick(window->ribbMain(), Qt::LeftButton, {}, window->ribbMain()->TabRect(row.tab).center());
    ShownWindows shown;
    WindowCloser closer;
    row.take(*this, *window);
    cameraWritesPicture();
    if (row.stored) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored(*window, row.stored) == QLatin1String("IMG_0001.JPG"); }, 10000))
            << text(prompts.messages());
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.count() >= row.windows.size(); }, 10000));
    }
    EXPECT_EQ(text(shown.titles()), text(row.windows));
}

ListSheet* list(windMain& w, const char* name)
{
    return w.pageMain()->currentWidget()->findChild<ListSheet*>(QString::fromLatin1(name));
}

void clickRow(ListSheet* sheet, int64_t row)
{
    ASSERT_TRUE(sheet);
    ASSERT_GT(sheet->Rows(), row);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, CellPoint(*sheet, row, 0));
}

const CameraRow kCameraRows[] = {
    {.name = "TakePhotoOnThePresetPage",
     .tab = kPresetDocumentationTab,
     .take =
         [](InstalledCamera&, windMain& w) {
             clickRow(list(w, "listPresets"), 0);
             ClickButton(w.PresetDocumentationView(), "bevlTakePhoto");
         },
     .stored = "SELECT Image1Caption FROM PresetData_PresetInfo WHERE UUID = 'P1'"},
    {.name = "AScriptAsksForThePresetsPhoto",
     .tab = kPresetDocumentationTab,
     .take =
         [](InstalledCamera& t, windMain& w) {
             clickRow(list(w, "listPresets"), 0);
             t.runScript(w, QStringLiteral("Preset Photo.lua"));
         },
     .stored = "SELECT Image1Caption FROM PresetData_PresetInfo WHERE UUID = 'P1'"},
    {.name = "AScriptAsksForTheChannelsPhoto",
     .tab = kPresetDocumentationTab,
     .take =
         [](InstalledCamera& t, windMain& w) {
             clickRow(list(w, "listPresets"), 0);
             clickRow(list(w, "listChannels"), 0);
             t.runScript(w, QStringLiteral("Channel Photo.lua"));
         },
     .stored = "SELECT Image1Caption FROM PresetData_PresetInfo WHERE UUID = 'C1'"},
    {.name = "TakePhotoOnTheCueList",
     .tab = kCueListTab,
     .take =
         [](InstalledCamera&, windMain& w) {
             clickRow(list(w, "listCueList"), 0);
             ClickButton(w.viewCueList(), "bevlTakePhoto");
         },
     .stored = "SELECT Image1Caption FROM CueList_CueInfo WHERE UUID = 'I1'"},
    {.name = "APreviewedPictureIsShownFirst",
     .tab = kCueListTab,
     .preview = true,
     .take =
         [](InstalledCamera&, windMain& w) {
             clickRow(list(w, "listCueList"), 0);
             ClickButton(w.viewCueList(), "bevlTakePhoto");
         },
     .windows = {"Camera Downloaded Image"}},
};

INSTANTIATE_TEST_SUITE_P(Program, InstalledCamera, ::testing::ValuesIn(kCameraRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Drives the photo annotation editor through its own widgets and handlers and checks what it
 * delivers. A cue photo is opened with a recording target, which receives the drawing text,
 * caption and reference number on Done, while a reference image is edited through the command
 * history into a show database. The fixture supplies scripted answers for prompts and a settings
 * string that successive editors in a test share. Answers and reference images have to be set
 * before the call that uses them, because the editor asks for them during that call. Drawings are
 * compared as text, so the helpers that build records and headers must match the stored form
 * exactly.
 */
#include "commands/CommandHistory.h"
#include "db/RecordSet.h"
#include "db/DatabaseField.h"
#include "db/TestShowDocument.h"
#include "photos/annotation/BoxClass.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/annotation/dlogAddChannelsToImage.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/graphics/StringShape.h"
#include "support/HeldRead.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Stored drawings end each line with CR LF on every platform, and several tests compare the whole
// text, so a bare line feed would fail them.
const QString kEnd = QStringLiteral("\r\n");

// Records what Done delivers. The fixture shares ownership with the editor, so the values can
// still be read after the dialog has finished.
struct Target : IPhotoEditTarget {
    bool SetPhotoData(const QString& vectorData, const QString& caption, int64_t referenceID) override
    {
        text = vectorData;
        this->caption = caption;
        reference = referenceID;
        ++stores;
        return true;
    }
    // Catches the order of the two calls: a refresh that comes before the first store leaves the
    // flag false.
    void RefreshPhotoDisplay() override { refreshedAfterStore = stores > 0; }
    QString text;
    QString caption;
    // Starts at -1 because 0 is a real delivery, meaning no reference image; the two must not look
    // alike.
    int64_t reference = -1;
    int stores = 0;
    bool refreshedAfterStore = false;
};

// The QImage constructor leaves its pixels uninitialised, so the fill is what makes later colour
// checks repeatable.
QImage solid(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// Builds one rectangle record, 60 by 60, with x and y at its centre: rect(100, 100, ...) has its
// left edge at 100 - 30 = 70, which is where the selection test clicks. Weight and channel are the
// fields that test reads back from the style boxes.
QString rect(int x, int y, int weight, int channel)
{
    return QStringLiteral("3,%1,%2,100,0,0,0,%3,0,0,0,0,0,1,60,60,0,False,False,%4").arg(x).arg(y).arg(weight).arg(channel);
}

// Puts the three header lines before the records. The second matches the 633 by 475 canvas and the
// third holds the photo adjustment, brightness first. An empty list gives a valid drawing with no
// shapes.
QString drawing(const QStringList& records)
{
    QString text = "1" + kEnd + "633,475" + kEnd + "0,0,False" + kEnd;
    for (const QString& r : records)
        text += r + kEnd;
    return text;
}

// The command history is static and outlives a test, so it is emptied on both sides; otherwise an
// undo could reach a command left by another test.
struct Editor : ::testing::Test {
    explicit Editor() { CommandHistory::ClearCommandHistory(); }
    ~Editor() override { CommandHistory::ClearCommandHistory(); }

    // Opens an editor on a 1024 by 768 grey photo. Each call replaces the target, so its store
    // count starts again and anything needed from the earlier one must be copied first. Set the
    // reference images in the context beforehand, since the photo is loaded here.
    std::unique_ptr<dlogPhotoEdit> open(const QString& text = QString(), int64_t reference = 0,
                                        const QString& channels = "12,14/3")
    {
        auto editor = std::make_unique<dlogPhotoEdit>(nullptr, context);
        target = std::make_shared<Target>();
        editor->EditCuePhoto(solid(1024, 768), text, reference, channels, "Desc", target);
        return editor;
    }
    // Searches all descendants by object name and returns null when either the name or the type
    // does not match. Most callers use the result unchecked, so renaming a control breaks them
    // with a null pointer rather than a failed expectation.
    template <class T>
    static T* child(QWidget& w, const char* name)
    {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    static QStringList rows(QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

    // Declared before the scope object that refers to it: members are destroyed in reverse order,
    // so the scope ends while the prompts still exist.
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    // The string is the shared ControlState. Editors opened one after another in a test see the
    // same one, which is how remembered settings pass between them.
    PhotoEditContext context{nullptr, std::make_shared<QString>()};
    std::shared_ptr<Target> target;
};

TEST_F(Editor, TheWindowOpensWithItsControlsAtTheirStartingValues)
{
    // Built without loading a photo, so these are the values from construction alone; the
    // dimensions label still holds its placeholder text.
    dlogPhotoEdit editor;
    EXPECT_EQ(editor.windowTitle(), "Photo Edit");
    EXPECT_EQ(editor.size(), QSize(776, 621));
    const char* names[] = {"bevlLine",
                           "bevlCircle",
                           "mainCanvas",
                           "bevlSelect",
                           "bevlRect",
                           "bevlRotate",
                           "bevlText",
                           "bevlFreeHand",
                           "bevlClear",
                           "pushDone",
                           "pushCancel",
                           "grpbPhotoAdjust",
                           "StaticText1",
                           "slidBrightness",
                           "textBrightness",
                           "StaticText2",
                           "slidContrast",
                           "textContrast",
                           "ckbxGreyscale",
                           "bevlAdjustReset",
                           "grpbLine",
                           "cmboBorderWeight",
                           "ForeColorTrigger",
                           "grpbFill",
                           "popmFill",
                           "FillColorTrigger",
                           "grpbArrow",
                           "cmboArrowSize",
                           "bevlArrowStart",
                           "bevlArrowEnd",
                           "grpbFont",
                           "cmboFontSize",
                           "bevlAddChannels",
                           "grpbChannelID",
                           "popmChannel",
                           "bevlMove",
                           "chbxGroupByChanID",
                           "lablDescrition",
                           "editDescription",
                           "lablGroupByChannelID",
                           "lablImageDimensions",
                           "lablRefImage",
                           "popmRefImage"};
    // Uses EXPECT and prints the name, so one run reports every missing control instead of
    // stopping at the first.
    for (const char* name : names)
        EXPECT_TRUE(child<QWidget>(editor, name)) << name;
    EXPECT_EQ(editor.mainCanvas()->geometry(), QRect(123, 14, 633, 475));
    EXPECT_EQ(child<QComboBox>(editor, "cmboBorderWeight")->currentText(), "1");
    EXPECT_EQ(child<QComboBox>(editor, "cmboArrowSize")->currentText(), "20");
    EXPECT_EQ(child<QComboBox>(editor, "cmboFontSize")->currentText(), "20");
    EXPECT_EQ(child<QComboBox>(editor, "popmFill")->currentText(), "None");
    EXPECT_TRUE(child<QToolButton>(editor, "bevlSelect")->isChecked());
    EXPECT_FALSE(child<QToolButton>(editor, "bevlLine")->isChecked());
    // Asks isHidden rather than isVisible, because a child of a window that was never shown is not
    // visible in any case.
    EXPECT_TRUE(child<QComboBox>(editor, "popmRefImage")->isHidden());
    EXPECT_EQ(child<QLabel>(editor, "lablImageDimensions")->text(), "dimensions");
    // Each drawing tool shows its picture, so the tools can be told apart.
    for (const char* tool : {"bevlSelect", "bevlRotate", "bevlRect", "bevlText", "bevlLine", "bevlFreeHand", "bevlCircle"})
        EXPECT_FALSE(child<QToolButton>(editor, tool)->icon().isNull()) << tool;
    EXPECT_TRUE(CaptionsFit(&editor));
}

TEST_F(Editor, AToolButtonReleasesTheOthersAndASecondClickReleasesItButKeepsTheMode)
{
    auto editor = open();
    auto* line = child<QToolButton>(*editor, "bevlLine");
    auto* select = child<QToolButton>(*editor, "bevlSelect");
    line->click();
    EXPECT_TRUE(line->isChecked());
    EXPECT_FALSE(select->isChecked());
    EXPECT_EQ(editor->mainCanvas()->Mode(), 1);
    // The second click leaves no tool button pressed, yet the canvas stays in mode 1. Button state
    // and canvas mode are therefore separate, and code must not work out the mode from the pressed
    // button.
    line->click();
    EXPECT_FALSE(line->isChecked());
    EXPECT_FALSE(select->isChecked());
    EXPECT_EQ(editor->mainCanvas()->Mode(), 1);
    child<QToolButton>(*editor, "bevlText")->click();
    EXPECT_TRUE(child<QToolButton>(*editor, "bevlText")->isChecked());
    EXPECT_FALSE(line->isChecked());
    EXPECT_EQ(editor->mainCanvas()->Mode(), 6);
}

TEST_F(Editor, AValueTypedIntoAStyleBoxCountsWhenTheBoxIsLeftAndAddsNoRow)
{
    auto editor = open();
    editor->show();
    editor->activateWindow();
    // Focus changes are delivered only within an active window, and the rest of this test depends
    // on the box losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    auto* weight = child<QComboBox>(*editor, "cmboBorderWeight");
    // An editable combo box by default inserts typed text as a new row on Return; the count is
    // kept to show that this one does not.
    const int rows = weight->count();
    weight->setFocus();
    // Selecting first makes the typed 8 replace the starting 1 instead of joining it.
    weight->lineEdit()->selectAll();
    QTest::keyClicks(weight->lineEdit(), "8");
    // Still the old weight: typing alone commits nothing, so half-typed numbers never reach the
    // drawing.
    EXPECT_EQ(editor->mainCanvas()->Model().mCurrentLineWeight, 1);
    editor->mainCanvas()->setFocus();
    EXPECT_EQ(editor->mainCanvas()->Model().mCurrentLineWeight, 8);
    weight->setFocus();
    weight->lineEdit()->selectAll();
    QTest::keyClicks(weight->lineEdit(), "16");
    QTest::keyClick(weight->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(editor->mainCanvas()->Model().mCurrentLineWeight, 16);
    EXPECT_EQ(weight->count(), rows);
}

TEST_F(Editor, TheSwatchesShowTheCanvasColoursAndTheEditMenuReachesTheCanvas)
{
    auto editor = open(drawing({rect(100, 100, 2, 5), rect(300, 100, 8, 7)}));
    editor->mainCanvas()->SetForeColour(FwColor(200, 10, 10));
    auto* swatch = child<QWidget>(*editor, "ForeColorTrigger");
    QImage shown(swatch->size(), QImage::Format_RGB32);
    // Gives the image a known background, as render paints over whatever the image already holds.
    shown.fill(Qt::white);
    swatch->render(&shown);
    // The corner pixel belongs to the black frame, and (35, 10) lies well inside the colour area.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(35, 10), qRgb(200, 10, 10));
    // The ring between frame and colour is left to the window's background.
    EXPECT_NE(shown.pixel(1, 1), qRgb(200, 10, 10));
    EXPECT_NE(shown.pixel(1, 1), qRgb(0, 0, 0));

    // Runs the command by its menu name, so the path from the editor's handler table to the canvas
    // is covered too.
    EXPECT_TRUE(editor->MenuHandlers().Run("EditSelectAll"));
    EXPECT_EQ(editor->mainCanvas()->Model().SelectedObjectCount(), 2);
    EXPECT_TRUE(editor->MenuHandlers().Run("EditDeselectAll"));
    EXPECT_EQ(editor->mainCanvas()->Model().SelectedObjectCount(), 0);
}

TEST_F(Editor, ReturnClosesNothingAndEscapeDeliversNothing)
{
    auto editor = open();
    // This is QDialog::open, not the fixture's helper. It shows the window and returns at once,
    // which the visibility checks below need.
    editor->open();
    // Return in a dialog normally presses its default button. Here it must not, or finishing the
    // description would close the editor.
    QTest::keyClick(editor->editDescription(), Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor->editDescription(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(target->stores, 0);
}

TEST_F(Editor, ACuePhotoOpensWithItsChannelsSizeAndDescriptionAndDoneDeliversToItsTarget)
{
    auto editor = open();
    editor->open();
    // The list "12,14/3" is split at the comma, keeps "14/3" whole and gets "None" in front.
    EXPECT_EQ(rows(child<QComboBox>(*editor, "popmChannel")), QStringList({"None", "12", "14/3"}));
    EXPECT_EQ(child<QLabel>(*editor, "lablImageDimensions")->text(), "1024 x 768");
    EXPECT_EQ(editor->focusWidget(), editor->editDescription());
    // The description opens focused and fully selected, so typing straight away replaces it.
    EXPECT_EQ(editor->editDescription()->selectedText(), "Desc");
    editor->pushDone()->click();
    EXPECT_TRUE(target->text.startsWith("1\r\n633,475\r\n0,0,False\r\n")) << target->text.toStdString();
    EXPECT_EQ(target->caption, "Desc");
    EXPECT_EQ(target->reference, 0);
    EXPECT_TRUE(target->refreshedAfterStore);
}

// Showing a selection fills the style boxes, and that must not feed back into the shapes. The two
// rectangles differ in weight and channel, so writing one value to both would show up in the
// delivered text.
TEST_F(Editor, ShowingAMultipleSelectionEditsNothing)
{
    auto editor = open(drawing({rect(100, 100, 2, 5), rect(300, 100, 8, 7)}));
    BoxClass* canvas = editor->mainCanvas();
    // Unfilled rectangles are picked on their outline.
    canvas->Event_MouseDown(70, 100, false);
    canvas->Event_MouseUp(70, 100);
    EXPECT_EQ(child<QComboBox>(*editor, "cmboBorderWeight")->currentText(), "2");
    // Channel 5 is not among the channels offered to this editor, yet the box still shows it for
    // the selected shape.
    EXPECT_EQ(child<QComboBox>(*editor, "popmChannel")->currentText(), "5");
    // The last argument makes this click extend the selection instead of replacing it.
    canvas->Event_MouseDown(270, 100, true);
    canvas->Event_MouseUp(270, 100);
    ASSERT_EQ(canvas->Model().SelectedObjectCount(), 2);
    EXPECT_EQ(child<QComboBox>(*editor, "popmChannel")->currentText(), "...");
    // Runs the change handler while the box reads "...", the text for differing channels. Treating
    // that as a choice would overwrite channels 5 and 7.
    editor->popmChannel_Change();
    editor->pushDone()->click();
    EXPECT_TRUE(target->text.contains(rect(100, 100, 2, 5))) << target->text.toStdString();
    EXPECT_TRUE(target->text.contains(rect(300, 100, 8, 7)));
}

// The cases run in order on one editor, so each starts from what the one before it left behind.
TEST_F(Editor, TypedStyleValuesAreReadAsTheirLeadingNumberAndWeightAndArrowPutRightWhenOutOfRange)
{
    auto editor = open();
    auto* weight = child<QComboBox>(*editor, "cmboBorderWeight");
    auto* arrow = child<QComboBox>(*editor, "cmboArrowSize");
    auto* font = child<QComboBox>(*editor, "cmboFontSize");
    const AnnotationModel& m = editor->mainCanvas()->Model();
    struct Case {
        QComboBox* box;
        const char* typed;
        int64_t expected;
        const char* shown;
    };
    // Fractions are dropped: weight "2.9" becomes 2 and the text stays. Weight "0" or "x" becomes
    // 50 and the box is rewritten. Arrow "0.5" is accepted and stored as 0, while "50.5" is
    // refused and shown as 30. The font size has no such correction, so "501" and 0 from "big"
    // both stand.
    const Case cases[]
        = {{weight, "2.9", 2, "2.9"}, {weight, "0", 50, "50"},   {weight, "x", 50, "50"},   {arrow, "0.5", 0, "0.5"},
           {arrow, "30", 30, "30"},   {arrow, "50.5", 30, "30"}, {font, "36", 36, "36"},    {font, "0", 0, "0"},
           {font, "501", 501, "501"}, {font, "big", 0, "big"},   {font, "12pt", 12, "12pt"}};
    for (const Case& c : cases) {
        c.box->setEditText(QString::fromLatin1(c.typed));
        if (c.box == weight)
            editor->cmboBorderWeight_Change();
        else if (c.box == arrow)
            editor->cmboArrowSize_Change();
        else
            editor->cmboFontSize_Change();
        const int64_t now = c.box == weight ? m.mCurrentLineWeight : c.box == arrow ? m.GetArrowSize() : m.GetFontSize();
        EXPECT_EQ(now, c.expected) << c.typed;
        EXPECT_EQ(c.box->currentText(), c.shown) << c.typed;
    }
}

TEST_F(Editor, ClearAsksFirstAndLeavesOnlyTheHeader)
{
    auto editor = open(drawing({rect(100, 100, 2, 5)}));
    // The answer is set before the action because the prompt is raised and answered inside that
    // call.
    prompts.answerDialog(Prompts::Button::Cancel);
    editor->bevlClear_Action();
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, "Are you sure you want to Clear the drawing ?");
    EXPECT_EQ(asked.explanation, "You will not be able to undo this action. ");
    EXPECT_EQ(asked.actionCaption, "Clear");
    // Cancel has to leave the single rectangle in place.
    EXPECT_EQ(editor->mainCanvas()->Model().Count(), 1);
    prompts.answerDialog(Prompts::Button::Action);
    editor->bevlClear_Action();
    // Character 8 is backspace. Sent after the clear, when no shape is left to delete, it must not
    // disturb the header that Done delivers.
    editor->mainCanvas()->Event_KeyDown(QString(QChar(8)), false, false);
    editor->pushDone()->click();
    EXPECT_EQ(target->text, "1\r\n633,475\r\n0,0,False\r\n");
}

// Opens reference 7 against three states of the show: a cache that holds it, an empty cache, and
// no cache at all. Only the first keeps the number; the other two deliver 0.
TEST_F(Editor, APhotoKeepsItsReferenceImageOnlyWhileTheShowHasIt)
{
    context.ReferenceImages = std::make_shared<CReferenceImageCache>();
    for (auto [ref, title] : {std::pair{3, "A"}, {7, "B"}}) {
        auto image = std::make_shared<CReferenceImage>();
        image->ImageRefID = ref;
        image->ImageTitle = QString::fromLatin1(title);
        // With its picture turned off the entry needs no image data, since only the number and
        // title matter here.
        image->ImageDisplayPicture = false;
        context.ReferenceImages->AddImage(image);
    }
    auto editor = open(QString(), 7);
    auto* popup = child<QComboBox>(*editor, "popmRefImage");
    EXPECT_EQ(rows(popup), QStringList({"None", "(3) A", "(7) B"}));
    EXPECT_EQ(popup->currentText(), "(7) B");
    EXPECT_TRUE(popup->isHidden());
    editor->pushDone()->click();
    EXPECT_EQ(target->reference, 7);

    context.ReferenceImages = std::make_shared<CReferenceImageCache>();
    editor = open(QString(), 7);
    editor->pushDone()->click();
    EXPECT_EQ(target->reference, 0);

    context.ReferenceImages = nullptr;
    editor = open(QString(), 7);
    EXPECT_EQ(rows(child<QComboBox>(*editor, "popmRefImage")), QStringList{"None"});
    editor->pushDone()->click();
    EXPECT_EQ(target->reference, 0) << "without the show's reference images the tie is dropped";
}

// Runs the same reference with and without its picture. Its drawing appears as a separate layer
// both times; only the picture decides whether the photo is replaced and the adjustment disabled.
TEST_F(Editor, AReferencePictureTakesThePhotosPlaceAndLocksTheAdjustment)
{
    for (bool showsPicture : {true, false}) {
        SCOPED_TRACE(showsPicture ? "picture shown" : "annotation only");
        auto image = std::make_shared<CReferenceImage>();
        image->ImageRefID = 9;
        image->ImageTitle = "Plan";
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor(200, 0, 0));
        image->ImageData = FwPicture::fromImage(picture);
        image->ImageVectorData = drawing({rect(300, 200, 2, 0)});
        image->ImageDisplayPicture = showsPicture;
        context.ReferenceImages = std::make_shared<CReferenceImageCache>();
        context.ReferenceImages->AddImage(image);
        auto editor = open(drawing({rect(100, 100, 2, 5)}), 9);
        const BoxClass* canvas = editor->mainCanvas();
        EXPECT_EQ(child<QGroupBox>(*editor, "grpbPhotoAdjust")->isEnabled(), !showsPicture);
        // The photo is grey and the reference picture red, so the pixel tells which one is on the
        // canvas. The comparison yields a bool that must equal showsPicture.
        EXPECT_EQ(canvas->AdjustedPhoto().pixel(10, 10) == qRgb(200, 0, 0), showsPicture);
        EXPECT_EQ(child<QLabel>(*editor, "lablImageDimensions")->text(), "1024 x 768") << "the photo's own size";
        // The reference's rectangle goes into its own layer. If it were merged into the photo's
        // drawing, Done would store it with the cue and the text check below would fail.
        EXPECT_EQ(canvas->Model().ReferenceLayer().Count(), 1);
        editor->pushDone()->click();
        EXPECT_EQ(target->reference, 9);
        EXPECT_EQ(target->text, drawing({rect(100, 100, 2, 5)})) << "the reference drawing stays its own";
    }
}

TEST_F(Editor, DoneRemembersTheToolSettingsForTheNextEditorAndCancelDoesNot)
{
    auto editor = open();
    BoxClass* canvas = editor->mainCanvas();
    child<QComboBox>(*editor, "cmboBorderWeight")->setEditText("4");
    editor->cmboBorderWeight_Change();
    // Colour answers, like dialog answers, must be waiting before the swatch is pressed.
    prompts.answerColor(QColor(255, 0, 0));
    editor->ForeColorTrigger_MouseDown();
    auto* fill = child<QComboBox>(*editor, "popmFill");
    fill->setCurrentIndex(1);
    editor->popmFill_Change();
    prompts.answerColor(QColor(0, 0, 255));
    editor->FillColorTrigger_MouseDown();
    child<QComboBox>(*editor, "cmboFontSize")->setEditText("36");
    editor->cmboFontSize_Change();
    child<QToolButton>(*editor, "bevlArrowStart")->click();
    child<QToolButton>(*editor, "bevlArrowEnd")->click();
    child<QComboBox>(*editor, "cmboArrowSize")->setEditText("30");
    editor->cmboArrowSize_Change();
    // Stops the test here if a prompt is missing, because the next lines index into the list.
    ASSERT_EQ(prompts.colorsAsked().size(), 2);
    EXPECT_EQ(prompts.colorsAsked()[0].title, "Select a Color");
    // The fill prompt starts from white, the fill colour in force before the answer, and not from
    // the red just chosen for the line.
    EXPECT_EQ(prompts.colorsAsked()[1].initial, QColor(255, 255, 255));
    editor->pushDone()->click();
    // Reads in order: weight 4, line colour 255,0,0, later the fill colour 0,0,255, font size 36,
    // both arrow ends on, and arrow size 30. The next editor parses the same string, so writer and
    // reader must agree on the order.
    const QString remembered = "4,255,0,0,100,0,0,255,36,True,True,30";
    EXPECT_EQ(*context.ControlState, remembered);

    // Nothing in this drawing carries a style, so the values checked next can come only from the
    // shared string.
    editor = open(drawing({}));
    EXPECT_EQ(child<QComboBox>(*editor, "cmboBorderWeight")->currentText(), "4");
    EXPECT_EQ(child<QComboBox>(*editor, "popmFill")->currentText(), "Solid");
    EXPECT_TRUE(child<QToolButton>(*editor, "bevlArrowStart")->isChecked());
    EXPECT_EQ(editor->mainCanvas()->Model().mCurrentFillColour, FwColor(0, 0, 255));
    child<QComboBox>(*editor, "cmboBorderWeight")->setEditText("8");
    editor->cmboBorderWeight_Change();
    // Weight 8 was already applied to this editor's canvas, but only Done writes the shared
    // string.
    editor->pushCancel()->click();
    EXPECT_EQ(*context.ControlState, remembered);
    (void)canvas;
}

TEST_F(Editor, TheAdjustmentIsStoredWithTheDrawingAndResetBringsTheLabelsBack)
{
    auto editor = open(drawing({}));
    auto* brightness = child<QSlider>(*editor, "slidBrightness");
    brightness->setValue(40);
    EXPECT_EQ(child<QLabel>(*editor, "textBrightness")->text(), "40");
    child<QCheckBox>(*editor, "ckbxGreyscale")->setChecked(true);
    child<QPushButton>(*editor, "bevlAdjustReset")->click();
    EXPECT_EQ(child<QLabel>(*editor, "textBrightness")->text(), "0");
    EXPECT_EQ(child<QLabel>(*editor, "textContrast")->text(), "0");
    EXPECT_FALSE(editor->mainCanvas()->GetAdjustMakeGreyScale());
    // A slider signals only when its value changes. Had the reset changed just the label and left
    // the slider at 40, this call would pass silently.
    brightness->setValue(40);
    editor->pushDone()->click();
    // Index 2 is the third header line: brightness 40, the other two values back at their defaults
    // after the reset.
    EXPECT_EQ(target->text.split(kEnd).value(2), "40,0,False");

    // Copied because the next open replaces the target. Feeding the delivered text back in checks
    // that the adjustment survives a round trip.
    const QString stored = target->text;
    editor = open(stored);
    EXPECT_EQ(child<QSlider>(*editor, "slidBrightness")->value(), 40);
    EXPECT_EQ(child<QLabel>(*editor, "textBrightness")->text(), "40");
}

// The list "12,12/3,,7" gives four rows, as the empty entry keeps its place. "12/3" is tied to
// channel 12 and the empty entry to 0, hence the ids 12, 12, 0, 7.
TEST_F(Editor, AddChannelsLaysLabelsAndPoolsDownTheCanvas)
{
    struct Case {
        const char* name;
        bool pools;
        bool oval;
        bool add;
    };
    const Case cases[] = {{"labels", false, true, true},
                          {"oval pools", true, true, true},
                          {"round pools", true, false, true},
                          {"cancel", true, true, false}};
    for (const Case& c : cases) {
        auto editor = open(QString(), 0, "12,12/3,,7");
        editor->mainCanvas()->SetFontSize(12);
        // Queued before the action because the dialog runs inside that call; the timer fires in
        // the dialog's own event loop. Capturing by reference works since the locals outlive the
        // call.
        QTimer::singleShot(0, editor.get(), [&] {
            auto* dialog = editor->findChild<dlogAddChannelsToImage*>();
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(CaptionsFit(dialog));
            auto* list = child<FwListBox>(*dialog, "listChannels");
            EXPECT_TRUE(list->HasBorder());
            EXPECT_FALSE(list->ColumnsResizable());
            EXPECT_EQ(list->GridLinesHorizontal(), FwListBox::GridThinSolid);
            EXPECT_EQ(list->GridLinesVertical(), FwListBox::GridThinSolid);
            if (c.pools)
                child<QPushButton>(*dialog, "bevlAllPool")->click();
            child<QCheckBox>(*dialog, "ckbxPoolIsOval")->setChecked(c.oval);
            child<QPushButton>(*dialog, c.add ? "pushAdd" : "pushCancel")->click();
        });
        editor->bevlAddChannels_Action();
        const AnnotationLayer& layer = editor->mainCanvas()->Model().Layer();
        if (!c.add) {
            EXPECT_EQ(layer.Count(), 0) << c.name;
            continue;
        }
        // With pools on, every label is followed by its pool, so a row takes two places. Row 3
        // then has its label at item 6, Y 50 + 36 = 86, and its pool at item 7, Y 44 + 36 = 80.
        const int per = c.pools ? 2 : 1;
        ASSERT_EQ(layer.Count(), 4 * per) << c.name;
        const int64_t ids[] = {12, 12, 0, 7};
        for (int row = 0; row < 4; ++row) {
            const auto* text = dynamic_cast<const StringShape*>(layer.Objects.Item(row * per));
            ASSERT_TRUE(text) << c.name;
            EXPECT_DOUBLE_EQ(text->X, 50);
            EXPECT_DOUBLE_EQ(text->Y, 50 + 12 * row);
            // Attributes run parallel to the objects, so one index serves both.
            EXPECT_EQ(layer.Attributes[size_t(row * per)].mAssociatedIdentifier, ids[row]);
            if (!c.pools)
                continue;
            const auto* pool = dynamic_cast<const OvalShape*>(layer.Objects.Item(row * per + 1));
            ASSERT_TRUE(pool);
            EXPECT_DOUBLE_EQ(pool->Y, 44 + 12 * row);
            EXPECT_DOUBLE_EQ(pool->Width, 100);
            // A round pool takes its height from the width, 100, while an oval one is flattened to
            // 17.
            EXPECT_DOUBLE_EQ(pool->Height, c.oval ? 17 : 100);
        }
    }
}

// Keys arrive one at a time, so a refused character is dropped and the rest still count: "1a2"
// gives 12, "1.5" gives 15, and "1234" stops after the third digit.
TEST(AddChannelsDialog, ThePoolWidthTakesUpToThreeDigitsAndNothingElse)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"250", "250"}, {"+5", "5"}, {"-7", "7"}, {"1a2", "12"}, {"4 2", "42"}, {"1234", "123"}, {"1.5", "15"}};
    for (const auto& c : cases) {
        dlogAddChannelsToImage dialog;
        auto* width = dialog.findChild<QLineEdit*>("textPoolWidth");
        ASSERT_TRUE(width);
        EXPECT_EQ(width->text(), "100");
        // The starting "100" already fills the three places, so it has to go before anything can
        // be typed.
        width->clear();
        QTest::keyClicks(width, QString::fromLatin1(c.typed));
        EXPECT_EQ(width->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
}

// ---- Reference images themselves

struct ReferenceEditor : Editor {
    ReferenceEditor()
    {
        cache->LoadCache();
        auto image = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
        image->ImageRefID = 4;
        image->ImageTitle = "Truss";
        image->ImageData = FwPicture::fromImage(solid(64, 48));
        // Adding through the command puts the image in both the database and the cache, so later
        // edits update a row that exists.
        CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(image, cache));
        // Removes the setup step from the history, so undo in the tests can reach only what the
        // editor did.
        CommandHistory::ClearCommandHistory();
        context.ReferenceImages = cache;
    }
    // Reads the database itself, not the cache, so a test can check that the two agree. It takes
    // the first row without a filter, which is enough while the table holds a single image; the
    // field index counts from 1.
    QVariant column(const char* name)
    {
        return show.db->SQLSelect(QStringLiteral("SELECT %1 FROM ReferenceImages").arg(QString::fromLatin1(name)))
            ->IdxField(1)
            ->Value();
    }
    // Fetches the image from the cache on each call, so a second editor sees the result of earlier
    // saves and undos. There is no target here: Done goes through the command history.
    std::unique_ptr<dlogPhotoEdit> edit()
    {
        auto editor = std::make_unique<dlogPhotoEdit>(nullptr, context);
        editor->EditReferencePhoto(cache->GetImage(4));
        return editor;
    }

    TestShowDocument show;
    CReferenceImageCachePtr cache = std::make_shared<CReferenceImageCache>();
};

TEST_F(ReferenceEditor, DoneStoresTheDrawingAndTitleUndoablyAndAFailedSaveChangesNothing)
{
    auto editor = edit();
    // A reference image belongs to no cue, and the controls that deal with channels are disabled
    // for it.
    EXPECT_FALSE(child<QGroupBox>(*editor, "grpbChannelID")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*editor, "bevlAddChannels")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*editor, "chbxGroupByChanID")->isEnabled());
    EXPECT_EQ(child<QLabel>(*editor, "lablImageDimensions")->text(), "64 x 48");
    editor->mainCanvas()->AddPool(20, 20, 30, 30, 0);
    editor->editDescription()->setText("Truss left");
    editor->pushDone()->click();
    EXPECT_EQ(column("ImageTitle").toString(), "Truss left");
    // The leading line end ties the match to the start of a record, so the same digits in the
    // middle of another record do not count.
    EXPECT_TRUE(column("ImageVectorData").toString().contains("\r\n2,30,30,"));
    EXPECT_EQ(cache->GetImage(4)->ImageTitle, "Truss left");
    // A single undo has to bring back title, drawing and cached copy together, which shows that
    // Done stored them as one command.
    CommandHistory::UndoCommand();
    EXPECT_EQ(column("ImageTitle").toString(), "Truss");
    EXPECT_EQ(column("ImageVectorData").toString(), "");
    EXPECT_EQ(cache->GetImage(4)->ImageTitle, "Truss");

    // The trigger makes SQLite abort every update of the table, which forces the save to fail
    // while reads go on working.
    show.db->SQLExecute("CREATE TRIGGER refuse BEFORE UPDATE ON ReferenceImages BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QStringList errors;
    CommandHistory::SetErrorPresenter([&](const QString& text) { errors << text; });
    editor = edit();
    editor->editDescription()->setText("Never");
    editor->pushDone()->click();
    // The presenter refers to a local list and is held statically, so it is removed before that
    // list goes out of scope.
    CommandHistory::SetErrorPresenter({});
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(column("ImageTitle").toString(), "Truss");
    // The cache must not run ahead of the database: after a refused save both still hold the old
    // title.
    EXPECT_EQ(cache->GetImage(4)->ImageTitle, "Truss");
}

// Done on an edit that another program's read on the show file holds back
// keeps the editor open with its drawing and title; Done once the file is
// free stores them as one step.
TEST_F(ReferenceEditor, AnEditTheShowRefusesKeepsTheEditorOpenForDoneAgain)
{
    QStringList errors;
    CommandHistory::SetErrorPresenter([&](const QString& text) { errors << text; });
    auto editor = edit();
    editor->mainCanvas()->AddPool(20, 20, 30, 30, 0);
    editor->editDescription()->setText("Truss left");
    {
        // The read is held only until the end of this block, so the first Done meets a busy file
        // and the second a free one.
        HeldRead reader(*show.db);
        editor->pushDone()->click();
    }
    EXPECT_NE(editor->result(), QDialog::Accepted);
    // Must stop on failure, because the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("The change could not be saved.")) << errors[0].toStdString();
    EXPECT_EQ(column("ImageTitle").toString(), "Truss");
    // A refused change leaves no undo step; otherwise Undo would offer to reverse something that
    // was never stored.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(editor->editDescription()->text(), "Truss left");

    // The same editor is used again without retyping, so what gets stored now is the drawing and
    // title it kept after the refusal.
    editor->pushDone()->click();
    CommandHistory::SetErrorPresenter({});
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(column("ImageTitle").toString(), "Truss left");
    EXPECT_TRUE(column("ImageVectorData").toString().contains("\r\n2,30,30,"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(column("ImageTitle").toString(), "Truss");
    // One undo empties the history, so the refused attempt added no step of its own.
    EXPECT_FALSE(CommandHistory::CanUndo());
}

} // namespace

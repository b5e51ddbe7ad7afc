/*
 * Builds and runs the photo editing dialog: a drawing canvas with tool, style, channel and photo
 * adjustment controls around it. The constructor lays out and connects the controls and restores
 * the remembered tool settings; one of the Edit methods then loads the photo. The canvas holds the
 * drawing, the current styles and the adjustment values, so handlers push the user's choices into
 * it and RefreshControlsState copies its values back into the controls when the canvas calls for
 * it. Done takes the drawing as text and stores it through a target or an undoable command, and
 * the dialog closes once the store is accepted.
 */
#include "photos/annotation/dlogPhotoEdit.h"

#include "commands/CommandHistory.h"
#include "photos/annotation/BoxClass.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/annotation/dlogAddChannelsToImage.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <cmath>

using fw::Str;
using fw::Val;

namespace {

// Holds the one provider that DefaultContext and SetDefaultContext share. As a function-local
// static it is built on first use, so it can be reached during start-up whatever order other
// static objects are built in.
std::function<PhotoEditContext()>& contextProvider()
{
    static std::function<PhotoEditContext()> provider;
    return provider;
}

// A colour swatch: paints the colour it is asked for inside a black frame and
// reports presses; it never takes the focus.
class Swatch : public QWidget {
public:
    // The colour comes as a function and is asked for at each paint, so a swatch keeps no copy
    // that could go stale: after a colour change a repaint is enough.
    Swatch(QWidget* parent, std::function<FwColor()> colour, std::function<void()> pressed)
        : QWidget(parent), mColour(std::move(colour)), mPressed(std::move(pressed))
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        // The fill is inset by two pixels and the frame is one pixel wide, which leaves a
        // one-pixel gap between them. At 70 by 20 the fill covers 66 by 16.
        g.fillRect(QRect(2, 2, width() - 4, height() - 4), mColour().ToQColor());
        g.setPen(Qt::black);
        // A one-pixel pen draws a rectangle's right and bottom edges one pixel beyond its size, so
        // both dimensions are reduced by one to keep the frame inside the widget.
        g.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
    void mousePressEvent(QMouseEvent*) override { mPressed(); }

private:
    std::function<FwColor()> mColour;
    std::function<void()> mPressed;
};

// A commit function standing in for a target: it stores and refreshes itself.
class CommitTarget : public IPhotoEditTarget {
public:
    explicit CommitTarget(dlogPhotoEdit::Commit commit) : mCommit(std::move(commit)) {}
    bool SetPhotoData(const QString& vectorData, const QString& caption, int64_t referenceID) override
    {
        // With no commit function the edit counts as accepted, so Done still closes the editor.
        // RefreshPhotoDisplay keeps its empty default here, because the function does its own
        // refresh.
        return !mCommit || mCommit(vectorData, caption, referenceID);
    }

private:
    dlogPhotoEdit::Commit mCommit;
};

// Shows a value that may have no row of its own. A line weight of 8 selects its row, while 50 has
// none and appears as text only, with the current row left as it was. Neither call emits
// textActivated, and setting the text clears the line edit's modified mark, so the change is not
// taken for typing.
void setComboText(QComboBox* box, const QString& text)
{
    const int row = box->findText(text);
    if (row >= 0)
        box->setCurrentIndex(row);
    box->setEditText(text);
}

} // namespace

// Without a registered provider the context has two null pointers: no reference images are listed
// and no tool settings are remembered.
PhotoEditContext dlogPhotoEdit::DefaultContext() { return contextProvider() ? contextProvider()() : PhotoEditContext(); }

// Affects editors made later. An editor that already exists keeps the context it received in its
// constructor.
void dlogPhotoEdit::SetDefaultContext(std::function<PhotoEditContext()> provider) { contextProvider() = std::move(provider); }

dlogPhotoEdit::dlogPhotoEdit(QWidget* parent, PhotoEditContext context) : QDialog(parent), mContext(std::move(context))
{
    setObjectName(QStringLiteral("dlogPhotoEdit"));
    setWindowTitle(QStringLiteral("Photo Edit"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox,
                       WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(776, 621));
    // Has to run before the next two steps: DialogKeys needs the Cancel button, and
    // RestoreControlState writes into the canvas made here.
    createControls();
    // Return presses no button here; Escape is Cancel.
    DialogKeys::Set(this, nullptr, mPushCancel);
    RestoreControlState();
}

// Makes a named control at a position given in window coordinates. The group, or the dialog when
// group is null, becomes the Qt parent and so owns the control. A group must already have its
// geometry, since its position is subtracted from the child's.
template <class T>
T* dlogPhotoEdit::make(const char* name, QWidget* group, int x, int y, int w, int h)
{
    QWidget* parent = group ? group : this;
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    // Positions are the window's; a group's children sit relative to it.
    const QPoint origin = group ? group->pos() : QPoint();
    // The Brightness label, for example, is given as (32, 531) and its group lies at (17, 501), so
    // it lands at (15, 30) inside the group.
    control->setGeometry(x - origin.x(), y - origin.y(), w, h);
    return control;
}

// Runs once, from the constructor, in three stages: make the controls with their starting values,
// connect the handlers, then set the Tab order. The handlers use many controls besides their own,
// so a connection made earlier could reach a pointer that is still null.
void dlogPhotoEdit::createControls()
{
    auto tool = [this](const char* name, int x, int y, const char* icon) {
        auto* b = make<QToolButton>(name, nullptr, x, y, 22, 22);
        b->setCheckable(true);
        // Without a focus policy, clicking a tool leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        if (icon)
            b->setIcon(AppResources::Icon(QString::fromLatin1(icon), true));
        return b;
    };
    auto push = [this](const char* name, QWidget* group, int x, int y, int w, int h, const char* caption) {
        auto* b = make<QPushButton>(name, group, x, y, w, h);
        b->setText(QString::fromLatin1(caption));
        return b;
    };
    auto label = [this](const char* name, QWidget* group, int x, int y, int w, int h, const char* text) {
        auto* l = make<QLabel>(name, group, x, y, w, h);
        l->setText(QString::fromLatin1(text));
        return l;
    };
    auto combo
        = [this](const char* name, QWidget* group, int x, int y, int w, int h, bool editable, QStringList rows, int chosen) {
              auto* c = make<QComboBox>(name, group, x, y, w, h);
              // This comes first because it creates the line edit that the completer setting below
              // and the editingFinished connections further down depend on.
              c->setEditable(editable);
              if (editable) {
                  // Qt's default completer extends typed text to a matching row, so a "1" typed as
                  // a font size could turn into "10".
                  c->setCompleter(nullptr);
                  // Return applies a typed value; the rows stay as laid out.
                  c->setInsertPolicy(QComboBox::NoInsert);
              }
              c->addItems(rows);
              // A chosen row of -1 leaves the box without a selection, as for the two boxes whose
              // rows are filled in when a photo is loaded.
              c->setCurrentIndex(chosen);
              return c;
          };
    auto group = [this](const char* name, int x, int y, int w, int h, const char* caption) {
        auto* g = make<QGroupBox>(name, nullptr, x, y, w, h);
        g->setTitle(QString::fromLatin1(caption));
        return g;
    };

    mBevlLine = tool("bevlLine", 20, 36, "Icon_Draw_Line");
    mBevlCircle = tool("bevlCircle", 64, 36, "Icon_Draw_Oval");
    mMainCanvas = new BoxClass(this, QSize(633, 475));
    mMainCanvas->setObjectName(QStringLiteral("mainCanvas"));
    mMainCanvas->move(123, 14);
    mBevlSelect = tool("bevlSelect", 20, 14, "Icon_Draw_Select");
    mBevlSelect->setChecked(true);
    mBevlRect = tool("bevlRect", 64, 14, "Icon_Draw_Rect");
    mBevlRotate = tool("bevlRotate", 42, 14, "Icon_Draw_Rotate");
    mBevlText = tool("bevlText", 86, 14, "Icon_Draw_Text");
    mBevlFreeHand = tool("bevlFreeHand", 42, 36, "Icon_Draw_Free");
    mBevlClear = push("bevlClear", nullptr, 20, 467, 90, 22, "Clear");
    mPushDone = push("pushDone", nullptr, 676, 581, 80, 20, "Done");
    mPushCancel = push("pushCancel", nullptr, 584, 581, 80, 20, "Cancel");
    mGrpbPhotoAdjust = group("grpbPhotoAdjust", 17, 501, 739, 68, "Photo Adjust");
    label("StaticText1", mGrpbPhotoAdjust, 32, 531, 73, 20, "Brightness");
    mSlidBrightness = make<QSlider>("slidBrightness", mGrpbPhotoAdjust, 109, 535, 153, 16);
    mTextBrightness = label("textBrightness", mGrpbPhotoAdjust, 274, 531, 38, 20, "0");
    label("StaticText2", mGrpbPhotoAdjust, 311, 531, 73, 20, "Contrast");
    mSlidContrast = make<QSlider>("slidContrast", mGrpbPhotoAdjust, 377, 535, 153, 16);
    mTextContrast = label("textContrast", mGrpbPhotoAdjust, 542, 531, 38, 20, "0");
    // The range matches the clamp in RefreshControlsState. With tracking on, valueChanged fires
    // while the handle is dragged, so the canvas follows the movement and not just the release.
    for (QSlider* s : {mSlidBrightness, mSlidContrast}) {
        s->setOrientation(Qt::Horizontal);
        s->setRange(-100, 100);
        s->setSingleStep(1);
        s->setPageStep(20);
        s->setValue(0);
        s->setTracking(true);
    }
    mCkbxGreyscale = make<QCheckBox>("ckbxGreyscale", mGrpbPhotoAdjust, 584, 531, 100, 20);
    mCkbxGreyscale->setText(QStringLiteral("Greyscale"));
    mBevlAdjustReset = push("bevlAdjustReset", mGrpbPhotoAdjust, 693, 529, 50, 22, "Reset");
    auto* grpbLine = group("grpbLine", 20, 107, 90, 79, "Line");
    mCmboBorderWeight = combo("cmboBorderWeight", grpbLine, 27, 132, 70, 20, true, {"1", "2", "4", "8", "16", "32"}, 0);
    // Made directly and not with make(), whose controls take a parent and nothing else. The
    // group's origin is therefore subtracted by hand in setGeometry, giving (7, 52) within the
    // Line group.
    mForeColorTrigger = new Swatch(
        grpbLine, [this] { return mMainCanvas->Model().mCurrentForeColour; }, [this] { ForeColorTrigger_MouseDown(); });
    mForeColorTrigger->setObjectName(QStringLiteral("ForeColorTrigger"));
    mForeColorTrigger->setGeometry(27 - 20, 159 - 107, 70, 20);
    auto* grpbFill = group("grpbFill", 20, 191, 90, 79, "Fill");
    mPopmFill = combo("popmFill", grpbFill, 24, 216, 75, 20, false, {"None", "Solid"}, 0);
    mFillColorTrigger = new Swatch(
        grpbFill, [this] { return mMainCanvas->Model().mCurrentFillColour; }, [this] { FillColorTrigger_MouseDown(); });
    mFillColorTrigger->setObjectName(QStringLiteral("FillColorTrigger"));
    mFillColorTrigger->setGeometry(27 - 20, 243 - 191, 70, 20);
    auto* grpbArrow = group("grpbArrow", 20, 275, 90, 79, "Arrow");
    mCmboArrowSize = combo("cmboArrowSize", grpbArrow, 28, 299, 70, 20, true, {"10", "20", "30", "40", "50"}, 1);
    mBevlArrowStart = make<QToolButton>("bevlArrowStart", grpbArrow, 31, 326, 22, 22);
    mBevlArrowEnd = make<QToolButton>("bevlArrowEnd", grpbArrow, 76, 326, 22, 22);
    mBevlArrowStart->setText(QStringLiteral("<"));
    mBevlArrowEnd->setText(QStringLiteral(">"));
    for (QToolButton* b : {mBevlArrowStart, mBevlArrowEnd}) {
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* grpbFont = group("grpbFont", 20, 360, 90, 54, "Font");
    // Row 4 is "20", the size shown at the start; the arrow size box likewise starts at "20" with
    // row 1.
    mCmboFontSize = combo("cmboFontSize", grpbFont, 27, 385, 70, 20, true, {"10", "12", "14", "16", "20", "24", "36", "72"}, 4);
    mBevlAddChannels = push("bevlAddChannels", nullptr, 20, 446, 90, 22, "Add Chan");
    mGrpbChannelID = group("grpbChannelID", 20, 61, 90, 45, "Channel ID");
    mPopmChannel = combo("popmChannel", mGrpbChannelID, 25, 80, 75, 20, true, {}, -1);
    mBevlMove = make<QToolButton>("bevlMove", nullptr, 86, 36, 22, 22);
    mBevlMove->setText(QStringLiteral("Move"));
    mBevlMove->setFocusPolicy(Qt::NoFocus);
    QFont small = mBevlMove->font();
    small.setPointSize(6);
    mBevlMove->setFont(small);
    auto* moveMenu = new QMenu(mBevlMove);
    moveMenu->addAction(QStringLiteral("Move to Top"), this, [this] { bevlMove_Action(0); });
    moveMenu->addAction(QStringLiteral("Move to Bottom"), this, [this] { bevlMove_Action(1); });
    mBevlMove->setMenu(moveMenu);
    // A press opens the menu at once, so the button needs no click handler of its own.
    mBevlMove->setPopupMode(QToolButton::InstantPopup);
    mChbxGroupByChanID = make<QCheckBox>("chbxGroupByChanID", nullptr, 20, 416, 91, 27);
    label("lablDescrition", nullptr, 20, 581, 88, 20, "Description :");
    mEditDescription = make<QLineEdit>("editDescription", nullptr, 113, 580, 170, 22);
    mLablGroupByChannelID = label("lablGroupByChannelID", nullptr, 38, 416, 80, 28, "Select Group by Channel ID");
    mLablGroupByChannelID->setWordWrap(true);
    mLablGroupByChannelID->setAlignment(Qt::AlignCenter);
    QFont smallSystem = mLablGroupByChannelID->font();
    smallSystem.setPointSizeF(smallSystem.pointSizeF() - 2);
    mLablGroupByChannelID->setFont(smallSystem);
    mChbxGroupByChanID->setFont(smallSystem);
    mLablImageDimensions = label("lablImageDimensions", nullptr, 656, 493, 100, 20, "dimensions");
    mLablImageDimensions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLablImageDimensions->setFont(smallSystem);
    mLablRefImage = label("lablRefImage", nullptr, 295, 581, 110, 20, "Reference Image :");
    mLablRefImage->hide();
    // The box works while hidden: its current row decides which reference image the canvas gets
    // and which ID Done stores. BuildRefImagePopup fills it and selects the row.
    mPopmRefImage = combo("popmRefImage", nullptr, 417, 580, 155, 20, false, {}, -1);
    mPopmRefImage->hide();

    // Handlers come last, so the starting values above run none of them. The
    // style boxes listen to the user's choices only: showing a value is no edit.
    mToolButtons = {mBevlSelect, mBevlLine, mBevlCircle, mBevlRect, mBevlRotate, mBevlFreeHand, mBevlText};
    // Paired by index with mToolButtons, so Line sends 1 and Text sends 6. The loop runs over the
    // buttons, so a tool added there needs a mode here too, or the loop would read past the end of
    // this array.
    const int64_t modes[] = {0, 1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < mToolButtons.size(); ++i) {
        QToolButton* button = mToolButtons[i];
        // Connected to clicked and not to toggled, so that releasing the other buttons from
        // ToolButton_Action does not run their handlers in turn.
        connect(button, &QToolButton::clicked, this, [this, b = button, m = modes[i]] { ToolButton_Action(b, m); });
    }
    connect(mBevlClear, &QPushButton::clicked, this, [this] { bevlClear_Action(); });
    connect(mPushDone, &QPushButton::clicked, this, [this] { pushDone_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // valueChanged and toggled also fire for changes made by code. bevlAdjustReset_Action relies
    // on this to reach the canvas, and RefreshControlsState to update the numbers beside the
    // sliders. A control set to the value it already has emits nothing, which ends a round trip
    // from canvas to slider and back.
    connect(mSlidBrightness, &QSlider::valueChanged, this, [this] { slidBrightness_ValueChanged(); });
    connect(mSlidContrast, &QSlider::valueChanged, this, [this] { slidContrast_ValueChanged(); });
    connect(mCkbxGreyscale, &QCheckBox::toggled, this, [this] { ckbxGreyscale_Action(); });
    connect(mBevlAdjustReset, &QPushButton::clicked, this, [this] { bevlAdjustReset_Action(); });
    // textActivated and activated report the user's choice of a row and stay silent when code
    // selects one, so RefreshControlsState can fill these boxes without changing the drawing.
    connect(mCmboBorderWeight, &QComboBox::textActivated, this, [this] { cmboBorderWeight_Change(); });
    connect(mPopmFill, &QComboBox::activated, this, [this] { popmFill_Change(); });
    connect(mCmboArrowSize, &QComboBox::textActivated, this, [this] { cmboArrowSize_Change(); });
    connect(mBevlArrowStart, &QToolButton::clicked, this, [this] { bevlArrowStart_Action(); });
    connect(mBevlArrowEnd, &QToolButton::clicked, this, [this] { bevlArrowEnd_Action(); });
    connect(mCmboFontSize, &QComboBox::textActivated, this, [this] { cmboFontSize_Change(); });
    connect(mBevlAddChannels, &QPushButton::clicked, this, [this] { bevlAddChannels_Action(); });
    connect(mPopmChannel, &QComboBox::textActivated, this, [this] { popmChannel_Change(); });
    // A value typed into a box counts once the user leaves the box, so a weight
    // typed before drawing is the one drawn with, Return or not. Only typing
    // counts: leaving a box that shows the canvas's value edits nothing.
    const std::pair<QComboBox*, void (dlogPhotoEdit::*)()> typed[]
        = {{mCmboBorderWeight, &dlogPhotoEdit::cmboBorderWeight_Change},
           {mCmboArrowSize, &dlogPhotoEdit::cmboArrowSize_Change},
           {mCmboFontSize, &dlogPhotoEdit::cmboFontSize_Change},
           {mPopmChannel, &dlogPhotoEdit::popmChannel_Change}};
    // The handler and box are copied into the lambda under new names, since the loop's structured
    // bindings are gone when the signal arrives.
    for (auto [box, handler] : typed)
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, b = box, h = handler] {
            // Typing sets the modified mark and setText clears it, so a value put there by
            // RefreshControlsState stops here.
            if (!b->lineEdit()->isModified())
                return;
            // Cleared before the handler runs, so pressing Return and then leaving the box does
            // not apply the same text a second time.
            b->lineEdit()->setModified(false);
            (this->*h)();
        });
    connect(mChbxGroupByChanID, &QCheckBox::toggled, this, [this] { chbxGroupByChanID_Action(); });
    // Fires for selections made by code as well, which is how BuildRefImagePopup applies the row
    // it selects.
    connect(mPopmRefImage, &QComboBox::currentIndexChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Reference Image Popup Changed")); });
    // Item names paired with canvas methods. The loop wraps each pair in a handler that holds a
    // plain pointer to the canvas, which the dialog owns as a child widget.
    const std::pair<const char*, void (BoxClass::*)()> menu[] = {{"EditSelectAll", &BoxClass::Handle_EditSelectAll},
                                                                 {"EditCopy", &BoxClass::Handle_EditCopy},
                                                                 {"EditPaste", &BoxClass::Handle_EditPaste},
                                                                 {"EditDeselectAll", &BoxClass::Handle_EditDeselectAll}};
    for (size_t i = 0; i < std::size(menu); ++i) {
        const QString item = QString::fromLatin1(menu[i].first);
        mMenuHandlers.Add(item, [canvas = mMainCanvas, handler = menu[i].second] {
            (canvas->*handler)();
            return true;
        });
    }
    // Set after the controls exist, because RefreshControlsState writes to nearly all of them
    // without null checks.
    mMainCanvas->UpdateControls = [this] { RefreshControlsState(); };

    // Each widget is linked to the one before it, so the array reads in the order of the Tab key.
    // The tool buttons, arrow buttons and swatches are left out because they take no focus.
    QWidget* order[] = {mMainCanvas,      mBevlClear,       mPushDone,          mPushCancel,      mSlidBrightness, mSlidContrast,
                        mCkbxGreyscale,   mBevlAdjustReset, mCmboBorderWeight,  mPopmFill,        mCmboArrowSize,  mCmboFontSize,
                        mBevlAddChannels, mPopmChannel,     mChbxGroupByChanID, mEditDescription, mPopmRefImage};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---- Entry

void dlogPhotoEdit::EditCuePhoto(const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                                 const QString& caption, PhotoEditTargetPtr target)
{
    loadPhoto(false, picture, vectorData, referenceID, channels, caption, std::move(target));
}

// Wraps the function in a CommitTarget, so that Action_CommitEdits deals with one kind of
// receiver.
void dlogPhotoEdit::EditCuePhoto(const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                                 const QString& caption, Commit commit)
{
    loadPhoto(false, picture, vectorData, referenceID, channels, caption, std::make_shared<CommitTarget>(std::move(commit)));
}

// Differs from a cue photo in the preset flag alone; Done stores both through the target in the
// same branch.
void dlogPhotoEdit::EditPresetPhoto(const QImage& picture, const QString& vectorData, int64_t referenceID,
                                    const QString& channels, const QString& caption, PhotoEditTargetPtr target)
{
    loadPhoto(true, picture, vectorData, referenceID, channels, caption, std::move(target));
}

// Loads a photo that has a target. The fields are set first because the calls after them read
// them: UpdateChannelPopUp uses mChannelList and ShowDimensions uses mSourcePicture. The canvas
// gets its picture, then the drawing, then the adjustment, and the reference popup comes last
// because selecting a row changes the canvas again.
void dlogPhotoEdit::loadPhoto(bool preset, const QImage& picture, const QString& vectorData, int64_t referenceID,
                              const QString& channels, const QString& caption, PhotoEditTargetPtr target)
{
    mIsPresetPhoto = preset;
    mIsReferencePhoto = false;
    mTarget = std::move(target);
    mSourcePicture = picture;
    mSourceVectorData = vectorData;
    mCurrentReferenceImageID = referenceID;
    mChannelList = channels;
    UpdateChannelPopUp();
    ShowDimensions();
    mDescrition = caption;
    mEditDescription->setText(caption);
    mEditDescription->setFocus();
    mEditDescription->selectAll();
    mMainCanvas->SetPhoto(picture);
    mMainCanvas->SetVectorObjectsFromString(vectorData);
    mMainCanvas->AdjustPhoto();
    BuildRefImagePopup(mCurrentReferenceImageID);
    mLablRefImage->hide();
    mPopmRefImage->hide();
}

// Loads a reference image, which has no target and no channels. The picture goes through the
// canvas's FitPicture first, while the dimensions shown are those of the source image. A null
// image throws before any control or the canvas is touched.
void dlogPhotoEdit::EditReferencePhoto(const CReferenceImagePtr& image)
{
    mIsPresetPhoto = false;
    mIsReferencePhoto = true;
    if (!image)
        throw NilObjectException(QStringLiteral("dlogPhotoEdit.EditReferencePhoto"));
    mImageObject = image;
    mSourcePicture = image->ImageData.image();
    mSourceVectorData = image->ImageVectorData;
    mChannelList.clear();
    ShowDimensions();
    mDescrition = image->ImageTitle;
    mEditDescription->setText(mDescrition);
    mEditDescription->setFocus();
    mEditDescription->selectAll();
    mMainCanvas->SetPhoto(mMainCanvas->FitPicture(image->ImageData));
    mMainCanvas->SetVectorObjectsFromString(mSourceVectorData);
    mMainCanvas->AdjustPhoto();
    // Channel controls have no use here, since the channel list is empty for a reference image.
    mLablGroupByChannelID->setEnabled(false);
    mChbxGroupByChanID->setEnabled(false);
    mGrpbChannelID->setEnabled(false);
    mBevlAddChannels->setEnabled(false);
}

// Rebuilds the rows from mChannelList, so it has to be called again whenever that list changes. A
// list of "1,4,7" gives the rows None, 1, 4 and 7. The handler does not run, as it listens to the
// user's choices.
void dlogPhotoEdit::UpdateChannelPopUp()
{
    mPopmChannel->clear();
    mPopmChannel->addItem(QStringLiteral("None"));
    // Splitting an empty string yields one empty part, which would add a blank row.
    if (mChannelList.isEmpty())
        return;
    mPopmChannel->addItems(mChannelList.split(QLatin1Char(',')));
}

// Reports the size of the picture as it was handed in, such as "1920 x 1080", so mSourcePicture
// must be set beforehand.
void dlogPhotoEdit::ShowDimensions()
{
    mLablImageDimensions->setText(mSourcePicture.isNull() ? QStringLiteral("No Image")
                                                          : Str(int64_t(mSourcePicture.width())) + QStringLiteral(" x ")
                                                                + Str(int64_t(mSourcePicture.height())));
}

// Copies the canvas's state into the controls, and is run by the canvas through UpdateControls.
// The style boxes send nothing back; the sliders and the greyscale box do run their handlers when
// their value changes.
void dlogPhotoEdit::RefreshControlsState()
{
    const AnnotationModel& m = mMainCanvas->Model();
    // The swatches read their colours from the model as they paint, so repainting is all they
    // need.
    mFillColorTrigger->repaint();
    mForeColorTrigger->repaint();
    setComboText(mCmboBorderWeight, Str(m.mCurrentLineWeight));
    // Any opacity above 0 shows as Solid. An opacity of 40 stays 40 in the model until the user
    // picks a row, which sets 0 or 100.
    mPopmFill->setCurrentIndex(m.mCurrentFillOpacity > 0 ? 1 : 0);
    mBevlArrowStart->setChecked(m.GetArrowStart());
    mBevlArrowEnd->setChecked(m.GetArrowEnd());
    setComboText(mCmboArrowSize, Str(m.GetArrowSize()));
    setComboText(mCmboFontSize, Str(m.GetFontSize()));
    // Only the text is set and no row is selected, so the current row may differ from the ID
    // shown. popmChannel_Change therefore reads the text.
    mPopmChannel->setEditText(m.SelectedObjectCount() >= 2 ? QStringLiteral("...") : Str(m.GetAssociatedID()));
    // The clamp keeps the value within the slider's range: 130 shows as 100. When the value
    // differs from the slider's, slidBrightness_ValueChanged runs and updates the label too.
    mSlidBrightness->setValue(int(std::clamp<int64_t>(mMainCanvas->GetAdjustBrightness(), -100, 100)));
    mSlidContrast->setValue(int(std::clamp<int64_t>(mMainCanvas->GetAdjustContrast(), -100, 100)));
    mCkbxGreyscale->setChecked(mMainCanvas->GetAdjustMakeGreyScale());
}

// ---- Actions

void dlogPhotoEdit::UserActionDispatch(const QString& action)
{
    // The texts are matched exactly and case-sensitively, so they must agree with those passed by
    // the button handlers and the popup connection. Any other text is ignored.
    if (action == QLatin1String("User Clicked Done"))
        Action_CommitEdits();
    else if (action == QLatin1String("User Clicked Cancel"))
        reject();
    else if (action == QLatin1String("Reference Image Popup Changed"))
        Action_ReferenceImageChange();
}

// Stores first and closes afterwards. If the store is refused, it returns before the tool settings
// are saved, so the editor stays open and Done can be pressed again. With no target, or no
// reference image, it simply closes.
void dlogPhotoEdit::Action_CommitEdits()
{
    // A text still being typed or edited is finished first: an existing one
    // lies unturned while it is edited, and a new one is not yet in the drawing.
    mMainCanvas->EndAnyEdit();
    const QString vectorData = mMainCanvas->GetVectorObjectsAsString();
    const QString caption = mEditDescription->text();
    if (mIsPresetPhoto || !mIsReferencePhoto) {
        // An edit the show refused leaves the editor open with it, for Done
        // to store it once the show is free.
        if (mTarget && !mTarget->SetPhotoData(vectorData, caption, mCurrentReferenceImageID))
            return;
        // Moved to a local so that the editor lets go of the target before closing, while the
        // refresh after accept() can still use it. A second Done would find no target and store
        // nothing twice.
        PhotoEditTargetPtr target = std::move(mTarget);
        // Comes before accept(), because closing runs the canvas's Event_Close and the settings
        // are read from the canvas's model.
        SaveControlsState();
        accept();
        if (target)
            target->RefreshPhotoDisplay();
        return;
    }
    if (mImageObject) {
        mImageObject->ImageVectorData = vectorData;
        mImageObject->ImageTitle = caption;
        // An edit the show refused leaves the editor open with its drawing,
        // for Done to store it once the show is free.
        if (!CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(mImageObject, mContext.ReferenceImages)))
            return;
    }
    SaveControlsState();
    accept();
}

// Lists "None" and the cached reference images, then selects the one with the given ID. The ID is
// passed by value for a reason: selecting "None" resets mCurrentReferenceImageID to 0, and the
// parameter still holds the wanted ID for the search below.
void dlogPhotoEdit::BuildRefImagePopup(int64_t referenceID)
{
    mPopmRefImage->clear();
    mPopmRefImage->addItem(QStringLiteral("None"), QVariant::fromValue<qlonglong>(0));
    mPopmRefImage->setCurrentIndex(0);
    // The row notification alone applies a layer; adding "None" to an empty
    // popup already selected it, so it is applied here when Qt stayed silent.
    Action_ReferenceImageChange();
    const CReferenceImageCachePtr& cache = mContext.ReferenceImages;
    if (!cache)
        return;
    // The upper bound is itself a valid index, hence the <= in the loop.
    for (int64_t i = 0; i <= cache->GetImageCacheUbound(); ++i) {
        const CReferenceImagePtr image = cache->GetImageByIndex(i);
        if (!image)
            continue;
        // The row shows the ID and title, as in "(12) Stage left", and carries the ID as its data.
        // Action_ReferenceImageChange reads the data, so titles may repeat or change freely.
        mPopmRefImage->addItem(QStringLiteral("(") + Str(image->ImageRefID) + QStringLiteral(") ") + image->ImageTitle,
                               QVariant::fromValue<qlonglong>(image->ImageRefID));
        // The row just added is the last one. The loop index cannot stand in for it, since "None"
        // takes row 0 and null entries add no row. Selecting the row runs
        // Action_ReferenceImageChange, which sets the ID and the canvas's reference image.
        if (image->ImageRefID == referenceID)
            mPopmRefImage->setCurrentIndex(mPopmRefImage->count() - 1);
    }
}

void dlogPhotoEdit::Action_ReferenceImageChange()
{
    // Clearing the popup leaves no current row and may notify with -1; that is no choice, so
    // nothing changes.
    if (mPopmRefImage->currentIndex() < 0)
        return;
    const int64_t reference = mPopmRefImage->currentData().toLongLong();
    // 0 is the data of the "None" row. The canvas loses its reference image, and the photo
    // adjustment controls become usable again.
    if (reference == 0) {
        mMainCanvas->SetReferenceImageObject(nullptr);
        mCurrentReferenceImageID = 0;
        mMainCanvas->AdjustPhoto();
        mGrpbPhotoAdjust->setEnabled(true);
        return;
    }
    const CReferenceImageCachePtr& cache = mContext.ReferenceImages;
    if (!cache)
        return;
    const CReferenceImagePtr image = cache->GetImage(reference);
    if (!image)
        return;
    mMainCanvas->SetReferenceImageObject(image);
    // This is the ID that Done passes to the target, so it follows the selected row and not the ID
    // the photo was opened with.
    mCurrentReferenceImageID = image->ImageRefID;
    // With ImageDisplayPicture set, the adjustment controls are disabled and AdjustPhoto is not
    // called.
    if (image->ImageDisplayPicture) {
        mGrpbPhotoAdjust->setEnabled(false);
    } else {
        mMainCanvas->AdjustPhoto();
        mGrpbPhotoAdjust->setEnabled(true);
    }
}

// accept(), reject() and the close box all end here. The base class goes first, so slots connected
// directly to finished() run before the canvas closes.
void dlogPhotoEdit::done(int result)
{
    QDialog::done(result);
    mMainCanvas->Event_Close();
}

// ---- Remembered tool settings

void dlogPhotoEdit::SaveControlsState()
{
    // Nothing is remembered without a shared text to write to.
    if (!mContext.ControlState)
        return;
    const AnnotationModel& m = mMainCanvas->Model();
    const auto boolText = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    const FwColor& fore = m.mCurrentForeColour;
    const FwColor& fill = m.mCurrentFillColour;
    // Twelve fields whose order RestoreControlState depends on.
    // "2,255,0,0,0,255,255,255,20,False,True,20" means weight 2, a red line, fill opacity 0, a
    // white fill colour, font size 20, no arrow at the start, one at the end, and arrow size 20. A
    // new field belongs at the end, so that the positions of the others hold.
    const QStringList fields{Str(m.mCurrentLineWeight),   Str(int64_t(fore.Red())),   Str(int64_t(fore.Green())),
                             Str(int64_t(fore.Blue())),   Str(m.mCurrentFillOpacity), Str(int64_t(fill.Red())),
                             Str(int64_t(fill.Green())),  Str(int64_t(fill.Blue())),  Str(m.mCurrentFontSize),
                             boolText(m.GetArrowStart()), boolText(m.GetArrowEnd()),  Str(m.GetArrowSize())};
    *mContext.ControlState = fields.join(QLatin1Char(','));
}

// Puts the settings written by SaveControlsState into the canvas. The boxes are not touched here;
// they show these values when RefreshControlsState next runs. With no remembered text the canvas
// keeps its own starting values.
void dlogPhotoEdit::RestoreControlState()
{
    if (!mContext.ControlState || mContext.ControlState->isEmpty())
        return;
    const QStringList f = mContext.ControlState->split(QLatin1Char(','));
    // Fields count from 1. One that is missing reads as an empty string, so a short text does not
    // index past the end, and a missing arrow field means off.
    const auto field = [&f](int n) { return n <= f.size() ? f[n - 1] : QString(); };
    const auto whole = [&](int n) { return fw::ValInt(field(n)); };
    // Clamped before it is narrowed to eight bits: 300 becomes 255, where a plain conversion would
    // wrap to 44.
    const auto component = [&](int n) { return uint8_t(std::clamp<int64_t>(whole(n), 0, 255)); };
    AnnotationModel& m = mMainCanvas->Model();
    m.mCurrentLineWeight = whole(1);
    m.mCurrentForeColour = FwColor(component(2), component(3), component(4));
    m.mCurrentFillOpacity = whole(5);
    m.mCurrentFillColour = FwColor(component(6), component(7), component(8));
    m.mCurrentFontSize = whole(9);
    mMainCanvas->SetArrowStart(field(10) == QLatin1String("True"));
    mMainCanvas->SetArrowEnd(field(11) == QLatin1String("True"));
    mMainCanvas->SetArrowSize(whole(12));
}

// ---- Tools and styles

void dlogPhotoEdit::ToolButton_Action(QToolButton* button, int64_t mode)
{
    // The clicked button stays as the click left it: a second click on the
    // current tool releases it while the canvas keeps that tool.
    for (QToolButton* other : mToolButtons)
        if (other != button)
            other->setChecked(false);
    // The mode is the number paired with the button in createControls, from 0 for Select to 6 for
    // Text.
    mMainCanvas->SetMode(mode);
}

// Asks first, and any answer other than the Clear button leaves the drawing as it is.
void dlogPhotoEdit::bevlClear_Action()
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Are you sure you want to Clear the drawing ?");
    d.explanation = QStringLiteral("You will not be able to undo this action. ");
    d.actionCaption = QStringLiteral("Clear");
    d.cancelVisible = true;
    d.alternateVisible = false;
    if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
        return;
    mMainCanvas->ClearVectorObjects();
    mMainCanvas->update();
}

// Accepts whole weights from 1 to 50. A number outside that range becomes 50, below as well as
// above: both 60 and 0 end up as 50, and the box is changed to show it.
void dlogPhotoEdit::cmboBorderWeight_Change()
{
    const int64_t n = fw::ValInt(mCmboBorderWeight->currentText());
    if (n >= 1 && n <= 50) {
        mMainCanvas->SetLineWeight(n);
        return;
    }
    mCmboBorderWeight->setEditText(QStringLiteral("50"));
    mMainCanvas->SetLineWeight(50);
}

void dlogPhotoEdit::popmFill_Change()
{
    mMainCanvas->SetFillOpacity(mPopmFill->currentText() == QLatin1String("None") ? 0 : 100);
}

// Accepts a size above 0 and up to 50 and drops the fraction, so 12.7 is sent as 12. A value out
// of range is not sent, and the box returns to the canvas's size: 60 typed over 20 shows 20 again.
void dlogPhotoEdit::cmboArrowSize_Change()
{
    const double x = Val(mCmboArrowSize->currentText());
    if (x > 0 && x <= 50) {
        mMainCanvas->SetArrowSize(int64_t(std::trunc(x)));
        return;
    }
    mCmboArrowSize->setEditText(Str(mMainCanvas->Model().GetArrowSize()));
}

// A click has already toggled the button when this runs, so its checked state is the new setting.
void dlogPhotoEdit::bevlArrowStart_Action() { mMainCanvas->SetArrowStart(mBevlArrowStart->isChecked()); }

void dlogPhotoEdit::bevlArrowEnd_Action() { mMainCanvas->SetArrowEnd(mBevlArrowEnd->isChecked()); }

void dlogPhotoEdit::cmboFontSize_Change() { mMainCanvas->SetFontSize(fw::ValInt(mCmboFontSize->currentText())); }

void dlogPhotoEdit::bevlAddChannels_Action()
{
    // The selection is cleared on the model directly, so update() asks the canvas to repaint
    // without it before the dialog appears.
    mMainCanvas->Model().ClearSelection();
    mMainCanvas->update();
    dlogAddChannelsToImage dialog(this);
    // The dialog receives this editor as well as its channel list. Once the call returns, the
    // controls are refreshed from the canvas and the canvas gets the focus.
    dialog.ShowAddChannelsToImageDialog(mChannelList, this);
    RefreshControlsState();
    mMainCanvas->setFocus();
}

void dlogPhotoEdit::popmChannel_Change()
{
    const QString text = mPopmChannel->currentText();
    // The mark of a multiple selection names no channel.
    if (text == QLatin1String("..."))
        return;
    // "None" is sent as 0. The box is editable, so a number that has no row is passed on just like
    // a listed one.
    mMainCanvas->SetAssociatedID(text == QLatin1String("None") ? 0 : fw::ValInt(text));
}

// The number comes from the two entries of the Move menu: 0 for the top, 1 for the bottom. Other
// values do nothing.
void dlogPhotoEdit::bevlMove_Action(int item)
{
    if (item == 0)
        mMainCanvas->MoveSelectedObjectsToTop();
    else if (item == 1)
        mMainCanvas->MoveSelectedObjectsToBottom();
}

void dlogPhotoEdit::chbxGroupByChanID_Action() { mMainCanvas->SetGroupByChannelID(mChbxGroupByChanID->isChecked()); }

// ---- Colours

void dlogPhotoEdit::chooseColour(bool line)
{
    // Serves both swatches: line selects the line colour, otherwise the fill colour is used. The
    // picker opens on the current colour.
    const AnnotationModel& m = mMainCanvas->Model();
    const FwColor start = line ? m.mCurrentForeColour : m.mCurrentFillColour;
    const std::optional<QColor> chosen = Prompts::instance().chooseColour(QStringLiteral("Select a Color"), start.ToQColor());
    // An empty result means no colour was chosen, and the canvas keeps the one it has.
    if (chosen) {
        if (line)
            mMainCanvas->SetForeColour(FwColor::FromQColor(*chosen));
        else
            mMainCanvas->SetFillColour(FwColor::FromQColor(*chosen));
    }
    (line ? mForeColorTrigger : mFillColorTrigger)->repaint();
}

void dlogPhotoEdit::ForeColorTrigger_MouseDown() { chooseColour(true); }

void dlogPhotoEdit::FillColorTrigger_MouseDown() { chooseColour(false); }

// ---- Photo adjustment

void dlogPhotoEdit::slidBrightness_ValueChanged()
{
    // Runs for dragging, for Reset and for a refresh from the canvas alike, which keeps the number
    // beside the slider in step in each case.
    const int v = mSlidBrightness->value();
    mMainCanvas->AdjustBrightness(v);
    mTextBrightness->setText(Str(int64_t(v)));
}

void dlogPhotoEdit::slidContrast_ValueChanged()
{
    const int v = mSlidContrast->value();
    mMainCanvas->AdjustContrast(v);
    mTextContrast->setText(Str(int64_t(v)));
}

void dlogPhotoEdit::ckbxGreyscale_Action() { mMainCanvas->AdjustMakeGrayScale(mCkbxGreyscale->isChecked()); }

// Works through the controls and not on the canvas: each value that changes runs its own handler,
// which passes it on and updates the label. A control already at its neutral value emits nothing.
void dlogPhotoEdit::bevlAdjustReset_Action()
{
    mSlidBrightness->setValue(0);
    mSlidContrast->setValue(0);
    mCkbxGreyscale->setChecked(false);
}

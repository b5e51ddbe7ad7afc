/*
 * Builds the cue list view's widgets at fixed design coordinates, then keeps them in place as the
 * window and the two splitters move. Gestures in the grid and the panel end in UserActionDispatch,
 * which gets an action name and, for a single ticked row, that row's tag. createControls has to
 * run first, because the handlers use the widgets it makes. Window resizes are applied as
 * differences from mLayoutSize, and a splitter move that changes the photo frame goes through
 * spltVertical_SplitterMoved, which refits the canvas and redraws the photo. Typing in the panel's
 * fields raises flags in mFieldEdited.
 */
#include "cues/cuelist/cntCueList.h"

#include "common/controls/KEComboBox.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/KeyboardState.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/WindowSplitter.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The literal coordinates in createControls add up to this size: the grid spans 20 to 514, the
// upright bar 514 to 528 and the panel 528 to 834, which leaves a margin of 20 at the right. A
// change here needs the same change there.
constexpr int kDesignWidth = 854;
constexpr int kDesignHeight = 634;
// The right column's group box, whose children are placed in its coordinates.
constexpr QPoint kInfoOrigin(528, 14);
// Width over height of a cue photo.
constexpr double kPhotoAspect = 1.33263158;

// Names a control and hands it back, so that creating and naming fit in one expression. The names
// are lookup keys: findChild and setEnabled(names, enabled) reach the labels and buttons by them,
// so a name changed here must be changed there too.
template <class T>
T* Named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A control of the information panel, placed by its view coordinates.
template <class T>
T* InPanel(T* control, const char* name, int x, int y, int w, int h)
{
    // Subtracting the panel's origin gives coordinates inside the panel: a view position of (594,
    // 285) becomes (66, 271).
    Named(control, name)->setGeometry(QRect(QPoint(x, y) - kInfoOrigin, QSize(w, h)));
    return control;
}

QLabel* PanelLabel(QWidget* panel, const char* name, const char* text, int x, int y, int w)
{
    return InPanel(new QLabel(QString::fromLatin1(text), panel), name, x, y, w, 20);
}

// A null tip leaves the button without a tooltip, as for Edit and Copy.
QPushButton* PanelButton(QWidget* panel, const char* name, const char* text, const char* tip, int x, int y, int w)
{
    auto* button = InPanel(new QPushButton(QString::fromLatin1(text), panel), name, x, y, w, 22);
    if (tip)
        button->setToolTip(QString::fromLatin1(tip));
    return button;
}

} // namespace

// Makes the controls, connects them, then sets the tab order, the opening states and the
// splitters' attachments. The order matters: the later steps take pointers to widgets made further
// up.
void cntCueList::createControls()
{
    resize(kDesignWidth, kDesignHeight);

    mGroupCueInfo = Named(new QGroupBox(QStringLiteral("Cue Information"), this), "groupCueInfo");
    mGroupCueInfo->setGeometry(528, 14, 306, 600);
    // Disabling the box locks its children with it, while each child keeps its own enabled flag
    // for when the box opens.
    mGroupCueInfo->setEnabled(false);
    QWidget* panel = mGroupCueInfo;

    auto* remove = PanelButton(panel, "bevlPhotoRemove", "-", "Remove Photo", 792, 285, 22);
    auto* add = PanelButton(panel, "bevlPhotoAdd", "+", "Add Photo", 768, 285, 22);
    mImgePhoto = InPanel(new QGroupBox(panel), "imgePhoto", 548, 50, 266, 200);
    mPhotoCanvas = Named(new PhotoDisplayCanvas(mImgePhoto), "photoCanvas");
    mPhotoCanvas->setGeometry(2, 2, 262, 196);
    mPhotoCanvas->setAcceptDrops(true);
    // The canvas accepts drops, but its events reach this view's eventFilter before the canvas
    // itself.
    mPhotoCanvas->installEventFilter(this);
    mEditNotes = InPanel(new QPlainTextEdit(panel), "editNotes", 548, 332, 266, 53);
    // Otherwise Tab would type a tab character into the notes, and the tab order set below would
    // stop here.
    mEditNotes->setTabChangesFocus(true);
    mEditNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mEditNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* notes = PanelLabel(panel, "textNotes", "Notes", 548, 311, 100);
    mEditSceneText = InPanel(new QLineEdit(panel), "editSceneText", 548, 427, 266, 22);
    auto* set = PanelLabel(panel, "textSet", "Set", 548, 461, 100);
    mCmboSet = InPanel(new KEComboBox(panel), "cmboSet", 548, 482, 266, 24);
    auto* scene = PanelLabel(panel, "textScene", "Scene", 548, 395, 50);
    auto* act = PanelLabel(panel, "textActNum", "Act :", 600, 395, 35);
    auto* sceneNumber = PanelLabel(panel, "textSceneNum", "Sc :", 680, 395, 35);
    mEditActNumber = InPanel(new QLineEdit(panel), "editActNumber", 637, 394, 36, 22);
    mEditSceneNumber = InPanel(new QLineEdit(panel), "editSceneNumber", 717, 394, 36, 22);
    auto* take = PanelButton(panel, "bevlTakePhoto", "", "Take Photo", 771, 259, 43);
    take->setIcon(AppResources::Icon(QStringLiteral("Icon_Camera"), true));
    // A click on the camera must not pull the focus out of a field being typed in. This also keeps
    // the button out of the Tab chain.
    take->setFocusPolicy(Qt::NoFocus);
    auto* photoNumber = PanelLabel(panel, "textPhotoNumber", "0/0", 548, 260, 35);
    auto* description = PanelLabel(panel, "textPhotoDescription", "No Cue Selected.", 585, 260, 134);
    auto* previous = PanelButton(panel, "bevlPhotoPrev", "<", "Previous Photo", 594, 285, 22);
    auto* edit = PanelButton(panel, "bevlPhotoEdit", "Edit", nullptr, 618, 285, 44);
    mBevlPhotoZoom = PanelButton(panel, "bevlPhotoZoom", "Zoom", "Zoom Photo", 664, 285, 50);
    auto* next = PanelButton(panel, "bevlPhotoNext", ">", "Next Photo", 716, 285, 22);
    mProgCueTime = InPanel(new QProgressBar(panel), "progCueTime", 548, 514, 266, 20);
    mProgCueTime->setRange(0, 100);
    mProgCueTime->setValue(0);
    mProgCueTime->setTextVisible(false);
    auto* test = PanelLabel(panel, "lablTest", "Untitled", 548, 546, 100);
    test->setEnabled(false);
    test->setVisible(false);
    mBevlPhotoCopy = PanelButton(panel, "bevlPhotoCopy", "Copy", nullptr, 548, 285, 44);
    mBevlPhotoCopy->setEnabled(false);
    mSpltVertical = Named(new WindowSplitter(WindowSplitter::Bar::Lying, panel, this), "spltVertical");
    // The bar is a child of the panel, so 248 in the view becomes 234 here; it spans the panel's
    // full width of 306.
    mSpltVertical->setGeometry(0, 248 - kInfoOrigin.y(), 306, 14);
    auto* reference = PanelLabel(panel, "textReferenceState", "", 721, 260, 20);
    reference->setAlignment(Qt::AlignCenter);

    mGroupSelectedCueList = Named(new QGroupBox(QStringLiteral("Cue List"), this), "groupSelectedCueList");
    mGroupSelectedCueList->setGeometry(20, 14, 494, 57);
    mTextListTitle = Named(new QLabel(QStringLiteral("No Cue List selected."), mGroupSelectedCueList), "textListTitle");
    mTextListTitle->setGeometry(12, 24, 266, 20);
    mTextListTitle->setAutoFillBackground(true);

    mDownloadTimer = Named(new QTimer(this), "downloadTimer");
    mDownloadTimer->setInterval(2000);
    mTimrCueTimer = Named(new QTimer(this), "timrCueTimer");
    // Four ticks a second once started; a new QTimer stays idle until start() is called.
    mTimrCueTimer->setInterval(250);
    connect(mTimrCueTimer, &QTimer::timeout, this,
            EventGuard::Guarded(QStringLiteral("cntCueList.timrCueTimer_Action"), [this] { CueTimer_Action(); }));

    mSpltHorizontal = Named(new WindowSplitter(WindowSplitter::Bar::Upright, this), "spltHorizontal");
    mSpltHorizontal->setGeometry(514, 0, 14, kDesignHeight);

    mListCueList = Named(new ListSheet(this), "listCueList");
    mListCueList->setGeometry(20, 83, 494, 531);
    mListCueList->HasHeading(true);
    mListCueList->HasBorder(true);
    mListCueList->ColumnsResizable(true);
    mListCueList->RowHeight(20);
    mListCueList->SelectionType(1); // several rows, with Shift and the command key
    mListCueList->SystemBackgroundColors = true;
    mListCueList->HasBackColor = false;
    mListCueList->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    mListCueList->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    mListCueList->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    mListCueList->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    mListCueList->BorderColor = QColor(0xB4, 0xB4, 0xB4);
    // ListSheet reports through assignable callbacks instead of Qt signals, so there is one
    // receiver for an event and a second assignment would replace this one.
    mListCueList->SelectionChanged = [this](ListSheet*) { listCueList_SelectionChanged(); };
    mListCueList->CellCheckboxChanged
        = [this](ListSheet*, int64_t row, int64_t column, bool) { listCueList_CellCheckboxChanged(row, column); };
    mListCueList->KeyDown = [this](ListSheet*, const QString& key) { return Event_KeyDown(key); };
    mListCueList->installEventFilter(this);

    // Panel handlers: each gesture becomes the view's action.
    auto send = [this](const char* action) {
        // The closure keeps just the pointer, so action must live as long as the connection. The
        // callers below pass string literals, which do.
        return EventGuard::Guarded(QStringLiteral("cntCueList"),
                                   [this, action] { UserActionDispatch(QString::fromLatin1(action), QString()); });
    };
    connect(remove, &QPushButton::clicked, this, send("Remove Cue Photo"));
    connect(add, &QPushButton::clicked, this, send("Add Cue Photo"));
    connect(take, &QPushButton::clicked, this, send("Take Cue Photo"));
    connect(previous, &QPushButton::clicked, this, send("Display Previous Cue Photo"));
    connect(next, &QPushButton::clicked, this, send("Display Next Cue Photo"));
    connect(edit, &QPushButton::clicked, this, send("Edit Cue Photo"));
    connect(mBevlPhotoCopy, &QPushButton::clicked, this, send("Copy Cue Photo"));
    connect(mBevlPhotoZoom, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("cntCueList.bevlPhotoZoom_Action"), [this] {
                // Alt is read when the click is handled, so its state at that moment picks the
                // dialog over the window.
                UserActionDispatch(KeyboardState::IsAltDown() ? QStringLiteral("Show Zoom Photo Dialog")
                                                              : QStringLiteral("Show Zoom Photo Window"),
                                   QString());
            }));
    // The set is stored when a row is chosen, on Return and on focus-out, never
    // per keystroke: each store refreshes the box under the cursor.
    connect(mCmboSet, &KEComboBox::UserChanged, this, [this] {
        modAppGlobals::WriteDebugLog(QStringLiteral("UserChanged"));
        mFieldEdited[FieldSet] = true;
    });
    // QPlainTextEdit emits textChanged for changes made in code as well, so code that fills the
    // notes has to block the signal or the field counts as edited. The line edits below use
    // textEdited, which setText does not emit.
    connect(mEditNotes, &QPlainTextEdit::textChanged, this, [this] { mFieldEdited[FieldNotes] = true; });
    connect(mEditSceneText, &QLineEdit::textEdited, this, [this] { mFieldEdited[FieldScene] = true; });
    connect(mEditActNumber, &QLineEdit::textEdited, this, [this] { mFieldEdited[FieldActNumber] = true; });
    connect(mEditSceneNumber, &QLineEdit::textEdited, this, [this] { mFieldEdited[FieldSceneNumber] = true; });
    // activated comes from a choice by the user and not from an index set in code, so refilling
    // the box stores nothing.
    connect(mCmboSet, qOverload<int>(&QComboBox::activated), this, send("Save Set Text"));
    for (QObject* field :
         {static_cast<QObject*>(mEditNotes), static_cast<QObject*>(mEditSceneText), static_cast<QObject*>(mEditActNumber),
          static_cast<QObject*>(mEditSceneNumber), static_cast<QObject*>(mCmboSet)})
        field->installEventFilter(this);
    // In an editable combo box the keys and the focus go to the inner line edit, so filtering the
    // box alone would miss them. lineEdit() is null when the box is not editable.
    if (mCmboSet->lineEdit())
        mCmboSet->lineEdit()->installEventFilter(this);

    // Each call puts the second widget right behind the first, so the pairs must run in chain
    // order. The act and scene numbers come before the scene text because they sit above it.
    setTabOrder(mListCueList, mEditNotes);
    setTabOrder(mEditNotes, mEditActNumber);
    setTabOrder(mEditActNumber, mEditSceneNumber);
    setTabOrder(mEditSceneNumber, mEditSceneText);
    setTabOrder(mEditSceneText, mCmboSet);
    setTabOrder(mCmboSet, previous);
    setTabOrder(previous, edit);
    setTabOrder(edit, mBevlPhotoZoom);
    setTabOrder(mBevlPhotoZoom, next);
    setTabOrder(next, add);
    setTabOrder(add, remove);
    setTabOrder(remove, mBevlPhotoCopy);

    // The fields and their labels open locked until a cue is shown; the
    // photo buttons and the photo's number and caption open usable (the panel
    // around them is locked).
    for (QWidget* control : std::initializer_list<QWidget*>{mEditActNumber, mEditSceneNumber, mEditNotes, mCmboSet,
                                                            mEditSceneText, notes, act, scene, sceneNumber, set})
        control->setEnabled(false);

    // The splitters' opening.
    mSpltVertical->MinBeforeArea(248);
    mSpltVertical->MinAfterArea(200);
    // The flag is true for what lies before the bar, above or left of it, and false for what lies
    // after. The photo frame changes size with the lying bar, while the controls below it are
    // added to move at their own size.
    mSpltVertical->AddControl(mImgePhoto, true);
    for (QWidget* below : {static_cast<QWidget*>(act),
                           static_cast<QWidget*>(notes),
                           static_cast<QWidget*>(description),
                           static_cast<QWidget*>(photoNumber),
                           static_cast<QWidget*>(scene),
                           static_cast<QWidget*>(sceneNumber),
                           static_cast<QWidget*>(set),
                           static_cast<QWidget*>(test),
                           static_cast<QWidget*>(mEditActNumber),
                           static_cast<QWidget*>(mEditNotes),
                           static_cast<QWidget*>(mEditSceneNumber),
                           static_cast<QWidget*>(mEditSceneText),
                           static_cast<QWidget*>(add),
                           static_cast<QWidget*>(mBevlPhotoCopy),
                           static_cast<QWidget*>(edit),
                           static_cast<QWidget*>(next),
                           static_cast<QWidget*>(previous),
                           static_cast<QWidget*>(remove),
                           static_cast<QWidget*>(mBevlPhotoZoom),
                           static_cast<QWidget*>(take),
                           static_cast<QWidget*>(mProgCueTime),
                           static_cast<QWidget*>(mCmboSet),
                           static_cast<QWidget*>(reference)})
        mSpltVertical->AddControlNoResize(below, false);
    mSpltHorizontal->MinAfterArea(320);
    mSpltHorizontal->MinBeforeArea(300);
    // Unlike the other views, the cue list's controls follow its bars while they are dragged.
    mSpltVertical->WinLiveMove(true);
    mSpltHorizontal->WinLiveMove(true);
    mSpltHorizontal->AddControl(mGroupSelectedCueList, true);
    mSpltHorizontal->AddControl(mListCueList, true);
    mSpltHorizontal->AddControl(mGroupCueInfo, false);
    mSpltVertical->SplitterMoved = [this](WindowSplitter*, int, int) { spltVertical_SplitterMoved(); };
    mSpltHorizontal->SplitterMoved = [this](WindowSplitter*, int, int travel) {
        // The photo frame and the lying bar are anchored to both sides of the
        // panel, which widened by the bar's travel to the left.
        mImgePhoto->resize(mImgePhoto->width() - travel, mImgePhoto->height());
        // Travel is negative to the left: a move of -40 widens the bar from 306 to 346 and the
        // photo frame from 266 to 306.
        mSpltVertical->resize(mSpltVertical->width() - travel, mSpltVertical->height());
        // The frame has a new width, so its canvas is refitted just as after a move of the lying
        // bar.
        spltVertical_SplitterMoved();
    };
    // The starting point for resizeEvent, which measures the first change of the window against
    // it.
    mLayoutSize = size();
}

// Adds the change since the last layout to the present geometry instead of working positions out
// afresh, so a division set by dragging a bar survives a window resize.
void cntCueList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before createControls has made the panel there is nothing to move.
    if (!mGroupCueInfo)
        return;
    const int dw = width() - mLayoutSize.width();
    const int dh = height() - mLayoutSize.height();
    // Stored at each step so that the differences add up: 854 to 900 gives 46, and then 900 to 880
    // gives -20.
    mLayoutSize = size();
    if (dw == 0 && dh == 0)
        return;
    // The anchors: the grid and its group stretch; the bar and the panel keep
    // their distance to the right edge, and the panel lengthens.
    auto grow = [](QWidget* w, int ddx, int ddy, int ddw, int ddh) {
        w->setGeometry(w->x() + ddx, w->y() + ddy, w->width() + ddw, w->height() + ddh);
    };
    grow(mGroupSelectedCueList, 0, 0, dw, 0);
    grow(mListCueList, 0, 0, dw, dh);
    grow(mSpltHorizontal, dw, 0, 0, dh);
    // The panel's width stays the same, so the photo frame inside needs no refit here.
    grow(mGroupCueInfo, dw, 0, 0, dh);
}

// Fits the canvas into the photo frame at the photo's proportions. A frame of 400 by 200 has ratio
// 2, so the height decides and the canvas becomes 266 by 200; the opening frame of 266 by 200 has
// ratio 1.33, just under the limit, so the width decides and gives 266 by 199.
void cntCueList::spltVertical_SplitterMoved()
{
    const int w = mImgePhoto->width();
    const int h = mImgePhoto->height();
    // A frame of no height would divide by zero. The substitute lies above the limit, so the first
    // branch runs and makes the canvas 0 by 0.
    const double ratio = h > 0 ? double(w) / double(h) : kPhotoAspect + 1;
    // The canvas takes the frame's full width or height from its 2-pixel inset.
    if (ratio > kPhotoAspect)
        mPhotoCanvas->resize(int(h * kPhotoAspect), h);
    else
        mPhotoCanvas->resize(w, int(w / kPhotoAspect));
    // DisplayPhoto decodes the picture for the canvas's size, so a new size needs a new display.
    RefreshPhotoDisplay();
}

void cntCueList::SetPhotoCanvasAnnotations(bool show)
{
    if (show)
        mPhotoCanvas->ShowVectorObjects();
    else
        mPhotoCanvas->HideVectorObjects();
}

// Keys pressed in the grid: Z zooms the photo and the space bar takes one. The result is true for
// a key used here and false for the rest.
bool cntCueList::Event_KeyDown(const QString& key)
{
    try {
        if (key == QLatin1String("z") || key == QLatin1String("Z")) {
            // The button's own state counts, not the panel's around it.
            if (mBevlPhotoZoom->isEnabledTo(mGroupCueInfo))
                UserActionDispatch(QStringLiteral("Show Zoom Photo Window"), QString());
            // Z counts as used even when the zoom button is off and nothing was dispatched.
            return true;
        }
        if (key == QLatin1String(" ")) {
            UserActionDispatch(QStringLiteral("Take Cue Photo"), QString());
            return true;
        }
        return false;
    } catch (OrvException& e) {
        // e refers to the exception in flight, so the plain throw passes on the same object with
        // this message set.
        e.setMessage(QStringLiteral("cntCueList.KeyDown"));
        throw;
    }
}

// Works the photo buttons out again when the window becomes active. With several cues they stay as
// EnableCueInfoMultiple left them, since the state depends on one cue's photos.
void cntCueList::Event_Activate()
{
    try {
        if (mCurrentInfoObjects.size() == 1)
            SetPhotoControlState();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.Activate"));
        throw;
    }
}

bool cntCueList::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        EventGuard::Run(QStringLiteral("cntCueList.Activate"), [this] { Event_Activate(); });
    // The base class must still get the event, because QWidget passes window activation on to its
    // child widgets.
    return QWidget::event(event);
}

// Turns a click on a checkbox in the "Auto" column into an action; checkboxes in other columns are
// ignored.
void cntCueList::listCueList_CellCheckboxChanged(int64_t row, int64_t column)
{
    ListSheet* grid = listCueList();
    if (grid->ColumnTag(column).toString() != QLatin1String("Auto"))
        return;
    // The state is read back from the cell, so an indeterminate box counts as cleared.
    const bool checked = grid->CellCheckState(row, column) == ListSheet::Checked;
    // With several rows selected the action covers the selection, so no row tag is sent, whichever
    // row was clicked.
    if (grid->GetListSelection()->RowCount() > 1) {
        UserActionDispatch(checked ? QStringLiteral("Set Cue Selection Auto Photo To True")
                                   : QStringLiteral("Set Cue Selection Auto Photo To False"),
                           QString());
        return;
    }
    // Valid rows run from 0 to Rows() - 1; outside that there is no tag to send.
    if (row < 0 || row >= grid->Rows())
        return;
    UserActionDispatch(checked ? QStringLiteral("Set Cue Auto Photo To True") : QStringLiteral("Set Cue Auto Photo To False"),
                       grid->RowTag(row).toString());
}

// Stores a field when the user is done with it, by Return or by leaving it. A null action means
// nothing is stored, which is also the result for a widget not listed here.
void cntCueList::fieldFinished(QObject* field, bool focusOut)
{
    const char* action = nullptr;
    if (field == mEditNotes)
        action = focusOut ? "Save Cue Notes Text" : nullptr; // Return is a line break in the notes
    else if (field == mEditSceneText)
        action = "Save Cue Scene Text";
    else if (field == mEditActNumber)
        action = "Save Cue Act Number Text";
    else if (field == mEditSceneNumber)
        action = "Save Cue Scene Number Text";
    else if (field == mCmboSet)
        action = "Save Set Text";
    if (action)
        UserActionDispatch(QString::fromLatin1(action), QString());
}

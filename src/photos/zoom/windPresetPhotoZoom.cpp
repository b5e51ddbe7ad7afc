/*
 * Shows one photo at a time from two sources, the view's four preset slots or the four photos of a
 * selected channel. BuildChannelList copies the view's grid into the window's own list,
 * DisplayPhoto loads the single selected row into mChannel, and DrawPhoto picks the slot, fills
 * the canvas and labels and stores the state that paging reads. That order matters, because the
 * channel photos come from the copied rows and not from the grid. Buttons, arrow keys and console
 * messages all go through UserActionDispatch, which turns an action name into a handler call.
 * Layout hangs on mSplitterFromRight, and each layout pass ends by fitting the canvas and drawing
 * the kept photo again.
 */
#include "photos/zoom/windPresetPhotoZoom.h"

#include "common/observers/IMessageSubject.h"
#include "common/controls/KERadioButton.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/WindowSplitter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <cmath>

namespace {

// The placeholder is decoded once for the program's run and shared.
const QImage& noImage()
{
    static const QImage picture = AppResources::Picture(QStringLiteral("Preset_Cue_NoImage"), true);
    return picture;
}

// Zoom list cells: 0 Chan, 1 Type, 2 Notes, 3 image column text, then four of
// each kind of channel photo value.
constexpr int kImageColumn = 3;
// Each kind takes four neighbouring cells, indexed from 0: the second photo has its picture in
// cell 5, its annotation in 9, its caption in 13 and its reference in 17.
constexpr int kPictureCell = 4;
constexpr int kVectorCell = 8;
constexpr int kCaptionCell = 12;
constexpr int kReferenceCell = 16;
// Grid cells: picture, caption, annotation and reference of photo k from 8 + 4(k-1).
constexpr int kGridPhotoCell = 8;

// One text serves as both the console's message key and the action name, so NotificationReceived
// can hand it straight to UserActionDispatch. The entry in the dispatch table must stay equal to
// it.
const QString kConsoleSelectChannelList = QStringLiteral("Console Select Channel List");

// Photo bytes are kept in a cell's tag as shared bytes; a cell that carries
// only text (a grid filled from text) gives its text's bytes.
QByteArray photoBytes(ListRow& row, int64_t column)
{
    // The type is checked first because an untagged cell must fall through to its text. An
    // untagged cell with no text gives an empty array, which the callers take as "no photo".
    const QVariant tag = row.CellTag(column);
    if (tag.typeId() == QMetaType::QByteArray)
        return tag.toByteArray();
    // Latin-1 gives one byte per character, so characters up to 255 come back as the same byte
    // values. UTF-8 would turn those above 127 into two bytes and spoil picture data.
    return row.CellText(column).toLatin1();
}

// The fraction is cut off, so a first cell of "12.7" counts as channel 12. Highlighting and both
// ways of selecting by number go through here and so agree on a row's number.
int64_t chanValue(ListRow& row) { return int64_t(std::trunc(fw::Val(row.CellText(0)))); }

// Renames a failure with the operation's name and raises it again.
template <typename F>
void renamed(const char* name, F&& f)
{
    // Catching by reference and using a bare throw passes on the same exception object, so its
    // concrete type survives and only the message is replaced. Exceptions of other types pass
    // through unchanged.
    try {
        f();
    } catch (OrvException& e) {
        e.setMessage(QString::fromLatin1(name));
        throw;
    }
}

} // namespace

// The order counts: the splitter needs the canvas and list to exist, layoutControls needs
// mSplitterFromRight, and the console is registered last so that a notification meets a finished
// window.
windPresetPhotoZoom::windPresetPhotoZoom(SourceLookup source, std::shared_ptr<IMessageSubject> console, QWidget* parent)
    : QWidget(parent, Qt::Window), mSource(std::move(source)), mConsole(console)
{
    setObjectName(QStringLiteral("windPresetPhotoZoom"));
    setWindowTitle(QStringLiteral("Preset Photo Zoom"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(kDesignWidth, kDesignHeight), QSize(kDesignWidth, kDesignHeight));
    mNoImage = noImage();

    mCanvPhoto = new PhotoDisplayCanvas(this);
    mCanvPhoto->setObjectName(QStringLiteral("canvPhoto"));
    mCanvPhoto->setGeometry(20, 14, 550, 412);
    mBevlPrevious = new QPushButton(QStringLiteral("<"), this);
    mBevlPrevious->setObjectName(QStringLiteral("bevlPrevious"));
    mBevlNext = new QPushButton(QStringLiteral(">"), this);
    mBevlNext->setObjectName(QStringLiteral("bevlNext"));
    mTextPhotoNumber = new QLabel(QStringLiteral("0"), this);
    mTextPhotoNumber->setObjectName(QStringLiteral("textPhotoNumber"));
    mTextPhotoNumber->setAlignment(Qt::AlignCenter);
    mStaticText2 = new QLabel(QStringLiteral("Description :"), this);
    mStaticText2->setObjectName(QStringLiteral("StaticText2"));
    mPushDone = new QPushButton(QStringLiteral("Done"), this);
    mPushDone->setObjectName(QStringLiteral("pushDone"));
    mTextDescriptionText = new QLabel(this);
    mTextDescriptionText->setObjectName(QStringLiteral("textDescriptionText"));
    // The caption is the user's text: "&" and tags show as typed.
    mTextDescriptionText->setTextFormat(Qt::PlainText);
    mRadoChannelImage = new KERadioButton(QStringLiteral("Channel"), this);
    mRadoChannelImage->setObjectName(QStringLiteral("radoChannelImage"));
    mRadoPresetImage = new KERadioButton(QStringLiteral("Preset"), this);
    mRadoPresetImage->setObjectName(QStringLiteral("radoPresetImage"));
    mRadoPresetImage->SetValueNoEvent(true);
    mSpltHoriz = new WindowSplitter(WindowSplitter::Bar::Upright, this);
    mSpltHoriz->setObjectName(QStringLiteral("spltHoriz"));
    mSpltHoriz->setGeometry(569, 14, 14, 412);
    mListZoomChannels = new ListSheet(this);
    mListZoomChannels->setObjectName(QStringLiteral("listZoomChannels"));
    mListZoomChannels->setGeometry(582, 20, 217, 412);
    mListZoomChannels->SelectionType(1);
    // Only the first three cells have columns. The rows carry further cells, up to 19, that hold
    // the photo data.
    mListZoomChannels->Cols(3);
    mListZoomChannels->HasHeading(true);
    mListZoomChannels->SystemBackgroundColors = true;
    mListZoomChannels->HasBackColor = false;
    mListZoomChannels->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    mListZoomChannels->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    mListZoomChannels->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    mListZoomChannels->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    mListZoomChannels->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    const char* headings[] = {"Chan", "Type", "Notes"};
    const int widths[] = {40, 78, 200};
    for (int c = 0; c < 3; ++c) {
        mListZoomChannels->Heading(c, QString::fromLatin1(headings[c]));
        mListZoomChannels->ColumnWidth(c, widths[c]);
    }
    // Must be set before the first layoutControls. It starts as 819 - 569 = 250, so at the design
    // width the splitter lands on 569 again.
    mSplitterFromRight = kDesignWidth - 569;
    mSpltHoriz->AddControl(mCanvPhoto, true);
    mSpltHoriz->AddControl(mListZoomChannels, false);
    mSpltHoriz->MinBeforeArea(35);
    mSpltHoriz->MinAfterArea(150);
    // Stores the dragged position as a distance from the right edge, because layoutControls places
    // the splitter from that distance and would otherwise undo the drag at the next resize. The
    // canvas is fitted again since its aspect is fixed whatever room the drag leaves.
    mSpltHoriz->SplitterMoved = [this](WindowSplitter*, int, int) {
        mSplitterFromRight = width() - mSpltHoriz->x();
        fitCanvas();
    };
    // No photo has been drawn yet, so the refresh at the end of this pass hands the canvas an
    // empty image. The first real one comes with DrawPhoto.
    layoutControls();

    connect(mBevlPrevious, &QPushButton::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("Display Previous Preset Image"), QString()); });
    connect(mBevlNext, &QPushButton::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("Display Next Preset Image"), QString()); });
    connect(mPushDone, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Done"), QString()); });
    // The isChecked test ignores an action raised while the button is off, so a switch between the
    // two radio buttons runs only the mode that was turned on.
    connect(mRadoChannelImage, &KERadioButton::UserAction, this, [this] {
        if (mRadoChannelImage->isChecked())
            UserActionDispatch(QStringLiteral("Set To Channel Image"), QString());
    });
    connect(mRadoPresetImage, &KERadioButton::UserAction, this, [this] {
        if (mRadoPresetImage->isChecked())
            UserActionDispatch(QStringLiteral("Set To Preset Image"), QString());
    });
    // The selecting actions further down contain no drawing of their own. Photo and highlight are
    // updated from this callback.
    mListZoomChannels->SelectionChanged
        = [this](ListSheet*) { UserActionDispatch(QStringLiteral("Channel Selection Changed"), QString()); };
    setTabOrder(mBevlPrevious, mBevlNext);
    setTabOrder(mBevlNext, mPushDone);
    setTabOrder(mPushDone, mRadoChannelImage);
    setTabOrder(mRadoChannelImage, mRadoPresetImage);
    setTabOrder(mRadoPresetImage, mListZoomChannels);
    // Not a dialog, so without this Return would press Done only while it has the focus.
    DialogKeys::Set(this, mPushDone, nullptr);

    // The console is given a plain pointer to the window, so every way the window can end has to
    // pass through detach.
    if (console)
        console->RegisterObserver(this);
}

// Covers a window destroyed without a close event, for example together with its parent. After a
// normal close mDetached is already set and nothing happens here.
windPresetPhotoZoom::~windPresetPhotoZoom() { detach(); }

// Can be called repeatedly: the flag lets only the first call remove the observer. The console is
// held weakly, so if it has gone first there is nothing to remove.
void windPresetPhotoZoom::detach()
{
    if (mDetached)
        return;
    mDetached = true;
    if (auto console = mConsole.lock())
        console->RemoveObserver(this);
}

// ---- Layout

QSize windPresetPhotoZoom::CanvasFit(int availableWidth, int availableHeight)
{
    // Negative room becomes 0, and returning here also keeps a height of 0 out of the division
    // below.
    if (availableWidth <= 0 || availableHeight <= 0)
        return {std::max(0, availableWidth), std::max(0, availableHeight)};
    // Room wider than the aspect is limited by its height: 800 by 419 gives 558 by 419.
    if (double(availableWidth) / double(availableHeight) > kCanvasAspect)
        return {int(std::trunc(double(availableHeight) * kCanvasAspect)), availableHeight};
    // Otherwise the width is the limit: the design layout leaves 549 by 419, a ratio of about
    // 1.31, and gives 549 by 411. Truncating keeps the result from exceeding the room.
    return {availableWidth, int(std::trunc(double(availableWidth) / kCanvasAspect))};
}

void windPresetPhotoZoom::layoutControls()
{
    const int w = width();
    const int h = height();
    // Design size minus design coordinate is a fixed distance from the bottom edge, here 43, so a
    // window 600 high has its button row at 557. The Done button uses the same reckoning for the
    // right edge as well.
    const int row = h - (kDesignHeight - 443);
    mBevlPrevious->setGeometry(20, row, 44, 22);
    mBevlNext->setGeometry(108, row, 44, 22);
    mTextPhotoNumber->setGeometry(76, row, 20, 20);
    mStaticText2->setGeometry(360, row, 85, 20);
    mTextDescriptionText->setGeometry(457, row, 200, 20);
    mRadoChannelImage->setGeometry(164, row, 86, 20);
    mRadoPresetImage->setGeometry(262, row, 86, 20);
    mPushDone->setGeometry(w - (kDesignWidth - 719), h - (kDesignHeight - 445), 80, 20);
    // Measured from the right, so when the window widens the list keeps its width and the canvas
    // gains the room.
    const int splitter = w - mSplitterFromRight;
    mSpltHoriz->setGeometry(splitter, 14, 14, h - (kDesignHeight - 412));
    const int listLeft = splitter + 13;
    // The list ends 20 from the right edge. At the design width it starts at 582 and is 217 wide.
    // The lower bound of 0 prevents a negative width when the splitter stands close to the right
    // edge.
    mListZoomChannels->setGeometry(listLeft, 20, std::max(0, w - 20 - listLeft), h - (kDesignHeight - 412));
    // Has to come last, since it reads the splitter's x and the Next button's y that were set just
    // above.
    fitCanvas();
}

void windPresetPhotoZoom::fitCanvas()
{
    // The 20 is the canvas's left edge. The 24 is its top of 14 plus a gap of 10 above the button
    // row.
    const QSize size = CanvasFit(mSpltHoriz->x() - 20, mBevlNext->y() - 24);
    mCanvPhoto->setGeometry(20, 14, size.width(), size.height());
    RefreshPhoto();
}

void windPresetPhotoZoom::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

// ---- Showing, closing, keys, dispatch

void windPresetPhotoZoom::ShowWindow(bool isPreset, int64_t photoNumber, bool keepBounds)
{
    // With keepBounds the window stays where it is. Otherwise saved bounds are restored, and when
    // there are none a window not yet visible gets a staggered place.
    if (!keepBounds && modAppGlobals::HasSavedPhotoZoomBounds()) {
        move(int(modAppGlobals::SavedPhotoZoomLeft), int(modAppGlobals::SavedPhotoZoomTop));
        // Saved sizes below the design size are raised to it, because the clamp below and the
        // fixed button positions count on at least that width.
        resize(int(std::max<int64_t>(modAppGlobals::SavedPhotoZoomWidth, kDesignWidth)),
               int(std::max<int64_t>(modAppGlobals::SavedPhotoZoomHeight, kDesignHeight)));
        // A position saved by no one (0) or for a wider window is held inside
        // the minimum rooms, so neither the photo nor the list can vanish.
        const int lowest = 20 + mSpltHoriz->MinBeforeArea();
        // At the design width the splitter may stand from 55 to 635, so a saved 0 becomes 55 and a
        // saved 900 becomes 635. The outer max keeps highest from falling below lowest, which
        // std::clamp requires.
        const int highest = std::max(lowest, width() - 20 - mSpltHoriz->MinAfterArea() - mSpltHoriz->width());
        const int position = int(std::clamp<int64_t>(modAppGlobals::SavedPhotoZoomSplitterPosition, lowest, highest));
        mSplitterFromRight = width() - position;
        // Called directly because resize sends no event for an unchanged size, and for a hidden
        // window only once it is shown. The splitter distance has also changed since the resize.
        layoutControls();
    } else if (!keepBounds && !isVisible()) {
        WindowFrame::PlaceStaggered(this);
    }
    // Must precede DisplayPhoto, which reads the selection restored here. If the view or its grid
    // is missing this throws, and the window is not shown.
    BuildChannelList();
    DisplayPhoto(isPreset, photoNumber);
    show();
    raise();
}

// x and y include the window frame while width and height do not. That matches move and resize,
// which ShowWindow uses to restore them, so the window does not drift from one showing to the
// next.
void windPresetPhotoZoom::SaveWindowState()
{
    modAppGlobals::SavedPhotoZoomTop = y();
    modAppGlobals::SavedPhotoZoomLeft = x();
    modAppGlobals::SavedPhotoZoomWidth = width();
    modAppGlobals::SavedPhotoZoomHeight = height();
    modAppGlobals::SavedPhotoZoomSplitterPosition = mSpltHoriz->Position();
}

void windPresetPhotoZoom::Action_Done()
{
    SaveWindowState();
    close();
}

// Deletion on close happens later, from the event loop, so the window detaches now to keep console
// messages from reaching a closed window. The state is saved here as well, for closes that do not
// come from Done.
void windPresetPhotoZoom::closeEvent(QCloseEvent* event)
{
    SaveWindowState();
    detach();
    QWidget::closeEvent(event);
}

// Only keys that the focused child leaves unaccepted arrive here, so a control that uses the
// arrows itself keeps them.
void windPresetPhotoZoom::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left) {
        UserActionDispatch(QStringLiteral("Display Previous Preset Image"), QString());
        event->accept();
    } else if (event->key() == Qt::Key_Right) {
        UserActionDispatch(QStringLiteral("Display Next Preset Image"), QString());
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void windPresetPhotoZoom::UserActionDispatch(const QString& action, const QString& parameter)
{
    auto number = [](const QString& text) { return int64_t(std::trunc(fw::Val(text))); };
    using Run = std::function<void()>;
    // The table is built anew on each call, so its lambdas can capture the parameter by reference:
    // they run before the call returns and must not be stored. A name that matches no entry is
    // ignored.
    const std::pair<const char*, Run> table[] = {
        {"Done", [&] { Action_Done(); }},
        {"Set To Channel Image", [&] { Action_SetToChannelImage(); }},
        {"Set To Preset Image", [&] { Action_SetToPresetImage(); }},
        {"Set Channel Photo Mode", [&] { Action_SetChannelPhotoMode(); }},
        {"Set Preset Photo Mode", [&] { Action_SetPresetPhotoMode(); }},
        {"Display Next Preset Image", [&] { Action_DisplayNextPresetImage(); }},
        {"Display Previous Preset Image", [&] { Action_DisplayPreviousPresetImage(); }},
        {"Channel Selection Changed", [&] { Action_ChannelSelectionChanged(); }},
        {"Select First Channel", [&] { Action_SelectFirstChannel(); }},
        {"Select Next Channel", [&] { Action_SelectNextChannel(); }},
        {"Select Last Channel", [&] { Action_SelectLastChannel(); }},
        {"Select Previous Channel", [&] { Action_SelectPreviousChannel(); }},
        {"Select All Channels", [] {}},
        {"Deselect All Channels", [&] { Action_DeselectAllChannels(); }},
        {"Select Channel", [&] { Action_SelectChannelFixture(number(parameter), 0); }},
        {"Select Fixture", [&] { Action_SelectChannelFixture(0, number(parameter)); }},
        {"Select Channel/Fixture",
         [&] {
             // "12/3" gives channel 12 and fixture 3, and Action_SelectChannelFixture then goes by
             // the channel.
             Action_SelectChannelFixture(number(fw::NthField(parameter, QStringLiteral("/"), 1)),
                                         number(fw::NthField(parameter, QStringLiteral("/"), 2)));
         }},
        {"Console Select Channel List", [&] { Action_SelectChannelList(parameter); }},
    };
    for (const auto& [name, run] : table) {
        if (action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            run();
            return;
        }
    }
}

void windPresetPhotoZoom::NotificationReceived(const QString& key, const QVariant& value)
{
    IPresetPhotoZoomSource* view = source();
    if (!view)
        return;
    // Asked at each notification, so switching following on or off in the view takes effect
    // without registering again.
    const bool follow = view->GetFollowConsole();
    if (follow && key.compare(kConsoleSelectChannelList, Qt::CaseInsensitive) == 0)
        UserActionDispatch(kConsoleSelectChannelList, value.toString());
}

// ---- Channel list

void windPresetPhotoZoom::BuildChannelList()
{
    IPresetPhotoZoomSource* view = source();
    ListSheet* grid = view ? view->ChannelGrid() : nullptr;
    if (!grid)
        throw NilObjectException(QStringLiteral("windPresetPhotoZoom.BuildChannelList"));
    const int64_t n = grid->ListCount();
    mListZoomChannels->DeleteAllRows();
    // Selections are carried between grid and list by row index, in both directions, so rows have
    // to be appended in the grid's order.
    for (int64_t k = 0; k < n; ++k) {
        ListRow* s = grid->Row(k);
        if (!s)
            continue;
        auto r = std::make_shared<ListRow>(mListZoomChannels);
        const QString channel = s->CellText(0);
        // A row without a channel shows the grid's second cell instead, and from then on that is
        // the number by which the row is found and highlighted.
        r->CellText(0, channel.isEmpty() ? s->CellText(1) : channel);
        r->CellText(1, s->CellText(2));
        r->CellText(2, s->CellText(3));
        r->CellText(kImageColumn, s->CellText(7));
        for (int p = 0; p < 4; ++p) {
            // For p = 1 the grid cells are 12 to 15: picture, caption, annotation, reference. They
            // go to list cells 5, 13, 9 and 17, since the list groups by kind and the grid by
            // photo.
            const int g = kGridPhotoCell + 4 * p;
            // An empty picture sets no tag. Reading the cell later then falls back to its empty
            // text and again gives no bytes.
            const QByteArray picture = photoBytes(*s, g);
            if (!picture.isEmpty())
                r->CellTag(kPictureCell + p, picture);
            r->CellText(kCaptionCell + p, s->CellText(g + 1));
            r->CellText(kVectorCell + p, s->CellText(g + 2));
            r->CellText(kReferenceCell + p, s->CellText(g + 3));
        }
        mListZoomChannels->AppendRow(std::move(r));
    }
    // Copies the grid's selection and drops row indexes that the new list does not have.
    // DisplayPhoto depends on the result, since it shows channel photos only for a single selected
    // row.
    const std::unique_ptr<ListSelection> selection = grid->GetListSelection();
    if (selection && selection->RowCount() > 0) {
        std::vector<int64_t> rows;
        for (const auto& row : selection->SelectedRows)
            if (row && row->RowIndex >= 0 && row->RowIndex < mListZoomChannels->ListCount())
                rows.push_back(row->RowIndex);
        if (!rows.empty())
            mListZoomChannels->SelectRows(rows);
    } else {
        mListZoomChannels->SelectNone();
    }
}

// ---- Photo display

bool windPresetPhotoZoom::presetFilled(int64_t slot) const { return slot >= 1 && slot <= 4 && mPresetFilled[size_t(slot - 1)]; }

// Slots count from 1, and any number outside 1 to 4 is simply not filled, so callers need no range
// check. Filled means that bytes are present; whether they decode is found out only in DrawPhoto.
bool windPresetPhotoZoom::channelFilled(int64_t slot) const
{
    return slot >= 1 && slot <= 4 && !mChannel[size_t(slot - 1)].Picture.isEmpty();
}

void windPresetPhotoZoom::DrawPhoto(bool isPreset, int64_t photoNumber)
{
    IPresetPhotoZoomSource* view = source();
    // Checked before any member changes, so a failure here leaves the current photo and mode as
    // they were.
    if (!view)
        throw NilObjectException(QStringLiteral("windPresetPhotoZoom.DrawPhoto"));
    mIsPresetPhoto = isPreset;
    std::array<PresetZoomSlot, 4> slots;
    numberOfPhotos = 0;
    for (int s = 0; s < 4; ++s) {
        // All four slots are read at every draw, so the count and the filled flags used for paging
        // follow changes in the view's preset.
        slots[size_t(s)] = view->PresetPhoto(s + 1);
        mPresetFilled[size_t(s)] = !slots[size_t(s)].Picture.isNull();
        numberOfPhotos += mPresetFilled[size_t(s)] ? 1 : 0;
    }
    numberOfChannelPhotos = 0;
    for (const ChannelPhoto& c : mChannel)
        numberOfChannelPhotos += c.Picture.isEmpty() ? 0 : 1;

    int64_t n = photoNumber;
    if (!isPreset) {
        // A filled slot is shown wherever it lies; with no gaps this is the
        // plain "beyond the count shows the first" rule.
        if (!channelFilled(n) && numberOfChannelPhotos < n)
            n = 1;
        // Numbers above 4 have become 1 by now, so only a number below 1 fails this test. Canvas,
        // caption and number then stay as they were.
        if (n >= 1 && n <= 4) {
            const ChannelPhoto& c = mChannel[size_t(n - 1)];
            QImage picture = ListBoxGraphics::StringToPicture(c.Picture);
            if (!picture.isNull()) {
                // The reference image is looked up only for a picture that decoded; the
                // placeholder is shown without one.
                mCurrentReferenceObject = view->GetReferenceImage(c.ReferenceID);
            } else {
                picture = mNoImage;
                mCurrentReferenceObject = nullptr;
            }
            mCurrentPhoto = picture;
            mCurrentVectorData = c.VectorData;
            mCanvPhoto->SetImage(mCurrentPhoto, mCurrentVectorData, mCurrentReferenceObject);
            mTextDescriptionText->setText(c.Caption);
            mTextPhotoNumber->setText(QString::number(n));
            currentChannelPhotoNumber = n;
        }
    } else {
        // With slots 1 and 2 filled, a request for 3 becomes 1, as the count of 2 is below 3. With
        // 1, 3 and 4 filled, a request for 2 stays at 2 and shows the placeholder, as the count of
        // 3 is not.
        if (!presetFilled(n) && numberOfPhotos < n)
            n = 1;
        if (n >= 1 && n <= 4) {
            const PresetZoomSlot& slot = slots[size_t(n - 1)];
            mCurrentPhoto = slot.Picture.isNull() ? mNoImage : slot.Picture;
            mCurrentVectorData = slot.VectorData;
            mCurrentReferenceObject = view->GetReferenceImage(slot.ReferenceImage);
            mCanvPhoto->SetImage(mCurrentPhoto, mCurrentVectorData, mCurrentReferenceObject);
            mTextDescriptionText->setText(slot.Caption);
            mTextPhotoNumber->setText(QString::number(n));
            currentPhotoNumber = n;
        } else if (n < 1) {
            // Reached with 0, as UpdatePhotoDisplay_NoImage passes. Clearing the kept annotation
            // and reference matters because RefreshPhoto draws from them at the next resize.
            mCurrentPhoto = mNoImage;
            mCurrentVectorData.clear();
            mCurrentReferenceObject = nullptr;
            mCanvPhoto->SetImage(mCurrentPhoto, QString(), nullptr);
            mTextDescriptionText->setText(QStringLiteral("-"));
            mTextPhotoNumber->setText(QString::number(n));
            currentPhotoNumber = n;
        }
    }
    // Runs after the counts, flags and current number are updated, since the button states are
    // worked out from them.
    SetPhotoControlState();
}

void windPresetPhotoZoom::SetPhotoControlState()
{
    // Uses the same scan as the paging actions, so an enabled button has a slot to go to. With
    // slots 1 and 4 filled and 1 shown, Next is enabled because 4 is found, and Previous is not
    // because the scan would start at 0.
    auto filledAfter = [this](int64_t current) {
        for (int64_t s = std::max<int64_t>(current + 1, 1); s <= 4; ++s)
            if (mIsPresetPhoto ? presetFilled(s) : channelFilled(s))
                return true;
        return false;
    };
    auto filledBefore = [this](int64_t current) {
        for (int64_t s = std::min<int64_t>(current - 1, 4); s >= 1; --s)
            if (mIsPresetPhoto ? presetFilled(s) : channelFilled(s))
                return true;
        return false;
    };
    const int64_t current = mIsPresetPhoto ? currentPhotoNumber : currentChannelPhotoNumber;
    mBevlNext->setEnabled(filledAfter(current));
    mBevlPrevious->setEnabled(filledBefore(current));
    mRadoPresetImage->setEnabled(numberOfPhotos > 0);
    mRadoChannelImage->setEnabled(numberOfChannelPhotos > 0);
}

// Draws from the kept photo, annotation and reference without asking the view, so resizing works
// even when the view is gone.
void windPresetPhotoZoom::RefreshPhoto()
{
    renamed("dlogPresetPhotoZoom.RefreshPhoto",
            [&] { mCanvPhoto->SetImage(mCurrentPhoto, mCurrentVectorData, mCurrentReferenceObject); });
}

void windPresetPhotoZoom::DisplayPhoto(bool isPreset, int64_t photoNumber)
{
    // The two numbers are kept apart, so a channel request leaves the preset number in place for
    // the cases below that fall back to the preset.
    if (isPreset)
        currentPhotoNumber = photoNumber;
    else
        currentChannelPhotoNumber = photoNumber;
    const std::unique_ptr<ListSelection> selection = mListZoomChannels->GetListSelection();
    // Channel photos need exactly one selected row. With none or several the preset is drawn, even
    // if a channel photo was asked for.
    if (!selection || selection->RowCount() != 1) {
        DrawPhoto(true, currentPhotoNumber);
        // Set through SetValueNoEvent because the button's UserAction handler would dispatch a
        // mode action and draw a second time.
        mRadoPresetImage->SetValueNoEvent(true);
        return;
    }
    const std::shared_ptr<ListRow> row = selection->GetFirstSelectedRow();
    // All four are loaded even for a preset request, because DrawPhoto counts them to decide
    // whether the Channel button is enabled.
    for (int p = 0; p < 4; ++p) {
        ChannelPhoto& c = mChannel[size_t(p)];
        c.Picture = photoBytes(*row, kPictureCell + p);
        c.VectorData = row->CellText(kVectorCell + p);
        c.Caption = row->CellText(kCaptionCell + p);
        c.ReferenceID = int64_t(std::trunc(fw::Val(row->CellText(kReferenceCell + p))));
    }
    if (isPreset) {
        DrawPhoto(true, currentPhotoNumber);
        mRadoPresetImage->SetValueNoEvent(true);
    } else if (!mChannel[0].Picture.isEmpty()) {
        DrawPhoto(false, currentChannelPhotoNumber);
        mRadoChannelImage->SetValueNoEvent(true);
    } else {
        // The channel has no first photo, so its image column may name a preset slot: "3" leads to
        // preset photo 3. Only the first character is read, and text containing "CHAN" in any
        // letter case leaves the preset number alone.
        const QString image = row->CellText(kImageColumn);
        if (!image.isEmpty() && !image.contains(QLatin1String("CHAN"), Qt::CaseInsensitive))
            currentPhotoNumber = int64_t(fw::Val(image.left(1)));
        DrawPhoto(true, currentPhotoNumber);
        mRadoPresetImage->SetValueNoEvent(true);
    }
}

// For a window already in place: rebuilds the list and draws, without touching bounds or
// visibility.
void windPresetPhotoZoom::UpdatePhotoDisplay(bool isPreset, int64_t photoNumber)
{
    BuildChannelList();
    DisplayPhoto(isPreset, photoNumber);
}

// With the list emptied DisplayPhoto finds no single selected row and draws preset number 0, which
// gives the placeholder with "-" as its description.
void windPresetPhotoZoom::UpdatePhotoDisplay_NoImage()
{
    mListZoomChannels->DeleteAllRows();
    DisplayPhoto(true, 0);
}

void windPresetPhotoZoom::Action_DisplayNextPresetImage()
{
    const int64_t current = mIsPresetPhoto ? currentPhotoNumber : currentChannelPhotoNumber;
    // The arrow keys come here even while the button is disabled, so the scan may find nothing and
    // the photo then stays. With slots 1 and 4 filled it goes from 1 straight to 4. The lower
    // bound of 1 handles a current number below 0.
    for (int64_t s = std::max<int64_t>(current + 1, 1); s <= 4; ++s) {
        if (mIsPresetPhoto ? presetFilled(s) : channelFilled(s)) {
            DrawPhoto(mIsPresetPhoto, s);
            break;
        }
    }
    SetPhotoControlState();
}

void windPresetPhotoZoom::Action_DisplayPreviousPresetImage()
{
    const int64_t current = mIsPresetPhoto ? currentPhotoNumber : currentChannelPhotoNumber;
    // Mirrors the step forward: with slots 1 and 4 filled it goes from 4 to 1, and from slot 1 the
    // loop does not run at all.
    for (int64_t s = std::min<int64_t>(current - 1, 4); s >= 1; --s) {
        if (mIsPresetPhoto ? presetFilled(s) : channelFilled(s)) {
            DrawPhoto(mIsPresetPhoto, s);
            break;
        }
    }
    SetPhotoControlState();
}

// Returns to the remembered preset number, which paging through channel photos does not change.
void windPresetPhotoZoom::Action_SetToPresetImage() { DrawPhoto(true, currentPhotoNumber); }

// Goes through the selection handler so that the channel's photos are loaded from the list and the
// highlight is renewed. It therefore starts at the channel's first photo.
void windPresetPhotoZoom::Action_SetToChannelImage() { Action_ChannelSelectionChanged(); }

void windPresetPhotoZoom::Action_SetPresetPhotoMode() { mRadoPresetImage->setChecked(true); }

void windPresetPhotoZoom::Action_SetChannelPhotoMode() { mRadoChannelImage->setChecked(true); }

// ---- Channel selection

void windPresetPhotoZoom::Action_ChannelSelectionChanged()
{
    DisplayPhoto(false, 1);
    const std::unique_ptr<ListSelection> selection = mListZoomChannels->GetListSelection();
    const int64_t k = selection ? selection->RowCount() : 0;
    if (k == 1) {
        const std::shared_ptr<ListRow> row = selection->GetFirstSelectedRow();
        if (!row)
            return;
        mCanvPhoto->UpdateHighlightSelection(chanValue(*row), false);
    } else if (k > 1) {
        // Several channels are added one by one with true as the second argument, so the old
        // highlight has to be cleared first. A lone channel is passed with false and needs no
        // clearing.
        mCanvPhoto->ClearHighlightSelection(false);
        for (const auto& row : selection->SelectedRows)
            if (row)
                mCanvPhoto->UpdateHighlightSelection(chanValue(*row), true);
    } else {
        mCanvPhoto->UpdateHighlightSelection(-1, false);
    }
}

void windPresetPhotoZoom::Action_SelectFirstChannel()
{
    renamed("windPresetPhotoZoom.Action_SelectFirstChannel", [&] { mListZoomChannels->SelectFirstRow(); });
}

void windPresetPhotoZoom::Action_SelectLastChannel()
{
    renamed("windPresetPhotoZoom.Action_SelectLastChannel", [&] { mListZoomChannels->SelectLastRow(); });
}

void windPresetPhotoZoom::Action_SelectNextChannel()
{
    renamed("windPresetPhotoZoom.Action_SelectNextChannel", [&] {
        const int64_t rows = mListZoomChannels->ListCount();
        const std::unique_ptr<ListSelection> selection = mListZoomChannels->GetListSelection();
        // Steps on from the last selected row, so with rows 2 and 5 selected the target is 6.
        // Without a selection object the target is row 0. Past the end the range check leaves the
        // selection alone.
        const int64_t target = (selection ? selection->LastSelectedRow() : -1) + 1;
        if (target >= 0 && target < rows)
            mListZoomChannels->SelectRow(target);
    });
}

void windPresetPhotoZoom::Action_SelectPreviousChannel()
{
    renamed("windPresetPhotoZoom.Action_SelectPreviousChannel", [&] {
        const int64_t rows = mListZoomChannels->ListCount();
        const std::unique_ptr<ListSelection> selection = mListZoomChannels->GetListSelection();
        // Steps back from the first selected row, so rows 2 and 5 lead to 1. From row 0, or
        // without a selection object, the target is negative and nothing changes.
        const int64_t target = (selection ? selection->FirstSelectedRow() : -1) - 1;
        if (target >= 0 && target < rows)
            mListZoomChannels->SelectRow(target);
    });
}

void windPresetPhotoZoom::Action_DeselectAllChannels()
{
    if (mListZoomChannels->ListCount() > 0)
        mListZoomChannels->SelectNone();
}

void windPresetPhotoZoom::Action_SelectChannelFixture(int64_t channel, int64_t fixture)
{
    renamed("windPresetPhotoZoom.Action_SelectChannelFixture", [&] {
        if (mListZoomChannels->ListCount() <= 0)
            return;
        // The list holds one number per row, so a request naming both is a channel request.
        const int64_t wanted = channel > 0 ? channel : fixture > 0 ? fixture : 0;
        if (wanted <= 0)
            return;
        // The loop does not stop at a match, so the last row with the number wins: if rows 3 and 7
        // both hold it, row 7 is selected. Without a match the selection stays.
        int64_t match = -1;
        for (int64_t i = 0; i < mListZoomChannels->ListCount(); ++i) {
            ListRow* row = mListZoomChannels->Row(i);
            if (row && chanValue(*row) == wanted)
                match = i;
        }
        if (match >= 0)
            mListZoomChannels->SelectRow(match);
    });
}

void windPresetPhotoZoom::Action_SelectChannelList(const QString& list)
{
    // An empty list clears the selection, whereas a list in which no number matches a row leaves
    // it unchanged.
    if (list.isEmpty()) {
        Action_DeselectAllChannels();
        return;
    }
    const QStringList items = list.split(QLatin1Char(','));
    std::vector<int64_t> rows;
    for (int64_t i = 0; i < mListZoomChannels->ListCount(); ++i) {
        ListRow* row = mListZoomChannels->Row(i);
        if (!row)
            continue;
        const double value = double(chanValue(*row));
        for (const QString& item : items) {
            // The item is compared without cutting its fraction, so "5.5" does not select channel
            // 5. Stopping at the first match adds a row once even if the list repeats its number,
            // and every row holding a listed number is taken.
            if (fw::Val(item) == value) {
                rows.push_back(i);
                break;
            }
        }
    }
    if (!rows.empty())
        mListZoomChannels->SelectRows(rows);
}

void windPresetPhotoZoom::CopySelectionBackToChannelGrid()
{
    IPresetPhotoZoomSource* view = source();
    ListSheet* grid = view ? view->ChannelGrid() : nullptr;
    if (!grid)
        return;
    const std::unique_ptr<ListSelection> selection = mListZoomChannels->GetListSelection();
    // Cleared first, so an empty selection in the window also leaves the grid without one.
    grid->SelectNone();
    std::vector<int64_t> rows;
    if (selection)
        for (const auto& row : selection->SelectedRows)
            if (row && row->RowIndex >= 0 && row->RowIndex < grid->ListCount())
                rows.push_back(row->RowIndex);
    if (!rows.empty())
        grid->SelectRows(rows);
    // The view is put into the window's mode before it is told which photo to show, so it ends on
    // the same source and number as the window.
    if (mIsPresetPhoto) {
        view->Action_SetPhotoModePreset();
        view->DisplayPresetPhoto(currentPhotoNumber);
    } else {
        view->Action_SetPhotoModeChannel();
        view->DisplayChannelPhoto(currentChannelPhotoNumber, 0);
    }
}

// The photo panel of the preset documentation view: its display, stepping,
// lock, storing, removal, intake, camera capture, zoom window and editing.
// The rules live in PresetPhotoPanel; here they meet the widgets and the show.

#include "presets/documentation/cntPresetDocumentation.h"

#include "commands/CommandHistory.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBTools.h"
#include "photos/annotation/AnnotationIds.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/AppCursor.h"
#include "platform/files/AppResources.h"
#include "platform/graphics/RawJpegImporter.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "presets/commands/CmdEditChannelPhoto.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetPhoto.h"
#include "presets/commands/CmdGrpEditChannelPhoto.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "presets/documentation/IPresetPhotoServices.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/presets/PresetPhotosHeld.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <algorithm>

using fw::ValInt;

namespace {

// Shows, adds, edits and removes the photos of the preset shown and of its selected channels. Two
// sets in memory hold the photo places; mCurrentPhoto and mCurrentChannelPhoto name a place, while
// the display methods take an ordinal, the count among the filled places. A change to a set is
// written onto a freshly loaded record and run through CommandHistory, and the Refresh methods
// load the stored row back. Adding one photo to several channels, and captures aimed at a UUID,
// skip the sets and work on records. wirePhotoHandlers has to run before the rest, as it creates
// the services and the event filter.
const QString kWho = QStringLiteral("cntPresetDocumentation");

// Runs the work and gives a failure the name of the method it passed through. Methods wrapped this
// way call one another, so an OrvException can pass several levels, each handing its own name to
// setMessage from the innermost outwards.
template <typename F>
auto relabelled(const QString& name, F&& work) -> decltype(work())
{
    try {
        return work();
    } catch (OrvException& e) {
        e.setMessage(kWho + QLatin1Char('.') + name);
        // A bare throw passes on the same exception object, so its type and whatever else it
        // carries survive the new message.
        throw;
    } catch (const std::exception&) {
        // Other standard exceptions are replaced, and their own text is dropped. Anything not
        // derived from std::exception is not caught here and passes through unchanged.
        throw OrvException(kWho + QLatin1Char('.') + name);
    }
}

QString lockIconName(PresetPhotoPanel::LockIcon icon)
{
    switch (icon) {
    case PresetPhotoPanel::LockIcon::Lock: return QStringLiteral("Icon_Lock");
    case PresetPhotoPanel::LockIcon::Unlock: return QStringLiteral("Icon_Unlock");
    case PresetPhotoPanel::LockIcon::UnlockDisabled: break;
    }
    // UnlockDisabled leaves the switch and lands here, as would any value without a case of its
    // own.
    return QStringLiteral("Icon_Unlock_Disabled");
}

QPixmap lockPicture(PresetPhotoPanel::LockIcon icon)
{
    return QPixmap::fromImage(AppResources::Picture(lockIconName(icon), true));
}

// The show's image resolution; full size while no show is open.
int64_t showResolution()
{
    try {
        return OpenShowPreferences::Current().ImageResolution;
    } catch (const OrvException&) {
        return 1;
    }
}

PresetPhotosHeld photosHeld(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid)
{
    // Answers which places are filled in the stored row. Commands for several channels need this,
    // because mChannelPhotos holds the photos of one entry only. Without a database the answer is
    // a default-constructed one.
    return db ? PresetPhotosHeld::Read(*db, uuid) : PresetPhotosHeld();
}

// A camera's JPEG file is kept as it came; a picture in any other format is
// stored as JPEG text, the only form the readers of a photo take.
FwPicture asPictureText(const FwPicture& picture)
{
    // Passing JPEG bytes through untouched avoids decoding and compressing them a second time,
    // which would lose quality.
    if (RawJpegImporter::IsJpeg(picture.bytes()))
        return picture;
    return FwPicture::fromBytes(ListBoxGraphics::PictureToString(picture.image()));
}

void setPhotoColumns(CPresetData_PresetInfo& e, int n, const FwPicture& picture, const QString& caption, const QString& fileName)
{
    // The arrays run from 0 and the places from 1, so place n is element n - 1. The place is not
    // checked here; callers must pass 1 to 4.
    FwPicture* pictures[] = {&e.Image1, &e.Image2, &e.Image3, &e.Image4};
    QString* captions[] = {&e.Image1Caption, &e.Image2Caption, &e.Image3Caption, &e.Image4Caption};
    QString* files[] = {&e.Image1FileName, &e.Image2FileName, &e.Image3FileName, &e.Image4FileName};
    QString* vectors[] = {&e.Image1VectorData, &e.Image2VectorData, &e.Image3VectorData, &e.Image4VectorData};
    *pictures[n - 1] = picture;
    *captions[n - 1] = caption;
    // A null name keeps the file name already stored, and a name that is not null replaces it.
    // addToMode relies on this when it passes QString().
    if (!fileName.isNull())
        *files[n - 1] = fileName;
    // The drawing was made for the picture that has just been replaced, so it goes with it. The
    // reference id is not touched here; a caller that empties a place has to reset it.
    vectors[n - 1]->clear();
}

// The canvas's drops and the lock's clicks, which their widgets do not offer as signals.
class PhotoEvents : public QObject {
public:
    PhotoEvents(cntPresetDocumentation* view, QWidget* lock, QWidget* canvas)
        : QObject(view), mView(view), mLock(lock), mCanvas(canvas)
    {
        // The filter is a child of the view and watches both widgets, so a single object lives as
        // long as the view and needs no deletion of its own.
        lock->installEventFilter(this);
        canvas->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mLock && event->type() == QEvent::MouseButtonPress) {
            // An event filter sees the press before the widget does, so the enabled state has to
            // be checked here.
            if (mLock->isEnabled())
                EventGuard::Run(QStringLiteral("cntPresetDocumentation.canvLock_MouseDown"),
                                [this] { mView->UserActionDispatch(QStringLiteral("Toggle Photo Lock"), {}); });
            // The press is only observed; the label still gets it.
            return false;
        }
        if (watched != mCanvas)
            return false;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Qt's drag enter and drag move events both derive from QDropEvent, so one cast covers
            // the two kinds.
            auto* e = static_cast<QDropEvent*>(event);
            // While dragging, any URL is accepted as a candidate. Whether it is a local file of a
            // usable type is decided only when it is dropped, in photoCanvas_DropObject.
            if (mView->bevlPhotoAdd()->isEnabled() && (e->mimeData()->hasImage() || e->mimeData()->hasUrls()))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            // Stays false unless the handler says it took the picture, so a refused drop is also
            // reported as refused to the program it was dragged from.
            bool taken = false;
            EventGuard::Run(QStringLiteral("cntPresetDocumentation.photoCanvas_DropObject"),
                            [&] { taken = mView->photoCanvas_DropObject(e->mimeData()); });
            if (taken)
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        return false;
    }

private:
    cntPresetDocumentation* mView;
    QWidget* mLock;
    QWidget* mCanvas;
};

// The picture types a drop may bring, by file extension.
bool droppableFile(const QString& path)
{
    static const QStringList kTypes = {"jfif", "jpe", "jpeg", "jpg", "png", "bmp", "dib"};
    // The ending is compared in lower case, so "Stage.JPG" is accepted while "Stage.gif" is not.
    return kTypes.contains(QFileInfo(path).suffix().toLower());
}

} // namespace

// ---------------------------------------------------------------------------
// Wiring

void cntPresetDocumentation::SetPhotoServices(IPresetPhotoServices* services)
{
    // Takes ownership of the services passed and releases the previous ones. Null puts the base
    // class in place, so the rest of the code can use mPhotoServices without testing it.
    mPhotoServices.reset(services ? services : new IPresetPhotoServices);
}

void cntPresetDocumentation::wirePhotoHandlers()
{
    // Starts with the base services. Services of the program have to be set after this call, as it
    // would replace any set earlier.
    mPhotoServices.reset(new IPresetPhotoServices);
    // A caption is the user's text, shown as written ("Blue & Amber").
    mTextPhotoDescription->setTextFormat(Qt::PlainText);
    connect(mBevlPhotoAdd, &QPushButton::clicked, this, [this] {
        EventGuard::Run(QStringLiteral("cntPresetDocumentation.bevlPhotoAdd_Action"), [this] { bevlPhotoAdd_Action(); });
    });
    // toggled is emitted for switching off as well as on, so only the button coming on acts;
    // otherwise one mode change would run both actions. It is also emitted when the program calls
    // setChecked, and several methods below use that to start the display.
    connect(mRadoPhotoPreset, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            EventGuard::Run(QStringLiteral("cntPresetDocumentation.radoPhotoPreset_Action"),
                            [this] { radoPhotoPreset_Action(); });
    });
    connect(mRadoPhotoChannel, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            EventGuard::Run(QStringLiteral("cntPresetDocumentation.radoPhotoChannel_Action"),
                            [this] { radoPhotoChannel_Action(); });
    });
    // The filter works through the view's lock and canvas widgets, so both must exist by now.
    mPhotoEvents = new PhotoEvents(this, mCanvLock, mPhotoCanvas);
    // The lock starts disabled and stays so until EnablePhotoLock is called; until then the filter
    // ignores clicks on it.
    mCanvLock->setEnabled(false);
    showLockIcon();
}

void cntPresetDocumentation::photoAction(const QString& action, const QString& parameter)
{
    using Handler = void (*)(cntPresetDocumentation&, const QString&);
    // Built once, on the first call. The handlers get the view as an argument instead of capturing
    // it, so one table serves every view.
    static const std::map<QString, Handler> table = [] {
        std::map<QString, Handler> t;
        t["Take Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_TakePhoto(); };
        t["Take Channel Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_TakeChannelPhoto(); };
        t["Take Preset Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_TakePresetPhoto(); };
        t["Edit Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_EditPhoto(); };
        t["Next Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_PhotoNext(); };
        t["Previous Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_PhotoPrevious(); };
        t["Zoom Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_ZoomPhotoWindow(false); };
        t["Alt Zoom Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_ZoomPhotoWindow(true); };
        t["Toggle Photo Lock"] = [](cntPresetDocumentation& v, const QString&) { v.Action_TogglePhotoLock(); };
        t["Photo Mode Lock"] = [](cntPresetDocumentation& v, const QString&) { v.Action_PhotoModeLock(); };
        t["Photo Mode Unlock"] = [](cntPresetDocumentation& v, const QString&) { v.Action_PhotoModeUnlock(); };
        t["Set Preset Photo Mode"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SetPhotoModePreset(); };
        t["Set Channel Photo Mode"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SetPhotoModeChannel(); };
        t["Display Preset Photo"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_DisplayPresetPhoto(p); };
        t["Display First Preset Photo"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_DisplayPresetPhoto(QStringLiteral("1")); };
        // The number is an upper bound, not a place that must be filled: DisplayPresetPhoto lowers
        // 4 to the count, so with two photos the second one is shown.
        t["Display Last Preset Photo"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_DisplayPresetPhoto(QStringLiteral("4")); };
        t["Display Channel Photo"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_DisplayChannelPhoto(p); };
        t["Display First Channel Photo"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_DisplayChannelPhoto(QStringLiteral("1")); };
        t["Display Last Channel Photo"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_DisplayChannelPhoto(QStringLiteral("4")); };
        t["Remove Preset Photo"] = [](cntPresetDocumentation& v, const QString&) { v.Action_RemovePresetPhoto(); };
        // With several channels selected the removal is decided entry by entry from the stored
        // rows; with one, the photo on display is removed.
        t["Remove Channel Photo"] = [](cntPresetDocumentation& v, const QString&) {
            if (v.AreMultipleChannelsSelected())
                v.Action_RemoveMultipleChannelPhotos();
            else
                v.Action_RemoveChannelPhoto();
        };
        t["Remove Multiple Channel Photos"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_RemoveMultipleChannelPhotos(); };
        // The two "Displayed" actions remove without asking, for callers that must not be held up
        // by a dialog.
        t["Remove Displayed Preset Photo"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_RemovePresetPhotoNoConfirm(); };
        t["Remove Displayed Channel Photo"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_RemoveChannelPhotoNoConfirm(); };
        t["Preset Doc Copy Image"] = [](cntPresetDocumentation& v, const QString&) { v.Action_CopyPhoto(); };
        // The zoom window takes the ribbon's switches in its own update.
        t["Enable Highlight"] = [](cntPresetDocumentation& v, const QString&) {
            v.mPhotoCanvas->EnableHighlight();
            v.UpdateZoomPhotoWindow();
        };
        t["Disable Highlight"] = [](cntPresetDocumentation& v, const QString&) {
            v.mPhotoCanvas->DisableHighlight();
            v.UpdateZoomPhotoWindow();
        };
        t["Enable Show Selected Only"] = [](cntPresetDocumentation& v, const QString&) {
            v.mPhotoCanvas->EnableShowSelectedOnly();
            v.UpdateZoomPhotoWindow();
        };
        t["Disable Show Selected Only"] = [](cntPresetDocumentation& v, const QString&) {
            v.mPhotoCanvas->DisableShowSelectedOnly();
            v.UpdateZoomPhotoWindow();
        };
        return t;
    }();
    // These action names vary in the middle, so they are matched by their beginning and end before
    // the table is consulted. The parameter is the place to store, and the full action name
    // becomes the name of the command.
    if (action.startsWith(QLatin1String("Copy ")) && action.endsWith(QLatin1String(" Image To Preset"))) {
        // The copy dialog has filled the place; the action string names the step.
        SavePresetPhoto(ValInt(parameter), action);
        return;
    }
    const auto it = table.find(action);
    // An action that is not in the table is ignored without a message.
    if (it != table.end())
        it->second(*this, parameter);
}

// ---------------------------------------------------------------------------
// Display

bool cntPresetDocumentation::photoPresetMode() const { return mRadoPhotoPreset->isChecked(); }

// A preset photo can be on the canvas while channel mode is selected, since
// Action_DisplayPresetPhoto leaves the mode buttons alone. Editing and resizing ask this method;
// stepping and the button states ask photoPresetMode instead.
bool cntPresetDocumentation::currentPhotoIsPreset() const { return mPhotoDisplayIsPreset || mRadoPhotoPreset->isChecked(); }

int64_t cntPresetDocumentation::selectedChannelCount() const { return mListChannels->GetListSelection()->RowCount(); }

void cntPresetDocumentation::showNoPhotoKeepingReferenceMark(bool fitted)
{
    // The fitted box is 6 pixels smaller each way than the photo widget: 306 by 206 gives 300 by
    // 200. Otherwise a default QSize is passed on.
    const QSize box = fitted ? QSize(mImgePhoto->width() - 6, mImgePhoto->height() - 6) : QSize();
    mPhotoCanvas->SetImage(CuePhotoDisplay::NoImage(box), QString());
    mTextPhotoDescription->clear();
    mTextPhotoNumber->setText(QStringLiteral("0/0"));
}

void cntPresetDocumentation::showNoPhoto(bool fitted)
{
    showNoPhotoKeepingReferenceMark(fitted);
    mTextReferenceState->clear();
}

void cntPresetDocumentation::showChannelPlaceholder()
{
    // Unlike DisplayChannelPhoto on an empty set, this neither looks at the lock nor falls back to
    // a preset photo.
    showNoPhoto(true);
    mTextPhotoType->setText(QStringLiteral("Channel"));
    // No preset photo is on the canvas now, so edit and remove act on the channel.
    mPhotoDisplayIsPreset = false;
}

void cntPresetDocumentation::showPhotoSlot(const PhotoSlot& slot, int64_t ordinal, int64_t count)
{
    // The picture is decoded for the size of the canvas, so the display need not keep the stored
    // picture at full size.
    QImage image = CuePhotoDisplay::Decoded(slot.picture, mPhotoCanvas->size());
    if (image.isNull()) {
        // The bytes stay stored; only the display gives way.
        modAppGlobals::WriteDebugLog(QStringLiteral("cntPresetDocumentation: a stored photo cannot be decoded; the "
                                                    "placeholder is shown"));
        mPhotoCanvas->SetImage(CuePhotoDisplay::NoImage(), QString());
    } else {
        // Without a reference cache the photo still shows, only without its layer.
        mPhotoCanvas->SetImage(image, slot.vector, slot.refId > 0 ? mPhotoServices->ReferenceImage(slot.refId) : nullptr);
    }
    // The mark follows the stored id, not the layer: "(R)" appears even when the services had no
    // reference image to give.
    mTextReferenceState->setText(slot.refId > 0 ? QStringLiteral("(R)") : QString());
    mTextPhotoDescription->setText(slot.caption);
    // The first number counts filled places. With places 1 and 3 filled, the photo in place 3
    // reads "2/2".
    mTextPhotoNumber->setText(QStringLiteral("%1/%2").arg(ordinal).arg(count));
}

void cntPresetDocumentation::DisplayPresetPhoto(int64_t photoNumber)
{
    relabelled(QStringLiteral("DisplayPresetPhoto"), [&] {
        // Set before anything is known about photos, so that edit and resize address the preset
        // even when the placeholder ends up on the canvas.
        mPhotoDisplayIsPreset = true;
        mTextPhotoType->setText(QStringLiteral("Preset"));
        const int count = mPresetPhotos.Count();
        // photoNumber is an ordinal, but one outside the range of places, such as 0, is taken as a
        // request for no photo. mCurrentPhoto keeps its value in that case.
        if (!PhotoSet::IsPosition(photoNumber) || count == 0) {
            showNoPhoto(false);
        } else {
            // With places 1 and 3 filled, a request for 4 becomes ordinal 2, whose position is 3,
            // and mCurrentPhoto is then 3.
            const int ordinal = int(std::min<int64_t>(photoNumber, count));
            const int position = mPresetPhotos.PositionOfOrdinal(ordinal);
            showPhotoSlot(mPresetPhotos.Slot(position), ordinal, count);
            mCurrentPhoto = position;
        }
        // Comes last, because the buttons depend on mCurrentPhoto as just set.
        SetPhotoControlState();
    });
}

void cntPresetDocumentation::DisplayChannelPhoto(int64_t channelPhoto, int64_t presetPhoto)
{
    relabelled(QStringLiteral("DisplayChannelPhoto"), [&] {
        const int count = mChannelPhotos.Count();
        // channelPhoto is an ordinal and is lowered to the number of photos, so asking for 4 of 2
        // shows the second. With no photos it becomes 0 or less and the branch below takes over.
        channelPhoto = std::min<int64_t>(channelPhoto, count);
        if (count == 0) {
            // The lock decides what an empty channel shows: locked, the panel stays on the channel
            // with a placeholder; unlocked, it switches to the preset's photos.
            if (mPhotoLock) {
                showNoPhoto(true);
                mTextPhotoType->setText(QStringLiteral("Channel"));
                mPhotoDisplayIsPreset = false;
            } else {
                // presetPhoto names a place (the image column lists places).
                const int64_t place = PhotoSet::IsPosition(presetPhoto) && mPresetPhotos.Slot(int(presetPhoto)).IsFilled()
                                          ? presetPhoto
                                          : mCurrentPhoto;
                // The place is turned into an ordinal, and an empty place gives the first photo. A
                // value that is no place is passed as it is, and DisplayPresetPhoto then shows
                // none.
                DisplayPresetPhoto(PhotoSet::IsPosition(place) ? std::max(1, mPresetPhotos.OrdinalOfPosition(place)) : place);
                // Checking the button may run radoPhotoPreset_Action, which draws from
                // mCurrentPhoto. DisplayPresetPhoto has to come first so that this second drawing
                // shows the same photo and not the earlier one.
                mRadoPhotoPreset->setChecked(true);
            }
            SetPhotoControlState();
            return;
        }
        // A number below 1 leaves the canvas as it is and only brings the zoom window, mode, label
        // and buttons up to date.
        if (channelPhoto >= 1) {
            const int position = mChannelPhotos.PositionOfOrdinal(channelPhoto);
            showPhotoSlot(mChannelPhotos.Slot(position), channelPhoto, count);
            mCurrentChannelPhoto = position;
        }
        // The zoom window is given the place, not the ordinal; false tells it that the photo is
        // the channel's.
        if (IPresetPhotoZoomHUD* hud = mPhotoServices->ZoomWindow())
            hud->DisplayPhoto(false, mCurrentChannelPhoto);
        mTextPhotoType->setText(QStringLiteral("Channel"));
        // If the mode was not on yet, this runs radoPhotoChannel_Action, which calls this method
        // again. The nested call finds the button already checked and emits nothing more, and it
        // shows the same photo because mCurrentChannelPhoto was set above.
        mRadoPhotoChannel->setChecked(true);
        mPhotoDisplayIsPreset = false;
        SetPhotoControlState();
    });
}

void cntPresetDocumentation::RefreshPhotoDisplay()
{
    relabelled(QStringLiteral("RefreshPhotoDisplay"), [&] {
        // With no preset shown (none listed, several selected) there is no
        // photo to show again, and the emptied panel keeps its buttons off.
        if (!mCurrentPresetObject)
            return;
        // The photo kind on the canvas decides here, not the mode button. mCurrentPhoto is a
        // place, so it is converted; if its photo is gone, the first one is shown.
        if (mPhotoDisplayIsPreset)
            DisplayPresetPhoto(std::max(1, mPresetPhotos.OrdinalOfPosition(mCurrentPhoto)));
        else
            DisplayChannelPhoto(0, 0);
        UpdateZoomPhotoWindow();
    });
}

void cntPresetDocumentation::SetPhotoControlState()
{
    relabelled(QStringLiteral("SetPhotoControlState"), [&] {
        const bool preset = photoPresetMode();
        const PhotoSet& set = preset ? mPresetPhotos : mChannelPhotos;
        const int64_t current = preset ? mCurrentPhoto : mCurrentChannelPhoto;
        // 0 tells ButtonsFor that the current place holds no photo, which is possible after a
        // removal or a change of preset even though the set has others.
        const int ordinal
            = PhotoSet::IsPosition(current) && set.Slot(int(current)).IsFilled() ? set.OrdinalOfPosition(current) : 0;
        // The mode button decides which set the buttons serve, so a preset photo shown while in
        // channel mode does not change what stepping works on.
        const PresetPhotoPanel::Buttons b = PresetPhotoPanel::ButtonsFor(preset, set.Count(), ordinal, selectedChannelCount());
        mBevlPhotoPrev->setEnabled(b.prev);
        mBevlPhotoZoom->setEnabled(b.zoom);
        mBevlPhotoNext->setEnabled(b.next);
        mBevlPhotoEdit->setEnabled(b.edit);
        mBevlTakePhoto->setEnabled(b.take);
        mBevlPhotoAdd->setEnabled(b.add);
        mBevlPhotoRemove->setEnabled(b.remove);
        mBevlCopyPhoto->setEnabled(b.copy);
    });
}

void cntPresetDocumentation::SetPhotoModeToChannel()
{
    relabelled(QStringLiteral("SetPhotoModeToChannel"), [&] {
        SetPhotoControlState();
        // Starts at the first channel photo, whereas radoPhotoChannel_Action goes back to the
        // place shown last.
        if (mChannelPhotos.Count() != 0) {
            DisplayChannelPhoto(1, 0);
        } else {
            showChannelPlaceholder();
        }
        UpdateZoomPhotoWindow();
    });
}

void cntPresetDocumentation::radoPhotoPreset_Action()
{
    SetPhotoControlState();
    // Returning to preset mode keeps the place shown before. If that place is empty,
    // OrdinalOfPosition gives 0 and the first photo is shown instead.
    DisplayPresetPhoto(std::max(1, mPresetPhotos.OrdinalOfPosition(mCurrentPhoto)));
    UpdateZoomPhotoWindow();
}

void cntPresetDocumentation::radoPhotoChannel_Action()
{
    SetPhotoControlState();
    // An empty set must not go through DisplayChannelPhoto here: with the lock off, that would
    // switch straight back to the preset and the user could not select channel mode.
    if (mChannelPhotos.Count() != 0)
        DisplayChannelPhoto(std::max(1, mChannelPhotos.OrdinalOfPosition(mCurrentChannelPhoto)), 0);
    else
        showChannelPlaceholder();
    UpdateZoomPhotoWindow();
}

// The display follows from the button's toggled signal. If preset mode is already on, no signal
// comes and nothing is drawn again.
void cntPresetDocumentation::Action_SetPhotoModePreset() { mRadoPhotoPreset->setChecked(true); }

void cntPresetDocumentation::Action_SetPhotoModeChannel()
{
    mRadoPhotoChannel->setChecked(true);
    // Needed for the case in which the button was already on, where toggled stays silent and the
    // zoom window would otherwise not be updated.
    UpdateZoomPhotoWindow();
}

void cntPresetDocumentation::Action_PhotoNext()
{
    const bool preset = photoPresetMode();
    const PhotoSet& set = preset ? mPresetPhotos : mChannelPhotos;
    // The step is made between places and 0 means there is none to go to. The answer is converted
    // to an ordinal for display: from place 1 to place 3 with place 2 empty, photo 2 is shown.
    const int next = PresetPhotoPanel::NextPosition(set, preset ? mCurrentPhoto : mCurrentChannelPhoto);
    if (next == 0)
        return;
    if (preset)
        DisplayPresetPhoto(set.OrdinalOfPosition(next));
    else
        DisplayChannelPhoto(set.OrdinalOfPosition(next), 0);
    UpdateZoomPhotoWindow();
}

void cntPresetDocumentation::Action_PhotoPrevious()
{
    const bool preset = photoPresetMode();
    const PhotoSet& set = preset ? mPresetPhotos : mChannelPhotos;
    // As in Action_PhotoNext, 0 means there is no earlier photo and everything stays as it is.
    const int previous = PresetPhotoPanel::PreviousPosition(set, preset ? mCurrentPhoto : mCurrentChannelPhoto);
    if (previous == 0)
        return;
    if (preset)
        DisplayPresetPhoto(set.OrdinalOfPosition(previous));
    else
        DisplayChannelPhoto(set.OrdinalOfPosition(previous), 0);
    UpdateZoomPhotoWindow();
}

void cntPresetDocumentation::Action_DisplayPresetPhoto(const QString& number)
{
    const int n = PresetPhotoPanel::DisplayNumber(number);
    // The mode buttons stay as they are: stepping keeps to the selected mode, while
    // the photo-kind flag tells edit and resize which photo is on the canvas.
    if (n != 0)
        DisplayPresetPhoto(n);
}

void cntPresetDocumentation::Action_DisplayChannelPhoto(const QString& number)
{
    // A number that DisplayNumber turns into 0 is ignored. The 0 passed on as preset photo names
    // no place, so an empty channel with the lock off falls back to mCurrentPhoto.
    const int n = PresetPhotoPanel::DisplayNumber(number);
    if (n != 0)
        DisplayChannelPhoto(n, 0);
}

void cntPresetDocumentation::Action_ShowCuePhoto(const QString& cue) { mHost->ShowCueInCueList(cue); }

// ---------------------------------------------------------------------------
// The lock

void cntPresetDocumentation::showLockIcon()
{
    // mPhotoLock is the flag the display code reads, while mLockState adds the icon. The flag is
    // copied in before drawing so that the two agree.
    mLockState.locked = mPhotoLock;
    mCanvLock->setPixmap(lockPicture(mLockState.icon));
    // A pixmap cannot be asked which picture it came from, so the icon's name is kept beside it as
    // a property.
    mCanvLock->setProperty("icon", lockIconName(mLockState.icon));
}

void cntPresetDocumentation::Action_TogglePhotoLock()
{
    // mPhotoLock is copied in first, as it may have changed since mLockState was last used, and
    // the result is copied back so that DisplayChannelPhoto follows the new state.
    mLockState.locked = mPhotoLock;
    mLockState = PresetPhotoPanel::Toggled(mLockState);
    mPhotoLock = mLockState.locked;
    showLockIcon();
}

void cntPresetDocumentation::Action_PhotoModeLock()
{
    // Locks whatever the state was before, so repeating the action does not flip it back as the
    // toggle would.
    mLockState = PresetPhotoPanel::Locked(mLockState, true);
    mPhotoLock = true;
    showLockIcon();
}

void cntPresetDocumentation::Action_PhotoModeUnlock()
{
    mLockState = PresetPhotoPanel::Locked(mLockState, false);
    mPhotoLock = false;
    showLockIcon();
}

void cntPresetDocumentation::EnablePhotoLock(bool enable)
{
    mLockState.locked = mPhotoLock;
    mLockState = PresetPhotoPanel::Enabled(mLockState, enable);
    // Enabling or disabling may also change the locked state, so the flag is taken back from the
    // result rather than assumed unchanged.
    mPhotoLock = mLockState.locked;
    mCanvLock->setEnabled(enable);
    showLockIcon();
}

// ---------------------------------------------------------------------------
// Slots in memory

int64_t cntPresetDocumentation::AddPhoto(const QImage& picture, const QString& caption, const QString& vectorData,
                                         bool scaleToShowResolution)
{
    // Fills the first free place in memory and answers its number, or 0 when nothing was added.
    // Nothing is stored yet; the caller has to pass the number to SavePresetPhoto.
    return relabelled(QStringLiteral("AddPhoto"), [&]() -> int64_t {
        // 0 means that no place is free.
        const int n = mPresetPhotos.FirstFree();
        if (n == 0 || picture.isNull())
            return 0;
        PhotoSlot& slot = mPresetPhotos.Slot(n);
        slot.picture
            = FwPicture::fromImage(scaleToShowResolution ? PresetPhotoPanel::ScaledForShow(picture, showResolution()) : picture);
        slot.caption = caption;
        slot.vector = vectorData;
        // Encoding the picture can leave the slot without data, so the slot itself is asked before
        // its number is given out.
        return slot.IsFilled() ? n : 0;
    });
}

int64_t cntPresetDocumentation::AddChannelPhoto(const QImage& picture, const QString& caption, const QString& vectorData,
                                                bool scaleToShowResolution)
{
    // Works as AddPhoto does, but on mChannelPhotos, which follows the first selected channel.
    // addToMode therefore uses it only when no more than one channel is selected, and stores
    // through SaveChannelPhoto.
    return relabelled(QStringLiteral("AddChannelPhoto"), [&]() -> int64_t {
        const int n = mChannelPhotos.FirstFree();
        if (n == 0 || picture.isNull())
            return 0;
        PhotoSlot& slot = mChannelPhotos.Slot(n);
        slot.picture
            = FwPicture::fromImage(scaleToShowResolution ? PresetPhotoPanel::ScaledForShow(picture, showResolution()) : picture);
        slot.caption = caption;
        slot.vector = vectorData;
        return slot.IsFilled() ? n : 0;
    });
}

void cntPresetDocumentation::SetPhotoData_Photo(int64_t index, const QByteArray& data)
{
    relabelled(QStringLiteral("SetPhotoData_Photo"), [&] {
        // Only the preset set in memory is changed, and an index that is no place is ignored. To
        // be kept, the place must be stored afterwards, as photoAction does for the copy actions.
        if (PhotoSet::IsPosition(index))
            mPresetPhotos.Slot(int(index)).picture = FwPicture::fromBytes(data);
    });
}

void cntPresetDocumentation::SetPhotoData_Caption(int64_t index, const QString& caption)
{
    relabelled(QStringLiteral("SetPhotoData_Caption"), [&] {
        if (PhotoSet::IsPosition(index))
            mPresetPhotos.Slot(int(index)).caption = caption;
    });
}

void cntPresetDocumentation::SetPhotoData_Vector(int64_t index, const QString& vectorData)
{
    relabelled(QStringLiteral("SetPhotoData_Vector"), [&] {
        if (PhotoSet::IsPosition(index))
            mPresetPhotos.Slot(int(index)).vector = vectorData;
    });
}

QImage cntPresetDocumentation::GetCurrentPhoto() const
{
    const bool preset = currentPhotoIsPreset();
    const PhotoSet& set = preset ? mPresetPhotos : mChannelPhotos;
    const int64_t n = preset ? mCurrentPhoto : mCurrentChannelPhoto;
    // Gives the decoded picture; GetCurrentPhotoData below gives the picture as held, bytes
    // included. Both return an empty value when the current number is no place.
    return PhotoSet::IsPosition(n) ? set.Slot(int(n)).picture.image() : QImage();
}

FwPicture cntPresetDocumentation::GetCurrentPhotoData() const
{
    const bool preset = currentPhotoIsPreset();
    const PhotoSet& set = preset ? mPresetPhotos : mChannelPhotos;
    const int64_t n = preset ? mCurrentPhoto : mCurrentChannelPhoto;
    return PhotoSet::IsPosition(n) ? set.Slot(int(n)).picture : FwPicture();
}

void cntPresetDocumentation::SetResizedCurrentPhotoData(const QImage& picture)
{
    // A null image is dropped before it is encoded; everything else is done by the overload below.
    if (!picture.isNull())
        SetResizedCurrentPhotoData(FwPicture::fromImage(picture));
}

void cntPresetDocumentation::SetResizedCurrentPhotoData(const FwPicture& picture)
{
    relabelled(QStringLiteral("SetResizedCurrentPhotoData"), [&] {
        if (picture.isNull())
            return;
        // Acts on the photo on the canvas, not on the selected mode, so a preset photo shown in
        // channel mode is stored with the preset.
        if (currentPhotoIsPreset()) {
            if (PhotoSet::IsPosition(mCurrentPhoto))
                mPresetPhotos.Slot(int(mCurrentPhoto)).picture = picture;
            SavePresetPhoto(mCurrentPhoto, QStringLiteral("Resize Preset Photo"));
            return;
        }
        if (PhotoSet::IsPosition(mCurrentChannelPhoto))
            mChannelPhotos.Slot(int(mCurrentChannelPhoto)).picture = picture;
        // Stores through the selection: with several channels selected, each of them takes the
        // places held in memory.
        SaveChannelPhoto(mCurrentChannelPhoto, QStringLiteral("Resize Channel Photo"));
    });
}

QString cntPresetDocumentation::CurrentPhotoKey() const
{
    const bool preset = currentPhotoIsPreset();
    // The key joins kind, preset and place, and for channel photos also the selected entries.
    // Place 2 of preset P gives "preset|P|2"; place 1 with channels A and B gives
    // "channel|P|1|A|B". It changes as soon as one of these does.
    QStringList key{preset ? QStringLiteral("preset") : QStringLiteral("channel"),
                    mCurrentPresetObject ? mCurrentPresetObject->UUID : QString(),
                    QString::number(preset ? mCurrentPhoto : mCurrentChannelPhoto)};
    if (!preset)
        key << selectedChannelUUIDs();
    return key.join(QLatin1Char('|'));
}

bool cntPresetDocumentation::SetCurrentPhotoData(const QString& vectorData, const QString& caption, int64_t referenceImage)
{
    return relabelled(QStringLiteral("SetCurrentPhotoData"), [&] {
        const bool preset = currentPhotoIsPreset();
        PhotoSet& set = preset ? mPresetPhotos : mChannelPhotos;
        const int64_t n = preset ? mCurrentPhoto : mCurrentChannelPhoto;
        if (PhotoSet::IsPosition(n)) {
            PhotoSlot& slot = set.Slot(int(n));
            slot.vector = vectorData;
            slot.caption = caption;
            slot.refId = referenceImage;
        }
        // The answer is that of the save, which is also true when there was nothing to store, for
        // instance with no preset shown.
        return preset ? SavePresetPhoto(n, QStringLiteral("Edit Preset Photo"))
                      : SaveChannelPhoto(n, QStringLiteral("Edit Channel Photo"));
    });
}

// ---------------------------------------------------------------------------
// Storing and removal

std::shared_ptr<CPresetData_PresetInfo> cntPresetDocumentation::freshEntry(const QString& uuid) const
{
    auto entry = std::make_shared<CPresetData_PresetInfo>(uuid, ShowDBTools::GetShowDB(), CPresetData_PresetInfo::kTableName);
    // An empty UUID after loading means that no such row was found. Callers must test for null, as
    // the row can vanish between selection and use.
    return entry->UUID.isEmpty() ? nullptr : entry;
}

bool cntPresetDocumentation::SavePresetPhoto(int64_t photoNumber, const QString& actionName)
{
    return relabelled(QStringLiteral("SavePresetPhoto"), [&] {
        // Having nothing to save counts as success, so false can only come from the command
        // itself.
        if (!mCurrentPresetObject || !PhotoSet::IsPosition(photoNumber))
            return true;
        // The stored row, not the view's copy: a command writes what changed since.
        std::shared_ptr<CPresetData_PresetInfo> record = freshEntry(mCurrentPresetObject->UUID);
        if (!record)
            return true;
        // All places go onto the record, not just photoNumber. Whatever was changed in
        // mPresetPhotos beforehand is therefore stored, which the removal methods depend on.
        mPresetPhotos.WriteTo(*record);
        return CommandHistory::ExecuteCommand(std::make_shared<CmdEditPresetPhoto>(record, photoNumber, actionName));
    });
}

void cntPresetDocumentation::RefreshPresetPhoto(const QString& uuid, int64_t photoNumber)
{
    relabelled(QStringLiteral("RefreshPresetPhoto"), [&] {
        // The view may have moved to another preset since the command was made; loading this one
        // would mix the photos of two presets.
        if (!mCurrentPresetObject || mCurrentPresetObject->UUID.isEmpty() || mCurrentPresetObject->UUID != uuid)
            return;
        mCurrentPresetObject->Load();
        // The set is refilled from the reloaded object, so changes in memory that were never
        // stored are lost here.
        mPresetPhotos.LoadFrom(*mCurrentPresetObject);
        if (mRadoPhotoPreset->isChecked()) {
            const int ordinal = mPresetPhotos.OrdinalOfPosition(photoNumber);
            // After a removal the place may be empty. With only place 1 still filled, place 2 has
            // ordinal 0 and photo 1 is shown; with nothing left, 0 is passed on and the
            // placeholder appears.
            DisplayPresetPhoto(PhotoSet::IsPosition(photoNumber) && ordinal == 0 && mPresetPhotos.Count() > 0 ? 1 : ordinal);
        } else {
            // The place is set before the button, because checking it runs radoPhotoPreset_Action,
            // which displays mCurrentPhoto.
            mCurrentPhoto = photoNumber;
            mRadoPhotoPreset->setChecked(true);
        }
        // Preset photos carry the drawings that mark channels, so a changed photo can change the
        // marks of every row.
        UpdateImageColumn();
    });
}

void cntPresetDocumentation::Action_RemovePresetPhoto()
{
    relabelled(QStringLiteral("Action_RemovePresetPhoto"), [&] {
        const QString caption = PhotoSet::IsPosition(mCurrentPhoto) ? mPresetPhotos.Slot(int(mCurrentPhoto)).caption : QString();
        // The preset and the place are noted before the question, to be compared once it is
        // answered.
        const QString asked = mCurrentPresetObject ? mCurrentPresetObject->UUID : QString();
        const int64_t photo = mCurrentPhoto;
        Prompts::Dialog d;
        d.icon = Prompts::Icon::Caution;
        d.message = QStringLiteral("Are you sure you want to Delete the Preset photo\n") + caption + QStringLiteral(" ?");
        d.actionCaption = QStringLiteral("Delete");
        d.cancelVisible = true;
        d.parent = mHost->DialogParent();
        if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
            return;
        // The question ran its own event loop: a console or script may have moved to another photo meanwhile.
        if (!mCurrentPresetObject || mCurrentPresetObject->UUID != asked || mCurrentPhoto != photo)
            return;
        // The set in memory is changed first, as SavePresetPhoto stores whatever it holds at that
        // moment.
        mPresetPhotos.CompactAt(mCurrentPhoto);
        SavePresetPhoto(mCurrentPhoto, QStringLiteral("Delete Preset Photo"));
    });
}

void cntPresetDocumentation::Action_RemovePresetPhotoNoConfirm()
{
    relabelled(QStringLiteral("Action_RemovePresetPhotoNoConfirm"), [&] {
        // No question is asked, so an empty place has to be ruled out here; otherwise a command
        // that removes nothing would be run.
        if (!PhotoSet::IsPosition(mCurrentPhoto) || !mPresetPhotos.Slot(int(mCurrentPhoto)).IsFilled())
            return;
        mPresetPhotos.CompactAt(mCurrentPhoto);
        SavePresetPhoto(mCurrentPhoto, QStringLiteral("Delete Preset Photo"));
    });
}

bool cntPresetDocumentation::SaveChannelPhoto(int64_t photoNumber, const QString& actionName)
{
    return relabelled(QStringLiteral("SaveChannelPhoto"), [&] {
        auto selection = mListChannels->GetListSelection();
        if (!selection) {
            Prompts::instance().MsgBox(QStringLiteral("DEBUG - currentSelection = nil"));
            return true;
        }
        // With no channel selected there is no entry to write to, which counts as success.
        const int64_t selected = selection->RowCount();
        if (selected == 0)
            return true;
        // Every selected entry takes the view's four places, as one step.
        const QString action = selected > 1 ? actionName + QLatin1Char('s') : actionName;
        std::vector<std::shared_ptr<ListRow>> rows;
        if (selected == 1)
            rows.push_back(selection->GetFirstSelectedRow());
        else
            rows = selection->SelectedRows;
        auto group = std::make_shared<CmdGrpEditChannelPhoto>(action);
        for (const auto& row : rows) {
            if (!row)
                continue;
            // An entry whose row no longer loads is left out: saved, it would
            // be a new entry holding nothing but the photos.
            std::shared_ptr<CPresetData_PresetInfo> record = freshEntry(row->RowTag.toString());
            // If photoNumber is no place, each row is skipped, the group stays empty and the
            // method answers true.
            if (!record || !PhotoSet::IsPosition(photoNumber))
                continue;
            mChannelPhotos.WriteTo(*record);
            group->AppendCommand(std::make_shared<CmdEditChannelPhoto>(record, photoNumber, action));
            // Set again for each record, so the last one counts; the selected rows all come from
            // the channel list of one preset.
            group->SetPresetUUID(record->PresetUUID);
            group->SetPhotoNumber(photoNumber);
        }
        // An empty group is not executed, so it cannot turn up as a step that changed nothing.
        return group->CommandCount() == 0 || CommandHistory::ExecuteCommand(group);
    });
}

void cntPresetDocumentation::RefreshChannelPhoto(const QString& uuid, int64_t photoNumber)
{
    (void)photoNumber;
    relabelled(QStringLiteral("RefreshChannelPhoto"), [&] {
        auto selection = mListChannels->GetListSelection();
        auto row = selection->GetFirstSelectedRow();
        // mChannelPhotos mirrors the first selected row, so news about any other entry must not
        // overwrite it. Only the set is reloaded here; drawing is left to the caller.
        if (!row || uuid.isEmpty() || row->RowTag.toString() != uuid)
            return;
        if (std::shared_ptr<CPresetData_PresetInfo> entry = freshEntry(uuid))
            mChannelPhotos.LoadFrom(*entry);
    });
}

void cntPresetDocumentation::Action_RemoveChannelPhoto()
{
    relabelled(QStringLiteral("Action_RemoveChannelPhoto"), [&] {
        const QString caption
            = PhotoSet::IsPosition(mCurrentChannelPhoto) ? mChannelPhotos.Slot(int(mCurrentChannelPhoto)).caption : QString();
        // The whole list of selected UUIDs is noted, since the save writes to all of them. One
        // channel more or fewer after the question is enough to cancel.
        const QStringList asked = selectedChannelUUIDs();
        const int64_t photo = mCurrentChannelPhoto;
        Prompts::Dialog d;
        d.icon = Prompts::Icon::Caution;
        d.message = QStringLiteral("Are you sure you want to Delete the Channel photo\n") + caption + QStringLiteral(" ?");
        d.actionCaption = QStringLiteral("Delete");
        d.cancelVisible = true;
        d.parent = mHost->DialogParent();
        if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
            return;
        // The question ran its own event loop: the selection or the photo may have moved meanwhile.
        if (selectedChannelUUIDs() != asked || mCurrentChannelPhoto != photo)
            return;
        mChannelPhotos.CompactAt(mCurrentChannelPhoto);
        // SaveChannelPhoto writes to every selected entry. For several channels photoAction takes
        // Action_RemoveMultipleChannelPhotos instead, which treats each entry's own photos.
        SaveChannelPhoto(mCurrentChannelPhoto, QStringLiteral("Delete Channel Photo"));
    });
}

void cntPresetDocumentation::Action_RemoveChannelPhotoNoConfirm()
{
    relabelled(QStringLiteral("Action_RemoveChannelPhotoNoConfirm"), [&] {
        // As with the preset, an empty place ends here because no question is asked first.
        if (!PhotoSet::IsPosition(mCurrentChannelPhoto) || !mChannelPhotos.Slot(int(mCurrentChannelPhoto)).IsFilled())
            return;
        mChannelPhotos.CompactAt(mCurrentChannelPhoto);
        SaveChannelPhoto(mCurrentChannelPhoto, QStringLiteral("Delete Channel Photo"));
    });
}

void cntPresetDocumentation::Action_RemoveMultipleChannelPhotos()
{
    relabelled(QStringLiteral("Action_RemoveMultipleChannelPhotos"), [&] {
        Prompts::Dialog d;
        d.icon = Prompts::Icon::Caution;
        // The channels the question is about, whatever the list selects once it is answered.
        const auto selection = mListChannels->GetListSelection();
        d.message = QStringLiteral("Are you sure you want to Delete multiple channel photos ?");
        d.explanation = QStringLiteral("The last photo for each selected channel will be deleted. ");
        d.actionCaption = QStringLiteral("Delete");
        d.cancelVisible = true;
        d.parent = mHost->DialogParent();
        if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
            return;
        // No preset named: the group refreshes the channels of the preset shown.
        auto group = std::make_shared<CmdGrpEditChannelPhoto>(selection->RowCount() > 1
                                                                  ? QStringLiteral("Delete Multiple Channel Photos")
                                                                  : QStringLiteral("Delete Channel Photo"));
        const std::shared_ptr<SQLiteDatabase> show = ShowDBTools::GetShowDB();
        for (const auto& row : selection->SelectedRows) {
            if (!row)
                continue;
            const QString uuid = row->RowTag.toString();
            // The stored marks are read for each entry, since the view knows only the photos of
            // the first one.
            const PresetPhotosHeld held = photosHeld(show, uuid);
            // An entry counts as having photos only if its first place is filled, the same rule
            // that UpdateImageColumn uses. It also guarantees that the search below ends.
            if (!held.found || !held.filled[0])
                continue;
            std::shared_ptr<CPresetData_PresetInfo> record = freshEntry(uuid);
            if (!record)
                continue;
            // Searches down from place 4 for the last filled one: with places 1 and 2 filled it
            // passes 4 and 3 and stops at 2.
            int last = 4;
            while (!held.filled[last - 1])
                --last;
            record->ReadImage(last); // a photo is cleared only once it was read
            setPhotoColumns(*record, last, FwPicture(), QString(), QStringLiteral(""));
            int64_t* references[] = {&record->Image1UseReference, &record->Image2UseReference, &record->Image3UseReference,
                                     &record->Image4UseReference};
            *references[last - 1] = 0;
            group->AppendCommand(std::make_shared<CmdEditPresetChannel>(record));
        }
        // All removals run as one group, and a selection without any photo runs no command.
        if (group->CommandCount() > 0)
            CommandHistory::ExecuteCommand(group);
    });
}

// ---------------------------------------------------------------------------
// Intake

bool cntPresetDocumentation::AddAndSaveChannelPhoto(const QImage& picture, const QString& name)
{
    // False means that none of the selected entries had a free place. A null picture or an empty
    // selection answers true, as there was nothing to refuse.
    return relabelled(QStringLiteral("AddAndSaveChannelPhoto"), [&] {
        if (picture.isNull())
            return true;
        auto selection = mListChannels->GetListSelection();
        const int64_t k = selection->RowCount();
        if (k == 0)
            return true;
        const QString action
            = k > 1 ? QStringLiteral("Add Captured Channel Photos") : QStringLiteral("Add Captured Channel Photo");
        // Scaled and encoded once: every entry stores the same bytes.
        const FwPicture scaled = FwPicture::fromImage(PresetPhotoPanel::ScaledForShow(picture, showResolution()));
        if (scaled.isNull())
            return true;
        const std::shared_ptr<SQLiteDatabase> show = ShowDBTools::GetShowDB();
        auto group = std::make_shared<CmdGrpEditChannelPhoto>(action);
        bool anyFree = false;
        for (const auto& row : selection->SelectedRows) {
            if (!row)
                continue;
            const QString uuid = row->RowTag.toString();
            // Each entry is asked for its own free place. With one entry full and another holding
            // photos in places 1 and 2, only the second takes the picture, in place 3, and the
            // answer is true.
            const int n = photosHeld(show, uuid).FirstFree();
            if (n == 0)
                continue;
            // Noted before the record is loaded, so an entry that has vanished meanwhile is not
            // reported as full.
            anyFree = true;
            std::shared_ptr<CPresetData_PresetInfo> record = freshEntry(uuid);
            if (!record)
                continue;
            // The name serves as both caption and file name.
            setPhotoColumns(*record, n, scaled, name, name);
            group->AppendCommand(std::make_shared<CmdEditChannelPhoto>(record, n, action));
            group->SetPresetUUID(record->PresetUUID);
            group->SetPhotoNumber(n);
        }
        if (group->CommandCount() > 0)
            CommandHistory::ExecuteCommand(group);
        return anyFree;
    });
}

void cntPresetDocumentation::addToMode(const QImage& picture, const QString& caption, const QString& presetAction,
                                       const QString& channelAction)
{
    // The mode button decides who receives the photo: the selected channels or the preset shown.
    if (mRadoPhotoChannel->isChecked()) {
        if (selectedChannelCount() > 1) {
            // Each selected entry takes the photo in its own first free place.
            auto selection = mListChannels->GetListSelection();
            const QString action = channelAction + QLatin1Char('s');
            // Scaled and encoded once before the loop, so that all entries store the same bytes
            // and the work is not repeated for each.
            const FwPicture scaled = FwPicture::fromImage(PresetPhotoPanel::ScaledForShow(picture, showResolution()));
            const std::shared_ptr<SQLiteDatabase> show = ShowDBTools::GetShowDB();
            auto group = std::make_shared<CmdGrpEditChannelPhoto>(action);
            for (const auto& row : selection->SelectedRows) {
                const QString uuid = row->RowTag.toString();
                const int n = photosHeld(show, uuid).FirstFree();
                // A full entry is not loaded at all; it and a vanished one both leave record null
                // and are skipped.
                std::shared_ptr<CPresetData_PresetInfo> record = n > 0 ? freshEntry(uuid) : nullptr;
                if (!record || scaled.isNull())
                    continue;
                // The null file name keeps what is stored in that column; only picture, caption
                // and drawing change.
                setPhotoColumns(*record, n, scaled, caption, QString());
                group->AppendCommand(std::make_shared<CmdEditChannelPhoto>(record, n, action));
                group->SetPresetUUID(record->PresetUUID);
                group->SetPhotoNumber(n);
            }
            if (group->CommandCount() > 0)
                CommandHistory::ExecuteCommand(group);
            return;
        }
        // With a single channel the set in memory is filled first and then stored. A result of 0,
        // for a full set or an unusable picture, stores nothing.
        const int64_t n = AddChannelPhoto(picture, caption, QString(), true);
        if (n > 0)
            SaveChannelPhoto(n, channelAction);
        return;
    }
    const int64_t n = AddPhoto(picture, caption, QString(), true);
    if (n > 0)
        SavePresetPhoto(n, presetAction);
}

void cntPresetDocumentation::bevlPhotoAdd_Action()
{
    const QString path = Prompts::instance().OpenFile(QString(), QString(), CuePhotoDisplay::PhotoFileFilter());
    // An empty path means that no file was chosen.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        AppCursor::Set(QCursor(Qt::WaitCursor));
        // A picture too large to open is one that cannot be read: nothing is added.
        const QImage picture = PresetPhotoPanel::ReadPictureFile(path);
        // The cursor is reset before addToMode runs, so only the reading of the file shows the
        // wait cursor.
        AppCursor::SetStandard();
        if (!picture.isNull())
            addToMode(picture, QFileInfo(path).fileName(), QStringLiteral("Add Preset Photo"),
                      QStringLiteral("Add Channel Photo"));
    }
    UpdateImageColumn();
}

bool cntPresetDocumentation::photoCanvas_DropObject(const QMimeData* data)
{
    // The Add button stands for the rules on when a photo may be added, so a drop is held to the
    // same state.
    if (!data || !mBevlPhotoAdd->isEnabled())
        return false;
    QImage picture;
    QString caption;
    // Image data wins over a file when both are offered, and then there is no caption. Of several
    // files only the first is taken.
    if (data->hasImage()) {
        picture = qvariant_cast<QImage>(data->imageData());
    } else if (data->hasUrls() && !data->urls().isEmpty()) {
        // A URL that is not a local file gives an empty path and is refused.
        const QString path = data->urls().first().toLocalFile();
        if (path.isEmpty() || !droppableFile(path))
            return false;
        picture = PresetPhotoPanel::ReadPictureFile(path);
        caption = QFileInfo(path).fileName();
    }
    if (picture.isNull())
        return false;
    addToMode(picture, caption, QStringLiteral("Add Preset Photo"), QStringLiteral("Add Channel Photo"));
    return true;
}

bool cntPresetDocumentation::AddCapturedImage(const QImage& picture, const QString& caption)
{
    // False tells the caller that there was no room. A null picture answers true, because a lack
    // of room was not the reason.
    return relabelled(QStringLiteral("AddCapturedImage"), [&] {
        if (picture.isNull())
            return true;
        if (!mRadoPhotoPreset->isChecked())
            return AddAndSaveChannelPhoto(picture, caption);
        // Room is tested here and not by the result of AddPhoto, which also gives 0 for a picture
        // that could not be encoded.
        if (mPresetPhotos.FirstFree() == 0)
            return false;
        const int64_t n = AddPhoto(picture, caption, QString(), true);
        if (n > 0)
            SavePresetPhoto(n, QStringLiteral("Add Captured Preset Photo"));
        return true;
    });
}

// ---------------------------------------------------------------------------
// Camera

void cntPresetDocumentation::Action_TakePhoto()
{
    relabelled(QStringLiteral("Action_TakePhoto"), [&] {
        // The action can be called by name without a click, so the state of the button is checked
        // here as well.
        if (mBevlTakePhoto->isEnabled())
            mPhotoServices->CaptureNewImage();
    });
}

void cntPresetDocumentation::Action_TakeChannelPhoto()
{
    relabelled(QStringLiteral("Action_TakeChannelPhoto"), [&] {
        auto selection = mListChannels->GetListSelection();
        // A capture belongs to one entry, so none or several selected channels start nothing. The
        // UUID goes along with the request, and the picture then no longer depends on the
        // selection.
        if (selection->RowCount() == 1)
            if (auto row = selection->GetFirstSelectedRow())
                mPhotoServices->CaptureNewPresetChannelImage(row->RowTag.toString());
    });
}

void cntPresetDocumentation::Action_TakePresetPhoto()
{
    relabelled(QStringLiteral("Action_TakePresetPhoto"), [&] {
        auto selection = mListPresets->GetListSelection();
        // The same rule for the preset list: exactly one row, whose tag is the UUID of the preset.
        if (selection->RowCount() == 1)
            if (auto row = selection->GetFirstSelectedRow())
                mPhotoServices->CaptureNewPresetPresetImage(row->RowTag.toString());
    });
}

bool cntPresetDocumentation::AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid)
{
    return relabelled(QStringLiteral("AddCapturedPresetChannelImage"), [&] {
        if (picture.isNull())
            return true;
        // The entry is found by UUID and not through the selection, which may have moved on since
        // the capture was started.
        std::shared_ptr<CPresetData_PresetInfo> record = freshEntry(uuid);
        // Loading a removed entry would insert it again as a new row.
        if (!record || !record->IsChannelEntry)
            return true;
        const int n = photosHeld(ShowDBTools::GetShowDB(), uuid).FirstFree();
        // False is kept for a full entry; a missing one or one of the wrong kind answers true
        // above.
        if (n == 0)
            return false;
        const QString action = QStringLiteral("Add Preset Channel Photo");
        // The picture goes in without ScaledForShow, so a camera's file keeps its full size here,
        // unlike the photos taken in by addToMode.
        setPhotoColumns(*record, n, asPictureText(picture), name, name);
        auto group = std::make_shared<CmdGrpEditChannelPhoto>(action);
        group->AppendCommand(std::make_shared<CmdEditChannelPhoto>(record, n, action));
        group->SetPresetUUID(record->PresetUUID);
        group->SetPhotoNumber(n);
        CommandHistory::ExecuteCommand(group);
        return true;
    });
}

bool cntPresetDocumentation::AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid)
{
    return relabelled(QStringLiteral("AddCapturedPresetPresetImage"), [&] {
        if (picture.isNull())
            return true;
        std::shared_ptr<CPresetData_PresetInfo> record = freshEntry(uuid);
        // The mirror of the test for channels: an entry that belongs to a channel is not given a
        // preset photo.
        if (!record || record->IsChannelEntry)
            return true;
        const int n = photosHeld(ShowDBTools::GetShowDB(), uuid).FirstFree();
        if (n == 0)
            return false;
        setPhotoColumns(*record, n, asPictureText(picture), name, name);
        auto group = std::make_shared<CmdGrpEditPresetInfo>(QStringLiteral("Add Preset Preset Photo"));
        group->AppendCommand(std::make_shared<CmdEditPresetPhoto>(record, n, QStringLiteral("Add Preset Photo")));
        // The record is the preset itself, so its own UUID names the preset; a channel's record
        // names it through PresetUUID.
        group->SetPresetUUID(record->UUID);
        CommandHistory::ExecuteCommand(group);
        return true;
    });
}

// ---------------------------------------------------------------------------
// Zoom window

void cntPresetDocumentation::Action_ZoomPhotoWindow(bool alternate)
{
    relabelled(QStringLiteral("ZoomPhotoWindow"), [&] {
        // Only one zoom window is used. If it is open it is brought up as it stands, and alternate
        // has no effect.
        if (IPresetPhotoZoomHUD* open = mPhotoServices->ZoomWindow()) {
            open->Show();
            return;
        }
        IPresetPhotoZoomHUD* hud = mPhotoServices->CreateZoomWindow();
        // Services without a zoom window answer null, and the action then does nothing.
        if (!hud)
            return;
        const bool preset = photoPresetMode();
        // Highlighting reaches the new window with the view's next update.
        hud->ShowWindow(preset, preset ? mCurrentPhoto : mCurrentChannelPhoto, alternate);
    });
}

void cntPresetDocumentation::UpdateZoomPhotoWindow()
{
    relabelled(QStringLiteral("UpdateZoomPhotoWindow"), [&] {
        IPresetPhotoZoomHUD* hud = mPhotoServices->ZoomWindow();
        if (!hud)
            return;
        // Cleared first because of the toggling described below: a channel still held from the
        // last update would be switched off instead of on.
        hud->ClearHighlightSelection();
        // One call per selected row: the window toggles an ID it holds already.
        const auto selection = mListChannels->GetListSelection();
        for (const auto& row : selection->SelectedRows) {
            if (row)
                hud->UpdateHighlightSelection(ValInt(row->CellText(0)), true);
        }
        hud->SetHighlightColour(HighlightColour());
        // The switches are read from the ribbon at each update, so a window opened later comes to
        // the same state as the ribbon.
        if (mPhotoServices->RibbonButtonSelected(QStringLiteral("Highlight")))
            hud->EnableHighlight();
        else
            hud->DisableHighlight();
        if (mPhotoServices->RibbonButtonSelected(QStringLiteral("HideOthers")))
            hud->EnableShowSelectedOnly();
        else
            hud->DisableShowSelectedOnly();
        const bool preset = photoPresetMode();
        // The window is given a place, chosen by the mode button as in Action_ZoomPhotoWindow.
        hud->DisplayPhoto(preset, preset ? mCurrentPhoto : mCurrentChannelPhoto);
    });
}

// ---------------------------------------------------------------------------
// Editing and copying

void cntPresetDocumentation::Action_EditPhoto()
{
    // The photo number may name a place whose photo is gone (the last one
    // removed, a preset without photos shown after another's). No editor opens
    // on it: its Done would close as if it stored the drawing and the
    // description, which a place without a picture keeps nowhere.
    if (currentPhotoIsPreset()) {
        if (!PhotoSet::IsPosition(mCurrentPhoto) || !mPresetPhotos.Slot(int(mCurrentPhoto)).IsFilled())
            return;
        const PhotoSlot& s = mPresetPhotos.Slot(int(mCurrentPhoto));
        // The preset editor gets the preset's channel list text; the channel branch below passes
        // just the text of the selected channel.
        mPhotoServices->EditPresetPhoto(s.picture.image(), s.vector, s.refId, mPresetChannelListText, s.caption);
        return;
    }
    // Besides giving the channel text, this sets the channel label to "-" when the selection is
    // not a single row.
    const QString channel = GetCurrentChannelChannel();
    if (!PhotoSet::IsPosition(mCurrentChannelPhoto) || !mChannelPhotos.Slot(int(mCurrentChannelPhoto)).IsFilled()) {
        // Channel mode can be on for a channel without photos, so this case is explained to the
        // user, while the preset branch returns silently.
        Prompts::instance().MsgBox(QStringLiteral("Channel does not have it's own picture to edit."));
        return;
    }
    const PhotoSlot& s = mChannelPhotos.Slot(int(mCurrentChannelPhoto));
    mPhotoServices->EditPresetPhoto(s.picture.image(), s.vector, s.refId, channel, s.caption);
}

void cntPresetDocumentation::Action_CopyPhoto() { mPhotoServices->ShowCopyPhotoDialog(mRadoPhotoPreset->isChecked()); }

QStringList cntPresetDocumentation::selectedChannelUUIDs() const
{
    // The UUIDs come in the order of the selection, so two lists are equal only if entries and
    // order agree. The removal question and CurrentPhotoKey compare them that way.
    QStringList uuids;
    const auto selection = mListChannels->GetListSelection();
    for (const auto& row : selection->SelectedRows)
        if (row)
            uuids << row->RowTag.toString();
    return uuids;
}

void cntPresetDocumentation::reselectChannels(const QStringList& uuids)
{
    std::vector<int64_t> rows;
    // Rows are found by UUID, since their numbers may have changed when the list was rebuilt.
    // UUIDs that are gone are skipped, and with none left the selection is not touched.
    for (int64_t r = 0; r < mListChannels->Rows() && !uuids.isEmpty(); ++r)
        if (uuids.contains(mListChannels->RowTag(r).toString()))
            rows.push_back(r);
    if (rows.empty())
        return;
    // The same rows again: the selection handling would switch modes.
    const bool was = mInhibitChannelSelection;
    mInhibitChannelSelection = true;
    mListChannels->SelectRows(rows);
    // The former value is restored rather than false, so a caller that had already inhibited the
    // handling keeps it inhibited.
    mInhibitChannelSelection = was;
}

// ---------------------------------------------------------------------------
// The image column

bool cntPresetDocumentation::IsChannelInVectorData(int64_t channel, const QString& vectorData)
{
    const std::vector<int64_t> ids = AnnotationIds(vectorData);
    // A binary search needs ascending input, so AnnotationIds has to return its ids sorted;
    // unsorted ids would be missed.
    return std::binary_search(ids.begin(), ids.end(), channel);
}

QString cntPresetDocumentation::ChannelIsInPhotos(int64_t channel) const
{
    QStringList marks;
    for (int p = 1; p <= PhotoSet::kSlots; ++p) {
        const PhotoSlot& s = mPresetPhotos.Slot(p);
        // Lists the places whose drawing contains the channel: a channel marked in the photos at
        // places 1 and 3 gives "1,3". Empty places are passed over even if a drawing is left in
        // them.
        if (s.IsFilled() && IsChannelInVectorData(channel, s.vector))
            marks << QString::number(p);
    }
    return marks.join(QLatin1Char(','));
}

void cntPresetDocumentation::UpdateImageColumn()
{
    relabelled(QStringLiteral("UpdateImageColumn"), [&] {
        for (int64_t r = 0; r < mListChannels->Rows(); ++r) {
            // A place holds a photo when its reference cell was filled with the
            // row; the entry's first photo alone says it has photos of its own.
            auto holds = [&](int k) { return !mListChannels->Cell(r, 11 + 4 * (k - 1)).isEmpty(); };
            // The reference cells are 11, 15, 19 and 23 for places 1 to 4, matching the layout
            // that RefreshChannelInfo writes. Photos of the channel itself take precedence over
            // marks in the preset's photos.
            if (holds(1)) {
                // The number is the highest filled place and not a count: places 1 and 3 give
                // "CHAN(3)".
                const int shown = holds(4) ? 4 : holds(3) ? 3 : holds(2) ? 2 : 1;
                mListChannels->Cell(r, 7, QStringLiteral("CHAN(%1)").arg(shown));
                continue;
            }
            // A row without a channel reads as channel 0, which objects marking no channel carry.
            mListChannels->Cell(r, 7, ChannelIsInPhotos(ValInt(mListChannels->Cell(r, 0))));
        }
        mListChannels->update();
    });
}

/*
 * Lets the user pick one photo from a reference image, a preset or a cue and builds an unsaved
 * reference image from it. The controls send action names to UserActionDispatch, which calls the
 * matching Action_ method; these load the chosen item into mSlots, and DisplayPhoto then moves
 * mCurrentPhoto, which drives the counter, the arrows and the description. ShowDialog fills the
 * combo boxes before the dialog runs. Afterwards CreateReferenceImage copies from the slot that
 * mCurrentPhoto names, using the tick states Action_Confirm saved.
 */
#include "photos/copy/dlogCopyReferencePhoto.h"

#include "common/controls/ListBoxGraphics.h"
#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/text/FwText.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "records/cues/CCueList_CueInfo.h"
#include "platform/widgets/PlacedWidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Action names are compared as whole strings in UserActionDispatch, so the connections in the
// constructor and the dispatcher must use these same constants.
const QString kSelectedSourcePreset = QStringLiteral("Selected Source Chosen Preset");
const QString kDisplayChosenPreset = QStringLiteral("Display Chosen Preset");
const QString kSelectedSourceCue = QStringLiteral("Selected Source Cue");
const QString kDisplayCue = QStringLiteral("Display Cue");
const QString kDisplayNextCue = QStringLiteral("Display Next Cue");
const QString kDisplayPreviousCue = QStringLiteral("Display Previous Cue");
const QString kSelectedSourceReference = QStringLiteral("Selected Source Chosen Reference");
const QString kDisplayChosenReference = QStringLiteral("Display Chosen Reference");
const QString kDialogConfirmed = QStringLiteral("Dialog Confirmed");
const QString kDialogCancelled = QStringLiteral("Dialog Cancelled");
const QString kDisplayNextPhoto = QStringLiteral("Display Next Photo");
const QString kDisplayPreviousPhoto = QStringLiteral("Display Previous Photo");
const QString kDisplayPhoto = QStringLiteral("Display Photo");

// The last slot holding a photo counts every slot below it, empty or not.
int64_t numberOfPhotos(const std::array<dlogCopyReferencePhoto::Slot, 4>& slots)
{
    // Counting from the top keeps gaps: with photos in slots 1 and 3 only, the answer is 3 and the
    // counter reads "1/3". Four empty slots give 0.
    for (int64_t n = 4; n >= 1; --n)
        if (!slots[size_t(n - 1)].photo.isEmpty())
            return n;
    return 0;
}

} // namespace

// Widgets are created, given their starting state and only then connected. The setChecked calls
// therefore run no action while the combo boxes are still unfilled.
dlogCopyReferencePhoto::dlogCopyReferencePhoto(CopyPhotoSources sources, QWidget* parent)
    : QDialog(parent), mSources(std::move(sources))
{
    setObjectName(QStringLiteral("dlogCopyReferencePhoto"));
    setWindowTitle(QStringLiteral("Copy Image"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    // The size is fixed because the controls sit at absolute positions and no layout would move
    // them.
    WindowFrame::Fixed(this, QSize(625, 471));

    const QPoint top(0, 0);
    grpbSource = MakePlaced<QGroupBox>(this, "grpbSource", QStringLiteral("Source"), top, QRect(20, 14, 308, 405));
    // Rectangles are written in dialog coordinates, even for controls inside a group box, and this
    // point repeats the corner of grpbSource. The reference button at (40, 50) thus lies 20 right
    // of and 36 below that corner. If a group box moves, its point and the rectangles of its
    // children must move with it.
    const QPoint source(20, 14);
    radoSrcChosenPreset
        = MakePlaced<QRadioButton>(grpbSource, "radoSrcChosenPreset", QStringLiteral("Preset :"), source, QRect(40, 84, 86, 20));
    popmSrcPreset = MakePlacedBare<QComboBox>(grpbSource, "popmSrcPreset", source, QRect(138, 83, 171, 20));
    radoSrcCue = MakePlaced<QRadioButton>(grpbSource, "radoSrcCue", QStringLiteral("Cue :"), source, QRect(40, 117, 56, 20));
    textSrcCue = MakePlacedBare<QLineEdit>(grpbSource, "textSrcCue", source, QRect(138, 116, 80, 22));
    Label1 = MakePlaced<QLabel>(grpbSource, "Label1", QStringLiteral("Sequence :"), source, QRect(52, 149, 74, 20));
    popmSrcSequence = MakePlacedBare<QComboBox>(grpbSource, "popmSrcSequence", source, QRect(138, 148, 171, 20));
    updnCue = MakePlacedBare<FwUpDownArrows>(grpbSource, "updnCue", source, QRect(230, 116, 13, 23));
    radoSrcReference
        = MakePlaced<QRadioButton>(grpbSource, "radoSrcReference", QStringLiteral("Reference :"), source, QRect(40, 50, 90, 20));
    radoSrcReference->setChecked(true);
    popmSrcReference = MakePlacedBare<QComboBox>(grpbSource, "popmSrcReference", source, QRect(138, 49, 170, 20));

    pushOK = MakePlaced<QPushButton>(this, "pushOK", QStringLiteral("OK"), top, QRect(525, 431, 80, 20));
    pushCancel = MakePlaced<QPushButton>(this, "pushCancel", QStringLiteral("Cancel"), top, QRect(433, 431, 80, 20));

    grpbCopy = MakePlaced<QGroupBox>(this, "grpbCopy", QStringLiteral("Copy"), top, QRect(340, 14, 265, 405));
    const QPoint copy(340, 14);
    lablDescription = MakePlacedBare<QLabel>(grpbCopy, "lablDescription", copy, QRect(361, 255, 222, 20));
    // The description is shown as typed: a label here takes no "&" as a
    // shortcut mark, so doubling it (as the framework's labels need) would
    // show two.
    lablDescription->setTextFormat(Qt::PlainText);
    lablCount = MakePlaced<QLabel>(grpbCopy, "lablCount", QStringLiteral("0/0"), copy, QRect(418, 221, 100, 20));
    bevlNext = MakePlaced<QPushButton>(grpbCopy, "bevlNext", QStringLiteral(">"), copy, QRect(384, 221, 22, 22));
    bevlPrev = MakePlaced<QPushButton>(grpbCopy, "bevlPrev", QStringLiteral("<"), copy, QRect(361, 221, 22, 22));
    // Both arrows start disabled, as nothing is loaded yet; UpdatePhotoControls sets them from
    // then on.
    bevlNext->setEnabled(false);
    bevlPrev->setEnabled(false);
    canvPhoto = MakePlacedBare<PhotoDisplayCanvas>(grpbCopy, "canvPhoto", copy, QRect(361, 45, 222, 164));
    GroupBox4 = MakePlaced<QGroupBox>(grpbCopy, "GroupBox4", QStringLiteral("Data"), copy, QRect(361, 287, 222, 115));
    const QPoint data(361, 287);
    ckbxDataDescription = MakePlaced<QCheckBox>(GroupBox4, "ckbxDataDescription", QStringLiteral("Photo Description"), data,
                                                QRect(373, 374, 155, 20));
    ckbxDataDrawing
        = MakePlaced<QCheckBox>(GroupBox4, "ckbxDataDrawing", QStringLiteral("Annotation"), data, QRect(373, 342, 155, 20));
    ckbxDataPhoto = MakePlaced<QCheckBox>(GroupBox4, "ckbxDataPhoto", QStringLiteral("Photo"), data, QRect(373, 310, 155, 20));
    for (QCheckBox* box : {ckbxDataPhoto, ckbxDataDrawing, ckbxDataDescription})
        box->setChecked(true);
    // Neither Return nor Escape closes the dialog: only its two buttons do.
    DialogKeys::Set(this, nullptr, nullptr);

    // Changing the source toggles two radio buttons, one off and one on. Only the one switched on
    // sends its action, so a change of source loads once.
    const auto sendWhenSelected = [this](QRadioButton* button, const QString& action) {
        connect(button, &QRadioButton::toggled, this, [this, action](bool selected) {
            if (selected)
                UserActionDispatch(action);
        });
    };
    sendWhenSelected(radoSrcChosenPreset, kSelectedSourcePreset);
    sendWhenSelected(radoSrcCue, kSelectedSourceCue);
    sendWhenSelected(radoSrcReference, kSelectedSourceReference);
    // currentIndexChanged also fires when code changes the index, not just on a user's choice.
    // Code that refills one of these boxes has to block the signal if no photo should be loaded.
    connect(popmSrcPreset, &QComboBox::currentIndexChanged, this, [this] { UserActionDispatch(kDisplayChosenPreset); });
    connect(popmSrcSequence, &QComboBox::currentIndexChanged, this, [this] { UserActionDispatch(kDisplayCue); });
    connect(popmSrcReference, &QComboBox::currentIndexChanged, this, [this] { UserActionDispatch(kDisplayChosenReference); });
    // Only the user's typing: a stepped-to number loads its cue itself.
    connect(textSrcCue, &QLineEdit::textEdited, this, [this] { UserActionDispatch(kDisplayCue); });
    connect(updnCue, &FwUpDownArrows::Up, this, [this] { UserActionDispatch(kDisplayNextCue); });
    connect(updnCue, &FwUpDownArrows::Down, this, [this] { UserActionDispatch(kDisplayPreviousCue); });
    connect(pushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(kDialogConfirmed); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(kDialogCancelled); });
    connect(bevlNext, &QPushButton::clicked, this, [this] { UserActionDispatch(kDisplayNextPhoto); });
    connect(bevlPrev, &QPushButton::clicked, this, [this] { UserActionDispatch(kDisplayPreviousPhoto); });
    // A changed tick redraws the current slot through Action_DisplayPhoto, so the preview follows
    // the ticks without reading the source again.
    for (QCheckBox* box : {ckbxDataPhoto, ckbxDataDrawing, ckbxDataDescription})
        connect(box, &QCheckBox::clicked, this, [this] { UserActionDispatch(kDisplayPhoto); });

    // OK stands left of Cancel.
    SwapButtonPositions(pushOK, pushCancel);
}

CReferenceImagePtr dlogCopyReferencePhoto::ShowDialog()
{
    BuildSequencePopup();
    BuildPresetPopup();
    BuildReferencePopUp();
    // BuildReferencePopUp leaves the box without a selection, so this call enables the reference
    // controls but loads no photo. It must come after the fill, which clears the box.
    Action_SourceChosenReference();
    if (mRunModal)
        mRunModal(*this);
    else
        exec();
    // The flag decides, not the result of exec, so a run through mRunModal is answered the same
    // way as a modal one.
    return mDialogConfirmed ? CreateReferenceImage() : nullptr;
}

// Runs the one method that belongs to the action name; an unknown name does nothing.
void dlogCopyReferencePhoto::UserActionDispatch(const QString& action)
{
    if (action == kSelectedSourcePreset)
        Action_SourceChosenPreset();
    else if (action == kDisplayChosenPreset)
        Action_DisplayChosenPreset();
    else if (action == kSelectedSourceCue)
        Action_SourceChosenCue();
    else if (action == kDisplayCue)
        Action_DisplayCue();
    else if (action == kDisplayNextCue)
        Action_DisplayNextCue();
    else if (action == kDisplayPreviousCue)
        Action_DisplayPreviousCue();
    else if (action == kSelectedSourceReference)
        Action_SourceChosenReference();
    else if (action == kDisplayChosenReference)
        Action_DisplayChosenReference();
    else if (action == kDialogConfirmed)
        Action_Confirm();
    else if (action == kDialogCancelled)
        Action_Cancel();
    else if (action == kDisplayNextPhoto)
        Action_DisplayNextPhoto();
    else if (action == kDisplayPreviousPhoto)
        Action_DisplayPrevPhoto();
    else if (action == kDisplayPhoto)
        Action_DisplayPhoto();
}

void dlogCopyReferencePhoto::Action_Confirm()
{
    // The tick states are frozen here because CreateReferenceImage reads these members and not the
    // check boxes. Until this runs they are all false, and an image built earlier would carry no
    // picture, drawing or description.
    mDialogConfirmed = true;
    mCopyPhoto = ckbxDataPhoto->isChecked();
    mCopyDrawing = ckbxDataDrawing->isChecked();
    mCopyCaption = ckbxDataDescription->isChecked();
    done(QDialog::Accepted);
}

// mDialogConfirmed stays false, which makes ShowDialog answer null.
void dlogCopyReferencePhoto::Action_Cancel() { done(QDialog::Rejected); }

void dlogCopyReferencePhoto::closeEvent(QCloseEvent* event)
{
    // No close box: OK and Cancel are the only ways out.
    event->ignore();
}

// Callers pass true for exactly one source, so the inputs of the other two are greyed out.
void dlogCopyReferencePhoto::setSourceControls(bool reference, bool preset, bool cue)
{
    popmSrcReference->setEnabled(reference);
    popmSrcPreset->setEnabled(preset);
    textSrcCue->setEnabled(cue);
    updnCue->setEnabled(cue);
    popmSrcSequence->setEnabled(cue);
    // What to copy does not depend on the source, so the tick boxes are enabled for all three.
    for (QCheckBox* box : {ckbxDataPhoto, ckbxDataDrawing, ckbxDataDescription})
        box->setEnabled(true);
}

// Replaces all four slots but leaves mCurrentPhoto alone, so callers must follow with DisplayPhoto
// to bring the number and the preview in line.
void dlogCopyReferencePhoto::loadSlots(const std::array<Slot, 4>& slots)
{
    mSlots = slots;
    mNumPhotos = numberOfPhotos(mSlots);
}

// Callers follow this with DisplayPhoto(0), which also resets mCurrentPhoto to 0.
void dlogCopyReferencePhoto::clearSlots()
{
    mSlots = {};
    mNumPhotos = 0;
}

// ---- cue source ----

void dlogCopyReferencePhoto::BuildSequencePopup() { CopyPhotoSourceReads::FillSequencePopup(popmSrcSequence, mSources); }

void dlogCopyReferencePhoto::Action_SourceChosenCue()
{
    setSourceControls(false, false, true);
    // Focus comes after setSourceControls because a disabled field cannot take it.
    textSrcCue->setFocus();
    Action_DisplayCue();
}

// Runs on every edit of the number, so a half-typed one is looked up as well; if it finds no cue,
// the "no image" picture shows until a later edit matches.
void dlogCopyReferencePhoto::Action_DisplayCue()
{
    const std::optional<std::array<Slot, 4>> slots = GetInfoObject(popmSrcSequence->currentText(), textSrcCue->text(), QString());
    if (!slots) {
        clearSlots();
        DisplayPhoto(0);
    } else {
        loadSlots(*slots);
        // A cue that is found but has no photos ends up like a missing one: mNumPhotos is 0, so
        // DisplayPhoto rejects slot 1 and shows the "no image" picture.
        DisplayPhoto(1);
    }
    UpdatePhotoControls();
}

std::optional<std::array<dlogCopyReferencePhoto::Slot, 4>>
dlogCopyReferencePhoto::GetInfoObject(const QString& sequenceID, const QString& cueNumber, const QString& part) const
{
    const auto info = CopyPhotoSourceReads::FindCueInfo(mSources, sequenceID, cueNumber, part);
    // Null means that no cue information was found, which differs from four empty slots for a cue
    // without photos.
    if (!info)
        return std::nullopt;
    return CopyPhotoSourceReads::CuePhotos(*info, cueNumber);
}

// The field reports only typed edits, so after a successful step the cue has to be loaded here. If
// StepCueField answers false, the photo on show stays.
void dlogCopyReferencePhoto::Action_DisplayNextCue()
{
    if (CopyPhotoSourceReads::StepCueField(textSrcCue, mSources, popmSrcSequence->currentText(), true))
        Action_DisplayCue();
}

void dlogCopyReferencePhoto::Action_DisplayPreviousCue()
{
    if (CopyPhotoSourceReads::StepCueField(textSrcCue, mSources, popmSrcSequence->currentText(), false))
        Action_DisplayCue();
}

// ---- photo display ----

void dlogCopyReferencePhoto::DisplayPhoto(int64_t slot)
{
    // Slots are numbered from 1 while the array starts at 0, and 0 stands for no photo; callers
    // must not pass a negative number. With mNumPhotos at 2, slots 1 and 2 pass this test, while 0
    // and 3 lead to the "no image" picture.
    if (slot != 0 && mNumPhotos > 0 && slot <= mNumPhotos) {
        const Slot& shown = mSlots[size_t(slot - 1)];
        // A slot without a picture that decodes is not shown: what was on
        // show stays, and so does the slot number.
        const QImage picture = shown.photo.isEmpty() ? QImage() : ListBoxGraphics::StringToPicture(shown.photo);
        if (!picture.isNull()) {
            // An unticked part is withheld from the canvas only; the slot keeps it, so ticking the
            // box again brings it back. With just the photo unticked, the drawing shows on an
            // empty canvas.
            canvPhoto->SetImage(ckbxDataPhoto->isChecked() ? picture : QImage(),
                                ckbxDataDrawing->isChecked() ? shown.vector : QString());
            mCurrentPhoto = slot;
        }
    } else {
        canvPhoto->SetImage(AppResources::Picture(QStringLiteral("Preset_Cue_NoImage"), true), QString());
        // Slot 0 makes CreateReferenceImage copy nothing, so the "no image" picture never gets
        // into a new image.
        mCurrentPhoto = 0;
    }
    // Must follow the change of mCurrentPhoto, from which the counter, arrows and description are
    // worked out.
    UpdatePhotoControls();
}

void dlogCopyReferencePhoto::UpdatePhotoControls()
{
    if (mNumPhotos == 0) {
        bevlNext->setEnabled(false);
        bevlPrev->setEnabled(false);
        lablCount->setText(QStringLiteral("0/0"));
        lablDescription->clear();
        return;
    }
    // With three photos and the first on show, only the forward arrow is enabled and the counter
    // reads "1/3"; at 3 only the backward arrow is.
    bevlNext->setEnabled(mCurrentPhoto < mNumPhotos);
    bevlPrev->setEnabled(mCurrentPhoto > 1);
    lablCount->setText(QString::number(mCurrentPhoto) + QLatin1Char('/') + QString::number(mNumPhotos));
    if (!ckbxDataDescription->isChecked())
        lablDescription->clear();
    else if (mCurrentPhoto >= 1 && mCurrentPhoto <= 4)
        lablDescription->setText(mSlots[size_t(mCurrentPhoto - 1)].caption);
}

void dlogCopyReferencePhoto::Action_DisplayNextPhoto()
{
    // The limits are tested here too, since an action can reach this through UserActionDispatch
    // without the arrow button. With nothing loaded, 0 < 0 is false and nothing happens.
    if (mCurrentPhoto < mNumPhotos)
        DisplayPhoto(mCurrentPhoto + 1);
}

void dlogCopyReferencePhoto::Action_DisplayPrevPhoto()
{
    if (mCurrentPhoto > 1)
        DisplayPhoto(mCurrentPhoto - 1);
}

// Showing the same slot again applies the current ticks; at slot 0 it just sets the "no image"
// picture once more.
void dlogCopyReferencePhoto::Action_DisplayPhoto() { DisplayPhoto(mCurrentPhoto); }

// ---- preset and reference sources ----

void dlogCopyReferencePhoto::BuildPresetPopup() { CopyPhotoSourceReads::FillPresetPopup(popmSrcPreset, mSources); }

void dlogCopyReferencePhoto::Action_SourceChosenPreset()
{
    setSourceControls(false, true, false);
    Action_DisplayChosenPreset();
}

void dlogCopyReferencePhoto::Action_DisplayChosenPreset()
{
    // Without a chosen preset or a show database there is nothing to read, and mSlots keeps what
    // it held.
    if (popmSrcPreset->currentIndex() < 0 || !mSources.showDB)
        return;
    // Read afresh: the view's copy may be older than the show.
    const CopySlots slots = CopyPhotoSourceReads::PresetPhotos(mSources, popmSrcPreset->currentData().toString());
    loadSlots(slots);
    DisplayPhoto(1);
    UpdatePhotoControls();
}

void dlogCopyReferencePhoto::BuildReferencePopUp()
{
    // A combo box selects its first item when one is added while it is empty, which would run
    // Action_DisplayChosenReference halfway through the fill. The blocker lasts to the end of the
    // method and so covers the final setCurrentIndex too.
    const QSignalBlocker quiet(popmSrcReference);
    popmSrcReference->clear();
    if (mSources.cache) {
        // The upper bound is itself visited, and indexes that give no image are skipped, so a row
        // in the box need not equal a cache index.
        for (int64_t i = 0; i <= mSources.cache->GetImageCacheUbound(); ++i) {
            const CReferenceImagePtr image = mSources.cache->GetImageByIndex(i);
            if (!image)
                continue;
            // The row shows the number and the title, such as "(12) Stage left", and carries the
            // number as item data. The later lookup uses that number, so equal titles cause no
            // mix-up.
            popmSrcReference->addItem(QLatin1Char('(') + QString::number(image->ImageRefID) + QStringLiteral(") ")
                                          + image->ImageTitle,
                                      QVariant::fromValue<qlonglong>(image->ImageRefID));
        }
    }
    // Drops the automatic selection of the first item, so the user has to choose a reference
    // image.
    popmSrcReference->setCurrentIndex(-1);
}

void dlogCopyReferencePhoto::Action_SourceChosenReference()
{
    setSourceControls(true, false, false);
    Action_DisplayChosenReference();
}

void dlogCopyReferencePhoto::Action_DisplayChosenReference()
{
    if (popmSrcReference->currentIndex() < 0)
        return;
    // The image is looked up by its number at the moment of choice; if the cache no longer has it,
    // the slots are cleared.
    const CReferenceImagePtr image
        = mSources.cache ? mSources.cache->GetImage(popmSrcReference->currentData().toLongLong()) : nullptr;
    if (image) {
        std::array<Slot, 4> slots;
        // A reference image holds one photo, so only the first slot is filled. Its title takes the
        // place of the description and becomes the title of the copy if that box is ticked.
        slots[0] = {image->ImageData.bytes(), image->ImageVectorData, image->ImageTitle};
        mSlots = slots;
        mNumPhotos = 1;
        DisplayPhoto(1);
    } else {
        clearSlots();
        DisplayPhoto(0);
    }
    UpdatePhotoControls();
}

// Copies the ticked parts of the slot on show into a new record. With nothing loaded it still
// answers an image, without picture or drawing and titled "Reference Image".
CReferenceImagePtr dlogCopyReferencePhoto::CreateReferenceImage() const
{
    Slot copied;
    if (mCurrentPhoto >= 1 && mCurrentPhoto <= 4) {
        const Slot& shown = mSlots[size_t(mCurrentPhoto - 1)];
        if (mCopyPhoto)
            copied.photo = shown.photo;
        if (mCopyDrawing)
            copied.vector = shown.vector;
        if (mCopyCaption)
            copied.caption = shown.caption;
    }
    auto image = std::make_shared<CReferenceImage>(mSources.showDB, CReferenceImage::kTableName);
    // The stored bytes are kept: copying never re-encodes the photo.
    image->ImageData = copied.photo.isEmpty() ? FwPicture() : FwPicture::fromBytes(copied.photo);
    image->ImageVectorData = copied.vector;
    // The fallback title covers both an unticked description and an empty one.
    image->ImageTitle = copied.caption.isEmpty() ? QStringLiteral("Reference Image") : copied.caption;
    image->ImageFileName.clear();
    // The number comes from the cache that holds the other reference images; without a cache,
    // numbering starts at 1.
    image->ImageRefID = mSources.cache ? mSources.cache->GetNewReference() : 1;
    return image;
}

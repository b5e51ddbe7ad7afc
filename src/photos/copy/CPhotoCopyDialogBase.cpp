/*
 * Builds the controls two photo copy dialogs have in common and runs them on action strings: a
 * control's signal calls the virtual UserActionDispatch, and dispatch turns the string into a
 * method call. A source action reads up to four photos and hands them to stage, which keeps them
 * in mStaged and shows the lowest filled place; the arrows and tick boxes then only change what is
 * shown of that set. OK saves the ticks, and chosenParts, addChosenTo and mergeChosenInto use them
 * to write the photo on show to a target. The build methods have to run before
 * connectSharedControls, which needs their controls to exist.
 */
#include "photos/copy/CPhotoCopyDialogBase.h"

#include "photos/copy/CopyPhotoSourceReads.h"

#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/cues/CueNumberSteps.h"
#include "records/cues/CuePhotoSlots.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The connections send these constants and dispatch compares with them by exact text, so a new
// action needs an entry at both ends. A string that dispatch does not know has no effect.
const QString kDisplayCue = QStringLiteral("Display Cue");
const QString kDisplayNextCue = QStringLiteral("Display Next Cue");
const QString kDisplayPreviousCue = QStringLiteral("Display Previous Cue");
const QString kDisplayChosenPreset = QStringLiteral("Display Chosen Preset");
const QString kDialogConfirmed = QStringLiteral("Dialog Confirmed");
const QString kDialogCancelled = QStringLiteral("Dialog Cancelled");
const QString kDisplayNextPhoto = QStringLiteral("Display Next Photo");
const QString kDisplayPreviousPhoto = QStringLiteral("Display Previous Photo");
const QString kDisplayPhoto = QStringLiteral("Display Photo");

// Only the preview's size is decoded: a 20 MP photo is never unpacked whole.
QImage decodeFitted(const QByteArray& bytes, QSize box)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before decoding, because the scaled size has to be set before read().
    // A picture of 4000 x 3000 in a box of 220 x 162 is read at 216 x 162.
    const QSize full = reader.size();
    // Without a known size no scaling is requested and read() returns the picture at its own size.
    // The lower bound of 1 x 1 matters for very flat pictures: 10000 x 20 fitted to a width of 220
    // would get height 0.
    if (full.isValid() && !box.isEmpty())
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

// Gives the number of the highest filled place, not how many are filled: with photos in places 1
// and 3 it returns 3. Only the picture bytes count, so a place with just a drawing or a caption is
// empty here. No photo at all gives 0.
int64_t highestFilled(const std::array<CPhotoCopyDialogBase::Staged, 4>& staged)
{
    for (int64_t n = 4; n >= 1; --n)
        if (!staged[size_t(n - 1)].photo.isEmpty())
            return n;
    return 0;
}

} // namespace

CPhotoCopyDialogBase::CPhotoCopyDialogBase(CopyPhotoSources sources, QWidget* parent)
    : QDialog(parent), mSources(std::move(sources))
{
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    // The controls sit at fixed coordinates without a layout, so they would not follow a change of
    // the dialog's size.
    WindowFrame::Fixed(this, QSize(843, 471));
}

// placed calls this for every kind of control it creates. Only buttons and labels take the text;
// for a popup, a line edit or the canvas it is dropped without a word, which is why those are
// created with an empty string.
void CPhotoCopyDialogBase::setControlText(QWidget* control, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) {
        // Captions are shown as typed: "&" is a character here, not a mnemonic.
        label->setTextFormat(Qt::PlainText);
        // The plain text format set above stays with the label, so photo captions set later are
        // not read as rich text either.
        label->setText(text);
    }
}

// Unlike placed, this takes `at` relative to the parent. Callers that think in dialog coordinates
// have to subtract the parent's corner first, as buildCopyBox does with translated(-copy).
QPushButton* CPhotoCopyDialogBase::plainButton(QWidget* parent, const char* name, const QString& text, QRect at)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at);
    // Neither Return nor Escape may press a button: only a click does.
    button->setAutoDefault(false);
    // A push button inside a QDialog is auto-default unless told otherwise, so both settings are
    // needed to keep Return away from it.
    button->setDefault(false);
    return button;
}

// Has to run before buildCueSource, which puts its controls into the same box. The controls are
// given in dialog coordinates and `src` repeats the box's corner: the first choice at (30, 38)
// ends up at (10, 24) inside the box. If the box moves, `src` has to move with it, here and in
// buildCueSource.
QRadioButton* CPhotoCopyDialogBase::buildSourceBox(int height, const char* currentName, const QString& currentText)
{
    grpbSource = new QGroupBox(QStringLiteral("Source"), this);
    grpbSource->setObjectName(QStringLiteral("grpbSource"));
    grpbSource->setGeometry(20, 14, 293, height);
    const QPoint src(20, 14);
    auto* current = placed<QRadioButton>(grpbSource, currentName, currentText, src, QRect(30, 38, 211, 20));
    // Radio buttons with the same parent exclude each other, so any choice added to this box later
    // joins this group and clears this one when selected.
    current->setChecked(true);
    radoSrcChosenPreset
        = placed<QRadioButton>(grpbSource, "radoSrcChosenPreset", QStringLiteral("Preset :"), src, QRect(30, 71, 86, 20));
    popmSrcPreset = placed<QComboBox>(grpbSource, "popmSrcPreset", QString(), src, QRect(128, 70, 171, 20));
    return current;
}

// Everything hangs on `top`: for 104 the radio button is at 104, the field and arrows at 103, and
// the sequence label and popup at 136 and 135.
void CPhotoCopyDialogBase::buildCueSource(int top)
{
    const QPoint src(20, 14);
    radoSrcCue = placed<QRadioButton>(grpbSource, "radoSrcCue", QStringLiteral("Cue :"), src, QRect(30, top, 56, 20));
    textSrcCue = placed<QLineEdit>(grpbSource, "textSrcCue", QString(), src, QRect(128, top - 1, 80, 22));
    updnCue = placed<FwUpDownArrows>(grpbSource, "updnCue", QString(), src, QRect(220, top - 1, 13, 23));
    Label1 = placed<QLabel>(grpbSource, "Label1", QStringLiteral("Sequence :"), src, QRect(42, top + 32, 74, 20));
    popmSrcSequence = placed<QComboBox>(grpbSource, "popmSrcSequence", QString(), src, QRect(128, top + 31, 171, 20));
}

// Element k of radoDstPhoto is the choice for place k + 1. The rows are 32 apart, so with Add New
// at 40, Photo 1 is at 72 and Photo 4 at 168. The four start disabled, and nothing in this class
// enables them.
void CPhotoCopyDialogBase::buildPhotoChoices(QWidget* box, QPoint origin, QRect addNew, int photoWidth)
{
    radoDstAddNew = placed<QRadioButton>(box, "radoDstAddNew", QStringLiteral("Add New"), origin, addNew);
    radoDstAddNew->setChecked(true);
    for (int k = 0; k < 4; ++k) {
        const QByteArray name = "radoDstPhoto" + QByteArray::number(k + 1);
        radoDstPhoto[k] = placed<QRadioButton>(box, name.constData(), QStringLiteral("Photo ") + QString::number(k + 1), origin,
                                               QRect(addNew.left(), addNew.top() + 32 * (k + 1), photoWidth, 20));
        radoDstPhoto[k]->setEnabled(false);
    }
}

// Changing the selection makes toggled fire on two buttons, once with false and once with true,
// and the test lets one action through. The signal also fires when code calls setChecked, so
// selecting a connected button from code sends its action too.
void CPhotoCopyDialogBase::sendWhenSelected(QRadioButton* button, const QString& action)
{
    connect(button, &QRadioButton::toggled, this, [this, action](bool selected) {
        if (selected)
            UserActionDispatch(action);
    });
}

// The contents take their horizontal position from `at`, but their rows are fixed heights in the
// dialog. Moving the box sideways carries everything along, while moving it up or down leaves the
// contents where they were in the dialog.
void CPhotoCopyDialogBase::buildCopyBox(QRect at)
{
    grpbCopy = new QGroupBox(QStringLiteral("Copy"), this);
    grpbCopy->setObjectName(QStringLiteral("grpbCopy"));
    grpbCopy->setGeometry(at);
    const QPoint copy = at.topLeft();
    const int left = at.left() + 21;
    canvPhoto = placed<PhotoDisplayCanvas>(grpbCopy, "canvPhoto", QString(), copy, QRect(left, 45, 222, 164));
    bevlPrev = plainButton(grpbCopy, "bevlPrev", QStringLiteral("<"), QRect(left, 221, 22, 22).translated(-copy));
    bevlNext = plainButton(grpbCopy, "bevlNext", QStringLiteral(">"), QRect(left + 23, 221, 22, 22).translated(-copy));
    bevlPrev->setEnabled(false);
    bevlNext->setEnabled(false);
    lablCount = placed<QLabel>(grpbCopy, "lablCount", QStringLiteral("0/0"), copy, QRect(left + 57, 221, 100, 20));
    lablDescription = placed<QLabel>(grpbCopy, "lablDescription", QString(), copy, QRect(left, 255, 222, 20));
    GroupBox4 = new QGroupBox(QStringLiteral("Data"), grpbCopy);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(QRect(left, 287, 222, 115).translated(-copy));
    // The tick boxes lie in GroupBox4, so their origin is that box's corner in dialog coordinates
    // and not the corner of grpbCopy. The first one, at 310, is 23 below the top of its box.
    const QPoint data(left, 287);
    const auto box = [&](const char* name, const QString& text, int top) {
        auto* b = placed<QCheckBox>(GroupBox4, name, text, data, QRect(left + 12, top, 155, 20));
        b->setChecked(true);
        return b;
    };
    ckbxDataPhoto = box("ckbxDataPhoto", QStringLiteral("Photo"), 310);
    ckbxDataDrawing = box("ckbxDataDrawing", QStringLiteral("Drawing"), 342);
    ckbxDataDescription = box("ckbxDataDescription", QStringLiteral("Photo Description"), 374);
}

void CPhotoCopyDialogBase::buildButtons()
{
    pushOK = plainButton(this, "pushOK", QStringLiteral("OK"), QRect(743, 431, 80, 20));
    pushCancel = plainButton(this, "pushCancel", QStringLiteral("Cancel"), QRect(651, 431, 80, 20));
    SwapButtonPositions(pushOK, pushCancel);
    // OK and Cancel are the only ways out: Return and Escape press neither.
    DialogKeys::Set(this, nullptr, nullptr);
}

// Call this once, after the source box, cue source, copy box and buttons are built: a connection
// from a control that is still null is refused by Qt and the control would stay dead. All signals
// go through the virtual UserActionDispatch, so a derived dialog sees these actions before
// dispatch does.
void CPhotoCopyDialogBase::connectSharedControls()
{
    // currentIndexChanged also fires when code changes the index, which is why the fill functions
    // block the popup's signals. Choosing the entry that is already selected sends nothing.
    connect(popmSrcPreset, &QComboBox::currentIndexChanged, this, [this] { UserActionDispatch(kDisplayChosenPreset); });
    connect(popmSrcSequence, &QComboBox::currentIndexChanged, this, [this] { UserActionDispatch(kDisplayCue); });
    // The user's typing only: a stepped-to number stages its cue itself.
    connect(textSrcCue, &QLineEdit::textEdited, this, [this] { UserActionDispatch(kDisplayCue); });
    connect(updnCue, &FwUpDownArrows::Up, this, [this] { UserActionDispatch(kDisplayNextCue); });
    connect(updnCue, &FwUpDownArrows::Down, this, [this] { UserActionDispatch(kDisplayPreviousCue); });
    connect(pushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(kDialogConfirmed); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(kDialogCancelled); });
    connect(bevlNext, &QPushButton::clicked, this, [this] { UserActionDispatch(kDisplayNextPhoto); });
    connect(bevlPrev, &QPushButton::clicked, this, [this] { UserActionDispatch(kDisplayPreviousPhoto); });
    // clicked fires for the user's clicks and not for setChecked, so ticks set by code do not
    // redraw the preview by themselves.
    for (QCheckBox* box : {ckbxDataPhoto, ckbxDataDrawing, ckbxDataDescription})
        connect(box, &QCheckBox::clicked, this, [this] { UserActionDispatch(kDisplayPhoto); });
}

void CPhotoCopyDialogBase::dispatch(const QString& action)
{
    // Each dialog routes its own strings; this is the part both know.
    if (action == kDialogConfirmed) {
        // The ticks are saved before done() ends the dialog, since chosenParts reads the saved
        // flags and not the check boxes.
        confirmChoices();
        done(QDialog::Accepted);
    } else if (action == kDialogCancelled)
        done(QDialog::Rejected);
    else if (action == kDisplayCue)
        Action_DisplayCue();
    else if (action == kDisplayNextCue)
        Action_DisplayNextCue();
    else if (action == kDisplayPreviousCue)
        Action_DisplayPreviousCue();
    else if (action == kDisplayChosenPreset)
        Action_DisplayChosenPreset();
    else if (action == kDisplayNextPhoto)
        Action_DisplayNextPhoto();
    else if (action == kDisplayPreviousPhoto)
        Action_DisplayPrevPhoto();
    else if (action == kDisplayPhoto)
        Action_DisplayPhoto();
}

// The only place that sets these four flags. After Cancel in a new dialog they are all still
// false, so chosenParts gives empty parts.
void CPhotoCopyDialogBase::confirmChoices()
{
    mDialogConfirmed = true;
    mCopyPhoto = ckbxDataPhoto->isChecked();
    mCopyDrawing = ckbxDataDrawing->isChecked();
    mCopyCaption = ckbxDataDescription->isChecked();
}

// With mRunModal set, exec() is not called at all, and the function has to send the actions
// itself. The result code is not passed on; a caller learns the outcome from DialogConfirmed().
void CPhotoCopyDialogBase::runModal()
{
    if (mRunModal)
        mRunModal(*this);
    else
        exec();
}

// ---- staged set and preview ----

void CPhotoCopyDialogBase::stage(const std::array<Staged, 4>& photos, const QString& notes)
{
    // The set and its highest place have to be stored before anything is shown, because
    // filledAbove and DisplayPhoto both work from them. With places 2 and 4 filled, mNumPhotos
    // becomes 4 and place 2 is shown. With none filled, filledAbove(0) gives 0, which brings up
    // the placeholder.
    mStaged = photos;
    mNotes = notes;
    mNumPhotos = highestFilled(mStaged);
    // The lowest filled place: the photo on show is always one that OK copies.
    DisplayPhoto(filledAbove(0));
    UpdatePhotoControls();
}

void CPhotoCopyDialogBase::stageNothing()
{
    mStaged = {};
    mNotes.clear();
    mNumPhotos = 0;
    DisplayPhoto(0);
    UpdatePhotoControls();
}

// Searches upward from the place after n, so 0 as argument finds the first filled place. With
// places 1 and 3 filled, 1 leads to 3 and 3 leads to 0, meaning no further photo. n must not be
// negative, as k - 1 is used as an index.
int64_t CPhotoCopyDialogBase::filledAbove(int64_t n) const
{
    for (int64_t k = n + 1; k <= mNumPhotos; ++k)
        if (!mStaged[size_t(k - 1)].photo.isEmpty())
            return k;
    return 0;
}

int64_t CPhotoCopyDialogBase::filledBelow(int64_t n) const
{
    // The start is capped at mNumPhotos so that a number above the present set begins inside it.
    // For n = 0 the start is -1 and the loop does not run, giving 0.
    for (int64_t k = std::min<int64_t>(n - 1, mNumPhotos); k >= 1; --k)
        if (!mStaged[size_t(k - 1)].photo.isEmpty())
            return k;
    return 0;
}

// A place from 1 to mNumPhotos is decoded and shown. 0, or a number above the range, shows the
// placeholder and sets the current place to 0. A negative number does so only when nothing is
// staged; otherwise the preview stays. The buttons and labels are refreshed in every case.
void CPhotoCopyDialogBase::DisplayPhoto(int64_t n)
{
    // One pixel is left free on each side: the canvas of 222 x 164 gives a box of 220 x 162. The
    // minimum of 1 keeps the box from being empty.
    const QSize box(std::max(1, canvPhoto->width() - 2), std::max(1, canvPhoto->height() - 2));
    if (n >= 1 && n <= mNumPhotos) {
        const Staged& shown = mStaged[size_t(n - 1)];
        const QImage picture = shown.photo.isEmpty() ? QImage() : decodeFitted(shown.photo, box);
        // A place whose picture does not decode leaves the preview as it was.
        if (!picture.isNull()) {
            // The ticks decide what is drawn, not whether the place can be shown: with Photo
            // unticked the drawing appears on an empty picture, and the place still becomes the
            // current one.
            canvPhoto->SetImage(ckbxDataPhoto->isChecked() ? picture : QImage(),
                                ckbxDataDrawing->isChecked() ? shown.vector : QString());
            mCurrentPhoto = n;
        }
    } else if (n >= 0 || mNumPhotos == 0) {
        const QImage placeholder = AppResources::Picture(QStringLiteral("Preset_Cue_NoImage"), true);
        // The null test keeps scaled() from being called on a null image, for which Qt prints a
        // warning.
        canvPhoto->SetImage(placeholder.isNull() ? QImage() : placeholder.scaled(box, Qt::KeepAspectRatio), QString());
        mCurrentPhoto = 0;
    }
    UpdatePhotoControls();
}

void CPhotoCopyDialogBase::UpdatePhotoControls()
{
    if (mNumPhotos == 0) {
        bevlNext->setEnabled(false);
        bevlPrev->setEnabled(false);
        lablCount->setText(QStringLiteral("0/0"));
        lablDescription->clear();
        return;
    }
    // An arrow is enabled only if a filled place lies in its direction, so empty places are
    // skipped and the ends do not wrap round.
    bevlNext->setEnabled(filledAbove(mCurrentPhoto) != 0);
    bevlPrev->setEnabled(filledBelow(mCurrentPhoto) != 0);
    // Both numbers are places, not counts: with photos in places 1 and 3 the label goes from "1/3"
    // to "3/3".
    lablCount->setText(QString::number(mCurrentPhoto) + QLatin1Char('/') + QString::number(mNumPhotos));
    // The current place is 0 while the placeholder is on show, so it has to be tested before it is
    // turned into an index.
    if (!ckbxDataDescription->isChecked())
        lablDescription->clear();
    else if (mCurrentPhoto >= 1 && mCurrentPhoto <= 4)
        lablDescription->setText(mStaged[size_t(mCurrentPhoto - 1)].caption);
}

void CPhotoCopyDialogBase::Action_DisplayNextPhoto()
{
    // A result of 0 counts as false here, so at the last photo the action does nothing.
    if (const int64_t next = filledAbove(mCurrentPhoto))
        DisplayPhoto(next);
}

void CPhotoCopyDialogBase::Action_DisplayPrevPhoto()
{
    if (const int64_t previous = filledBelow(mCurrentPhoto))
        DisplayPhoto(previous);
}

// Draws the same place again so that a changed tick takes effect on the picture, the drawing and
// the caption.
void CPhotoCopyDialogBase::Action_DisplayPhoto() { DisplayPhoto(mCurrentPhoto); }

// Works from the flags saved by confirmChoices, so it is of use only after OK: before that nothing
// counts as ticked. The bytes are handed on as staged, without the scaling done for the preview.
CPhotoCopyDialogBase::Staged CPhotoCopyDialogBase::chosenParts() const
{
    Staged parts;
    if (mCurrentPhoto < 1 || mCurrentPhoto > 4)
        return parts;
    const Staged& shown = mStaged[size_t(mCurrentPhoto - 1)];
    if (mCopyPhoto)
        parts.photo = shown.photo;
    if (mCopyDrawing)
        parts.vector = shown.vector;
    if (mCopyCaption)
        parts.caption = shown.caption;
    return parts;
}

void CPhotoCopyDialogBase::addChosenTo(IPhotoSlotTarget& target, const QString& action, const QString& full)
{
    const Staged parts = chosenParts();
    // Parts that are not ticked go in as empty values. The photo is added before the action is
    // sent because the action carries the place it received, as text such as "2".
    const int64_t slot = target.AddPhoto(FwPicture::fromBytes(parts.photo), parts.caption, parts.vector, false);
    if (slot > 0)
        target.UserActionDispatch(action, QString::number(slot));
    else
        Prompts::instance().MsgBox(full);
}

// A part that is not ticked leaves the place's own value alone, while a ticked drawing or caption
// replaces it even when empty. The action goes out last, after the data is set, and also when no
// part was ticked.
void CPhotoCopyDialogBase::mergeChosenInto(IPhotoSlotTarget& target, int64_t photoNumber, const QString& action)
{
    const Staged parts = chosenParts();
    if (mCopyPhoto && !parts.photo.isEmpty())
        target.SetPhotoData_Photo(photoNumber, parts.photo);
    if (mCopyDrawing)
        target.SetPhotoData_Vector(photoNumber, parts.vector);
    if (mCopyCaption)
        target.SetPhotoData_Caption(photoNumber, parts.caption);
    target.UserActionDispatch(action, QString::number(photoNumber));
}

// ---- cue source ----

std::shared_ptr<CCueList_CueInfo> CPhotoCopyDialogBase::GetInfoObject(const QString& sequence, const QString& cueNumber,
                                                                      const QString& part) const
{
    return CopyPhotoSourceReads::FindCueInfo(mSources, sequence, cueNumber, part);
}

void CPhotoCopyDialogBase::BuildSequencePopup() { CopyPhotoSourceReads::FillSequencePopup(popmSrcSequence, mSources); }

// Runs at every edit of the cue field, so typing 12 looks up "1" first and then "12". A number
// without an entry empties the preview at once, so the photos of the cue before it cannot be
// copied by mistake.
void CPhotoCopyDialogBase::Action_DisplayCue()
{
    const QString cue = textSrcCue->text();
    const std::shared_ptr<CCueList_CueInfo> info = GetInfoObject(popmSrcSequence->currentText(), cue, QString());
    if (!info) {
        stageNothing();
        return;
    }
    stage(CopyPhotoSourceReads::CuePhotos(*info, cue), QString());
}

double CPhotoCopyDialogBase::FindNextCue(const std::vector<double>& cues, double current)
{
    return CueNumberSteps::NextCue(cues, current);
}

double CPhotoCopyDialogBase::FindPreviousCue(const std::vector<double>& cues, double current)
{
    return CueNumberSteps::PreviousCue(cues, current);
}

// Setting the text from code does not fire textEdited, so without the call to Action_DisplayCue
// the field would show the new number beside the old cue's photos. A target of 0 leaves field and
// preview untouched.
void CPhotoCopyDialogBase::stepCue(double target)
{
    if (target == 0)
        return;
    textSrcCue->setText(fw::Str(target));
    Action_DisplayCue();
}

void CPhotoCopyDialogBase::Action_DisplayNextCue()
{
    // The list is read again at each step for the sequence now selected, so it needs no update
    // when the popup changes. It comes from trackedDB while the photos come from showDB, so a step
    // may reach a cue with no entry there, and the preview is then emptied.
    const auto cues = CueNumberSteps::TrackedCueNumbers(mSources.trackedDB, popmSrcSequence->currentText());
    stepCue(FindNextCue(cues, fw::Val(textSrcCue->text())));
}

void CPhotoCopyDialogBase::Action_DisplayPreviousCue()
{
    const auto cues = CueNumberSteps::TrackedCueNumbers(mSources.trackedDB, popmSrcSequence->currentText());
    stepCue(FindPreviousCue(cues, fw::Val(textSrcCue->text())));
}

// ---- chosen preset source ----

void CPhotoCopyDialogBase::BuildPresetPopup() { CopyPhotoSourceReads::FillPresetPopup(popmSrcPreset, mSources); }

// The popup starts with no entry selected, and PresetPhotos does not test showDB itself, so both
// are checked first. Either case keeps the staged set as it is. The entry's data is the UUID that
// FillPresetPopup stored with it.
void CPhotoCopyDialogBase::Action_DisplayChosenPreset()
{
    if (popmSrcPreset->currentIndex() < 0 || !mSources.showDB)
        return;
    // Read afresh: the view's copy may be older than the show.
    stage(CopyPhotoSourceReads::PresetPhotos(mSources, popmSrcPreset->currentData().toString()), QString());
}

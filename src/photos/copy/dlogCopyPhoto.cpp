/*
 * Copies a photo, and for channel sources also notes, along one of two write paths. Source buttons
 * and typed numbers become action strings, whose handlers stage four photos in the base class and
 * set mCopySourceText. That text also decides whether notes may be ticked and names the undo step,
 * so a source handler has to run before a destination handler. After OK, the preset path fills the
 * view's photo places, while the channel path loads each selected entry from the show database,
 * changes it in memory and hands all edits to the target together.
 */
#include "photos/copy/dlogCopyPhoto.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteRow.h"
#include "photos/copy/IPresetPhotoTarget.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/presets/PresetPhotosHeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// UserActionDispatch compares these by value. The two Display strings are sent on text changes in
// the number fields, the Selected ones by radio buttons.
const QString kSelectedSourcePreset = QStringLiteral("Selected Source Preset");
const QString kSelectedSourceChosenPreset = QStringLiteral("Selected Source Chosen Preset");
const QString kSelectedSourceChannel = QStringLiteral("Selected Source Channel");
const QString kSelectedSourceFixture = QStringLiteral("Selected Source Fixture");
const QString kSelectedSourceCue = QStringLiteral("Selected Source Cue");
const QString kDisplayChannel = QStringLiteral("Display Channel");
const QString kDisplayFixture = QStringLiteral("Display Fixture");
const QString kSelectedDestinationPreset = QStringLiteral("Selected Destination Preset");
const QString kSelectedDestinationChannels = QStringLiteral("Selected Destination Channels");
const QString kDialogConfirmed = QStringLiteral("Dialog Confirmed");
const QString kDialogCancelled = QStringLiteral("Dialog Cancelled");

// Where the channel list keeps an entry's numbers and notes.
constexpr int64_t kChannelColumn = 0;
constexpr int64_t kFixtureColumn = 1;
constexpr int64_t kNotesColumn = 3;

// Pointers to members let CopyToChannels address a place by number. The order here is picture,
// caption, drawing, whereas Staged is filled as bytes, drawing, caption; both strings have the
// same type, so a mix-up would compile.
struct EntryPhotoColumns {
    FwPicture CPresetData_PresetInfo::*picture;
    QString CPresetData_PresetInfo::*caption;
    QString CPresetData_PresetInfo::*vectorData;
};

// The index is the place number minus one: place 3 is element 2 and names the Image3 members.
const EntryPhotoColumns kEntryPhotoColumns[4] = {
    {&CPresetData_PresetInfo::Image1, &CPresetData_PresetInfo::Image1Caption, &CPresetData_PresetInfo::Image1VectorData},
    {&CPresetData_PresetInfo::Image2, &CPresetData_PresetInfo::Image2Caption, &CPresetData_PresetInfo::Image2VectorData},
    {&CPresetData_PresetInfo::Image3, &CPresetData_PresetInfo::Image3Caption, &CPresetData_PresetInfo::Image3VectorData},
    {&CPresetData_PresetInfo::Image4, &CPresetData_PresetInfo::Image4Caption, &CPresetData_PresetInfo::Image4VectorData},
};

// The entry's lowest place without a photo, 0 when all four hold one.
int firstFreePlace(SQLiteDatabase& db, const QString& uuid)
{
    // A failed read must not pass for an answer: a made-up place number could overwrite a photo,
    // and a 0 would silently skip the entry. Hence the exception.
    bool ok = false;
    const PresetPhotosHeld held = PresetPhotosHeld::Read(db, uuid, &ok);
    if (!ok)
        throw DatabaseException(QStringLiteral("dlogCopyPhoto.CopyToChannels - ") + db.ErrorMessage());
    return held.FirstFree();
}

} // namespace

dlogCopyPhoto::dlogCopyPhoto(CopyPhotoSources sources, IPresetPhotoTarget* target, QWidget* parent)
    : CPhotoCopyDialogBase(std::move(sources), parent), mTarget(target)
{
    setObjectName(QStringLiteral("dlogCopyPhoto"));
    setWindowTitle(QStringLiteral("Copy Image/Info"));

    radoSrcPreset = buildSourceBox(437, "radoSrcPreset", QStringLiteral("Current Preset"));
    const QPoint src(20, 14);
    radoSrcChannel = placed<QRadioButton>(grpbSource, "radoSrcChannel", QStringLiteral("Channel :"), src, QRect(30, 104, 86, 20));
    textSrcChannel = placed<QLineEdit>(grpbSource, "textSrcChannel", QString(), src, QRect(128, 103, 80, 22));
    radoSrcFixture = placed<QRadioButton>(grpbSource, "radoSrcFixture", QStringLiteral("Fixture :"), src, QRect(30, 138, 86, 20));
    textSrcFixture = placed<QLineEdit>(grpbSource, "textSrcFixture", QString(), src, QRect(128, 137, 80, 22));
    buildCueSource(170);

    buildCopyBox(QRect(325, 14, 265, 437));
    // This dialog's "Data" box holds a fourth choice, the channel notes.
    GroupBox4->resize(GroupBox4->width(), 151);
    ckbxDataNotes = placed<QCheckBox>(GroupBox4, "ckbxDataNotes", QStringLiteral("Channel Notes"), QPoint(346, 287),
                                      QRect(358, 406, 155, 20));

    grpbDestination = new QGroupBox(QStringLiteral("Destination"), this);
    grpbDestination->setObjectName(QStringLiteral("grpbDestination"));
    grpbDestination->setGeometry(602, 14, 221, 405);
    const QPoint dst(602, 14);
    radoDstPreset
        = placed<QRadioButton>(grpbDestination, "radoDstPreset", QStringLiteral("Current Preset"), dst, QRect(612, 38, 198, 20));
    // Set before sendWhenSelected connects this button, so no action is sent while the dialog is
    // still being built.
    radoDstPreset->setChecked(true);
    radoDstChannels = placed<QRadioButton>(grpbDestination, "radoDstChannels", QStringLiteral("Selected Channels/Fixtures"), dst,
                                           QRect(612, 70, 198, 20));
    GroupBox1 = new QGroupBox(QStringLiteral("Image Add/Merge"), grpbDestination);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Converts dialog coordinates to those of the parent box: (612, 104) less (602, 14) gives (10,
    // 90).
    GroupBox1->setGeometry(QRect(612, 104, 198, 258).translated(-dst));
    buildPhotoChoices(GroupBox1, QPoint(612, 104), QRect(631, 137, 158, 20), 158);
    // The photo choices' box sits inside the destination box: each set gets a
    // group of its own, so a click on the destination that is on keeps it on.
    ExclusiveButtons::Join(this, {radoDstPreset, radoDstChannels});
    ExclusiveButtons::Join(this, {radoDstAddNew, radoDstPhoto[0], radoDstPhoto[1], radoDstPhoto[2], radoDstPhoto[3]});

    buildButtons();

    sendWhenSelected(radoSrcPreset, kSelectedSourcePreset);
    sendWhenSelected(radoSrcChosenPreset, kSelectedSourceChosenPreset);
    sendWhenSelected(radoSrcChannel, kSelectedSourceChannel);
    sendWhenSelected(radoSrcFixture, kSelectedSourceFixture);
    sendWhenSelected(radoSrcCue, kSelectedSourceCue);
    sendWhenSelected(radoDstPreset, kSelectedDestinationPreset);
    sendWhenSelected(radoDstChannels, kSelectedDestinationChannels);
    // textChanged also fires when code sets the text, so the staged photos follow the field
    // however it is filled.
    connect(textSrcChannel, &QLineEdit::textChanged, this, [this] { UserActionDispatch(kDisplayChannel); });
    connect(textSrcFixture, &QLineEdit::textChanged, this, [this] { UserActionDispatch(kDisplayFixture); });
    connectSharedControls();
}

void dlogCopyPhoto::ShowDialog(bool toPreset)
{
    BuildSequencePopup();
    BuildPresetPopup();
    // Must come before the destination handlers below: it sets mCopySourceText to "Preset", which
    // Action_DestinationChannels reads to decide about the notes.
    Action_SourcePreset();
    {
        // Checking one button unchecks the other, so both are silenced. The handler is then called
        // directly, which also covers the case where the button was already checked and would have
        // sent no signal.
        const QSignalBlocker quietPreset(radoDstPreset);
        const QSignalBlocker quietChannels(radoDstChannels);
        (toPreset ? radoDstPreset : radoDstChannels)->setChecked(true);
    }
    // The destination's own choices hold from the start, as after a click.
    if (toPreset)
        Action_DestinationPreset();
    else
        Action_DestinationChannels();
    runModal();
    if (!mDialogConfirmed)
        return;
    // 1 is the preset, 2 the channels. The photo number matters only for the preset; channel
    // entries each get their own place.
    if (mCopyDestination == 1) {
        if (mCopyDestinationPhotoNumber == 0)
            CopyToPreset();
        else
            MergeToPreset();
    } else if (mCopyDestination == 2)
        CopyToChannels();
}

void dlogCopyPhoto::UserActionDispatch(const QString& action)
{
    if (action == kDialogConfirmed)
        Action_Confirm();
    else if (action == kDialogCancelled)
        Action_Cancel();
    else if (action == kSelectedSourcePreset)
        Action_SourcePreset();
    else if (action == kSelectedSourceChosenPreset)
        Action_SourceChosenPreset();
    else if (action == kSelectedSourceChannel)
        Action_SourceChannel();
    else if (action == kSelectedSourceFixture)
        Action_SourceFixture();
    else if (action == kSelectedSourceCue)
        Action_SourceCue();
    else if (action == kDisplayChannel)
        Action_DisplayChannel();
    else if (action == kDisplayFixture)
        Action_DisplayFixture();
    else if (action == kSelectedDestinationPreset)
        Action_DestinationPreset();
    else if (action == kSelectedDestinationChannels)
        Action_DestinationChannels();
    else
        dispatch(action);
}

void dlogCopyPhoto::Action_Confirm()
{
    confirmChoices();
    // Reads the tick, not whether the box is enabled, so the handlers that disable the notes for
    // an unsuitable source or destination also have to untick them.
    mCopyNotes = ckbxDataNotes->isChecked();
    if (radoDstPreset->isChecked())
        mCopyDestination = 1;
    else if (radoDstChannels->isChecked())
        mCopyDestination = 2;
    // With radoDstPhoto[1] checked the number is 2. For channels these buttons are disabled but
    // one may still be checked; CopyToChannels does not read the number.
    if (radoDstAddNew->isChecked())
        mCopyDestinationPhotoNumber = 0;
    else
        for (int k = 0; k < 4; ++k)
            if (radoDstPhoto[k]->isChecked()) {
                mCopyDestinationPhotoNumber = k + 1;
                break;
            }
    done(QDialog::Accepted);
}

void dlogCopyPhoto::Action_Cancel() { done(QDialog::Rejected); }

// ---- sources ----

void dlogCopyPhoto::setSourceControls(Source source)
{
    // At most one source has its fields enabled, so typing cannot restage photos for a source that
    // is not selected. The current preset needs no field at all.
    textSrcChannel->setEnabled(source == Source::Channel);
    textSrcFixture->setEnabled(source == Source::Fixture);
    textSrcCue->setEnabled(source == Source::Cue);
    updnCue->setEnabled(source == Source::Cue);
    popmSrcSequence->setEnabled(source == Source::Cue);
    popmSrcPreset->setEnabled(source == Source::ChosenPreset);
    for (QCheckBox* box : {ckbxDataPhoto, ckbxDataDrawing, ckbxDataDescription})
        box->setEnabled(true);
    if (source == Source::Channel || source == Source::Fixture) {
        // Notes go only onto channels; the tick stays for when they do.
        ckbxDataNotes->setEnabled(radoDstChannels->isChecked());
    } else {
        // Presets and cues are staged without notes, so a tick left over from a channel must not
        // survive the change of source.
        ckbxDataNotes->setEnabled(false);
        ckbxDataNotes->setChecked(false);
    }
}

void dlogCopyPhoto::Action_SourcePreset()
{
    setSourceControls(Source::Preset);
    mCopySourceText = QStringLiteral("Preset");
    DisplayCurrentPreset();
}

void dlogCopyPhoto::DisplayCurrentPreset()
{
    const std::shared_ptr<CPresetData_PresetInfo> entry = mTarget ? mTarget->GetCurrentPresetObject() : nullptr;
    if (!entry) {
        stageNothing();
        return;
    }
    const QString CPresetData_PresetInfo::*captions[4]
        = {&CPresetData_PresetInfo::Image1Caption, &CPresetData_PresetInfo::Image2Caption, &CPresetData_PresetInfo::Image3Caption,
           &CPresetData_PresetInfo::Image4Caption};
    const QString CPresetData_PresetInfo::*vectors[4]
        = {&CPresetData_PresetInfo::Image1VectorData, &CPresetData_PresetInfo::Image2VectorData,
           &CPresetData_PresetInfo::Image3VectorData, &CPresetData_PresetInfo::Image4VectorData};
    std::array<Staged, 4> photos;
    // ReadImage counts from 1 and the arrays from 0: k = 2 reads photo 3 along with vectors[2] and
    // captions[2].
    for (size_t k = 0; k < 4; ++k)
        photos[k] = {entry->ReadImage(int(k + 1)).bytes(), (*entry).*vectors[k], (*entry).*captions[k]};
    stage(photos, QString());
}

void dlogCopyPhoto::Action_SourceChosenPreset()
{
    setSourceControls(Source::ChosenPreset);
    mCopySourceText = QStringLiteral("Preset");
    Action_DisplayChosenPreset();
}

void dlogCopyPhoto::Action_SourceChannel()
{
    // Enabling comes first, since a disabled field cannot take the focus. A number left in the
    // field from before is looked up again at once, without typing.
    setSourceControls(Source::Channel);
    mCopySourceText = QStringLiteral("Channel");
    textSrcChannel->setFocus();
    Action_DisplayChannel();
}

void dlogCopyPhoto::Action_SourceFixture()
{
    setSourceControls(Source::Fixture);
    mCopySourceText = QStringLiteral("Fixture");
    textSrcFixture->setFocus();
    Action_DisplayFixture();
}

void dlogCopyPhoto::Action_DisplayChannel() { displayListed(textSrcChannel->text(), kChannelColumn); }

void dlogCopyPhoto::Action_DisplayFixture() { displayListed(textSrcFixture->text(), kFixtureColumn); }

// Looks the number up in the rows the view shows, not in the database, and stages that row's
// photos and notes. It runs on each change of the text, so partly typed numbers are looked up too.
void dlogCopyPhoto::displayListed(const QString& number, int64_t column)
{
    // The typed text as it stands: "012" or "12 " names no listed entry.
    if (number.isEmpty() || !mTarget) {
        // An empty number would otherwise match the first row whose cell is empty, such as a
        // channel with no fixture number.
        stageNothing();
        return;
    }
    // The first match wins: if two rows carry the same number, the later one cannot be reached
    // from here. The whole cell must be equal, so "1" does not find "101".
    for (int64_t row = 0; row < mTarget->ChannelRowCount(); ++row) {
        if (mTarget->ChannelCell(row, column) != number)
            continue;
        std::array<Staged, 4> photos;
        // Photo 1 takes its drawing from cell 10 and its caption from cell 9; photo 4 takes them
        // from cells 22 and 21.
        for (int64_t k = 1; k <= 4; ++k)
            photos[size_t(k - 1)]
                = {mTarget->ChannelPicture(row, k), mTarget->ChannelCell(row, 4 * k + 6), mTarget->ChannelCell(row, 4 * k + 5)};
        stage(photos, mTarget->ChannelCell(row, kNotesColumn));
        return;
    }
    // When "1" is listed and "15" is not, typing the 5 must drop the photo staged for "1", or OK
    // would copy a photo that does not belong to the number shown.
    stageNothing();
}

void dlogCopyPhoto::Action_SourceCue()
{
    setSourceControls(Source::Cue);
    mCopySourceText = QStringLiteral("Cue");
    textSrcCue->setFocus();
    Action_DisplayCue();
}

// ---- destinations ----

void dlogCopyPhoto::Action_DestinationPreset()
{
    // The preset paths do not use the notes, so the choice is taken away.
    ckbxDataNotes->setEnabled(false);
    ckbxDataNotes->setChecked(false);
    EnableDestinationPhotos();
}

void dlogCopyPhoto::Action_DestinationChannels()
{
    // These literals must equal the texts set in Action_SourceChannel and Action_SourceFixture.
    // Rewording one there would disable the notes for that source.
    const bool fromChannel = mCopySourceText == QLatin1String("Channel") || mCopySourceText == QLatin1String("Fixture");
    ckbxDataNotes->setEnabled(fromChannel);
    if (!fromChannel)
        ckbxDataNotes->setChecked(false);
    EnableDestinationPhotos();
}

void dlogCopyPhoto::EnableDestinationPhotos()
{
    // For channels, entry stays null and all five choices go off, because the place is found for
    // each entry separately. For a preset, only places that hold a picture can be merged into.
    const bool toPreset = radoDstPreset->isChecked();
    radoDstAddNew->setEnabled(toPreset);
    const std::shared_ptr<CPresetData_PresetInfo> entry = toPreset && mTarget ? mTarget->GetCurrentPresetObject() : nullptr;
    for (int k = 0; k < 4; ++k)
        radoDstPhoto[k]->setEnabled(entry && !entry->ReadImage(k + 1).bytes().isEmpty());
}

bool dlogCopyPhoto::haveDestination() const
{
    // With no preset shown there is nothing to copy into: nothing is stored
    // and nothing is said.
    return mTarget && mTarget->GetCurrentPresetObject();
}

void dlogCopyPhoto::CopyToPreset()
{
    // Adding needs a picture. MergeToPreset has no such check, since it can change a drawing or
    // caption alone.
    if (chosenParts().photo.isEmpty())
        return;
    if (!haveDestination())
        return;
    addChosenTo(*mTarget, QStringLiteral("Copy ") + mCopySourceText + QStringLiteral(" Image To Preset"),
                QStringLiteral("You can not add any more Preset photos to this Preset."));
}

void dlogCopyPhoto::MergeToPreset()
{
    const int64_t d = mCopyDestinationPhotoNumber;
    // With no photo on show the ticked parts are empty: a drawing or caption
    // is cleared, the photo itself is kept.
    if (d < 1 || d > 4)
        return;
    if (!haveDestination())
        return;
    // A cue as source gives the action "Copy Cue Image To Preset".
    mergeChosenInto(*mTarget, d, QStringLiteral("Copy ") + mCopySourceText + QStringLiteral(" Image To Preset"));
}

void dlogCopyPhoto::CopyToChannels()
{
    // The selection is read after the dialog has closed. Without a target the list is empty too,
    // and ends in the same message.
    const QStringList uuids = mTarget ? mTarget->SelectedChannelUUIDs() : QStringList();
    if (uuids.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("No channels selected to copy to."));
        return;
    }
    if (!mSources.showDB)
        throw NilObjectException(QStringLiteral("dlogCopyPhoto.CopyToChannels"));
    // Taken once before the loop, so each entry receives the same parts.
    const Staged parts = chosenParts();
    // The ticked parts go into the entry's first place without a photo; the
    // parts not ticked keep what that place holds.
    const bool placeParts = mCopyPhoto || mCopyDrawing || mCopyCaption;
    std::vector<ChannelEntryEdit> edits;
    // The loop only collects edits. An exception at any entry leaves before EditChannelEntries is
    // called, so no part of the selection is stored without the rest.
    for (const QString& uuid : uuids) {
        auto entry = std::make_shared<CPresetData_PresetInfo>(uuid, mSources.showDB, CPresetData_PresetInfo::kTableName);
        if (entry->Error())
            throw DatabaseException(QStringLiteral("dlogCopyPhoto.CopyToChannels - ") + entry->ErrorMessage());
        // Listed but gone from the show since: a copy brings no entry back.
        if (entry->UUID.isEmpty())
            continue;
        QStringList columns;
        if (mCopyNotes) {
            // Replaces the old notes rather than adding to them; empty notes on the source clear
            // those of the entry.
            entry->Notes = mNotes;
            columns << QStringLiteral("Notes");
        }
        // Only a photo makes a place count as taken. If just the drawing is ticked, the place
        // stays free and the next copy lands in it again. With all four taken the result is 0, and
        // the entry can still receive notes.
        if (placeParts)
            if (const int n = firstFreePlace(*mSources.showDB, uuid)) {
                const EntryPhotoColumns& place = kEntryPhotoColumns[n - 1];
                // The names must match the stored columns: n = 3 gives Image3, Image3Caption and
                // Image3VectorData.
                const QString image = QStringLiteral("Image") + QString::number(n);
                // In each branch the field and its column name go together, because only listed
                // columns are written; a value set without its name would be lost.
                if (mCopyPhoto) {
                    (*entry).*place.picture = FwPicture::fromBytes(parts.photo);
                    columns << image;
                }
                if (mCopyCaption) {
                    (*entry).*place.caption = parts.caption;
                    columns << image + QStringLiteral("Caption");
                }
                if (mCopyDrawing) {
                    (*entry).*place.vectorData = parts.vector;
                    columns << image + QStringLiteral("VectorData");
                }
            }
        // Every entry read is part of the step, also one that gets nothing.
        edits.push_back({entry, columns});
    }
    // Counts the selected entries, not the edits: with two selected and one gone from the show,
    // the step is still called "to Channels".
    const QString ending
        = uuids.size() > 1 ? QStringLiteral(" Info/Image to Channels") : QStringLiteral(" Info/Image to Channel");
    mTarget->EditChannelEntries(QStringLiteral("Copy ") + mCopySourceText + ending, edits);
}

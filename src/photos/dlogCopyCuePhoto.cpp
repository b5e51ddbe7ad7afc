/*
 * Lets the user copy a photo from the current cue, a chosen preset or another cue into the current
 * cue, either as a new photo or merged into one of its four. Source buttons send action strings
 * through UserActionDispatch, and each source method sets the controls, notes the source's name
 * and puts its photos on show. Confirming only records the destination; ShowDialog does the
 * writing after the modal run has ended. The current cue is asked for afresh at each step, so a
 * missing target or cue is handled wherever it turns up.
 */
#include "photos/dlogCopyCuePhoto.h"

#include "photos/ICuePhotoTarget.h"
#include "platform/FwUpDownArrows.h"
#include "platform/Prompts.h"
#include "records/CCueList_CueInfo.h"
#include "records/CuePhotoSlots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <type_traits>

namespace {

// UserActionDispatch compares these as whole strings, so senders and dispatcher must use the same
// constants.
const QString kSelectedSourceCurrentCue = QStringLiteral("Selected Source Current Cue");
const QString kSelectedSourcePreset = QStringLiteral("Selected Source Chosen Preset");
const QString kSelectedSourceCue = QStringLiteral("Selected Source Cue");
const QString kDialogConfirmed = QStringLiteral("Dialog Confirmed");
const QString kDialogCancelled = QStringLiteral("Dialog Cancelled");

// Makes a named child widget. The rectangle is given in dialog coordinates and the origin is the
// group box's corner, so 30, 38 in a box at 20, 14 becomes 10, 24 inside it.
template <class W>
W* placed(QWidget* parent, const char* name, const QString& text, QPoint origin, QRect at)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    // Decided at compile time because QComboBox has no setText; for the two excepted types the
    // text is ignored.
    if constexpr (!std::is_same_v<W, QComboBox> && !std::is_same_v<W, QLineEdit>)
        w->setText(text);
    else
        (void)text;
    w->setGeometry(at.translated(-origin));
    return w;
}

} // namespace

// The target may be null: each use either tests it or comes after haveDestination has.
dlogCopyCuePhoto::dlogCopyCuePhoto(CopyPhotoSources sources, ICuePhotoTarget* target, QWidget* parent)
    : CPhotoCopyDialogBase(std::move(sources), parent), mTarget(target)
{
    setObjectName(QStringLiteral("dlogCopyCuePhoto"));
    setWindowTitle(QStringLiteral("Copy Image"));
    setFixedSize(843, 471);

    grpbSource = new QGroupBox(QStringLiteral("Source"), this);
    grpbSource->setObjectName(QStringLiteral("grpbSource"));
    grpbSource->setGeometry(20, 14, 293, 405);
    const QPoint src(20, 14);
    radoSrcCurrentCue
        = placed<QRadioButton>(grpbSource, "radoSrcCurrentCue", QStringLiteral("Current Cue"), src, QRect(30, 38, 211, 20));
    radoSrcCurrentCue->setChecked(true);
    radoSrcChosenPreset
        = placed<QRadioButton>(grpbSource, "radoSrcChosenPreset", QStringLiteral("Preset :"), src, QRect(30, 71, 86, 20));
    popmSrcPreset = placed<QComboBox>(grpbSource, "popmSrcPreset", QString(), src, QRect(128, 70, 171, 20));
    radoSrcCue = placed<QRadioButton>(grpbSource, "radoSrcCue", QStringLiteral("Cue :"), src, QRect(30, 104, 56, 20));
    textSrcCue = placed<QLineEdit>(grpbSource, "textSrcCue", QString(), src, QRect(128, 103, 80, 22));
    updnCue = new FwUpDownArrows(grpbSource);
    updnCue->setObjectName(QStringLiteral("updnCue"));
    updnCue->setGeometry(QRect(220, 103, 13, 23).translated(-src));
    Label1 = placed<QLabel>(grpbSource, "Label1", QStringLiteral("Sequence :"), src, QRect(42, 136, 74, 20));
    Label1->setTextFormat(Qt::PlainText);
    popmSrcSequence = placed<QComboBox>(grpbSource, "popmSrcSequence", QString(), src, QRect(128, 135, 171, 20));

    buildCopyBox(QRect(325, 14, 265, 405));

    grpbDestination = new QGroupBox(QStringLiteral("Cue Image Destination"), this);
    grpbDestination->setObjectName(QStringLiteral("grpbDestination"));
    grpbDestination->setGeometry(602, 14, 221, 405);
    const QPoint dst(602, 14);
    radoDstAddNew
        = placed<QRadioButton>(grpbDestination, "radoDstAddNew", QStringLiteral("Add New"), dst, QRect(612, 38, 198, 20));
    radoDstAddNew->setChecked(true);
    // Object names and labels count from 1 while the array counts from 0. All four start disabled,
    // and EnableDestinationPhotos opens those that can be merged into.
    for (int k = 0; k < 4; ++k) {
        const QByteArray name = "radoDstPhoto" + QByteArray::number(k + 1);
        radoDstPhoto[k]
            = placed<QRadioButton>(grpbDestination, name.constData(), QStringLiteral("Photo ") + QString::number(k + 1), dst,
                                   QRect(612, 70 + 32 * k, 100, 20));
        radoDstPhoto[k]->setEnabled(false);
    }

    buildButtons(QRect(743, 431, 80, 20), QRect(651, 431, 80, 20));

    // A change of choice toggles two buttons, one off and one on; only the one turned on sends its
    // action. Connecting after the initial setChecked keeps construction from sending one, so
    // ShowDialog starts the first source itself.
    const auto sendWhenSelected = [this](QRadioButton* button, const QString& action) {
        connect(button, &QRadioButton::toggled, this, [this, action](bool selected) {
            if (selected)
                UserActionDispatch(action);
        });
    };
    sendWhenSelected(radoSrcCurrentCue, kSelectedSourceCurrentCue);
    sendWhenSelected(radoSrcChosenPreset, kSelectedSourcePreset);
    sendWhenSelected(radoSrcCue, kSelectedSourceCue);
    connectSharedControls();
}

void dlogCopyCuePhoto::ShowDialog()
{
    BuildSequencePopup();
    BuildPresetPopup();
    Action_SourceCurrentCue();
    EnableDestinationPhotos();
    runModal();
    // The cue is written to only from here on, so a cancelled dialog leaves it as it was.
    if (!mDialogConfirmed)
        return;
    if (mCopyDestination == 0)
        CopyToCue();
    else
        MergeToCue();
}

void dlogCopyCuePhoto::UserActionDispatch(const QString& action)
{
    // Actions this dialog does not know go on to dispatch.
    if (action == kDialogConfirmed)
        Action_Confirm();
    else if (action == kDialogCancelled)
        Action_Cancel();
    else if (action == kSelectedSourceCurrentCue)
        Action_SourceCurrentCue();
    else if (action == kSelectedSourcePreset)
        Action_SourceChosenPreset();
    else if (action == kSelectedSourceCue)
        Action_SourceCue();
    else
        dispatch(action);
}

void dlogCopyCuePhoto::Action_Confirm()
{
    confirmChoices();
    // 0 stands for a new photo, 1 to 4 for the photo to merge into: radoDstPhoto[2] gives 3.
    // ShowDialog chooses between copying and merging by this number.
    if (radoDstAddNew->isChecked())
        mCopyDestination = 0;
    else
        for (int k = 0; k < 4; ++k)
            if (radoDstPhoto[k]->isChecked()) {
                mCopyDestination = k + 1;
                break;
            }
    done(QDialog::Accepted);
}

void dlogCopyCuePhoto::Action_Cancel() { done(QDialog::Rejected); }

void dlogCopyCuePhoto::setSourceControls(bool cue, bool preset)
{
    // Cue number, arrows and sequence go together, the preset list by itself; the current cue
    // needs neither group. The three content boxes are enabled again at every change of source.
    textSrcCue->setEnabled(cue);
    updnCue->setEnabled(cue);
    popmSrcSequence->setEnabled(cue);
    popmSrcPreset->setEnabled(preset);
    for (QCheckBox* box : {ckbxDataPhoto, ckbxDataDrawing, ckbxDataDescription})
        box->setEnabled(true);
}

void dlogCopyCuePhoto::Action_SourceCurrentCue()
{
    setSourceControls(false, false);
    // Becomes part of the text handed over with the copy, such as "Copy Cue Image To Cue".
    mCopySourceText = QStringLiteral("Cue");
    DisplayCurrentCue();
}

void dlogCopyCuePhoto::DisplayCurrentCue()
{
    const std::shared_ptr<CCueList_CueInfo> info = mTarget ? mTarget->GetFirstCurrentInfoObject() : nullptr;
    if (!info) {
        // With no current cue, nothing is put on show in place of what an earlier source left
        // there.
        stageNothing();
        return;
    }
    std::array<Staged, 4> photos;
    // The slot table holds pointers to members, so one loop reads picture, drawing and caption of
    // all four photos. The parentheses around the picture are needed because a call binds tighter
    // than the member access.
    for (size_t k = 0; k < 4; ++k) {
        const CuePhotoSlot& place = kCuePhotoSlots[k];
        photos[k] = {((*info).*place.picture).bytes(), (*info).*place.vectorData, (*info).*place.caption};
    }
    stage(photos, QString());
}

void dlogCopyCuePhoto::Action_SourceCue()
{
    setSourceControls(true, false);
    mCopySourceText = QStringLiteral("Cue");
    // Works only after setSourceControls has enabled the field, since a disabled widget cannot
    // take the focus.
    textSrcCue->setFocus();
    Action_DisplayCue();
}

void dlogCopyCuePhoto::Action_SourceChosenPreset()
{
    setSourceControls(false, true);
    mCopySourceText = QStringLiteral("Preset");
    Action_DisplayChosenPreset();
}

void dlogCopyCuePhoto::EnableDestinationPhotos()
{
    const std::shared_ptr<CCueList_CueInfo> info = mTarget ? mTarget->GetFirstCurrentInfoObject() : nullptr;
    // Only a photo that has picture bytes is opened as a merge destination; with pictures in slots
    // 1 and 3, those two buttons become enabled. Empty slots are not touched here.
    for (size_t k = 0; k < 4; ++k) {
        if (!info)
            radoDstPhoto[k]->setEnabled(false);
        else if (!((*info).*kCuePhotoSlots[k].picture).bytes().isEmpty())
            radoDstPhoto[k]->setEnabled(true);
    }
}

// Asks for the cue again at the time of writing, and shows the message itself so that callers just
// return.
bool dlogCopyCuePhoto::haveDestination() const
{
    if (mTarget && mTarget->GetFirstCurrentInfoObject())
        return true;
    Prompts::instance().MsgBox(QStringLiteral("No cue selected to copy to."));
    return false;
}

void dlogCopyCuePhoto::CopyToCue()
{
    // Tested before the destination, so having no picture to copy ends quietly, without the
    // message about a missing cue.
    if (chosenParts().photo.isEmpty())
        return;
    if (!haveDestination())
        return;
    addChosenTo(*mTarget, QStringLiteral("Copy ") + mCopySourceText + QStringLiteral(" Image To Cue"),
                QStringLiteral("You can not add any more Cue photos to this Cue."));
}

void dlogCopyCuePhoto::MergeToCue()
{
    // Counts from 1, as Action_Confirm stored it. Unlike CopyToCue, this path does not insist on a
    // picture among the chosen parts.
    const int64_t d = mCopyDestination;
    // Nothing on show is nothing to merge: the destination photo stays whole.
    if (d < 1 || d > 4 || mCurrentPhoto == 0)
        return;
    if (!haveDestination())
        return;
    mergeChosenInto(*mTarget, d, QStringLiteral("Copy ") + mCopySourceText + QStringLiteral(" Image To Cue"));
}

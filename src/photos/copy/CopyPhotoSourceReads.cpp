/*
 * Reads the photos of a cue or a preset from the show into four slots, and fills the popups the
 * user picks those sources from. A cue takes two steps, FindCueInfo for its record and CuePhotos
 * for the slots, while PresetPhotos does both for a UUID. The functions keep no state: everything
 * comes from the CopyPhotoSources passed in.
 */
#include "photos/copy/CopyPhotoSourceReads.h"

#include "common/controls/PopupItems.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/cues/CueNumberSteps.h"
#include "records/cues/CuePhotoSlots.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace CopyPhotoSourceReads {

std::shared_ptr<CCueList_CueInfo> FindCueInfo(const CopyPhotoSources& sources, const QString& sequenceID,
                                              const QString& cueNumber, const QString& part)
{
    const std::shared_ptr<SQLiteDatabase>& db = sources.showDB;
    if (!db)
        return nullptr;
    // The statement is left open at the end: a named part adds a third placeholder and a third
    // value, an empty part adds a literal and no value. The two have to stay in step.
    QString sql = QStringLiteral("SELECT UUID FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? AND Part = ");
    QVariantList values{QVariant(sequenceID), QVariant(cueNumber)};
    if (!part.isEmpty()) {
        sql += QLatin1Char('?');
        values.append(QVariant(part));
    } else {
        // A grandMA2 show keeps a cue's first part as "0".
        sql += sources.consoleDataFormat == 4 ? QStringLiteral("'0'") : QStringLiteral("''");
    }
    auto statement = db->Prepare(sql);
    // A missing statement, a failed query and an empty result all end as null, so a caller cannot
    // tell them apart. If several rows match, the first is used.
    auto rs = statement ? statement->SQLSelect(values) : nullptr;
    if (!rs || rs->RecordCount() < 1)
        return nullptr;
    rs->MoveFirst();
    return std::make_shared<CCueList_CueInfo>(rs->FieldText(QStringLiteral("UUID")), db, CCueList_CueInfo::kTableName);
}

CopySlots CuePhotos(const CCueList_CueInfo& info, const QString& cueNumber)
{
    CopySlots slots;
    for (size_t n = 0; n < 4; ++n) {
        const CuePhotoSlot& place = kCuePhotoSlots[n];
        slots[n].photo = (info.*place.picture).bytes();
        slots[n].vector = info.*place.vectorData;
        // The cue number is added even to an empty caption: "Front" of cue 12 becomes "Front
        // (Q12)", and no caption becomes " (Q12)". Whether a place is filled must therefore be
        // judged by its picture.
        slots[n].caption = info.*place.caption + QStringLiteral(" (Q") + cueNumber + QLatin1Char(')');
    }
    return slots;
}

// The caller has to make sure that showDB is set. Captions are taken over unchanged, unlike those
// of a cue. Both pointer tables must stay in place order, since index k is paired with image k +
// 1.
CopySlots PresetPhotos(const CopyPhotoSources& sources, const QString& uuid)
{
    CPresetData_PresetInfo entry(uuid, sources.showDB, CPresetData_PresetInfo::kTableName);
    const QString CPresetData_PresetInfo::*captions[4]
        = {&CPresetData_PresetInfo::Image1Caption, &CPresetData_PresetInfo::Image2Caption, &CPresetData_PresetInfo::Image3Caption,
           &CPresetData_PresetInfo::Image4Caption};
    const QString CPresetData_PresetInfo::*vectors[4]
        = {&CPresetData_PresetInfo::Image1VectorData, &CPresetData_PresetInfo::Image2VectorData,
           &CPresetData_PresetInfo::Image3VectorData, &CPresetData_PresetInfo::Image4VectorData};
    CopySlots slots;
    for (size_t k = 0; k < 4; ++k)
        slots[k] = {entry.ReadImage(int(k + 1)).bytes(), entry.*vectors[k], entry.*captions[k]};
    return slots;
}

void FillSequencePopup(QComboBox* popup, const CopyPhotoSources& sources)
{
    // Filling changes the current index, and without the blocker each change would reach the
    // dialog as a choice by the user. The names are appended without clearing, so this expects an
    // empty popup.
    const QSignalBlocker quiet(popup);
    popup->addItems(sources.sequences);
    popup->setCurrentIndex(PopupItems::GetPopupItem(popup, sources.mainSequence));
}

void FillPresetPopup(QComboBox* popup, const CopyPhotoSources& sources)
{
    const QSignalBlocker quiet(popup);
    popup->clear();
    for (const CopyPhotoSources::PresetRow& row : sources.presets)
        popup->addItem(row.text, row.uuid);
    // Adding the first item to an empty popup selects it, so the selection is removed after the
    // loop. Picking the first preset then counts as a change and is signalled.
    popup->setCurrentIndex(-1);
}

// Returns false and leaves the field alone when there is no cue to step to. On true the caller has
// to show the new cue itself, because setText does not fire textEdited.
bool StepCueField(QLineEdit* cueField, const CopyPhotoSources& sources, const QString& sequenceID, bool next)
{
    const std::vector<double> cues = CueNumberSteps::TrackedCueNumbers(sources.trackedDB, sequenceID);
    const double current = fw::Val(cueField->text());
    const double target = next ? CueNumberSteps::NextCue(cues, current) : CueNumberSteps::PreviousCue(cues, current);
    if (target == 0)
        return false;
    cueField->setText(fw::Str(target));
    return true;
}

} // namespace CopyPhotoSourceReads

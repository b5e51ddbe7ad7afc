#pragma once

#include "photos/reference/CReferenceImageCache.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class CCueList_CueInfo;
class QComboBox;
class QLineEdit;
class SQLiteDatabase;

// What the copy dialogs may copy from, gathered by the show's window when a
// dialog opens: the sequences and the main one, the console format (a
// grandMA2 show keeps a cue's first part as "0"), the show and its tracked
// data, the preset documentation entries as the view lists them, and the
// reference image cache. The dialogs only read them.
struct CopyPhotoSources {
    struct PresetRow {
        QString text;
        QString uuid;
    };
    QStringList sequences;
    QString mainSequence;
    int64_t consoleDataFormat = 0;
    std::shared_ptr<SQLiteDatabase> showDB;
    std::shared_ptr<SQLiteDatabase> trackedDB;
    QList<PresetRow> presets;
    CReferenceImageCachePtr cache;
};

// One photo place as the copy dialogs hold it: the stored JPEG bytes (empty:
// no photo), the annotation and the description.
struct CopySlot {
    QByteArray photo;
    QString vector;
    QString caption;
};
using CopySlots = std::array<CopySlot, 4>;

// What the photo copy dialogs read alike from the show they copy from.
namespace CopyPhotoSourceReads {

// The cue's documentation record: an empty part finds a grandMA2 show's
// first part "0", any other show's part ""; null when none is stored.
std::shared_ptr<CCueList_CueInfo> FindCueInfo(const CopyPhotoSources& sources, const QString& sequenceID,
                                              const QString& cueNumber, const QString& part);
// Its four places, each description followed by " (Q<cue>)".
CopySlots CuePhotos(const CCueList_CueInfo& info, const QString& cueNumber);
// A preset documentation entry's four places, read afresh from the show.
CopySlots PresetPhotos(const CopyPhotoSources& sources, const QString& uuid);

// The sequences, the main one chosen (the last of that name, case ignored).
void FillSequencePopup(QComboBox* popup, const CopyPhotoSources& sources);
// The preset entries as the view lists them, none chosen.
void FillPresetPopup(QComboBox* popup, const CopyPhotoSources& sources);

// Writes the sequence's next (or previous) tracked cue number into the cue
// field; false, the field unchanged, when there is none to step to.
bool StepCueField(QLineEdit* cueField, const CopyPhotoSources& sources, const QString& sequenceID, bool next);

} // namespace CopyPhotoSourceReads

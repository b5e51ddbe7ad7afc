#pragma once

#include <QHash>
#include <QString>
#include <cstdint>

class QDir;

// The names exported photo files get. Every name built from stored texts goes
// through SafeFileName, so a type, ID or cue number holding a path separator
// still gives one file inside the chosen folder; the texts are used as stored
// otherwise.
namespace PhotoExportNames {

// "/" and NUL become "_"; nothing else changes.
QString SafeFileName(const QString& name);

// "Seq_1_Cue_12.5_Part_2_Image_2.jpg" (no "_Part_" piece for an empty part).
QString CuePhotoFileName(const QString& sequence, const QString& cue, const QString& part, int64_t slot);
// "Type_FP_ID_12_Image_2.jpg"; a channel entry adds "_Fix_7" when its fixture
// is above 0, else "_Chan_101" when its channel is.
QString PresetPhotoFileName(const QString& type, const QString& id, bool channelEntry, int64_t channel, int64_t fixture,
                            int64_t slot);

// The names of one export: a name given again gets "_2", "_3" … before its
// extension, so no two photos of an export write the same file. Names that
// differ in letter case are two files.
class UniqueNames {
public:
    QString Take(const QString& name);

private:
    QHash<QString, int> mTaken;
};

} // namespace PhotoExportNames

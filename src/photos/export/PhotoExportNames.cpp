/*
 * Builds photo file names from stored texts and numbers and keeps repeated ones apart. Both
 * builders join the whole name first and clean it last, so no piece misses the replacement.
 * UniqueNames is a separate step for the caller to apply to the finished name.
 */
#include "photos/export/PhotoExportNames.h"

namespace PhotoExportNames {

QString SafeFileName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c == QLatin1Char('/') || c.unicode() == 0)
            c = QLatin1Char('_');
    return out;
}

QString CuePhotoFileName(const QString& sequence, const QString& cue, const QString& part, int64_t slot)
{
    QString name = QStringLiteral("Seq_") + sequence + QStringLiteral("_Cue_") + cue;
    if (!part.isEmpty())
        name += QStringLiteral("_Part_") + part;
    return SafeFileName(name + QStringLiteral("_Image_") + QString::number(slot) + QStringLiteral(".jpg"));
}

QString PresetPhotoFileName(const QString& type, const QString& id, bool channelEntry, int64_t channel, int64_t fixture,
                            int64_t slot)
{
    QString name = QStringLiteral("Type_") + type + QStringLiteral("_ID_") + id;
    // With both numbers at 0 or below, a channel entry gets the same name as its preset's photo in
    // that slot.
    if (channelEntry) {
        if (fixture > 0)
            name += QStringLiteral("_Fix_") + QString::number(fixture);
        else if (channel > 0)
            name += QStringLiteral("_Chan_") + QString::number(channel);
    }
    return SafeFileName(name + QStringLiteral("_Image_") + QString::number(slot) + QStringLiteral(".jpg"));
}

QString UniqueNames::Take(const QString& name)
{
    const int count = ++mTaken[name];
    if (count == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name, ext = dot > 0 ? name.mid(dot) : QString();
    // The count is just a starting point: after "a.jpg" and "a_2.jpg", a second "a.jpg" tries 2,
    // finds it taken and returns "a_3.jpg". That result is recorded too, so a later "a_3.jpg"
    // becomes "a_3_2.jpg".
    for (int n = count;; ++n) {
        const QString candidate = base + QLatin1Char('_') + QString::number(n) + ext;
        if (!mTaken.contains(candidate)) {
            mTaken[candidate] = 1;
            return candidate;
        }
    }
}

} // namespace PhotoExportNames

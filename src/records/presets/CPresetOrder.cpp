/*
 * Moves a preset order between its working members and the text columns declared in the field
 * table. The mNonDB_ members have no column of their own, so Serialise has to run before the row
 * is written and Deserialise after it is read, or the two forms drift apart. Both packed texts use
 * the carriage return as their only separator.
 */
#include "records/presets/CPresetOrder.h"

#include "platform/text/FwText.h"

namespace {

const QChar kCR = QChar(13);

} // namespace

KE_FIELD_TABLE(CPresetOrder)
{
    f.uuid();
    f.text("PresetList", &CPresetOrder::PresetList);
    f.text("Name", &CPresetOrder::Name);
    f.text("Options", &CPresetOrder::Options);
    f.int64("Priority", &CPresetOrder::Priority);
}

// Scans from the front, so with the entries A, B, A the UUID "a" gives 1 and "b" gives 2.
int64_t CPresetOrder::GetOrderForPresetUUID(const QString& uuid) const
{
    for (qsizetype i = 0; i < mNonDB_PresetArray.size(); ++i)
        if (fw::TextEquals(mNonDB_PresetArray[i], uuid))
            return int64_t(i) + 1;
    return 0;
}

void CPresetOrder::Serialise()
{
    PresetList.clear();
    for (const QString& uuid : mNonDB_PresetArray)
        PresetList += uuid + kCR;
    Options.clear();
    if (!mNonDB_FilterType.isEmpty())
        Options += QStringLiteral("FilterType:") + mNonDB_FilterType + kCR;
    if (!mNonDB_Filter.isEmpty())
        Options += QStringLiteral("Filter:") + mNonDB_Filter + kCR;
    // Written even when it is 0, so Options is never empty after this call.
    Options += QStringLiteral("FilterMatch:") + QString::number(mNonDB_FilterMatch) + kCR;
}

void CPresetOrder::Deserialise()
{
    // Without this a second call would append the same entries again.
    ClearOrder();
    // Splitting an empty text would still give one empty piece, which would become an entry.
    if (!PresetList.isEmpty()) {
        // "A", CR, "B", CR splits into A, B and an empty piece; a text without the final CR keeps
        // its last piece.
        QStringList pieces = PresetList.split(kCR);
        // The piece after the last carriage return is not an entry.
        if (PresetList.endsWith(kCR))
            pieces.removeLast();
        for (const QString& piece : pieces)
            AppendPresetUUID(piece);
    }
    // Empty filter values are not written, so old ones must be reset here or they would survive
    // the load.
    SetFilterOptions(QString(), QString(), 0);
    for (const QString& piece : Options.split(kCR)) {
        if (piece.isEmpty())
            continue;
        // Only the first colon divides key and value, so "Filter:a:b" gives the value "a:b".
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        const QString key = colon < 0 ? piece : piece.left(colon);
        const QString value = colon < 0 ? QString() : piece.mid(colon + 1);
        if (fw::TextEquals(key, QStringLiteral("FilterType")))
            mNonDB_FilterType = value;
        else if (fw::TextEquals(key, QStringLiteral("Filter")))
            mNonDB_Filter = value;
        else if (fw::TextEquals(key, QStringLiteral("FilterMatch")))
            mNonDB_FilterMatch = fw::ValInt(value);
    }
}

void CPresetOrder::SetFilterOptions(const QString& filterType, const QString& filter, int64_t filterMatch)
{
    mNonDB_FilterType = filterType;
    mNonDB_Filter = filter;
    mNonDB_FilterMatch = filterMatch;
}

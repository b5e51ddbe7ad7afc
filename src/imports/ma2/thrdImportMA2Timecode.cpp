#include "imports/ma2/thrdImportMA2Timecode.h"

#include "imports/ma2/MA2ParseSession.h"
#include "records/console/CTimecodeList.h"

QString thrdImportMA2Timecode::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Timecode file - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Timecode::Parse(const QString& text) { return modMA2::MA2_ProcessTimecode(mSession, text); }

int64_t thrdImportMA2Timecode::Save()
{
    if (tableHasRows(QStringLiteral("TimecodeList"))) {
        LogText(QStringLiteral("Import Timecode conflict - Deleting Timecode Data"));
        deleteAllRows(QStringLiteral("TimecodeList"));
    }
    int64_t count = 0;
    if (mSession.mTimecodeLists.empty())
        return count;
    SetProgressTextLine2(QStringLiteral("Saving Timecode Lists..."));
    for (const auto& list : mSession.mTimecodeLists) {
        if (!list)
            continue;
        list->ChangeDatabase(mCtx.db, QStringLiteral("TimecodeList"));
        // A refused list raises, and the run's guard rolls the whole file back.
        saveRecord(*list, QStringLiteral("Timecode List Save Object Error: "));
        LogText(QStringLiteral("Timecode List : (ID: ") + QString::number(list->TCNumber) + QStringLiteral(") ") + list->TCName);
        ++count;
    }
    return count;
}

QString thrdImportMA2Timecode::CountLine(int64_t count) const
{
    return QStringLiteral("Timecode Lists Added : ") + QString::number(count);
}

void thrdImportMA2Timecode::Clear() { mSession.MA2_ClearTimecodeLists(); }

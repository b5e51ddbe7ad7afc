#include "imports/ma2/thrdImportMA2Timecode.h"

#include "imports/ma2/MA2ParseSession.h"
#include "records/CTimecodeList.h"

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
    for (const auto& list : mSession.mTimecodeLists) {
        list->ChangeDatabase(mCtx.db, QStringLiteral("TimecodeList"));
        saveRecord(*list, QStringLiteral("Timecode Save Object Error: "));
        ++count;
    }
    return count;
}

QString thrdImportMA2Timecode::CountLine(int64_t count) const
{
    return QStringLiteral("Timecode Lists Added : ") + QString::number(count);
}

void thrdImportMA2Timecode::Clear() { mSession.MA2_ClearTimecodeLists(); }

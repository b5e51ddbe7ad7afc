#include "imports/ImportRunEnd.h"

#include "imports/KeptImportRows.h"
#include "imports/ReplacedKinds.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"

namespace {

void addKinds(QStringList& to, const QStringList& from)
{
    for (const QString& kind : from)
        if (!to.contains(kind))
            to << kind;
}

} // namespace

ImportRunEnd ImportRunEnd::Of(const KeptImportRows& rows, const ReplacedKinds* kinds)
{
    ImportRunEnd end;
    end.refusedRows = rows.RefusedRows();
    end.reason = rows.RefusedRowsReason();
    if (kinds) {
        end.keptKinds = kinds->KeptKinds();
        end.unremovedKinds = kinds->UnremovedKinds();
        if (end.reason.isEmpty() && !(end.keptKinds.isEmpty() && end.unremovedKinds.isEmpty()))
            end.reason = kinds->Refusal();
    }
    if (end.reason.isEmpty() && !end.IsEmpty())
        end.reason = rows.Refusal();
    return end;
}

void ImportRunEnd::Add(const ImportRunEnd& file)
{
    if (file.refusedRows > 0)
        logNamesRows = file.logNamesRows && (refusedRows == 0 || logNamesRows);
    refusedRows += file.refusedRows;
    addKinds(keptKinds, file.keptKinds);
    addKinds(unremovedKinds, file.unremovedKinds);
    if (!file.reason.isEmpty())
        reason = file.reason;
}

bool ImportRunEnd::IsEmpty() const { return refusedRows == 0 && keptKinds.isEmpty() && unremovedKinds.isEmpty(); }

QStringList ImportRunEnd::Lines() const
{
    QStringList lines;
    if (refusedRows > 0)
        lines << NotAllStoredText(refusedRows, logNamesRows);
    if (!keptKinds.isEmpty())
        lines << ReplacedKinds::KeptKindsText(keptKinds);
    if (!unremovedKinds.isEmpty())
        lines << ReplacedKinds::UnremovedKindsText(unremovedKinds);
    return lines;
}

QString ImportRunEnd::Message() const
{
    QStringList lines = Lines();
    if (!reason.trimmed().isEmpty())
        lines << reason.trimmed();
    return lines.join(fw::EndOfLine());
}

void ImportRunEnd::Tell() const
{
    if (!IsEmpty())
        Prompts::instance().MsgBox(Message());
}

QString ImportRunEnd::NotAllStoredText(int64_t rows, bool logNamesRows)
{
    if (!logNamesRows)
        return QStringLiteral("Not all of this file is stored: the show refused %1 of its rows.").arg(rows);
    return QStringLiteral("Not all of this file is stored: the show refused %1 of its rows (the import log names them).")
        .arg(rows);
}

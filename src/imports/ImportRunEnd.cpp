/*
 * Gathers what the show refused of an import and words it for one message box. Of reads a single
 * file's outcome from its row and kind counters, Add merges further files into the run's sums and
 * keeps the named ones apart, and Message puts the reason below the sentences from Lines. With two
 * or more named files the sentences are built from the separate entries, otherwise from the sums.
 * IsEmpty decides whether there is a box, so it has to agree with what Lines can say.
 */
#include "imports/ImportRunEnd.h"

#include "imports/KeptImportRows.h"
#include "imports/ReplacedKinds.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"

namespace {

// Keeps the order in which kinds were first met; a kind two files share is listed once.
void addKinds(QStringList& to, const QStringList& from)
{
    for (const QString& kind : from)
        if (!to.contains(kind))
            to << kind;
}

// "a, b and c".
QString listed(const QStringList& items)
{
    // Also covers the empty list, on which last() below must not be called.
    if (items.size() <= 1)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// A function, not a global: case tables of other files build box texts
// while globals are still being made.
QString logNamesThem() { return QStringLiteral(" (the import log names them)"); }

// The sentences of a box that tells several files, each named. (Names go in
// in one pass: a name may hold a "%1".)
QStringList severalFilesLines(const ImportRunEnd& run)
{
    QStringList lines;
    QStringList refusedOf, nothingOf;
    const ImportRunEnd* refusedFile = nullptr;
    int64_t refused = 0;
    bool logNamesRows = true;
    // A file of which nothing is stored is named only as that, and its refused rows stay out of
    // the count. With 3 rows refused of A, 2 of B and nothing stored of C, the text says 5 rows,
    // "3 of A and 2 of B", then that nothing of C is stored.
    for (const ImportRunEnd& file : run.files) {
        if (file.nothingStored) {
            nothingOf << file.file;
        } else if (file.refusedRows > 0) {
            refusedFile = &file;
            refused += file.refusedRows;
            // One file whose rows the log does not name is enough to drop the hint, as the
            // sentence speaks for all of them.
            logNamesRows = logNamesRows && file.logNamesRows;
            refusedOf << QStringLiteral("%1 of %2").arg(QString::number(file.refusedRows), file.file);
        }
    }
    const QString names = logNamesRows ? logNamesThem() : QString();
    if (refusedOf.size() == 1)
        lines << QStringLiteral("Not all of %1 is stored: the show refused %2 of its rows%3.")
                     .arg(refusedFile->file, QString::number(refused), names);
    else if (refusedOf.size() > 1)
        lines << QStringLiteral("Not all of these files are stored: the show refused %1 of their rows%2, %3.")
                     .arg(QString::number(refused), names, listed(refusedOf));
    if (nothingOf.size() == 1)
        lines << QStringLiteral("Nothing of %1 is stored.").arg(nothingOf.first());
    else if (nothingOf.size() > 1)
        lines << QStringLiteral("Nothing of these files is stored: %1.").arg(listed(nothingOf));
    // A file of which nothing is stored keeps every old row it would have
    // replaced: the sentence above says so.
    for (const ImportRunEnd& file : run.files)
        if (!file.nothingStored && !file.keptKinds.isEmpty())
            lines << QStringLiteral("Not imported from %1, the show took none of its rows of these kinds and keeps the old "
                                    "ones: %2.")
                         .arg(file.file, file.keptKinds.join(QStringLiteral(", ")));
    // Taken from the run's sums, so these kinds are told once and without a file name.
    if (!run.unremovedKinds.isEmpty())
        lines << ReplacedKinds::UnremovedKindsText(run.unremovedKinds);
    return lines;
}

} // namespace

// The reason is looked for in order: that of the refused rows, then that of the replaced kinds if
// some were kept or not removed, then the last refusal the rows recorded. An end with nothing to
// tell gets no reason from the two later sources.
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
    // Must come before the sum below, since a sum of 0 marks the first file with refused rows.
    // That file sets the flag and later ones can only clear it: 3 rows named, then 2 not named,
    // gives false, and a third file with named rows leaves it false. Files without refused rows
    // have no say.
    if (file.refusedRows > 0)
        logNamesRows = file.logNamesRows && (refusedRows == 0 || logNamesRows);
    refusedRows += file.refusedRows;
    addKinds(keptKinds, file.keptKinds);
    addKinds(unremovedKinds, file.unremovedKinds);
    // The latest file that has a reason wins; one without leaves the earlier reason standing.
    if (!file.reason.isEmpty())
        reason = file.reason;
    // Keeps the list flat: files already gathered in the added end move up one by one, and the end
    // itself follows without its own list if it has a name.
    for (const ImportRunEnd& named : file.files)
        files.push_back(named);
    if (!file.file.isEmpty()) {
        ImportRunEnd named = file;
        named.files.clear();
        files.push_back(std::move(named));
    }
}

bool ImportRunEnd::IsEmpty() const
{
    // Counted only among several files, because Lines has no sentence for it when there is a
    // single one.
    if (SeveralFiles())
        for (const ImportRunEnd& file : files)
            if (file.nothingStored)
                return false;
    return refusedRows == 0 && keptKinds.isEmpty() && unremovedKinds.isEmpty();
}

QStringList ImportRunEnd::Lines() const
{
    if (SeveralFiles())
        return severalFilesLines(*this);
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
    // The reason alone never makes a box, as Tell asks IsEmpty, which does not look at it.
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
    return QStringLiteral("Not all of this file is stored: the show refused %1 of its rows%2.")
        .arg(rows)
        .arg(logNamesRows ? logNamesThem() : QString());
}

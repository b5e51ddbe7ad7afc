#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class KeptImportRows;
class ReplacedKinds;

// What a run ends with that the show did not take, told in one box once the
// run has ended: the file's rows the show refused (each logged as the
// import's steps log it), the kinds a replacing file brought of which the
// show took none and that keep their old rows, and the kinds whose old rows
// it refused to remove at the end. Without it, a run that lost rows to a
// held read, a full disk or a trigger ended as if it had stored the file.
struct ImportRunEnd {
    int64_t refusedRows = 0;
    QStringList keptKinds;
    QStringList unremovedKinds;
    // The show's reason for the last refusal.
    QString reason;
    // Whether the import log names each refused row (its channel, cue or
    // ID): only then does the box send the user there for them.
    bool logNamesRows = false;

    // The run's outcome as its kept rows and replaced kinds counted it.
    static ImportRunEnd Of(const KeptImportRows& rows, const ReplacedKinds* kinds = nullptr);
    // Another file of the same run: one box tells them all.
    void Add(const ImportRunEnd& file);
    bool IsEmpty() const;
    // The box's sentences, without the reason: an import logs each after its
    // own error prefix.
    QStringList Lines() const;
    // The sentences, the show's reason below them.
    QString Message() const;
    // Shown once the run has ended; nothing when there is nothing to tell.
    void Tell() const;

    // "Not all of this file is stored: the show refused 11 of its rows (the
    // import log names them)." The words in brackets only where the log
    // names them.
    static QString NotAllStoredText(int64_t rows, bool logNamesRows);
};

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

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
    // The file told of, by its name, where a run of several files tells them
    // in one box: each is named there (Add). Empty: none of that.
    QString file{};
    // The show holds none of that file's rows (they were brought and lost):
    // a box of several files says so of it by its name.
    bool nothingStored = false;
    // The named files added (Add), each as its own end: once there are two,
    // the box names the files. The sums above stay the run's.
    std::vector<ImportRunEnd> files{};

    // The run's outcome as its kept rows and replaced kinds counted it.
    static ImportRunEnd Of(const KeptImportRows& rows, const ReplacedKinds* kinds = nullptr);
    // Another file of the same run: one box tells them all.
    void Add(const ImportRunEnd& file);
    bool IsEmpty() const;
    // Whether it tells of more than one named file: "this file" would not say
    // which, so each sentence names its file, or "these files".
    bool SeveralFiles() const { return files.size() > 1; }
    // The box's sentences, without the reason: an import logs each after its
    // own error prefix. Of several files: the rows refused of the files the
    // show holds rows of, the files it holds none of, each file's kinds kept,
    // then the kinds it could not remove.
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

#pragma once

#include "imports/DocContext.h"
#include "imports/KeptImportRows.h"
#include "imports/ma3/MA3ImportProgress.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

class ReplacedKinds;

// What the import of one grandMA3 export file needs, built on the main thread
// before its thread starts: the show (its console format set to grandMA3, 7),
// the progress the savers report to (may be null: nothing is reported), and a
// copy of the run's fixture type names. The removal of the rows the file's
// object replaces, which the user agreed to in the dialog's replace check,
// waits in `kinds` and goes in with the first of the object's rows the show
// takes.
struct MA3ImportContext {
    // What the replaced rows of a file are, as a box names those the show kept.
    static QString StageKind() { return QStringLiteral("stage"); }
    static QString SequenceKind() { return QStringLiteral("cue lists and cue data"); }
    static QString PresetKind() { return QStringLiteral("presets"); }

    DocContext doc;
    std::shared_ptr<MA3ImportProgress> progress;
    bool hasFixtureTypeNames = false;
    QHash<QString, QString> fixtureTypeNames;
    // The file's objects that wrote rows; counted on the import thread.
    int64_t storedObjects = 0;
    // What waits of the objects' refused commits; the thread ends it.
    KeptImportRows kept;
    // The file's thread's: the removal the file's object replaces waits there
    // for the object's rows. None (a saver run on its own): the rows are
    // written as they come.
    ReplacedKinds* kinds = nullptr;
    // The lines of the replaced rows' removal once it went into a level of
    // the object's (a removal told at the question stood in the log when the
    // show then kept the old rows); told with the object's commit.
    QStringList removalLines;

    void SetLine2(const QString& text) const
    {
        if (progress)
            progress->SetLine2(text);
    }
    void LogText(const QString& text) const
    {
        if (progress)
            progress->LogText(text);
    }
    // A line that says what of the file the show did not take (MA3ImportProgress::LogError).
    void LogError(const QString& text) const
    {
        if (progress)
            progress->LogError(text);
    }
    // A count of saved rows waits with rows a refused commit kept.
    void LogCountText(const QString& text)
    {
        for (const QString& line : kept.CountLine(text))
            LogText(line);
    }
    // The removal's lines after the commit that holds it: told now, or held
    // with the rows it waits with (told once they went in, dropped with them).
    void TellRemovalLines()
    {
        for (const QString& line : std::exchange(removalLines, {}))
            LogCountText(line);
    }
    // The run's name for a fixture type number; "Unknown" for one it lacks,
    // empty when the run holds no names at all.
    QString GetFixtureTypeName(const QString& number) const
    {
        if (!hasFixtureTypeNames)
            return {};
        return fixtureTypeNames.value(number, QStringLiteral("Unknown"));
    }
};

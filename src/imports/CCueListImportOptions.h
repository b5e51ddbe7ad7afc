#pragma once

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What one cue list text import is told, copied from the import dialog when
// Import is pressed; the import thread works on its own copy and never reads
// a window. FieldsArray: entry 0 empty, entry k the cue list column key of
// field k ("" for a field that is not imported); empty when the file has no
// fields.
struct CCueListImportOptions {
    bool GenerateCueNumber = false;
    double StartCueNumber = 0;
    bool IgnoreFirstRecord = false;
    bool SplitVx76Stacks = false;
    QString DelimiterCharacter;
    QString SequenceID;
    bool InqScribeTranscriptCueNumber = false;
    QString InqScribeCueNumberPrefix;
    double CueIncrement = 0;
    QStringList FieldsArray;

    // A start cue or an increment as typed: read with the locale's decimal
    // and group separators, else its leading number ("2.5" under a comma
    // locale, "3 cues"); 0 when it holds none.
    static double NumberFromText(const QString& text, const QLocale& locale = QLocale::system());
};

Q_DECLARE_METATYPE(CCueListImportOptions)

#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// What one cue list text import is told, copied from the import dialog when
// Import is pressed; the import thread works on its own copy and never reads
// a window. FieldsArray: entry 0 empty, entry k the cue list column key of
// field k ("" for a field that is not imported); empty when the file has no
// fields.
struct CCueListImportOptions {
    QString DelimiterCharacter;
    bool IgnoreFirstRecord = false;
    QString SequenceID;
    bool SplitVx76Stacks = false;
    bool GenerateCueNumber = false;
    double StartCueNumber = 0;
    double CueIncrement = 0;
    bool InqScribeTranscriptCueNumber = false;
    QString InqScribeCueNumberPrefix;
    QStringList FieldsArray;
};

Q_DECLARE_METATYPE(CCueListImportOptions)

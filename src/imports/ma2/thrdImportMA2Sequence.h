#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

#include <QStringList>

class CCueData;

// Imports a sequence export: the whole file is read, then its cue-list rows
// and its cue data rows are added, in one level. A sequence the show holds
// that the replace question agreed to replace is removed here, before them.
// The removal, the show's console and the two tables are one unit
// (CueRowsUnit): a cue's data goes in only with its own cue row, the row of
// its Part in its own cue element (a sequence may give one cue number twice;
// data of a Part the element brought no row of goes with its first row), the
// data of a cue whose row the show refused being left out and counted among
// the file's rows the show does not hold; and when no cue row went in
// with its data (every cue row or every cue data row refused, each logged and
// skipped), the unit is taken back and the old sequence stays; otherwise it
// is committed with the cue data.
class thrdImportMA2Sequence : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    ~thrdImportMA2Sequence() override { StopAndWait(); }

    // The sequence (its SequenceID) whose CueList and CueData rows the file
    // replaces; empty: none. Set before ProcessFile.
    void ReplaceSequence(const QString& sequenceID) { mReplaced = sequenceID; }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Sequence"); }
    QString Kind() const override { return QStringLiteral("cue lists and cue data"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    modMA2::ParseStatus ParseFile(const QByteArray& bytes) override;
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
    void LogCountLines(int64_t count) override;
    QString FailureLine() const override { return QStringLiteral("An Exception occured during the Cue List/Data Import."); }
    bool ReplacesInSave() const override { return true; }

private:
    // Saves a record in the unit's level; a refusal is logged and counted.
    template <class Record>
    bool saveRow(Record& record, const QString& errorPrefix, QStringList* errors);
    bool saveCueData(CCueData& record);

    QString mReplaced;
    int64_t mCueListCount = 0;
    QStringList mCueDataErrors; // the cue data's error lines, logged after the cue lists' count
    // The show refused the removal (nothing was saved), or the unit was taken back.
    bool mRemovalRefused = false;
    bool mTakenBack = false;
};

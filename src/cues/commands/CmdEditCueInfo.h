#pragma once

#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class CCueList_CueInfo;
class RecordSet;
class SQLiteDatabase;
class cntCueList;

// Stores one edited cue documentation record, and on undo the row as it was
// before. At construction it reads the stored row of the record's UUID and
// keeps only the columns that differ, as the new and as the stored values:
// a step writes those columns and nothing else, so photos it did not change
// stay byte-identical and the undo stack never holds unchanged photos.
//
// A cue without a row yet: Execute inserts the whole record under its UUID,
// undo deletes that row, redo inserts it again (or writes it over the row of
// that UUID the show still holds). A stored row that could not be read:
// Execute stores the record, undo writes nothing without a message of its own
// (it never deletes). A row removed since the command was made is stored
// again by the next step, with the texts read at construction and the step's
// columns. Execute hands the cue list view that made
// the command the record it writes, and an undo the state before it; after a
// write the show refused, the view is shown the row the show holds instead.
// Failures are the command's error, kept for the command's whole life (a
// failed read at construction included), never an exception.
class CmdEditCueInfo : public CommandBase {
public:
    CmdEditCueInfo(const CCueList_CueInfo& edited, cntCueList* view, std::shared_ptr<SQLiteDatabase> db = nullptr);
    ~CmdEditCueInfo() override;
    void SetPhotoNumber(int64_t photo) { mPhotoNumber = photo; }
    int64_t PhotoNumber() const { return mPhotoNumber; }
    // Off: an undo refreshes the grid row only; its group shows the panel
    // once for all its children.
    void SetRefreshPanel(bool refresh) { mRefreshPanel = refresh; }
    cntCueList* View() const;
    QString RecordUUID() const;
    void Execute() override;
    void Unexecute() override;

    enum class OldState { Row, NoRow, Unread };
    OldState Old() const { return mOld; }
    // The stored columns a step writes when the row existed, in field order.
    const QStringList& Columns() const { return mColumns; }

private:
    // Each answers whether the show took the write.
    bool writeColumns(bool undo);
    bool reinsert(bool undo);
    bool insertWhole();
    bool deleteRow();
    void refreshUndone(const CCueList_CueInfo* shown);
    // Shows the view the row the show holds under the UUID after a refused write.
    void refreshStored();
    // The whole new record for a panel that holds this cue alone; null otherwise.
    std::shared_ptr<CCueList_CueInfo> wholeNewForPanel() const;
    // Whether the view's panel holds this cue and no other.
    bool panelHoldsThisCueAlone() const;
    // The rowID of the stored row under the cue's UUID (no record when there is
    // none); null when the show cannot be read.
    std::shared_ptr<RecordSet> storedRow() const;

    std::shared_ptr<SQLiteDatabase> mDb;
    // The whole record, kept only when there was no stored row to diff with.
    std::unique_ptr<CCueList_CueInfo> mWholeNew;
    // The record without its photos, as each step leaves it, for the view.
    std::unique_ptr<CCueList_CueInfo> mNewShown;
    std::unique_ptr<CCueList_CueInfo> mOldShown;
    QStringList mColumns;
    std::vector<QVariant> mNewValues;
    std::vector<QVariant> mOldValues;
    OldState mOld = OldState::Unread;
    QPointer<cntCueList> mView;
    int64_t mPhotoNumber = 0;
    bool mRefreshPanel = true;
    bool mPhotosLeftStored = false;
};

// The edits of one field save over the selected cues: one undo entry. After
// an undo the panel is shown again once after all children, not once per cue.
class CmdGrpEditCueInfo : public CommandGroupBase {
public:
    using CommandGroupBase::CommandGroupBase;
    void Execute() override;
    void Unexecute() override;

private:
    void run(bool forward);
};

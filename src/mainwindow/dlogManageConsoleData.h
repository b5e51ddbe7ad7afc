#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class CRigCheck;
class FwListBox;
class IConsoleDataHost;
class QLabel;
class QPushButton;
class SQLiteDatabase;

// The console data manager: one row per imported cue list, cue data sequence,
// preset type and patch device group, each with a Delete box, and per
// sequence a Rig Check box with its From/To cue range. Nothing is written
// until OK: then every marked item is deleted after its own confirmation, and
// the show's rig-check ranges are written anew (a declined deletion keeps its
// range), each step standing by itself: a failure ends the walk and keeps what
// was done before it. Cancel and Escape leave the show as it was. Main thread only; the dialog reaches the show through `db` and
// tells the document window through `host` what has to follow a deletion.
class dlogManageConsoleData : public QDialog {
public:
    enum Column { ColData, ColName, ColRigCheck, ColFromCue, ColToCue, ColDelete };

    dlogManageConsoleData(std::shared_ptr<SQLiteDatabase> db, IConsoleDataHost& host, QWidget* parent = nullptr);
    ~dlogManageConsoleData() override;

    // Loads the ranges, fills the list and shows the dialog modally.
    void ShowDialog();
    void UserActionDispatch(const QString& action);

    void BuildRigCheckObjectArray();
    std::shared_ptr<CRigCheck> GetRigCheckObject(const QString& sequenceID) const;
    void PopulateDataList();
    // Opens the range cell for editing when the row's Rig Check box is ticked.
    void Action_DoubleClicked_Cell(int64_t row, int64_t column);
    void CommitChanges();
    // Each asks first; true when the user chose Delete.
    bool DeleteCueList(const QString& name);
    bool DeleteCueData(const QString& name);
    bool DeletePresetData(const QString& name);
    bool DeletePatchData(const QString& name, bool wholePatch);

    FwListBox* listData() const { return mListData; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }

private:
    void addRangeCells(int64_t row, const QString& sequenceID);
    void removeRigCheckEntries();

    std::shared_ptr<SQLiteDatabase> mDb;
    IConsoleDataHost& mHost;
    std::vector<std::shared_ptr<CRigCheck>> mRigCheckObjectArray;
    FwListBox* mListData = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
    QLabel* mLabel1 = nullptr;
};

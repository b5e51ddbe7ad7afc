#pragma once

#include "imports/KeptImportRows.h"
#include "imports/hog/modHog2Import.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CueRowsUnit;
struct DocContext;
class IImportProgress;
class SQLitePreparedStatement;

// Imports one Whole Hog 2 cue list text file into the context's show: one
// CueData row per channel and cue that has data, one CueList row per cue, all
// under the sequence named after the file.
//
// The file is Mac Roman text (LF, CRLF or lone CR line ends): three header
// lines (cue numbers, names, waits from field 4 on), then per channel a
// channel row and its parameter rows. Hog 2 channels become show channels
// through Hog2UserNums, each looked up by the pair the user numbers recorded
// for its channel row.
//
// Runs on the thread that owns the context's connection for its duration
// (the main thread in the program). The removal of the sequence the file
// replaces (when the user agreed to replace it) and every row of the file are
// one unit (CueRowsUnit), committed once at the end. A cue's data stands only
// with its cue row: a cue row the show refuses takes out the cue's data
// written before it. Each cue column is its own cue, also where two columns
// name one cue number. A row the show refuses is logged with the show's reason
// and the import goes on; the first one is also shown in a message box with
// the database's message, and the rest are counted into the run's one box at
// its end, so a show refusing every row asks for two clicks, not thousands,
// while it stays locked. When the show took no cue row with its data, the
// unit is taken back and the old sequence stays, and the end box says so. A
// commit the show refuses (another program reading the file) is tried once
// more, then taken back and told. A failure midway takes the unit back and is
// raised again as an OrvException of its own kind with the message
// "windMain.ImportHog2CueList". Log lines go to the context's sink.
class Hog2CueListImporter {
public:
    // NotStored: the show holds nothing of the file (a removal or a commit it
    // refused, none of the file's cue data it took, or no row at all).
    enum class Outcome { NoFile, Stored, NotStored };

    static constexpr int kMaxCues = 2000;
    static constexpr int kMaxParameters = 100;

    explicit Hog2CueListImporter(DocContext& ctx, IImportProgress* progress = nullptr);
    ~Hog2CueListImporter();
    Hog2CueListImporter(const Hog2CueListImporter&) = delete;
    Hog2CueListImporter& operator=(const Hog2CueListImporter&) = delete;

    // Imports the file, first removing the CueList and CueData rows of its
    // sequence when `replacesSequence`. Stored: the file name is recorded in
    // ProductionInfo; the caller rebuilds tracking. `refusedUserNumbers`: the
    // pairs whose user number row the show refused when the file's channels
    // were read; their channels' cue data is the file's, left out for it.
    Outcome Import(const QString& path, bool replacesSequence = false,
                   const modHog2Import::RefusedUserNumbers& refusedUserNumbers = {});

    // "Show.TXT" -> "Show": the first ".TXT" (any case) removed.
    static QString SequenceIDForFileName(const QString& displayName);

private:
    struct Parameter {
        QString name;
        std::vector<QString> cells; // by cue column; columns past the end hold nothing
    };

    Outcome run(const QString& path, bool replacesSequence);
    // The cue data rows of the channel being stored that its refused user
    // number row left out: counted as the file's, logged and told.
    void leftOutWithUserNumber(int64_t rows, const QString& reason);
    void readLines(const QStringList& lines);
    void dataRow(const QStringList& fields);
    void takeOver(const QString& channelText);
    void nameStep(const QString& name);
    void cellStep(const QString& text);
    void finishBlock();
    void storeChannel();
    void storeCueList();
    // One row's insert told: a refused one logged as `what` with the reason
    // (the database's message, or `prepareError` when its statement could
    // not be made), and counted. True when it counts among the stored rows.
    bool wroteRow(bool ok, bool prepared, const QString& prepareError, const QString& what);
    // Rows of the file the show does not hold by its refusal: logged, counted
    // for the end box, and the run's first one shown in a message box with
    // the database's message alone.
    void refused(const QString& line, const QString& reason, int64_t rows = 1);
    // The box of a run that ended short of the file, told once the show is
    // free, and its sentences in the log: nothing of the file stored (and
    // the old sequence kept, for a replace), with `reason`; or the rows the
    // show refused, with the show's reason for the last of them.
    void tellRunEnd(bool nothingStored, bool oldSequenceKept, const QString& reason);
    std::shared_ptr<SQLitePreparedStatement> cueDataInsert(int parameters);
    void checkpoint();

    DocContext& mCtx;
    IImportProgress* mProgress;
    std::unique_ptr<IImportProgress> mNoProgress;

    QString mSequenceID;
    QStringList mCueNumbers, mCueNames, mCueWaits;
    bool mTooManyCues = false;
    bool mTooManyParameters = false;
    int64_t mCurrentChannel = -1;
    QString mCurrentFixtureType;
    QString mLastLeadingText;
    // The fixture type the user numbers give the rows read so far, and the
    // one they recorded the channel being collected under: its user number is
    // found by that pair. The row rules can give the channel another type
    // afterwards (a leading text of a later row), which it is stored and
    // logged under.
    QString mUserNumberType;
    QString mChannelUserNumberType;
    int mRowState = 0;
    int64_t mCueIndex = 0;
    int64_t mLineNumber = 0;
    QString mCurrentParameterName;
    int64_t mParameterCount = 0;
    std::vector<Parameter> mParameters; // parameter n at index n - 1, at most kMaxParameters
    std::unordered_map<int64_t, double> mTrackedDimmerLevels;
    modHog2Import::RefusedUserNumbers mRefusedUserNumbers;
    KeptImportRows mRows;
    CueRowsUnit* mUnit = nullptr; // while the file's rows are written
    bool mWroteRow = false;       // a row of the file the database took
    bool mToldRefusal = false;    // the run's first refused row was shown
    // The reason the show would not take out the data of a refused cue row:
    // that data would stand without its cue, so the file is taken back.
    QString mDataLeftBehind;
};

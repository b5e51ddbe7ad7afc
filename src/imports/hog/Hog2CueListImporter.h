#pragma once

#include "imports/KeptImportRows.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
// through Hog2UserNums.
//
// Runs on the thread that owns the context's connection for its duration
// (the main thread in the program). Each row is inserted on its own: a row
// the show refuses is shown in a message box with the database's message and
// the import goes on, and a failure midway keeps the rows stored before it;
// it is raised again as an OrvException of its own kind with the message
// "windMain.ImportHog2CueList". Log lines go to the context's sink.
class Hog2CueListImporter {
public:
    // NotStored: no row went in (the show refused every one, or the file brought none).
    enum class Outcome { NoFile, Stored, NotStored };

    static constexpr int kMaxCues = 2000;
    static constexpr int kMaxParameters = 100;

    explicit Hog2CueListImporter(DocContext& ctx, IImportProgress* progress = nullptr);
    ~Hog2CueListImporter();
    Hog2CueListImporter(const Hog2CueListImporter&) = delete;
    Hog2CueListImporter& operator=(const Hog2CueListImporter&) = delete;

    // Imports the file. Stored: the file name is recorded in ProductionInfo;
    // the caller rebuilds tracking.
    Outcome Import(const QString& path);

    // "Show.TXT" -> "Show": the first ".TXT" (any case) removed.
    static QString SequenceIDForFileName(const QString& displayName);

private:
    struct Parameter {
        QString name;
        std::vector<QString> cells; // by cue column; columns past the end hold nothing
    };

    Outcome run(const QString& path);
    void readLines(const QStringList& lines);
    void dataRow(const QStringList& fields);
    void takeOver(const QString& channelText);
    void nameStep(const QString& name);
    void cellStep(const QString& text);
    void finishBlock();
    void storeChannel();
    void storeCueList();
    // One row's insert into `table` told: a refused one to the user (the
    // database's message, or `prepareError` when its statement could not be
    // made) and to the rows' tally. True when it counts among the stored rows.
    bool wroteRow(const QString& table, bool ok, bool prepared, const QString& prepareError);
    // A row the show refused: its message in a message box.
    void refused(const QString& reason);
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
    int mRowState = 0;
    int64_t mCueIndex = 0;
    int64_t mLineNumber = 0;
    QString mCurrentParameterName;
    int64_t mParameterCount = 0;
    std::vector<Parameter> mParameters; // parameter n at index n - 1, at most kMaxParameters
    std::unordered_map<int64_t, double> mTrackedDimmerLevels;
    KeptImportRows mRows;
};

#include "imports/eos/EosCsvImport.h"

#include "common/KE_UUID.h"
#include "common/modAppGlobals.h"
#include "common/text/modTextParsing.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "common/progress/ImportProgressState.h"
#include "imports/eos/CEOSLabelCache.h"
#include "imports/eos/EOS_CONSOLE.h"
#include "platform/files/CSVLineSplitter.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/QueuedCall.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace EOS_CONSOLE {

namespace {

struct SectionNames {
    const char* name;
    const char* presentLine;
    const char* fieldsPrefix;
};

// Indexed by Section.
constexpr SectionNames kSections[kSectionCount] = {
    {"CHANNELS", "File has CHANNELS data.", "CHANNELS data has "},
    {"FIXTURES", "File has FIXTURES data.", "FIXTURES data has "},
    {"TARGETS", "File has TARGETS data.", "TARGETS data has "},
    {"LEVELS", "File has LEVELS data.", "LEVELS data has "},
    {"SHOWCONTROL", "File has SHOWCONTROL data.", "SHOWCONTROL data has "},
};

QString startMarker(Section kind) { return QStringLiteral("START_") + QLatin1String(kSections[int(kind)].name); }
QString endMarker(Section kind) { return QStringLiteral("END_") + QLatin1String(kSections[int(kind)].name); }

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

#define EOS_FIELD(Map, name) \
    ColumnField<Map> { #name, &Map::name }

constexpr ColumnField<ChannelsColumns> kChannelsFields[] = {
    EOS_FIELD(ChannelsColumns, CHANNEL), EOS_FIELD(ChannelsColumns, FIXTURE_TYPE), EOS_FIELD(ChannelsColumns, ADDRESS),
    EOS_FIELD(ChannelsColumns, LABEL),   EOS_FIELD(ChannelsColumns, PROPORTION),   EOS_FIELD(ChannelsColumns, CURVE),
};

constexpr ColumnField<FixturesColumns> kFixturesFields[] = {
    EOS_FIELD(FixturesColumns, FIXTURE_TYPE_NAME),        EOS_FIELD(FixturesColumns, FIXTURE_TYPE_MANUFACTURER),
    EOS_FIELD(FixturesColumns, PARAMETER_TYPE),           EOS_FIELD(FixturesColumns, PARAMETER_TYPE_TEXT_SHORT),
    EOS_FIELD(FixturesColumns, PARAMETER_TYPE_TEXT_LONG), EOS_FIELD(FixturesColumns, PARAMETER_ADDRESS_OFFSET),
    EOS_FIELD(FixturesColumns, PARAMETER_CATEGORY),       EOS_FIELD(FixturesColumns, PARAMETER_CATEGORY_AS_TEXT),
};

constexpr ColumnField<TargetsColumns> kTargetsFields[] = {
    EOS_FIELD(TargetsColumns, TARGET_TYPE),
    EOS_FIELD(TargetsColumns, TARGET_TYPE_AS_TEXT),
    EOS_FIELD(TargetsColumns, TARGET_LIST_NUMBER),
    EOS_FIELD(TargetsColumns, TARGET_ID),
    EOS_FIELD(TargetsColumns, TARGET_DCID),
    EOS_FIELD(TargetsColumns, PART_NUMBER),
    EOS_FIELD(TargetsColumns, LABEL),
    EOS_FIELD(TargetsColumns, TIME_DATA),
    EOS_FIELD(TargetsColumns, UP_DELAY),
    EOS_FIELD(TargetsColumns, DOWN_TIME),
    EOS_FIELD(TargetsColumns, DOWN_DELAY),
    EOS_FIELD(TargetsColumns, FOCUS_TIME),
    EOS_FIELD(TargetsColumns, FOCUS_DELAY),
    EOS_FIELD(TargetsColumns, COLOR_TIME),
    EOS_FIELD(TargetsColumns, COLOR_DELAY),
    EOS_FIELD(TargetsColumns, BEAM_TIME),
    EOS_FIELD(TargetsColumns, BEAM_DELAY),
    EOS_FIELD(TargetsColumns, DURATION),
    EOS_FIELD(TargetsColumns, MARK),
    EOS_FIELD(TargetsColumns, BLOCK),
    EOS_FIELD(TargetsColumns, ASSERT),
    EOS_FIELD(TargetsColumns, ALL_FADE),
    EOS_FIELD(TargetsColumns, PREHEAT),
    EOS_FIELD(TargetsColumns, FOLLOW),
    EOS_FIELD(TargetsColumns, LINK),
    EOS_FIELD(TargetsColumns, LOOP),
    EOS_FIELD(TargetsColumns, CURVE),
    EOS_FIELD(TargetsColumns, RATE),
    EOS_FIELD(TargetsColumns, EXTERNAL_LINKS),
    EOS_FIELD(TargetsColumns, EFFECTS),
    EOS_FIELD(TargetsColumns, MODE),
    EOS_FIELD(TargetsColumns, CUE_NOTES),
    EOS_FIELD(TargetsColumns, SCENE_TEXT),
    EOS_FIELD(TargetsColumns, SCENE_END),
};

constexpr ColumnField<LevelsColumns> kLevelsFields[] = {
    EOS_FIELD(LevelsColumns, TARGET_TYPE),
    EOS_FIELD(LevelsColumns, TARGET_TYPE_AS_TEXT),
    EOS_FIELD(LevelsColumns, TARGET_LIST_NUMBER),
    EOS_FIELD(LevelsColumns, TARGET_ID),
    EOS_FIELD(LevelsColumns, TARGET_PART_NUMBER),
    EOS_FIELD(LevelsColumns, CHANNEL),
    EOS_FIELD(LevelsColumns, PARAMETER_TYPE),
    EOS_FIELD(LevelsColumns, PARAMETER_TYPE_AS_TEXT),
    EOS_FIELD(LevelsColumns, LEVEL),
    EOS_FIELD(LevelsColumns, LEVEL_REFERENCE_TYPE),
    EOS_FIELD(LevelsColumns, LEVEL_REFERENCE_TYPE_AS_TEXT),
    EOS_FIELD(LevelsColumns, LEVEL_REFERENCE_LIST_NUMBER),
    EOS_FIELD(LevelsColumns, LEVEL_REFERENCE_ID),
    EOS_FIELD(LevelsColumns, FADE_TIME),
    EOS_FIELD(LevelsColumns, DELAY_TIME),
    EOS_FIELD(LevelsColumns, MARK_CUE),
};

constexpr ColumnField<ShowControlColumns> kShowControlFields[] = {
    EOS_FIELD(ShowControlColumns, TARGET_TYPE),
    EOS_FIELD(ShowControlColumns, TARGET_TYPE_AS_TEXT),
    EOS_FIELD(ShowControlColumns, TARGET_LIST_NUMBER),
    EOS_FIELD(ShowControlColumns, TARGET_ID),
    EOS_FIELD(ShowControlColumns, PART_NUMBER),
    EOS_FIELD(ShowControlColumns, LABEL),
    EOS_FIELD(ShowControlColumns, TIME_ADDRESS),
    EOS_FIELD(ShowControlColumns, DATE),
    EOS_FIELD(ShowControlColumns, TRIGGER),
    EOS_FIELD(ShowControlColumns, ACTION),
};

#undef EOS_FIELD

// `import` logs each unknown field name; none: nothing is logged.
template <typename Map, size_t N>
int64_t parseHeader(Map& map, const ColumnField<Map> (&fields)[N], const QString& line, const QString& unknownPrefix,
                    EosCsvImport* import)
{
    for (const auto& field : fields)
        map.*(field.second) = -1;
    const int64_t count = CSVSplitLine(line, QStringLiteral(","));
    for (int64_t p = 0; p < count; ++p) {
        const QString name = CSVNthField(p);
        bool known = false;
        for (const auto& field : fields) {
            if (sameText(name, QLatin1String(field.first))) {
                map.*(field.second) = p;
                known = true;
                break;
            }
        }
        if (!known && import)
            import->LogImportText(unknownPrefix + name);
    }
    CSVClearFields();
    return count;
}

// Points the import at a reader's transaction for as long as the reader runs.
struct SectionScope {
    SectionScope(const SQLiteTransaction*& slot, const SQLiteTransaction& transaction) : slot(slot) { slot = &transaction; }
    ~SectionScope() { slot = nullptr; }
    SectionScope(const SectionScope&) = delete;
    SectionScope& operator=(const SectionScope&) = delete;
    const SQLiteTransaction*& slot;
};

// A removal of the rows the file replaces that the show refused: the run
// ends there, and nothing of the file goes in.
struct KeptOut {
    QString what;
    QString reason;
};

// The kinds whose removals wait for their first row, as the box names them.
// A replace removes the presets and the palettes in one.
QString patchKind() { return QStringLiteral("patch"); }
QString cuesKind() { return QStringLiteral("cue lists and cue data"); }
QString presetDataKind() { return QStringLiteral("presets and palettes"); }
QString presetsKind() { return QStringLiteral("presets"); }
QString palettesKind() { return QStringLiteral("palettes"); }
QString groupsKind() { return QStringLiteral("groups"); }
QString effectsKind() { return QStringLiteral("effects"); }

// The removals of the Eos presets, palettes, groups and effects tell
// themselves in the run's log; those of the console data in the document's.
bool toldInRunLog(const QString& kind)
{
    return kind == presetsKind() || kind == palettesKind() || kind == groupsKind() || kind == effectsKind();
}

QString paletteTypes()
{
    return QStringLiteral("PresetType = 'Intensity Palette' OR PresetType = 'Focus Palette' OR "
                          "PresetType = 'Color Palette' OR PresetType = 'Beam Palette'");
}

// A cue as its cue row and its cue data rows both name it: the cue list by
// its whole number (as LEVELS gives its cue data's SequenceID), "SUBS" for a
// submaster, and the cue number as written; with its Part, one row of it.
QString cueSequence(bool submaster, int64_t list) { return submaster ? QStringLiteral("SUBS") : QString::number(list); }
QString cueKey(const QString& sequence, const QString& cue) { return sequence + QChar(0x1F) + cue; }
QString cueKey(const CueKey& cue) { return cueKey(cue.sequenceID, cue.cueNumber) + QChar(0x1F) + cue.part; }

void note(QStringList& kinds, const QString& kind)
{
    if (!kinds.contains(kind))
        kinds << kind;
}

// A refused deletion is the user's to see in a message box; the import thread
// opens no window, so it hands the text to the main thread.
void showOnMainThread(const QString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        Prompts::instance().MsgBox(text);
    else
        PostQueuedCall(app, [text] { Prompts::instance().MsgBox(text); });
}

} // namespace

EosCsvImport::EosCsvImport(DocContext& ctx, ImportProgressState* progress, bool importSubmastersAsCues)
    : mCtx(ctx), mProgress(progress)
{
    mState.mImportSubmastersAsCues = importSubmastersAsCues;
}

EosCsvImport::~EosCsvImport() = default;

void EosCsvImport::LogImportText(const QString& text)
{
    if (mProgress)
        mProgress->LogText(text);
}

void EosCsvImport::LogImportError(const QString& text) { LogImportText(QStringLiteral("ERROR: ") + text); }

void EosCsvImport::SetImportStepText(const QString& text)
{
    if (mProgress)
        mProgress->SetLine2(text);
}

void EosCsvImport::SetImportTotalMaximum(int64_t n)
{
    if (mProgress)
        mProgress->SetTotalProgressMaximum(n);
}

void EosCsvImport::SetImportTotalValue(int64_t n)
{
    if (mProgress)
        mProgress->SetTotalProgressValue(n);
}

int64_t EosCsvImport::ProcessChannelsHeader(const QString& line)
{
    return parseHeader(mState.mChannelsColumns, kChannelsFields, line, QStringLiteral("ProcessChannelsHeader : Unknown field - "),
                       this);
}

int64_t EosCsvImport::ProcessFixturesHeader(const QString& line)
{
    return parseHeader(mState.mFixturesColumns, kFixturesFields, line, QStringLiteral("ProcessFixturesHeader : Unknown field - "),
                       this);
}

int64_t EosCsvImport::ProcessTargetsHeader(const QString& line)
{
    return parseHeader(mState.mTargetsColumns, kTargetsFields, line, QStringLiteral("ProcessTargetsHeader : Unknown field - "),
                       this);
}

int64_t EosCsvImport::ProcessLevelsHeader(const QString& line)
{
    return parseHeader(mState.mLevelsColumns, kLevelsFields, line, QStringLiteral("ProcessLevelsHeader : Unknown field - "),
                       this);
}

int64_t EosCsvImport::ProcessShowControlHeader(const QString& line)
{
    return parseHeader(mState.mShowControlColumns, kShowControlFields, line,
                       QStringLiteral("ProcessShowControlHeader : Unknown field - "), this);
}

EosCsvImport::Outcome EosCsvImport::ImportEOScsvFile(const QString& path, bool replace)
{
    // A failure of any step ends the import there and passes on as it was
    // raised; the sections read before it were told as stored, and go in (or
    // are told lost) first.
    try {
        return run(path, replace);
    } catch (...) {
        takeBackCueSpan();
        closeUnit();
        endKeptRows();
        // The failure's own box lists the run's error lines: what the show
        // refused of the rows before it goes with them.
        if (mStoredSome)
            tellRunEnd();
        throw;
    }
}

void EosCsvImport::refusedWrite(const QString& text, bool errorLine)
{
    if (errorLine)
        LogImportError(text);
    else
        LogImportText(text);
    // SQLite ends the transaction by itself on some failures (a full disk):
    // going on would count rows it took back and write the next ones outside it.
    if (mSection)
        ConsoleDataOps::RequireTransaction(*mSection, mCtx, QString());
}

EosCsvImport::Outcome EosCsvImport::run(const QString& path, bool replace)
{
    if (!mCtx.db || !mCtx.db->IsConnected()) {
        LogImportError(QStringLiteral("ImportEOScsvFile recieved a nil database."));
        return Outcome::NoDatabase;
    }
    mState.mReplaceMode = replace;
    if (path.isEmpty())
        return Outcome::NoFile;

    const QString displayName = QFileInfo(path).fileName();
    QElapsedTimer clock;
    clock.start();
    LogImportText(QString(34, QLatin1Char('-')));
    LogImportText(QStringLiteral("Importing EOS csv file - ") + displayName);
    LogImportText(replace ? QStringLiteral("Replace Import Mode.") : QStringLiteral("Merge Import Mode"));

    // The file is read through before anything of the show goes: a file that
    // cannot be read, one cut short or one without any section leaves the show
    // untouched.
    mFile.setFileName(path);
    if (!mFile.open(QIODevice::ReadOnly)) {
        LogImportError(QStringLiteral("Unable to open the EOS csv file - ") + displayName + QStringLiteral(" : ")
                       + mFile.errorString());
        return Outcome::Unreadable;
    }
    SetImportStepText(QStringLiteral("Analysing File"));
    SetImportTotalMaximum(6);
    SetImportTotalValue(0);
    int64_t step = 1;
    SectionFound found[kSectionCount];
    QString damage;
    const Scan scan = analyse(found, damage);
    if (scan == Scan::Unreadable) {
        LogImportError(QStringLiteral("Unable to read the EOS csv file - ") + displayName + QStringLiteral(" : ")
                       + mFile.errorString());
        return Outcome::Unreadable;
    }
    if (scan == Scan::Damaged) {
        LogImportError(QStringLiteral("The EOS csv file is damaged and was not imported - ") + displayName + QStringLiteral(", ")
                       + damage + QLatin1Char('.'));
        return Outcome::Damaged;
    }

    // The show becomes Eos data with the file's rows: the console and the
    // file's name go in with the first commit that stores rows of it, so no
    // row of the file stands under another console's format or none. A show
    // that will not take them keeps the whole file out, nothing removed.
    mCtx.consoleDataFormat = 3;
    mCtx.consoleControlType = QStringLiteral("tracking");
    if (!ConsoleDataOps::StoreConsoleWithRows(mCtx, mRows, displayName, mConsoleRefusal)) {
        mFile.close();
        LogImportError(ConsoleDataOps::ConsoleKeptOutText());
        LogImportError(mConsoleRefusal);
        return Outcome::NotStored;
    }

    auto beginStep = [&](const QString& text) {
        SetImportStepText(text);
        SetImportTotalValue(step++);
    };
    SectionFound& channels = found[int(Section::Channels)];
    SectionFound& fixtures = found[int(Section::Fixtures)];
    SectionFound& targets = found[int(Section::Targets)];
    SectionFound& levels = found[int(Section::Levels)];
    SectionFound& showControl = found[int(Section::ShowControl)];
    // One commit for the removals and the sections that replace their rows,
    // after LEVELS: committed one by one, a commit the show refuses after an
    // earlier one went in would leave the new cue lists without their cue
    // data, the old cue data gone. A refused commit keeps the whole for the
    // next one, as any section's.
    if (replace || channels.present || targets.present) {
        mUnit.emplace(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
        if (!mUnit->Began()) {
            mUnit.reset();
            throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
        }
    }
    // Each removal of the rows the file replaces waits for the first row of
    // its kind the show takes: committed before them, it stood when the show
    // then refused every row of its kind, the old rows gone and none of the
    // file's in their place.
    mKinds.reset();
    bool levelsRead = false;
    try {
        if (replace) {
            deferConsoleData(cuesKind(), ConsoleDataOps::DeleteAllConsoleCueDataInTransaction,
                             QStringLiteral("console Cue data"));
            // The snapshot of the presets as they stood before the import goes
            // in with their removal, before the file's first row of them; it
            // removes no preset of its own.
            deferRemoval(
                presetDataKind(),
                [this](QStringList&, QString&) {
                    if (mCtx.buildPresetLastImport)
                        mCtx.buildPresetLastImport(mCtx.db);
                    return true;
                },
                QStringLiteral("console Preset data"), {}, false);
            deferConsoleData(presetDataKind(), ConsoleDataOps::DeleteAllConsolePresetDataInTransaction,
                             QStringLiteral("console Preset data"));
            deferConsoleData(patchKind(), ConsoleDataOps::DeleteAllConsolePatchDataInTransaction,
                             QStringLiteral("console Patch data"));
            deferRemoval(groupsKind(),
                         removalOfRows(QStringLiteral("Groups"), QString(), QStringLiteral("EOS console group data")),
                         QStringLiteral("EOS console group data"),
                         [this](const QString& error) { LogImportText(QStringLiteral("Deleting Group Data Error - ") + error); });
            deferRemoval(
                effectsKind(), removalOfRows(QStringLiteral("MA2_Effect"), QString(), QStringLiteral("EOS console effect data")),
                QStringLiteral("EOS console effect data"),
                [this](const QString& error) { LogImportText(QStringLiteral("Deleting Effect Data Error - ") + error); });
        }
        if (channels.present) {
            beginStep(QStringLiteral("Importing Channels Data"));
            channels.result = ImportChannelsData(channels.position);
        }
        if (fixtures.present) {
            beginStep(QStringLiteral("Importing Fixtures Data"));
            fixtures.result = ImportFixturesData(fixtures.position);
        }
        if (targets.present) {
            beginStep(QStringLiteral("Importing Targets Data"));
            if (!mCueSpan)
                beginCueSpan();
            targets.result = ImportTargetsData(targets.position);
        }
        if (levels.present) {
            beginStep(QStringLiteral("Importing Levels Data"));
            if (channels.result && fixtures.result && targets.result) {
                ImportLevelsData(levels.position);
                levelsRead = true;
            } else {
                if (!channels.result || !fixtures.result)
                    LogImportError(QStringLiteral("LEVELS can not be imported unless the PATCH & FIXTURES data is imported."));
                if (!targets.result)
                    LogImportError(QStringLiteral("LEVELS can not be imported unless the TARGETS data is imported."));
            }
        }
        // No cue row of the file went in with its cue data. Cue rows it took
        // without any of their data go out with the span, and the show keeps
        // the rows they replace. A show that took none of the cue rows holds
        // nothing of them (their data was left out with them): the removal of
        // the old ones still waits, and the kind keeps its old rows. Rows
        // taken back count among the file's rows the show does not hold.
        if (mCueSpan && mCues.NoneTaken()) {
            if (taken(cuesKind())) {
                // The rows they replace are kept only where there are such rows.
                LogImportError(CueRowsUnit::TakenBackText(kinds().FoundRows(cuesKind())));
                rowsLeftOut(takeBackCueSpan(QStringLiteral("Import : not stored: ")));
            }
        } else if (levels.present && !levelsRead && brought(patchKind()) && !taken(patchKind())) {
            // LEVELS was skipped for a patch the show took none of: the cue
            // lists it would have given their cue data stay out with the
            // patch, and so do the presets and palettes it would have brought.
            if (mCueSpan && brought(cuesKind()))
                rowsLeftOut(takeBackCueSpan(QStringLiteral("Import : not stored: ")));
            rowsLeftOut(levelRowsOf(levels.position));
            if (mNamesPresets)
                keepOut(replace ? presetDataKind() : presetsKind());
            if (mNamesPalettes)
                keepOut(replace ? presetDataKind() : palettesKind());
        }
        endCueSpan();
        if (!closeUnit()) {
            // The show took back the file's patch, cue lists and cue data with
            // the removals of what they replace: the groups, effects and show
            // control of the file would stand beside the rows they replace, and
            // its timecodes go onto cues it does not bring.
            mFile.close();
            if (!endKeptRows())
                LogImportText(ConsoleDataOps::NothingStoredText());
            mNothingStoredReason = mUnitRefusal;
            return Outcome::NotStored;
        }
    } catch (const KeptOut& refused) {
        // Everything of the run so far was in the unit: the show is as it was.
        mCueSpan.reset();
        mUnit.reset();
        mUnitSteps.clear();
        mUnitCommitError.reset();
        mUnitRemovalLines.clear();
        mRemovalLines.clear();
        if (mProgress) {
            mProgress->SetProgressMaximum(0);
            mProgress->SetProgressValue(0);
        }
        CSVClearFields();
        mFile.close();
        mKeptOutReason = refused.reason;
        LogImportError(QStringLiteral("The EOS csv file was not imported - ") + displayName
                       + QStringLiteral(", the show refused to remove the ") + refused.what + QStringLiteral(" it replaces: ")
                       + refused.reason + QLatin1Char('.'));
        return Outcome::NotStored;
    }
    SaveEOSGroups();
    SaveEOSEffects();
    if (showControl.present) {
        beginStep(QStringLiteral("Importing ShowControl Data"));
        showControl.result = ImportShowControlData(showControl.position);
    }
    SaveShowControlLists();
    // A file that brought rows of which the show took none leaves the show as
    // it was: none of the removals goes in, and the rebuild (which could
    // rewrite the show's own cue data) does not run. Otherwise the kinds the
    // file brought no row of go as its steps remove them.
    const bool tookNone = (!mBroughtKinds.isEmpty() || mShowControlBrought) && mTakenKinds.isEmpty() && !mShowControlTaken;
    endRemovals(!tookNone);
    beginStep(QStringLiteral("Rebuilding Tracked Intensity"));
    if (!tookNone)
        RebuildTrackIntensity();
    SetImportTotalValue(step);
    mFile.close();
    // Before the label cache reads the presets: they may yet be taken back.
    bool storedNothing = endKeptRows();
    if (tookNone && !storedNothing) {
        LogImportText(ConsoleDataOps::NothingStoredText());
        storedNothing = true;
    }
    if (storedNothing) {
        const QString& refusal = kinds().Refusal();
        mNothingStoredReason
            = tookNone ? (refusal.isEmpty() ? mShowControlRefusal : refusal) : (mLostReason.isEmpty() ? refusal : mLostReason);
        // Its box says that nothing of the file is stored.
        mRunEnd = ImportRunEnd();
    } else {
        tellRunEnd();
    }

    if (mCtx.eosLabelCache)
        mCtx.eosLabelCache->ReplaceLabels(ReadLabels(mCtx.db));
    LogImportText(QStringLiteral("Import took : ") + QString::number(double(clock.elapsed()) / 1000.0, 'f', 3)
                  + QStringLiteral(" Seconds"));
    return storedNothing ? Outcome::NotStored : Outcome::Stored;
}

void EosCsvImport::tellRunEnd()
{
    QStringList kept = kinds().KeptKinds();
    // A kind whose removal found nothing to remove keeps nothing.
    for (const QString& kind : std::as_const(mLostKinds))
        if (kinds().FoundRows(kind))
            note(kept, kind);
    mRunEnd.keptKinds = kept;
    mRunEnd.unremovedKinds = kinds().UnremovedKinds();
    // The refused rows' reason, else that of the kinds kept.
    if (mRunEnd.reason.isEmpty())
        mRunEnd.reason = mLostKinds.isEmpty() ? kinds().Refusal() : mLostReason;
    for (const QString& line : mRunEnd.Lines())
        LogImportError(line);
}

void EosCsvImport::deferRemoval(const QString& kind, const ReplacedKinds::Removal& removal, const QString& what,
                                const std::function<void(const QString&)>& refused, bool removesRows)
{
    QString error;
    if (kinds().Defer(kind, removal, error, nullptr, removesRows))
        return;
    if (refused)
        refused(error);
    throw KeptOut{what, error};
}

void EosCsvImport::deferConsoleData(const QString& kind, bool (*remove)(DocContext&, QStringList&, QString*), const QString& what)
{
    // Its error lines go to the document's log as it runs; the show refuses a
    // removal at its trial, before anything is written.
    deferRemoval(
        kind, [this, remove](QStringList& lines, QString& error) { return remove(mCtx, lines, &error); }, what);
}

ReplacedKinds::Removal EosCsvImport::removalOfRows(const QString& table, const QString& where, const QString& what)
{
    return [this, table, where, what](QStringList& lines, QString& error) {
        bool hadRows = false;
        if (!deleteRows(table, where.isEmpty() ? QStringLiteral("1") : where, hadRows, error))
            return false;
        if (hadRows)
            lines << QStringLiteral("Deleted all ") + what + QLatin1Char('.');
        return true;
    };
}

ReplacedKinds& EosCsvImport::kinds()
{
    if (!mKinds)
        mKinds.emplace(mCtx.db, mRows, [this](const QString& kind, const QStringList& lines) { removalWentIn(kind, lines); });
    return *mKinds;
}

void EosCsvImport::endRemovals(bool fileStored)
{
    QStringList removed;
    for (const QString& kind :
         {cuesKind(), presetDataKind(), patchKind(), groupsKind(), effectsKind(), presetsKind(), palettesKind()})
        if (fileStored && kinds().Waits(kind) && !brought(kind))
            removed << kind;
    if (removed.isEmpty()) {
        kinds().End(fileStored);
        return;
    }
    // The removals of the kinds the file brought no row of, in one level of
    // the run's, rather than one commit each.
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    if (!transaction.Began())
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    const SectionScope scope(mSection, transaction);
    kinds().End(fileStored);
    const QString step = QStringLiteral("the removal of the old ") + removed.join(QStringLiteral(", "));
    if (!commitPart(transaction, step))
        LogImportError(QStringLiteral("Import : Commit Error - ") + mRows.Refusal() + QStringLiteral(" - ") + step
                       + QLatin1Char('.'));
}

void EosCsvImport::takePresetSnapshot()
{
    if (!mCtx.buildPresetLastImport)
        return;
    mCtx.buildPresetLastImport(mCtx.db);
    mSnapshotInUnit = mUnit.has_value();
}

void EosCsvImport::retakePresetSnapshot()
{
    // Taken back with a unit that held nothing of the file, while the
    // show's presets stand as they were: taken again with their removal (at
    // the end of the file, which brought none of their rows).
    if (mSnapshotTakenBack && mCtx.buildPresetLastImport)
        mCtx.buildPresetLastImport(mCtx.db);
}

KeptImportRows::Landed EosCsvImport::writeRow(const QString& kind, const QString& step, const std::function<bool()>& write)
{
    note(mBroughtKinds, kind);
    const KeptImportRows::Landed landed = kinds().Row(kind, step, write);
    if (landed != KeptImportRows::Landed::Lost) {
        note(mTakenKinds, kind);
        if (mUnit && mSection)
            ++mSectionRows;
    }
    settleKeptLines();
    return landed;
}

void EosCsvImport::keepOut(const QString& kind)
{
    kinds().KeptOut(kind);
    note(mBroughtKinds, kind);
    mTakenKinds.removeAll(kind);
}

void EosCsvImport::removalWentIn(const QString& kind, const QStringList& lines)
{
    settleKeptLines();
    const bool runLog = toldInRunLog(kind);
    QList<RemovalLine> told;
    for (const QString& line : lines)
        told.append({line, runLog, kind});
    // Where the level it went into goes: the section's, the unit's, the rows
    // a refused commit keeps, or stored now.
    if (mSection)
        mRemovalLines << told;
    else if (mUnit)
        mUnitRemovalLines << told;
    else if (mCtx.db->HoldsKeptTransaction())
        holdKept(told);
    else
        logStoredRemovals(told);
}

void EosCsvImport::holdKept(const QList<RemovalLine>& lines)
{
    if (lines.isEmpty())
        return;
    if (mKeptRemovalLines.isEmpty())
        mKeptStoredLater = mRows.StoredLater().size();
    mKeptRemovalLines << lines;
}

void EosCsvImport::settleKeptLines()
{
    // A level begun on the kept rows holds them still.
    if (mKeptRemovalLines.isEmpty() || mCtx.db->TransactionOwnedByThisThread())
        return;
    // The rows they waited with are no longer kept: a later commit stored
    // them, or they were taken back.
    if (mRows.StoredLater().size() > mKeptStoredLater)
        logStoredRemovals(mKeptRemovalLines);
    else
        dropKeptLines(mRows.Refusal());
}

void EosCsvImport::dropKeptLines(const QString& reason)
{
    for (const RemovalLine& line : std::as_const(mKeptRemovalLines)) {
        if (!line.kind.isEmpty()) {
            note(mLostKinds, line.kind);
            mLostReason = reason;
        }
    }
    mKeptRemovalLines.clear();
}

void EosCsvImport::logStoredRemovals(QList<RemovalLine>& lines)
{
    for (const RemovalLine& line : std::as_const(lines)) {
        if (line.runLog)
            LogImportText(line.text);
        else
            mCtx.log->LogText(line.text, false);
    }
    lines.clear();
}

bool EosCsvImport::commitPart(SQLiteTransaction& transaction, const QString& part, int64_t rows)
{
    switch (mRows.Commit(transaction, *mCtx.db, part, rows)) {
    case KeptImportRows::Landed::Stored:
        logStoredRemovals(mKeptRemovalLines);
        logStoredRemovals(mRemovalLines);
        return true;
    case KeptImportRows::Landed::Kept: holdKept(mRemovalLines); break;
    case KeptImportRows::Landed::Lost:
        // Everything that waited went too when SQLite ended the transaction itself.
        if (mRows.Waiting().isEmpty())
            dropKeptLines(mRows.Refusal());
        break;
    }
    mRemovalLines.clear();
    return false;
}

void EosCsvImport::commitInUnit(SQLiteTransaction& transaction, const QString& part, const std::optional<QString>& commitError)
{
    // A release, which no reader of the file refuses; one that fails found the
    // transaction ended by SQLite itself.
    if (!transaction.Commit())
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    mUnitSteps << part;
    mUnitCommitError = commitError;
    mUnitRemovalLines << mRemovalLines;
    mRemovalLines.clear();
    mUnitRows += std::exchange(mSectionRows, 0);
}

bool EosCsvImport::closeUnit()
{
    if (!mUnit)
        return true;
    // The sections' names as the log names them one by one.
    const QString steps = mUnitSteps.join(QStringLiteral(", "));
    // The removals of a section broken off by a failure went with its level.
    mRemovalLines = std::exchange(mUnitRemovalLines, {});
    bool landed = true;
    if (!mUnit->IsOpen()) {
        // SQLite ended the transaction itself (a full disk), and every section
        // read in it went too.
        mRemovalLines.clear();
        // The levels a failure left have taken the error off the connection by now.
        const QString reason = mCtx.db->ErrorMessage();
        if (!steps.isEmpty())
            LogImportError(QStringLiteral("Import : Commit Error - ")
                           + (reason.isEmpty() ? QString() : reason + QStringLiteral(" - ")) + QStringLiteral("not stored: ")
                           + steps + QLatin1Char('.'));
        landed = steps.isEmpty();
        mUnitRefusal = reason;
        mRows.RowsRefused(mUnitRows, reason);
    } else if (mUnitSteps.isEmpty()) {
        // A failure took back all that was read in it: nothing to commit.
        mRemovalLines.clear();
        mUnit->Rollback();
    } else if (mUnitRows == 0) {
        // The show took none of the file's rows in it, and no removal went in
        // with one: committed, the snapshot of the presets and the console the
        // file goes in with would go in alone. What the sections read is told.
        mUnit->Rollback();
        mSnapshotTakenBack = mSnapshotInUnit;
        for (const RemovalLine& line : std::as_const(mRemovalLines))
            if (line.kind.isEmpty())
                LogImportText(line.text);
        mRemovalLines.clear();
    } else if (!commitPart(*mUnit, steps, mUnitRows)) {
        if (mUnitCommitError)
            LogImportError(*mUnitCommitError + mRows.Refusal());
        landed = mUnit->Kept();
        mUnitRefusal = mRows.Refusal();
    }
    mUnit.reset();
    mUnitSteps.clear();
    mUnitCommitError.reset();
    return landed;
}

void EosCsvImport::beginCueSpan()
{
    mCues = CueLedger();
    mCueParts.clear();
    mRefusedCues.clear();
    mCueRowsLeftOut.clear();
    mCueSpan.emplace(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    if (!mCueSpan->Began()) {
        mCueSpan.reset();
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    }
    mCueSpanSteps = mUnitSteps.size();
    mCueSpanRemovalLines = mUnitRemovalLines.size();
    mCueSpanCommitError = mUnitCommitError;
    mCueSpanRows = mUnitRows;
}

void EosCsvImport::endCueSpan()
{
    if (!mCueSpan)
        return;
    // A release, as a section's in the unit.
    if (!mCueSpan->Commit())
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    mCueSpan.reset();
}

int64_t EosCsvImport::takeBackCueSpan(const QString& told)
{
    if (!mCueSpan)
        return 0;
    const bool open = mCueSpan->IsOpen();
    mCueSpan.reset();
    // Ended by SQLite itself, it went with the whole unit, which tells it.
    if (!open)
        return 0;
    const int64_t rows = mUnitRows + mSectionRows - mCueSpanRows;
    const QStringList steps = mUnitSteps.mid(mCueSpanSteps);
    mUnitSteps.resize(mCueSpanSteps);
    mUnitRemovalLines.resize(mCueSpanRemovalLines);
    mUnitCommitError = mCueSpanCommitError;
    mUnitRows = mCueSpanRows;
    mSectionRows = 0;
    // The rows of these kinds are all in the span, and the removals that
    // went in with them: their old rows stand again.
    for (const QString& kind : {cuesKind(), presetDataKind(), presetsKind(), palettesKind()})
        if (brought(kind))
            keepOut(kind);
    // Their counts went with them, untold.
    if (!steps.isEmpty())
        LogImportError(told + steps.join(QStringLiteral(", ")) + QLatin1Char('.'));
    return rows;
}

void EosCsvImport::logWritten(const QString& text)
{
    settleKeptLines();
    if (mUnit)
        mUnitRemovalLines.append({text, true, QString()});
    else if (mSection)
        mRemovalLines.append({text, true, QString()});
    else if (mCtx.db && mCtx.db->HoldsKeptTransaction())
        holdKept({{text, true, QString()}});
    else
        LogImportText(text);
}

bool EosCsvImport::endKeptRows()
{
    // The removals of a part broken off by a failure went with its level.
    mRemovalLines.clear();
    // Not held any more: SQLite ended the transaction itself, and the
    // removals that waited went with it.
    const bool held = mCtx.db->HoldsKeptTransaction();
    if (mRows.End(*mCtx.db) && held)
        logStoredRemovals(mKeptRemovalLines);
    else
        dropKeptLines(mRows.Refusal());
    if (!mRows.Lost().isEmpty())
        LogImportError(QStringLiteral("Import : Commit Error - ") + mRows.Refusal() + QStringLiteral(" - not stored: ")
                       + mRows.Lost().join(QStringLiteral(", ")) + QLatin1Char('.'));
    if (const QString storedLater = mRows.StoredLaterText(); !storedLater.isEmpty())
        LogImportText(storedLater);
    const bool storedNothing = mRows.StoredNothing();
    mStoredSome = mStoredSome || mRows.StoredSome();
    mRunEnd.Add(ImportRunEnd::Of(mRows));
    if (storedNothing) {
        LogImportText(ConsoleDataOps::NothingStoredText());
        mLostReason = mRows.Refusal();
    }
    mRows = KeptImportRows();
    return storedNothing;
}

bool EosCsvImport::readLine(QString& line)
{
    QByteArray bytes = mFile.readLine();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromUtf8(bytes);
    return mFile.error() == QFileDevice::NoError;
}

EosCsvImport::Scan EosCsvImport::analyse(SectionFound (&found)[kSectionCount], QString& damage)
{
    int64_t lines = 0;
    int open = -1; // the section whose end marker is awaited
    while (!mFile.atEnd()) {
        int64_t position = mFile.pos();
        QByteArray bytes = mFile.readLine();
        if (mFile.error() != QFileDevice::NoError)
            return Scan::Unreadable;
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (position == 0 && bytes.startsWith("\xEF\xBB\xBF")) {
            bytes.remove(0, 3);
            position = 3;
        }
        ++lines;
        const QString line = QString::fromUtf8(bytes);
        int startOf = -1, endOf = -1;
        for (int k = 0; k < kSectionCount; ++k) {
            if (sameText(line, startMarker(Section(k))))
                startOf = k;
            else if (sameText(line, endMarker(Section(k))))
                endOf = k;
        }
        if (open < 0) {
            if (startOf >= 0) {
                open = startOf;
                found[startOf].present = true;
                found[startOf].position = position;
                LogImportText(QLatin1String(kSections[startOf].presentLine));
            }
            continue;
        }
        if (endOf == open) {
            open = -1;
            continue;
        }
        // A section without its end marker would read every later line as its
        // own, to the end of the file: the file was cut short.
        if (startOf >= 0 || endOf >= 0) {
            damage = QLatin1String(kSections[open].name) + QStringLiteral(" section, line ") + QString::number(lines)
                     + QStringLiteral(": ") + line + QStringLiteral(" before ") + endMarker(Section(open));
            return Scan::Damaged;
        }
    }
    if (open >= 0) {
        damage = QLatin1String(kSections[open].name) + QStringLiteral(" section, line ") + QString::number(lines)
                 + QStringLiteral(": the file ends before ") + endMarker(Section(open));
        return Scan::Damaged;
    }
    // An empty file, a header line alone or some other CSV file: no section
    // would be read, and in replace mode the show would lose its console data
    // to a file that brings none.
    bool anySection = false;
    for (const SectionFound& section : found)
        anySection = anySection || section.present;
    if (!anySection) {
        damage = QStringLiteral("the file holds no EOS csv sections");
        return Scan::Damaged;
    }
    mState.mFileLineCount = lines;
    return Scan::Read;
}

EosCsvImport::SectionRead EosCsvImport::readSection(Section kind, int64_t position,
                                                    const std::function<int64_t(const QString&)>& header,
                                                    const std::function<void(const QString&)>& data, bool tell)
{
    SectionRead read;
    const QString start = startMarker(kind);
    const QString end = endMarker(kind);
    bool headerRead = false;
    int64_t linesRead = 0;
    if (!mFile.seek(position))
        throw IOException(QStringLiteral("Unable to read ") + mFile.fileName() + QStringLiteral(": ") + mFile.errorString());
    if (mProgress)
        mProgress->SetProgressMaximum(mState.mFileLineCount);
    QString line;
    while (!mFile.atEnd()) {
        if (!readLine(line))
            throw IOException(QStringLiteral("Unable to read ") + mFile.fileName() + QStringLiteral(": ") + mFile.errorString());
        // One empty line is passed over; a second one in a row is taken as it is.
        if (line.isEmpty() && !mFile.atEnd() && !readLine(line))
            throw IOException(QStringLiteral("Unable to read ") + mFile.fileName() + QStringLiteral(": ") + mFile.errorString());
        if (sameText(line, start)) {
            read.sawStart = true;
            read.sawEnd = false;
            headerRead = false;
        } else if (sameText(line, end)) {
            read.sawEnd = true;
            break;
        } else if (read.sawStart && !headerRead) {
            read.fieldCount = header(line);
            headerRead = true;
            if (tell)
                LogImportText(QLatin1String(kSections[int(kind)].fieldsPrefix) + QString::number(read.fieldCount)
                              + QStringLiteral(" fields."));
        } else if (read.sawStart && read.fieldCount > 0) {
            data(line);
        }
        ++linesRead;
        if (mProgress)
            mProgress->SetProgressValue(linesRead);
    }
    if (mProgress) {
        mProgress->SetProgressMaximum(0);
        mProgress->SetProgressValue(0);
    }
    CSVClearFields();
    return read;
}

bool EosCsvImport::ImportChannelsData(int64_t position)
{
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    if (!transaction.Began())
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    const SectionScope scope(mSection, transaction);
    bool patchCleared = false;
    int64_t stored = 0;
    const ChannelsColumns& columns = mState.mChannelsColumns;
    auto data = [&](const QString& line) {
        CSVSplitLine(line, QStringLiteral(","));
        // A merge replaces the whole console patch once the file brings a row of it.
        if (!mState.mReplaceMode && !patchCleared) {
            deferConsoleData(patchKind(), ConsoleDataOps::DeleteAllConsolePatchDataInTransaction,
                             QStringLiteral("console Patch data"));
            patchCleared = true;
        }
        auto insert = mCtx.db->PrepareKeyed(QByteArrayLiteral("EosCsvImport.Patch"), [] {
            return QStringLiteral("INSERT INTO \"Patch\" (Channel, Type, DMXAddress, Name, UUID) VALUES (?, ?, ?, ?, ?)");
        });
        const QVariantList values{QVariant::fromValue<qlonglong>(LeadingDecimalWhole(CSVNthField(columns.CHANNEL))),
                                  CSVNthField(columns.FIXTURE_TYPE), CSVNthField(columns.ADDRESS), CSVNthField(columns.LABEL),
                                  KE_UUID::GetUUID()};
        if (writeRow(patchKind(), QStringLiteral("CHANNELS"), [&] { return insert && insert->SQLExecute(values); })
            == KeptImportRows::Landed::Lost) {
            mRefusedChannels.insert(values.first().toLongLong(), kinds().Refusal());
            refusedWrite(QStringLiteral("Channels : InsertRecord Failed - ") + kinds().Refusal());
            return;
        }
        ++stored;
    };
    const SectionRead read = readSection(
        Section::Channels, position, [&](const QString& line) { return ProcessChannelsHeader(line); }, data);
    commitInUnit(transaction, QStringLiteral("CHANNELS"), QStringLiteral("Channels :Commit Error - "));
    if (!read.sawStart || !read.sawEnd || stored <= 0)
        return false;
    logWritten(QStringLiteral("CHANNELS data has processed ") + QString::number(stored) + QStringLiteral(" records."));
    return true;
}

bool EosCsvImport::ImportFixturesData(int64_t position)
{
    const FixturesColumns& columns = mState.mFixturesColumns;
    const SectionRead read = readSection(
        Section::Fixtures, position, [&](const QString& line) { return ProcessFixturesHeader(line); },
        [&](const QString& line) {
            CSVSplitLine(line, QStringLiteral(","));
            ReadFixturesData(CSVNthField(columns.FIXTURE_TYPE_NAME), CSVNthField(columns.PARAMETER_TYPE_TEXT_SHORT));
        });
    return read.sawStart && read.sawEnd;
}

bool EosCsvImport::ImportTargetsData(int64_t position)
{
    EosImportContext& s = mState;
    for (EosImportContext::NameTable* table : {&s.mPresetNames, &s.mIntensityPaletteNames, &s.mFocusPaletteNames,
                                               &s.mColorPaletteNames, &s.mBeamPaletteNames, &s.mMacroNames})
        table->emplace();
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    if (!transaction.Began())
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    const SectionScope scope(mSection, transaction);

    bool cuesCleared = false, presetsCleared = false, palettesCleared = false;
    int64_t cues = 0, presets = 0, groups = 0, effects = 0, submasters = 0;
    int64_t palettes[4] = {0, 0, 0, 0};
    const TargetsColumns& c = s.mTargetsColumns;
    int64_t fieldCount = 0;
    auto field = [](int64_t column) { return CSVNthField(column); };

    auto cueRow = [&](bool submaster) {
        if (!s.mReplaceMode && !cuesCleared) {
            deferConsoleData(cuesKind(), ConsoleDataOps::DeleteAllConsoleCueDataInTransaction,
                             QStringLiteral("console Cue data"));
            cuesCleared = true;
        }
        auto insert = mCtx.db->PrepareKeyed(
            submaster ? QByteArrayLiteral("EosCsvImport.CueList.Sub") : QByteArrayLiteral("EosCsvImport.CueList.Cue"),
            [submaster] {
                QString sql = QStringLiteral("INSERT INTO \"CueList\" (SequenceID, SequenceIndex, CueNumber, "
                                             "CueNumberAsNumeric, Console_UID, Name, Part, FadeTime, UpTime, "
                                             "DownTime, FocusTime, ColourTime, BeamTime, Rate, Link, Loop, "
                                             "LoopCount, OutfadeTime, OutdelayTime, FocusDelay, ColourDelay, "
                                             "BeamDelay, Duration, MIB, Block, Assert, AllFade, Preheat, "
                                             "Follow, Curve, ExternalLinks, Effects, ");
                sql += submaster ? QStringLiteral("UUID) VALUES (") : QStringLiteral("Mode, InfoText, UUID) VALUES (");
                const int marks = submaster ? 33 : 35;
                for (int i = 0; i < marks; ++i)
                    sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
                return sql + QStringLiteral(")");
            });
        const QString list = field(c.TARGET_LIST_NUMBER);
        const QString id = field(c.TARGET_ID);
        QVariantList values{submaster ? QStringLiteral("SUBS") : list,
                            QVariant::fromValue<qlonglong>(submaster ? 65535 : LeadingDecimalWhole(list)),
                            id,
                            LeadingDecimalNumber(id),
                            field(c.TARGET_DCID),
                            field(c.LABEL),
                            field(c.PART_NUMBER),
                            field(c.TIME_DATA),
                            field(c.TIME_DATA),
                            field(c.DOWN_TIME),
                            field(c.FOCUS_TIME),
                            field(c.COLOR_TIME),
                            field(c.BEAM_TIME),
                            field(c.RATE),
                            field(c.LINK),
                            field(c.LOOP),
                            field(c.LOOP),
                            field(c.DOWN_TIME),
                            field(c.DOWN_DELAY),
                            field(c.FOCUS_DELAY),
                            field(c.COLOR_DELAY),
                            field(c.BEAM_DELAY),
                            field(c.DURATION),
                            field(c.MARK),
                            field(c.BLOCK),
                            field(c.ASSERT),
                            field(c.ALL_FADE),
                            field(c.PREHEAT),
                            field(c.FOLLOW),
                            field(c.CURVE),
                            field(c.EXTERNAL_LINKS),
                            field(c.EFFECTS)};
        if (!submaster)
            values << field(c.MODE) << field(c.CUE_NOTES);
        values << KE_UUID::GetUUID();
        const bool stored = writeRow(cuesKind(), QStringLiteral("TARGETS"), [&] { return insert && insert->SQLExecute(values); })
                            != KeptImportRows::Landed::Lost;
        // Each Part of a cue is a row of its own, and its levels go with it.
        const CueKey cue(cueSequence(submaster, LeadingDecimalWhole(list)), id, field(c.PART_NUMBER));
        QStringList& parts = mCueParts[cueKey(cue.sequenceID, cue.cueNumber)];
        if (!parts.contains(cue.part))
            parts << cue.part;
        // The file's cue data comes after its cue rows: no row of it to take out here.
        if (!mCues.CueRow(*mCtx.db, cue, stored))
            throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
        if (!stored) {
            const QString reason = kinds().Refusal();
            if (mCues.Refused(cue) && !mRefusedCues.contains(cueKey(cue)))
                mRefusedCues.insert(cueKey(cue), {reason, false});
            refusedWrite(QStringLiteral("Targets/Cue : InsertRecord Failed - ") + reason);
            return;
        }
        ++(submaster ? submasters : cues);
    };

    auto data = [&](const QString& line) {
        const int64_t n = CSVSplitLine(line, QStringLiteral(","));
        if (n < 1 || n > fieldCount)
            return;
        const double type = LeadingDecimalNumber(field(c.TARGET_TYPE));
        if (type == 1) {
            cueRow(false);
        } else if (type == 4) {
            mNamesPresets = true;
            if (!s.mReplaceMode && !presetsCleared) {
                // The snapshot is taken here, of the presets as they stand;
                // their removal waits for the first preset row of LEVELS.
                takePresetSnapshot();
                const ReplacedKinds::Removal presets
                    = removalOfRows(QStringLiteral("PresetData"), QStringLiteral("PresetType = 'Preset'"),
                                    QStringLiteral("EOS console preset data"));
                deferRemoval(
                    presetsKind(),
                    [this, presets](QStringList& lines, QString& error) {
                        retakePresetSnapshot();
                        return presets(lines, error);
                    },
                    QStringLiteral("EOS console preset data"), showOnMainThread);
                presetsCleared = true;
            }
            s.mPresetNames->insert(field(c.TARGET_ID), field(c.LABEL));
            ++presets;
        } else if (type == 3) {
            mNamesPalettes = true;
            if (!s.mReplaceMode && !palettesCleared) {
                deferRemoval(
                    palettesKind(),
                    removalOfRows(QStringLiteral("PresetData"), paletteTypes(), QStringLiteral("EOS console palette data")),
                    QStringLiteral("EOS console palette data"), showOnMainThread);
                palettesCleared = true;
            }
            EosImportContext::NameTable* tables[]
                = {&s.mIntensityPaletteNames, &s.mFocusPaletteNames, &s.mColorPaletteNames, &s.mBeamPaletteNames};
            // The list number is taken whole as written: 1.5 names no palette kind.
            const double kind = LeadingDecimalNumber(field(c.TARGET_LIST_NUMBER));
            if (kind == 1 || kind == 2 || kind == 3 || kind == 4) {
                const auto k = static_cast<std::size_t>(kind) - 1;
                (*tables[k])->insert(field(c.TARGET_ID), field(c.LABEL));
                ++palettes[k];
            }
        } else if (type == 5) {
            auto group = std::make_unique<CGroup>();
            group->GroupID = field(c.TARGET_ID);
            group->GroupIDAsNumeric = LeadingDecimalNumber(group->GroupID);
            group->GroupName = field(c.LABEL);
            AddGroupChannels(*group, field(c.TIME_DATA));
            s.mGroups.push_back(std::move(group));
            ++groups;
        } else if (type == 10) {
            auto effect = std::make_unique<CEOS_Effect>();
            effect->Effect_Number = field(c.TARGET_ID);
            effect->Effect_NumberAsNumeric = LeadingDecimalWhole(effect->Effect_Number);
            effect->Effect_Name = field(c.LABEL);
            s.mEffects.push_back(std::move(effect));
            ++effects;
        } else if (type == 2 && s.mImportSubmastersAsCues) {
            cueRow(true);
        } else if (type == 13) {
            s.mMacroNames->insert(field(c.TARGET_ID), field(c.LABEL));
        }
    };
    const SectionRead read = readSection(
        Section::Targets, position,
        [&](const QString& line) {
            fieldCount = ProcessTargetsHeader(line);
            return fieldCount;
        },
        data);
    commitInUnit(transaction, QStringLiteral("TARGETS"), QStringLiteral("Targets/Cue : Commit Error - "));
    if (!read.sawStart || !read.sawEnd)
        return false;
    // The section's counts go with its cue rows.
    auto summary = [&](int64_t n, const char* what) {
        logWritten(QStringLiteral("TARGETS data has processed ") + QString::number(n) + QLatin1Char(' ') + QLatin1String(what));
    };
    summary(cues, "cue records.");
    summary(presets, "preset entries.");
    summary(palettes[0], "intensity palette entries.");
    summary(palettes[1], "focus palette entries.");
    summary(palettes[2], "colour palette entries.");
    summary(palettes[3], "beam palette entries.");
    summary(groups, "group entries.");
    summary(effects, "effect entries.");
    summary(submasters, "submaster entries.");
    return true;
}

void EosCsvImport::ImportLevelsData(int64_t position)
{
    EosImportContext& s = mState;
    s.mTrackedDimmerLevel.clear();
    s.mTargetType = 0;
    s.mTargetPending = false;
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    if (!transaction.Began())
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    const SectionScope scope(mSection, transaction);
    const LevelsColumns& c = s.mLevelsColumns;
    int64_t typeIndex = 0;

    auto startGroup = [&](int64_t type, int64_t channel, const QString& id, int64_t list, const QString& part) {
        s.mChannel = channel;
        s.mFixtureType = GetChannelFixtureType(channel);
        typeIndex = FindFixtureTypeIndex(s.mFixtureType);
        if (typeIndex >= 1) {
            s.mNumParameters = s.mFixtureTypeParameterCounts[typeIndex];
            const std::vector<QString>& names = s.mFixtureTypeParameters[size_t(typeIndex)];
            for (int64_t k = 1; k <= s.mNumParameters; ++k) {
                s.mParameterNames[k] = names[size_t(k)];
                s.mParameterPresets[k].clear();
                s.mParameterValues[k].clear();
                s.mParameterNested[k] = QStringLiteral("false");
            }
        } else {
            // Without its fixture type the channel has no slots; the slots of
            // the channel before must not be written under this one.
            s.mNumParameters = 0;
        }
        s.mTargetID = id;
        if (type == 1 || type == 3)
            s.mTargetListNumber = list;
        else if (type == 2)
            s.mTargetListNumber = 65535;
        if (type == 1 || type == 2)
            s.mTargetPart = part;
    };

    auto data = [&](const QString& line) {
        CSVSplitLine(line, QStringLiteral(","));
        const int64_t type = LeadingDecimalWhole(CSVNthField(c.TARGET_TYPE));
        if (type < 1 || type > 4)
            return;
        const int64_t channel = LeadingDecimalWhole(CSVNthField(c.CHANNEL));
        const QString id = CSVNthField(c.TARGET_ID);
        const int64_t list = type == 1 || type == 3 ? LeadingDecimalWhole(CSVNthField(c.TARGET_LIST_NUMBER)) : 0;
        const QString part = type <= 2 ? CSVNthField(c.TARGET_PART_NUMBER) : QString();
        bool newGroup = type != s.mTargetType;
        if (!newGroup) {
            newGroup = channel != s.mChannel || id != s.mTargetID || ((type == 1 || type == 3) && list != s.mTargetListNumber)
                       || (type <= 2 && part != s.mTargetPart);
        }
        if (newGroup) {
            handToWriter();
            s.mTargetType = type;
            startGroup(type, channel, id, list, part);
        }

        const QString parameter = CSVNthField(c.PARAMETER_TYPE_AS_TEXT);
        const QString level = CSVNthField(c.LEVEL);
        const QString referenceType = CSVNthField(c.LEVEL_REFERENCE_TYPE);
        QString label;
        bool paletteReference = false;
        if (!referenceType.isEmpty()) {
            const double kind = LeadingDecimalNumber(referenceType);
            const QString refId = CSVNthField(c.LEVEL_REFERENCE_ID);
            if (kind == 4) {
                label = QStringLiteral("Preset ") + refId;
            } else if (kind == 3) {
                static const char* const kWords[] = {"IP ", "FP ", "CP ", "BP "};
                const int64_t refList = LeadingDecimalWhole(CSVNthField(c.LEVEL_REFERENCE_LIST_NUMBER));
                if (refList >= 1 && refList <= 4) {
                    label = QLatin1String(kWords[refList - 1]) + refId;
                    paletteReference = true;
                }
            }
        }
        for (int64_t k = 1; k <= s.mNumParameters; ++k) {
            if (!sameText(s.mParameterNames[k], parameter))
                continue;
            if (referenceType.isEmpty()) {
                (type <= 2 ? s.mParameterPresets[k] : s.mParameterValues[k]) = level;
            } else if (!label.isEmpty()) {
                s.mParameterPresets[k] = label;
                s.mParameterValues[k] = type <= 2 ? level : label;
                if (type == 4 && paletteReference)
                    s.mParameterNested[k] = QStringLiteral("true");
            }
        }
        s.mTargetPending = true;
    };
    readSection(
        Section::Levels, position, [&](const QString& line) { return ProcessLevelsHeader(line); }, data);
    handToWriter();
    commitInUnit(transaction, QStringLiteral("LEVELS"), QString());
}

void EosCsvImport::handToWriter()
{
    if (!mState.mTargetPending)
        return;
    if (leftOutWithChannel()) {
        mState.mTargetPending = false;
        return;
    }
    switch (mState.mTargetType) {
    case 1: SaveCueLevels(); break;
    case 2: SaveSubmasterLevels(); break;
    case 3: SaveEOSPalette(); break;
    case 4: SaveEOSPreset(); break;
    default: break;
    }
}

int64_t EosCsvImport::dimmerSlot() const
{
    int64_t dimmer = 0;
    for (int64_t i = 1; i <= std::min<int64_t>(mState.mNumParameters, kMAX_CUE_PARAMETERS); ++i)
        if (sameText(mState.mParameterNames[i], QStringLiteral("Intens"))
            || sameText(mState.mParameterNames[i], QStringLiteral("Intensity")))
            dimmer = i;
    return dimmer;
}

void EosCsvImport::updateTrackedLevel(int64_t dimmer)
{
    const EosImportContext& s = mState;
    if (s.mChannel < 1 || s.mChannel > kMAX_TRACKED_CHANNEL || dimmer < 1 || dimmer > kMAX_CUE_PARAMETERS)
        return;
    const QString& preset = s.mParameterPresets[dimmer];
    if (preset.isEmpty())
        return;
    const bool byReference = preset.contains(QStringLiteral("IP"), Qt::CaseInsensitive)
                             || preset.contains(QStringLiteral("Preset"), Qt::CaseInsensitive);
    mState.mTrackedDimmerLevel[s.mChannel] = LeadingDecimalNumber(byReference ? s.mParameterValues[dimmer] : preset);
}

void EosCsvImport::SaveCueLevels()
{
    EosImportContext& s = mState;
    if (!s.mTargetPending)
        return;
    if (s.mChannel > kMAX_TRACKED_CHANNEL)
        modAppGlobals::WriteDebugLog(QStringLiteral("EOS_CONSOLE.SaveCueLevels - Channel ") + QString::number(s.mChannel)
                                         + QStringLiteral(" exceeds maximum allowed channel number"),
                                     true);
    if (s.mChannel < 1) {
        s.mTargetPending = false;
        return;
    }
    const QString key = QString::number(s.mChannel) + QChar(0x1F) + s.mTargetID + QChar(0x1F) + s.mTargetPart + QChar(0x1F)
                        + QString::number(s.mTargetListNumber);
    const auto saved = s.mSavedCueRows.constFind(key);
    if (leftOutWithCue(false, key)) {
        // Its cue is not in the show.
    } else if (saved != s.mSavedCueRows.constEnd()) {
        ReSaveCueLevels(saved.value());
        LogImportText(QStringLiteral("Recently Saved Channel: ") + QString::number(s.mChannel) + QStringLiteral(" Cue: ")
                      + s.mTargetID + QStringLiteral(" Part: ") + s.mTargetPart);
    } else if (const std::optional<int64_t> rowid = saveCueRow(false)) {
        s.mSavedCueRows.insert(key, *rowid);
    }
    s.mTargetPending = false;
}

void EosCsvImport::SaveSubmasterLevels()
{
    if (!mState.mTargetPending || !mState.mImportSubmastersAsCues)
        return;
    if (mState.mChannel >= 1 && !leftOutWithCue(true, QString()))
        saveCueRow(true);
    mState.mTargetPending = false;
}

std::optional<int64_t> EosCsvImport::saveCueRow(bool submaster)
{
    EosImportContext& s = mState;
    const int parameters = int(std::clamp<int64_t>(s.mNumParameters, 0, kMAX_CUE_PARAMETERS));
    const int64_t dimmer = dimmerSlot();
    const bool tracked = s.mChannel <= kMAX_TRACKED_CHANNEL;
    updateTrackedLevel(dimmer);
    const QByteArray key = QByteArray("EosCsvImport.CueData.") + QByteArray::number(parameters) + (tracked ? ".T" : ".N");
    auto insert = mCtx.db->PrepareKeyed(key, [parameters, tracked] {
        QString columns, marks;
        for (int n = 1; n <= parameters; ++n) {
            const QString k = QString::number(n);
            columns += QStringLiteral("ParameterName") + k + QStringLiteral(", ParameterPreset") + k
                       + QStringLiteral(", ParameterValue") + k + QStringLiteral(", ");
            marks += QStringLiteral("?, ?, ?, ");
        }
        columns += QStringLiteral("CueNumber, CueNumberAsNumeric, Part, Channel, FixtureType, NumParameters, "
                                  "DimmerParameterNumber, SequenceID, SequenceIndex");
        marks += QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?");
        if (tracked) {
            columns += QStringLiteral(", DimmerLevelTracked");
            marks += QStringLiteral(", ?");
        }
        return QStringLiteral("INSERT INTO \"CueData\" (") + columns + QStringLiteral(") VALUES (") + marks + QStringLiteral(")");
    });
    QVariantList values;
    values.reserve(parameters * 3 + 10);
    for (int n = 1; n <= parameters; ++n)
        values << s.mParameterNames[n] << s.mParameterPresets[n] << s.mParameterValues[n];
    const int64_t list = submaster ? 65535 : s.mTargetListNumber;
    values << s.mTargetID << LeadingDecimalNumber(s.mTargetID) << s.mTargetPart << QVariant::fromValue<qlonglong>(s.mChannel)
           << s.mFixtureType << QVariant::fromValue<qlonglong>(parameters) << QVariant::fromValue<qlonglong>(dimmer)
           << (submaster ? QStringLiteral("SUBS") : QString::number(list)) << QVariant::fromValue<qlonglong>(list);
    if (tracked)
        values << s.mTrackedDimmerLevel.value(s.mChannel, 0.0);
    std::optional<int64_t> rowid;
    const bool saved = writeRow(cuesKind(), QStringLiteral("LEVELS"),
                                [&] {
                                    if (!insert || !insert->SQLExecute(values))
                                        return false;
                                    rowid = mCtx.db->LastRowID();
                                    return true;
                                })
                       != KeptImportRows::Landed::Lost;
    // Cue data of a cue the file brings no row of stands as the file gives it.
    if (const std::optional<CueKey> cue = cueOfLevels(submaster))
        mCues.DataRow(*cue, saved, rowid.value_or(-1));
    else
        mCues.DataRow(saved);
    if (!saved) {
        refusedWrite(kinds().Refusal());
        return std::nullopt;
    }
    return rowid;
}

bool EosCsvImport::leftOutWithChannel()
{
    const EosImportContext& s = mState;
    const bool writes
        = s.mTargetType == 1 || s.mTargetType == 3 || s.mTargetType == 4 || (s.mTargetType == 2 && s.mImportSubmastersAsCues);
    const auto refused = mRefusedChannels.constFind(s.mChannel);
    // A channel the show holds a patch row of (another of the file's, or one
    // the merge kept) has its fixture type, and its levels their slots.
    if (!writes || refused == mRefusedChannels.constEnd() || !s.mFixtureType.isEmpty())
        return false;
    if (!std::exchange(mChannelsToldLeftOut[s.mChannel], true))
        LogImportError(QStringLiteral("Levels : Levels of channel ") + QString::number(s.mChannel)
                       + QStringLiteral(" not stored, the show refused its patch row - ") + refused.value());
    // A cue's row that comes again would have merged into the first.
    const QString key = QString::number(s.mTargetType) + QChar(0x1F) + QString::number(s.mChannel) + QChar(0x1F) + s.mTargetID
                        + QChar(0x1F) + QString::number(s.mTargetListNumber) + QChar(0x1F) + s.mTargetPart;
    if (s.mTargetType == 2 || !mCueRowsLeftOut.contains(key)) {
        mCueRowsLeftOut.insert(key);
        mRows.RowsRefused(1, refused.value());
        // Cue data the file brought: cue rows that went in without it are
        // not a file of cue rows only.
        if (s.mTargetType <= 2)
            mCues.DataLeftOut();
    }
    return true;
}

std::optional<CueKey> EosCsvImport::cueOfLevels(bool submaster) const
{
    const EosImportContext& s = mState;
    const QString sequence = cueSequence(submaster, submaster ? 65535 : s.mTargetListNumber);
    const auto parts = mCueParts.constFind(cueKey(sequence, s.mTargetID));
    if (parts == mCueParts.constEnd())
        return std::nullopt;
    for (const QString& part : {s.mTargetPart, QString()})
        if (parts->contains(part))
            return CueKey(sequence, s.mTargetID, part);
    // Every row of the cue came before its levels: whether the show took one is known.
    for (const QString& part : *parts)
        if (!mCues.Refused(CueKey(sequence, s.mTargetID, part)))
            return CueKey(sequence, s.mTargetID, part);
    return CueKey(sequence, s.mTargetID, parts->first());
}

bool EosCsvImport::leftOutWithCue(bool submaster, const QString& mergeKey)
{
    const std::optional<CueKey> of = cueOfLevels(submaster);
    if (!of || !mCues.Refused(*of))
        return false;
    RefusedCue& cue = mRefusedCues[cueKey(*of)];
    if (!cue.told) {
        cue.told = true;
        LogImportError(QStringLiteral("Levels/Cue : Cue data not stored, the show refused its cue - List: ") + of->sequenceID
                       + QStringLiteral(" Cue: ") + of->cueNumber
                       + (of->part.isEmpty() ? QString() : QStringLiteral(" Part: ") + of->part) + QStringLiteral(" - ")
                       + cue.reason);
    }
    // A row that comes again would have merged into the first.
    if (mergeKey.isEmpty() || !mCueRowsLeftOut.contains(mergeKey)) {
        if (!mergeKey.isEmpty())
            mCueRowsLeftOut.insert(mergeKey);
        mRows.RowsRefused(1, cue.reason);
        mCues.DataLeftOut();
    }
    return true;
}

void EosCsvImport::rowsLeftOut(int64_t rows)
{
    mRows.RowsRefused(rows, mRows.RefusedRowsReason().isEmpty() ? kinds().Refusal() : mRows.RefusedRowsReason());
}

int64_t EosCsvImport::levelRowsOf(int64_t position)
{
    LevelsColumns c;
    const bool submasters = mState.mImportSubmastersAsCues;
    QString group;
    QHash<QString, bool> cueRows;
    int64_t rows = 0;
    // The group keys as the LEVELS reader compares them; a line of another
    // type neither ends nor changes a group.
    auto data = [&](const QString& line) {
        CSVSplitLine(line, QStringLiteral(","));
        const int64_t type = LeadingDecimalWhole(CSVNthField(c.TARGET_TYPE));
        if (type < 1 || type > 4)
            return;
        const int64_t channel = LeadingDecimalWhole(CSVNthField(c.CHANNEL));
        QString key = QString::number(type) + QChar(0x1F) + QString::number(channel) + QChar(0x1F) + CSVNthField(c.TARGET_ID);
        if (type == 1 || type == 3)
            key += QChar(0x1F) + QString::number(LeadingDecimalWhole(CSVNthField(c.TARGET_LIST_NUMBER)));
        if (type <= 2)
            key += QChar(0x1F) + CSVNthField(c.TARGET_PART_NUMBER);
        if (key == group)
            return;
        group = key;
        if (channel < 1 || (type == 2 && !submasters))
            return;
        if (type == 1 && std::exchange(cueRows[key], true))
            return;
        ++rows;
    };
    readSection(
        Section::Levels, position, [&](const QString& line) { return parseHeader(c, kLevelsFields, line, QString(), nullptr); },
        data, false);
    return rows;
}

void EosCsvImport::ReSaveCueLevels(int64_t rowid)
{
    EosImportContext& s = mState;
    auto stored = mCtx.db->Prepare(QStringLiteral("SELECT DimmerParameterNumber FROM CueData WHERE rowid = ?"));
    auto rs = stored ? stored->SQLSelect({QVariant::fromValue<qlonglong>(rowid)}) : nullptr;
    if (!rs || rs->RecordCount() != 1) {
        modAppGlobals::WriteDebugLog(QStringLiteral("ReSaveCueLevels - error getting record."), true);
        return;
    }
    const int64_t dimmer = rs->IdxField(1)->IntegerValue();
    rs->Close();
    QStringList sets;
    QVariantList values;
    bool dimmerSet = false;
    for (int64_t i = 1; i <= std::min<int64_t>(s.mNumParameters, kMAX_CUE_PARAMETERS); ++i) {
        if (s.mParameterPresets[i].isEmpty() && s.mParameterValues[i].isEmpty())
            continue;
        const QString k = QString::number(i);
        sets << QStringLiteral("ParameterPreset") + k + QStringLiteral(" = ?")
             << QStringLiteral("ParameterValue") + k + QStringLiteral(" = ?");
        values << s.mParameterPresets[i] << s.mParameterValues[i];
        if (i == dimmer) {
            updateTrackedLevel(dimmer);
            dimmerSet = s.mChannel <= kMAX_TRACKED_CHANNEL;
        }
    }
    if (dimmerSet) {
        sets << QStringLiteral("DimmerLevelTracked = ?");
        values << s.mTrackedDimmerLevel.value(s.mChannel, 0.0);
    }
    if (sets.isEmpty())
        return;
    values << QVariant::fromValue<qlonglong>(rowid);
    auto update = mCtx.db->Prepare(QStringLiteral("UPDATE \"CueData\" SET ") + sets.join(QStringLiteral(", "))
                                   + QStringLiteral(" WHERE rowid = ?"));
    if (!update || !update->SQLExecute(values)) {
        mRows.RowsRefused(1, mCtx.db->ErrorMessage());
        refusedWrite(mCtx.db->ErrorMessage());
    }
}

void EosCsvImport::RebuildTrackIntensity()
{
    try {
        modAppGlobals::WriteDebugLog(QStringLiteral("EOS_CONSOLE - Rebuilding Track Intensities"), true);
        // A select that fails reads as no rows; a refused write is only written
        // to the debug log: the import does not hear of either.
        auto logError = [this] {
            modAppGlobals::WriteDebugLog(QStringLiteral("RebuildTrackIntensity - Error : ") + mCtx.db->ErrorMessage(), true);
        };
        const QString channelSql = QStringLiteral("SELECT DISTINCT Channel FROM CueData ORDER BY Channel");
        auto channels = mCtx.db->SQLSelect(channelSql);
        if (!channels)
            ShowDBQuery::LogSelectError(*mCtx.db, channelSql);
        if (channels && channels->RecordCount() > 0) {
            // The channels in the order the pass below meets them, each as the
            // text of its stored value, so the bar moves once per channel,
            // also for a channel none of whose rows holds an intensity slot.
            QStringList channelKeys;
            for (; !channels->AfterLastRow(); channels->MoveNext())
                channelKeys << channels->IdxField(1)->StringValue();
            channels->Close();
            if (mProgress)
                mProgress->SetProgressMaximum(channelKeys.size());
            SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
            if (!transaction.Began())
                logError();
            const QString part = QStringLiteral("Tracked Intensity");
            try {
                rebuildTrackedLevels(channelKeys, logError);
            } catch (OrvException&) {
                // The rows already rebuilt stay: a transaction cannot outlive
                // this run (what a run leaves open is rolled back at its end).
                if (transaction.Began())
                    commitPart(transaction, part);
                throw;
            }
            if (transaction.Began() && !commitPart(transaction, part))
                logError();
        }
        if (mProgress) {
            mProgress->SetProgressMaximum(0);
            mProgress->SetProgressValue(0);
        }
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("EOS_CONSOLE.RebuildTrackIntensity"));
        throw;
    }
}

void EosCsvImport::rebuildTrackedLevels(const QStringList& channelKeys, const std::function<void()>& logError)
{
    // One ordered pass over every row with an intensity slot instead of one
    // query per channel and cue list: the slot's two texts are picked out by
    // the row's own dimmer slot number, and the running level restarts with
    // each channel and cue list.
    QString preset = QStringLiteral("CASE DimmerParameterNumber");
    QString value = preset;
    for (int d = 1; d <= kMAX_CUE_PARAMETERS; ++d) {
        const QString k = QString::number(d);
        preset += QStringLiteral(" WHEN ") + k + QStringLiteral(" THEN ParameterPreset") + k;
        value += QStringLiteral(" WHEN ") + k + QStringLiteral(" THEN ParameterValue") + k;
    }
    preset += QStringLiteral(" END");
    value += QStringLiteral(" END");
    const QString sql = QStringLiteral("SELECT rowid, Channel, SequenceID, ") + preset + QStringLiteral(", ") + value
                        + QStringLiteral(", DimmerLevelTracked FROM CueData WHERE DimmerParameterNumber >= 1 AND "
                                         "DimmerParameterNumber <= 100 ORDER BY Channel, SequenceID, "
                                         "CueNumberAsNumeric, CAST(Part AS TEXT)");
    auto rs = mCtx.db->SQLSelect(sql);
    if (!rs)
        ShowDBQuery::LogSelectError(*mCtx.db, sql);
    // Marks every channel before `key` in the list as done (all of them for none).
    qsizetype finished = 0;
    auto finishChannelsBefore = [&](const QString* key) {
        while (finished < channelKeys.size() && (!key || channelKeys[finished] != *key)) {
            ++finished;
            if (mProgress)
                mProgress->SetProgressValue(finished);
        }
    };
    if (rs) {
        auto update = mCtx.db->Prepare(QStringLiteral("UPDATE \"CueData\" SET DimmerLevelTracked = ? WHERE rowid = ?"));
        bool first = true;
        QString channel;
        QString sequence;
        double level = 0.0;
        static const char* const kReferenceWords[] = {"Preset", "IP", "FP", "CP", "BP"};
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const QString c = rs->IdxField(2)->StringValue();
            const QString seq = rs->IdxField(3)->StringValue();
            if (first || c != channel || seq != sequence) {
                if (first || c != channel)
                    finishChannelsBefore(&c);
                first = false;
                channel = c;
                sequence = seq;
                level = 0.0;
            }
            const QString text = rs->IdxField(4)->StringValue();
            bool reference = false;
            for (const char* word : kReferenceWords)
                reference = reference || text.contains(QLatin1String(word), Qt::CaseInsensitive);
            if (reference) {
                const QString v = rs->IdxField(5)->StringValue();
                if (!v.isEmpty())
                    level = LeadingDecimalNumber(v);
            } else if (!text.isEmpty()) {
                level = LeadingDecimalNumber(text);
            }
            // A row that already holds its level (as the import's own order gave
            // it) is left alone: rewriting a row of a thousand columns costs.
            const DatabaseField* stored = rs->IdxField(6);
            const bool holdsLevel = stored && !stored->IsNull() && stored->DoubleValue() == level;
            if (!holdsLevel
                && (!update || !update->SQLExecute({level, QVariant::fromValue<qlonglong>(rs->IdxField(1)->IntegerValue())})))
                logError();
        }
        rs->Close();
    }
    finishChannelsBefore(nullptr);
}

bool EosCsvImport::ImportShowControlData(int64_t position)
{
    EosImportContext& s = mState;
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    if (!transaction.Began())
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    const SectionScope scope(mSection, transaction);
    const ShowControlColumns& c = s.mShowControlColumns;
    std::unique_ptr<CTimecodeList> open;
    int64_t handled = 0, assigned = 0;
    auto findCue
        = mCtx.db->Prepare(QStringLiteral("SELECT rowid, Name FROM CueList WHERE SequenceID = ? AND CueNumber = ? LIMIT 1"));
    auto setTimecode = mCtx.db->Prepare(QStringLiteral("UPDATE \"CueList\" SET Timecode = ? WHERE rowid = ?"));
    if (!findCue || !setTimecode)
        throw DatabaseException(mCtx.db->ErrorMessage(), int(mCtx.db->ErrorCode()));
    // The cue's rowid and name, or rowid 0 when the cue list holds no such cue.
    // While the removal of the cue lists waits (the file's were kept out, or
    // it brought none), the show's own are the rows it removes: no cue of
    // theirs is found, as none would be once it went in.
    const bool cueListsReplaced = kinds().Waits(cuesKind());
    auto cueRow = [&](const QString& list, const QString& number) -> std::pair<int64_t, QString> {
        if (cueListsReplaced)
            return {0, QString()};
        auto rs = findCue->SQLSelect({list, number});
        if (!rs || rs->RecordCount() < 1)
            return {0, QString()};
        return {rs->IdxField(1)->IntegerValue(), rs->IdxField(2)->StringValue()};
    };
    auto numberOf = [](const QString& action) {
        QString text = action;
        const qsizetype at = text.indexOf(QStringLiteral("  "));
        if (at >= 0)
            text.remove(at, 1);
        return text.section(QLatin1Char(' '), 1, 1);
    };

    auto data = [&](const QString& line) {
        CSVSplitLine(line, QStringLiteral(","));
        if (LeadingDecimalNumber(CSVNthField(c.TARGET_TYPE)) != 28)
            return;
        ++handled;
        const QString listNumber = CSVNthField(c.TARGET_LIST_NUMBER);
        const QString targetID = CSVNthField(c.TARGET_ID);
        const QString part = CSVNthField(c.PART_NUMBER);
        const QString label = CSVNthField(c.LABEL);
        const QString timeAddress = CSVNthField(c.TIME_ADDRESS);
        const QString date = CSVNthField(c.DATE);
        const QString trigger = CSVNthField(c.TRIGGER);
        const QString action = CSVNthField(c.ACTION);
        const bool isCue = action.contains(QStringLiteral("Cue"), Qt::CaseInsensitive);
        QString cueList, cueNumber, cueLabel;
        if (isCue) {
            QString rest = action;
            const qsizetype at = rest.indexOf(QStringLiteral("Cue "), 0, Qt::CaseInsensitive);
            if (at >= 0)
                rest.remove(at, 4);
            if (rest.contains(QLatin1Char('/'))) {
                cueList = rest.section(QLatin1Char('/'), 0, 0);
                cueNumber = rest.section(QLatin1Char('/'), 1, 1);
            } else {
                cueList = QStringLiteral("1");
                cueNumber = rest;
            }
            cueList.remove(QLatin1Char(' '));
            cueNumber.remove(QLatin1Char(' '));
            const auto [rowid, name] = cueRow(cueList, cueNumber);
            const QString cueText = cueList + QLatin1Char('/') + cueNumber;
            if (rowid > 0) {
                cueLabel = name;
                mShowControlBrought = true;
                if (!setTimecode->SQLExecute({timeAddress, QVariant::fromValue<qlonglong>(rowid)})) {
                    mShowControlRefusal = mCtx.db->ErrorMessage();
                    mRows.RowsRefused(1, mShowControlRefusal);
                    refusedWrite(QStringLiteral("Unable to modify Cue: ") + cueText + QStringLiteral(" - ") + mShowControlRefusal,
                                 false);
                } else {
                    mShowControlTaken = true;
                    ++assigned;
                    logWritten(QStringLiteral("Assigned Timecode to Cue: ") + cueText);
                }
            } else {
                LogImportText(QStringLiteral("Unable to find Cue: ") + cueText + QStringLiteral(" to assign timecode to."));
            }
        } else {
            LogImportText(QStringLiteral("Show Control TC: ") + timeAddress + QStringLiteral(" Action : ") + action);
        }
        LogImportText(QStringLiteral("Show Control - TargetListNumber: ") + listNumber + QStringLiteral(" TargetID: ") + targetID
                      + QStringLiteral(" PartNumber: ") + part + QStringLiteral(" Label: ") + label
                      + QStringLiteral(" TimeAddress: ") + timeAddress + QStringLiteral(" Date: ") + date
                      + QStringLiteral(" Trigger: ") + trigger + QStringLiteral(" Action: ") + action);
        if (targetID == QStringLiteral("0")) {
            if (open)
                s.mShowControlLists.push_back(std::move(open));
            open = std::make_unique<CTimecodeList>();
            open->TCNumber = LeadingDecimalWhole(listNumber);
            open->TCIndex = open->TCNumber;
            open->TCName = label;
            open->TCSync = action + QLatin1Char('(') + trigger + QLatin1Char(')');
            return;
        }
        if (!open)
            return;
        QString eventLabel = cueLabel.isEmpty() ? label : cueLabel;
        if (isCue) {
            open->AddEventList_EOS_Cue(targetID, trigger, timeAddress, date, cueList, cueNumber, eventLabel);
        } else if (action.contains(QStringLiteral("Sub"), Qt::CaseInsensitive)) {
            if (eventLabel.isEmpty())
                eventLabel = cueRow(QStringLiteral("SUBS"), numberOf(action)).second;
            open->AddEventList_EOS_Sub(targetID, trigger, timeAddress, date, action, eventLabel);
        } else if (action.contains(QStringLiteral("Macro"), Qt::CaseInsensitive)) {
            if (eventLabel.isEmpty() && s.mMacroNames)
                eventLabel = s.mMacroNames->value(numberOf(action));
            open->AddEventList_EOS_Macro(targetID, trigger, timeAddress, date, action, eventLabel);
        }
    };
    const SectionRead read = readSection(
        Section::ShowControl, position, [&](const QString& line) { return ProcessShowControlHeader(line); }, data);
    // A list still open at the end marker is complete; one cut off by the end of the file is not kept.
    if (read.sawEnd && open)
        s.mShowControlLists.push_back(std::move(open));
    if (!commitPart(transaction, QStringLiteral("SHOWCONTROL"), assigned))
        LogImportError(QStringLiteral("ShowContol : Commit Error - ") + mRows.Refusal());
    if (!read.sawStart || !read.sawEnd || handled <= 0)
        return false;
    LogImportText(QStringLiteral("SHOWCONTROL data has processed ") + QString::number(handled) + QStringLiteral(" records."));
    return true;
}

void EosCsvImport::SaveShowControlLists()
{
    EosImportContext& s = mState;
    int64_t added = 0;
    if (!s.mShowControlLists.empty()) {
        SetImportStepText(QStringLiteral("Saving Show Control Lists..."));
        SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
        if (!transaction.Began())
            throw DatabaseException(QStringLiteral("Show Control List Data Commit Error : ") + mCtx.db->ErrorMessage(),
                                    int(mCtx.db->ErrorCode()));
        const SectionScope scope(mSection, transaction);
        for (const auto& list : s.mShowControlLists) {
            if (!list)
                continue;
            list->ChangeDatabase(mCtx.db, QStringLiteral("TimecodeList"));
            list->Save();
            mShowControlBrought = true;
            if (list->Error()) {
                mShowControlRefusal = list->ErrorMessage();
                mRows.RowsRefused(1, mShowControlRefusal);
                refusedWrite(QStringLiteral("Show Control List Save Object Error: ") + list->ErrorMessage(), false);
                continue;
            }
            mShowControlTaken = true;
            logWritten(QStringLiteral("Show Control List : (ID: ") + QString::number(list->TCNumber) + QStringLiteral(") ")
                       + list->TCName);
            ++added;
        }
        if (added > 0)
            logWritten(QStringLiteral("Show Control Lists Added : ") + QString::number(added));
        if (!commitPart(transaction, QStringLiteral("Show Control Lists"), added))
            LogImportText(QStringLiteral("Show Control List Data Commit Error : ") + mRows.Refusal());
    }
    if (added == 0)
        LogImportText(QStringLiteral("Show Control Lists Added : 0"));
    s.mShowControlLists.clear();
}

void EosCsvImport::AddGroupChannels(CGroup& group, const QString& channelList)
{
    if (!channelList.contains(QLatin1Char('('))) {
        for (const QString& token : channelList.split(QLatin1Char(' ')))
            addGroupToken(group, token, 1);
        return;
    }
    int64_t division = 1;
    for (QString piece : channelList.split(QLatin1Char('('))) {
        const qsizetype close = piece.indexOf(QLatin1Char(')'));
        if (close < 0)
            continue;
        piece.remove(close, 1);
        for (const QString& token : piece.split(QLatin1Char(' ')))
            addGroupToken(group, token, division);
        ++division;
    }
}

void EosCsvImport::addGroupToken(CGroup& group, const QString& token, int64_t division)
{
    const qsizetype arrow = token.indexOf(QLatin1Char('>'));
    if (arrow < 0) {
        group.AddChannel(token, division);
        return;
    }
    constexpr int64_t kMaxChannel = 9999999;
    constexpr int64_t kMaxRun = 100000;
    const int64_t a = LeadingDecimalWhole(token.left(arrow));
    const int64_t b = LeadingDecimalWhole(token.mid(arrow + 1).section(QLatin1Char('>'), 0, 0));
    // A run from the file could otherwise ask for billions of channels.
    if (std::max(a, b) > kMaxChannel || std::min(a, b) < -kMaxChannel || std::abs(a - b) >= kMaxRun) {
        LogImportError(QStringLiteral("Group : (ID: ") + group.GroupID + QStringLiteral(") channel range refused - ") + token);
        return;
    }
    const int64_t stepBy = a <= b ? 1 : -1;
    for (int64_t ch = a;; ch += stepBy) {
        group.AddChannel(QString::number(ch), division);
        if (ch == b)
            break;
    }
}

void EosCsvImport::ReadFixturesData(const QString& typeName, const QString& parameter)
{
    int64_t target = 0;
    for (int64_t n = 1; n < mState.mNextFixtureTypeIndex && target == 0; ++n)
        if (sameText(mState.mFixtureTypeNames[n], typeName))
            target = n;
    if (target == 0) {
        if (mState.mNextFixtureTypeIndex > kMAX_FIXTURE_TYPES) {
            LogImportError(QStringLiteral("ReadFixturesData : kMAX_FIXTURE_TYPES Reached."));
            return;
        }
        target = mState.mNextFixtureTypeIndex++;
        mState.mFixtureTypeNames[target] = typeName;
        mState.mFixtureTypeParameterCounts[target] = 0;
        logWritten(QStringLiteral("Fixtue_Type_Name - ") + typeName + QStringLiteral(" Added."));
    }
    const int64_t count = mState.mFixtureTypeParameterCounts[target];
    if (count + 1 > kMAX_CUE_PARAMETERS) {
        LogImportError(QStringLiteral("ReadFixturesData : kMAX_CUE_PARAMETERS Reached."));
        return;
    }
    std::vector<QString>& slots = mState.mFixtureTypeParameters[size_t(target)];
    if (sameText(parameter, QStringLiteral("Intens"))) {
        for (int64_t k = count; k >= 1; --k)
            slots[size_t(k + 1)] = slots[size_t(k)];
        slots[1] = parameter;
    } else {
        slots[size_t(count + 1)] = parameter;
    }
    mState.mFixtureTypeParameterCounts[target] = count + 1;
}

int64_t EosCsvImport::FindFixtureTypeIndex(const QString& typeName) const
{
    for (int64_t n = kMAX_FIXTURE_TYPES; n >= 1; --n)
        if (sameText(mState.mFixtureTypeNames[n], typeName))
            return n;
    return 0;
}

QString EosCsvImport::GetChannelFixtureType(int64_t channel)
{
    if (!mState.mChannelTypesLoaded) {
        auto rs = mCtx.db ? mCtx.db->SQLSelect(QStringLiteral("SELECT Channel, Type FROM Patch ORDER BY rowid")) : nullptr;
        if (!rs)
            return QString();
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList& types = mState.mChannelTypes[rs->IdxField(1)->IntegerValue()];
            const QString type = rs->IdxField(2)->StringValue();
            bool known = false;
            for (const QString& t : types)
                known = known || sameText(t, type);
            if (!known)
                types.append(type);
        }
        rs->Close();
        mState.mChannelTypesLoaded = true;
    }
    const auto it = mState.mChannelTypes.constFind(channel);
    if (it == mState.mChannelTypes.constEnd() || it->isEmpty())
        return QString();
    if (it->size() == 1)
        return it->first();
    QString combined;
    for (const QString& part : *it)
        combined += QLatin1Char('_') + part;
    if (FindFixtureTypeIndex(combined) == 0) {
        for (const QString& part : *it) {
            const int64_t index = FindFixtureTypeIndex(part);
            if (index <= 0) {
                LogImportError(QStringLiteral("ERROR - Did not get fixture type :") + part);
                continue;
            }
            // A copy: adding to the combined type may not disturb the part's slots.
            const std::vector<QString> slots = mState.mFixtureTypeParameters[size_t(index)];
            const int64_t count = mState.mFixtureTypeParameterCounts[index];
            for (int64_t k = 1; k <= count; ++k)
                ReadFixturesData(combined, slots[size_t(k)]);
        }
    }
    return combined;
}

bool EosCsvImport::deleteRows(const QString& table, const QString& where, bool& hadRows, QString& error)
{
    const QString quoted = SQLiteDatabase::QuoteIdentifier(table);
    const QString sql
        = QStringLiteral("SELECT rowid FROM ") + quoted + QStringLiteral(" WHERE ") + where + QStringLiteral(" LIMIT 1");
    auto any = mCtx.db->SQLSelect(sql);
    if (!any) {
        ShowDBQuery::LogSelectError(*mCtx.db, sql);
        hadRows = false;
        return true;
    }
    hadRows = any->RecordCount() > 0;
    any->Close();
    if (!hadRows)
        return true;
    SQLiteTransaction transaction(mCtx.db);
    const bool deleted = transaction.Began()
                         && mCtx.db->SQLExecute(QStringLiteral("DELETE FROM ") + quoted + QStringLiteral(" WHERE ") + where)
                         && transaction.Commit();
    if (!deleted)
        error = mCtx.db->ErrorMessage();
    return deleted;
}

void EosCsvImport::deleteByType(const QString& where, const QString& what)
{
    QStringList done;
    QString error;
    // On its own, its transaction has stored it.
    if (!removalOfRows(QStringLiteral("PresetData"), where, what)(done, error)) {
        showOnMainThread(error);
        return;
    }
    for (const QString& line : std::as_const(done))
        LogImportText(line);
}

void EosCsvImport::DeleteAllEOSPresets()
{
    deleteByType(QStringLiteral("PresetType = 'Preset'"), QStringLiteral("EOS console preset data"));
}

void EosCsvImport::DeleteAllEOSPalettes() { deleteByType(paletteTypes(), QStringLiteral("EOS console palette data")); }

void EosCsvImport::SaveEOSPreset() { savePresetRow(true); }

void EosCsvImport::SaveEOSPalette() { savePresetRow(false); }

void EosCsvImport::savePresetRow(bool preset)
{
    EosImportContext& s = mState;
    if (!s.mTargetPending)
        return;
    s.mTargetPending = false;
    if (s.mChannel <= 0)
        return;
    const int parameters = int(std::clamp<int64_t>(s.mNumParameters, 0, kMAX_CUE_PARAMETERS));
    const EosImportContext::NameTable* names = nullptr;
    QString type;
    if (preset) {
        names = &s.mPresetNames;
        type = QStringLiteral("Preset");
    } else {
        static const char* const kTypes[] = {"Intensity Palette", "Focus Palette", "Color Palette", "Beam Palette"};
        const EosImportContext::NameTable* tables[]
            = {&s.mIntensityPaletteNames, &s.mFocusPaletteNames, &s.mColorPaletteNames, &s.mBeamPaletteNames};
        if (s.mTargetListNumber >= 1 && s.mTargetListNumber <= 4) {
            names = tables[s.mTargetListNumber - 1];
            type = QLatin1String(kTypes[s.mTargetListNumber - 1]);
        }
    }
    // A palette of an unknown kind gets neither a name nor a type.
    const bool named = names != nullptr;
    const QByteArray key = QByteArray("EosCsvImport.PresetData.")
                           + (preset  ? "P"
                              : named ? "N"
                                      : "U")
                           + QByteArray::number(parameters);
    auto insert = mCtx.db->PrepareKeyed(key, [parameters, preset, named] {
        QString columns = QStringLiteral("Channel, FixtureType, PresetID, PresetIDNumber, NumParameters");
        QString marks = QStringLiteral("?, ?, ?, ?, ?");
        if (named) {
            columns += QStringLiteral(", PresetName, PresetType");
            marks += QStringLiteral(", ?, ?");
        }
        for (int n = 1; n <= parameters; ++n) {
            const QString k = QString::number(n);
            columns += QStringLiteral(", ParameterName") + k + QStringLiteral(", ParameterValue") + k;
            marks += QStringLiteral(", ?, ?");
            if (preset) {
                columns += QStringLiteral(", ParameterNested") + k;
                marks += QStringLiteral(", ?");
            }
        }
        return QStringLiteral("INSERT INTO \"PresetData\" (") + columns + QStringLiteral(") VALUES (") + marks
               + QStringLiteral(")");
    });
    QVariantList values{QVariant::fromValue<qlonglong>(s.mChannel), s.mFixtureType, s.mTargetID,
                        QVariant::fromValue<qlonglong>(LeadingDecimalWhole(s.mTargetID)),
                        QVariant::fromValue<qlonglong>(s.mNumParameters)};
    if (named) {
        values << (*names ? names->value().value(s.mTargetID) : QString()) << type;
    }
    for (int n = 1; n <= parameters; ++n) {
        values << s.mParameterNames[n] << s.mParameterValues[n];
        if (preset)
            values << s.mParameterNested[n];
    }
    // A replace removes the presets and the palettes in one.
    const QString kind = s.mReplaceMode ? presetDataKind() : preset ? presetsKind() : palettesKind();
    if (writeRow(kind, QStringLiteral("LEVELS"), [&] { return insert && insert->SQLExecute(values); })
        == KeptImportRows::Landed::Lost)
        refusedWrite(kinds().Refusal());
}

void EosCsvImport::SaveEOSGroups()
{
    int64_t added = 0;
    if (!mState.mGroups.empty()) {
        SetImportStepText(QStringLiteral("Saving Groups..."));
        for (const auto& group : mState.mGroups) {
            if (!group)
                continue;
            group->ChangeDatabase(mCtx.db, QStringLiteral("Groups"));
            group->Serialise();
            if (writeRow(groupsKind(), QStringLiteral("Groups"),
                         [&] {
                             group->Save();
                             return !group->Error();
                         })
                == KeptImportRows::Landed::Lost) {
                LogImportText(QStringLiteral("Group Save Object Error: ")
                              + (group->Error() ? group->ErrorMessage() : kinds().Refusal()));
                continue;
            }
            logWritten(QStringLiteral("Group : (ID: ") + group->GroupID + QStringLiteral(") ") + group->GroupName);
            ++added;
        }
    }
    const QString groupsAdded = QStringLiteral("Groups Added : ") + QString::number(added);
    if (added > 0)
        logWritten(groupsAdded);
    else
        LogImportText(groupsAdded);
}

void EosCsvImport::SaveEOSEffects()
{
    int64_t added = 0;
    if (!mState.mEffects.empty()) {
        SetImportStepText(QStringLiteral("Saving Effects..."));
        for (const auto& effect : mState.mEffects) {
            if (!effect)
                continue;
            effect->ChangeDatabase(mCtx.db, QStringLiteral("MA2_Effect"));
            if (writeRow(effectsKind(), QStringLiteral("Effects"),
                         [&] {
                             effect->Save();
                             return !effect->Error();
                         })
                == KeptImportRows::Landed::Lost) {
                LogImportText(QStringLiteral("Effect Save Object Error: ")
                              + (effect->Error() ? effect->ErrorMessage() : kinds().Refusal()));
                continue;
            }
            logWritten(QStringLiteral("Effect : (ID: ") + effect->Effect_Number + QStringLiteral(") ") + effect->Effect_Name);
            ++added;
        }
    }
    const QString effectsAdded = QStringLiteral("Effects Added : ") + QString::number(added);
    if (added > 0)
        logWritten(effectsAdded);
    else
        LogImportText(effectsAdded);
}

} // namespace EOS_CONSOLE

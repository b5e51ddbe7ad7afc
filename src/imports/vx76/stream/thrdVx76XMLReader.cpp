#include "imports/vx76/stream/thrdVx76XMLReader.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ReplacedKinds.h"
#include "imports/vx76/Vx76ReplacedKinds.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "imports/vx76/stream/Vx76StreamFile.h"
#include "imports/vx76/stream/Vx76XML_Handlers.h"
#include "platform/runtime/OrvException.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <optional>
#include <utility>

thrdVx76XMLReader::thrdVx76XMLReader(Vx76ImportContext ctx, WriterFactory factory)
    : mCtx(std::move(ctx)), mFactory(std::move(factory))
{}

thrdVx76XMLReader::~thrdVx76XMLReader()
{
    // A thread released mid-file stops after the chunk it is parsing.
    CancelImport();
    StopAndWait();
}

void thrdVx76XMLReader::ProcessFile(const QString& path, const Vx76ImportOptions& options)
{
    prepare(path);
    mOptions = options;
    mCancelImport.store(false);
    mStoppedByCancel.store(false);
    mCtx.ClearOutcome();
    mWriter = mFactory ? mFactory(mCtx, mOptions) : std::make_unique<modVx76StreamImport>(mCtx, mOptions);
    Start();
}

modVx76StreamImport::Counts thrdVx76XMLReader::ImportCounts() const
{
    return mWriter ? mWriter->ImportCounts() : modVx76StreamImport::Counts{};
}

void thrdVx76XMLReader::Run_XMLReaderChunks()
{
    if (!mWriter) {
        fail(QStringLiteral("Open file failed."));
        return;
    }
    if (!mCtx.doc.db)
        throw NilObjectException(QStringLiteral("thrdVx76XMLReader - no show database"));
    // What the show holds as of its last commit that went through: the counts
    // and the version record then. Rows a refused commit kept count once they
    // are in; when the run ends with them refused again, or SQLite took a
    // transaction back by itself, the run reports only what the show holds.
    modVx76StreamImport::Counts committedCounts;
    bool committedVersionInfo = false;
    const auto tookCommit = [&] {
        committedCounts = mWriter->ImportCounts();
        committedVersionInfo = mWriter->VersionInfoSaved();
    };
    const auto lostSinceCommit = [&] {
        mWriter->SetImportCounts(committedCounts);
        mVersionInfoSaved.store(committedVersionInfo);
    };
    // The removals' lines are logged once the commit that holds them stood.
    Vx76ReplacedKinds kinds(mCtx.doc.db, mCtx.rows, [this](const QStringList& lines) {
        for (const QString& line : lines)
            mWriter->WriteImportLog(line);
    });
    mCtx.replaced = &kinds;
    const auto leaveKinds = qScopeGuard([this] { mCtx.replaced = nullptr; });
    // Before the run reports its end: what refused commits kept goes in now,
    // or, refused again, is told and not counted; then what of the file the
    // show did not take, in the lines its one box says.
    const auto endKept = [&] {
        mVersionInfoSaved.store(mWriter->VersionInfoSaved());
        const QString lost = mCtx.EndKeptRows();
        kinds.KeptRowsEnded(lost.isEmpty());
        mCtx.NoteKinds(kinds);
        if (!lost.isEmpty()) {
            mWriter->WriteImportLog(QStringLiteral("ERROR: ") + lost, true);
            lostSinceCommit();
        }
        // The chunks whose refused commit a later one stored, named where
        // their commit error lines stand (a log of errors only included):
        // those lines would otherwise stand for rows the show holds.
        if (const QString storedLater = kinds.StoredLaterText(); !storedLater.isEmpty())
            mWriter->WriteImportLog(storedLater, true);
        // A file of which the show took no row is told as a file taken back.
        if (mCtx.tookNone && kinds.Brought() > 0)
            mWriter->WriteImportLog(ConsoleDataOps::NothingStoredText(), true);
        for (const QString& line : mCtx.RunEndLines())
            mWriter->WriteImportLog(QStringLiteral("ERROR - ") + line, true);
    };
    try {
        readChunks(kinds, tookCommit, lostSinceCommit);
    } catch (...) {
        endKept();
        throw;
    }
    endKept();
}

void thrdVx76XMLReader::readChunks(Vx76ReplacedKinds& kinds, const std::function<void()>& tookCommit,
                                   const std::function<void()>& lostSinceCommit)
{
    // The show's console format, the file's control type and its name go in
    // with the run's first commit that stores rows, so the show never holds
    // the file's rows under another console's format or none; a show that
    // will not take them keeps the file out before anything is removed.
    mCtx.doc.consoleControlType = mCtx.controlType;
    if (!ConsoleDataOps::StoreConsoleWithRows(mCtx.doc, mCtx.rows, QFileInfo(mXMLFile).fileName(), mCtx.consoleRefusal)) {
        mWriter->WriteImportLog(QStringLiteral("ERROR - ") + mCtx.consoleRefusal, true);
        fail(QStringLiteral("ERROR - ") + ConsoleDataOps::ConsoleKeptOutText());
        return;
    }
    // The old data of the kinds the run replaces are given before the file is
    // looked at, each to go in with the first of the file's rows of its kind
    // the show takes. A removal the show refuses keeps the file out: its rows
    // would stand beside those they were to replace.
    QString error;
    if (!mWriter->DeleteData(kinds, error)) {
        mCtx.keptOutReason = error;
        fail(QStringLiteral("ERROR - ") + ConsoleDataOps::FileKeptOutText());
        return;
    }
    mCtx.showWritten = true;
    // What a commit that went to the file (not a level released into the
    // unit) stored: the counts as of now, or the refusal told.
    const auto committed = [&](KeptImportRows::Landed landed) {
        kinds.Committed(landed);
        if (landed == KeptImportRows::Landed::Stored) {
            tookCommit();
            return;
        }
        mWriter->WriteImportLog(QStringLiteral("Database Commit Error : ") + mCtx.rows.Refusal(), true);
        if (!mCtx.doc.db->HoldsKeptTransaction())
            lostSinceCommit();
    };
    // Each chunk is parsed in a transaction of its own and committed after it
    // (inside the unit while it holds, released into it), so a cancel, a
    // failure or a cut file keeps every record whose end tag was read. The
    // chunk a failure meets is committed too: its records before the failure
    // were complete, and the counts have counted them. A commit the show
    // refuses is logged and keeps its rows for the next chunk's commit. A
    // chunk of which the show took no row, only refused ones (and the
    // removals they took back), is taken back: committed, it would mark the
    // show with the file's console while holding nothing of the file.
    std::optional<CueRowsUnit> unit;
    std::optional<SQLiteTransaction> chunk;
    int64_t takenBefore = 0;
    int64_t heldBefore = 0;
    // How the run's kept rows name the commit of the level being written:
    // the chunk of the file being parsed, by its place in the file.
    int64_t chunkNumber = 1;
    QString step = QStringLiteral("chunk 1");
    const auto commit = [&] {
        if (chunk && chunk->Began()) {
            if (kinds.Taken() == takenBefore && chunk->Changed()) {
                chunk->Rollback();
            } else {
                // The file's rows the chunk holds, counted among those the
                // show refused when its commit is lost.
                const int64_t rows = kinds.Held() - heldBefore;
                const bool held = unit && unit->Holding();
                const KeptImportRows::Landed landed
                    = held ? unit->Commit(*chunk, step, rows) : mCtx.rows.Commit(*chunk, *mCtx.doc.db, step, rows);
                if (!held || !unit->Holding())
                    committed(landed);
            }
        }
        chunk.reset();
    };
    const auto beginChunk = [&] {
        takenBefore = kinds.Taken();
        heldBefore = kinds.Held();
        chunk.emplace(mCtx.doc.db, SQLiteTransaction::RefusedCommit::Keep);
    };
    const auto endChunk = [&] {
        commit();
        step = QStringLiteral("chunk ") + QString::number(++chunkNumber);
        chunkParsed();
    };
    // A run that imports the cues of chosen stacks holds them, with the
    // removal of the rows they replace, in one unit until the show took a cue
    // row of the file with its cue data: committed chunk by chunk, the file's
    // cue data would stand without the cue lists the show refused (or its cue
    // lists without their cue data), and the old cue lists would be gone. The
    // unit begins at the file's first cue of a chosen stack: the chunk being
    // parsed is committed there, so the rows before it stay when the show
    // then takes no cue of the file.
    modVx76StreamImport::Counts countsAtUnit;
    const bool unitWanted = mOptions.ImportCueData && !mOptions.StackNumberArray.isEmpty();
    mCtx.beginCueRows = [&] {
        if (!unitWanted || unit)
            return;
        const bool inChunk = chunk.has_value();
        commit();
        unit.emplace(mCtx.doc.db, mCtx.rows, QString());
        mCtx.cueRows = &*unit;
        kinds.CueRowsBegan();
        countsAtUnit = mWriter->ImportCounts();
        if (inChunk)
            beginChunk();
    };
    // The unit holds the file's cue rows and their cue data only. Rows of
    // another kind that come while it still holds cue rows with none of their
    // data (a stack before the patch) would be taken back with it: the unit
    // is taken back first, and its cue rows are written again in the next
    // unit (or at the end of the file's rows), while those rows go in at
    // their chunks' commits.
    mCtx.setAsideCueRows = [&] {
        if (!unit || !unit->Holding() || unit->Cues().PairTaken())
            return false;
        const bool inChunk = chunk.has_value();
        if (inChunk) {
            chunk->Rollback();
            chunk.reset();
        }
        unit->TakeBack();
        kinds.TakenBack();
        mWriter->SetImportCounts(countsAtUnit);
        mCtx.cueRows = nullptr;
        unit.reset();
        if (inChunk)
            beginChunk();
        return true;
    };
    const auto leaveUnit = qScopeGuard([this] {
        mCtx.cueRows = nullptr;
        mCtx.beginCueRows = {};
        mCtx.setAsideCueRows = {};
    });
    // The end of the file's rows: the unit is committed, or, when the show
    // took no cue row of the file with its cue data (or no row of the file),
    // taken back whole with the removals it held; then the removals of the
    // kinds the file brought no row of.
    const auto endRows = [&] {
        mCtx.setAsideCueRows = {};
        // Cue rows set aside for the rows after them go in now, in a unit of
        // their own, or are taken back with it as the file's cue data decides.
        if (!unit && mWriter->HasCueRowsAside()) {
            step = QStringLiteral("the cues written again at the end of the file");
            mCtx.beginCueRows();
            beginChunk();
            mWriter->WriteCueRowsAside();
            commit();
        }
        mCtx.beginCueRows = {};
        if (unit) {
            mCtx.cueRows = nullptr;
            switch (kinds.EndCueRows(*unit)) {
            case CueRowsUnit::Ended::Earlier: break;
            case CueRowsUnit::Ended::TakenBack:
                // The cue rows it held are rows of the file the show does
                // not hold, counted beside their cue data it refused.
                mCtx.rows.RowsRefused(kinds.HeldInCueRows(), kinds.Refusal());
                kinds.TakenBack();
                // Told as keeping the rows they replace only where there are such rows.
                if (!kinds.TookNone())
                    mWriter->WriteImportLog(
                        QStringLiteral("ERROR: ") + CueRowsUnit::TakenBackText(kinds.KeepsOldRows(Vx76Kind::CueRows())), true);
                // The counts say what the show holds: nothing of the unit.
                mWriter->SetImportCounts(countsAtUnit);
                break;
            case CueRowsUnit::Ended::Committed: committed(unit->Landed()); break;
            }
        }
        kinds.End();
    };
    if (mXMLFile.isEmpty()) {
        endRows();
        fail(QStringLiteral("Open file failed."));
        return;
    }
    QFile file(mXMLFile);
    if (!file.open(QIODevice::ReadOnly)) {
        endRows();
        throw IOException(file.errorString(), int(file.error()));
    }
    mFileSize.store(uint64_t(std::max<qint64>(0, file.size())));

    XMLReaderPlus reader;
    reader.Handler = std::make_shared<Vx76XML_DefaultHandler>(*mWriter);
    try {
        mStoppedByCancel.store(!Vx76StreamFile::Feed(file, reader, true, mCancelImport, mBytePosition, beginChunk, endChunk));
    } catch (...) {
        commit();
        endRows();
        reader.Handler.reset();
        throw;
    }
    endRows();
    reader.Handler.reset();
}

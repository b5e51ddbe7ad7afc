#include "imports/ma1/thrdImportMA1Sequence.h"

#include "common/KE_UUID.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ma1/MA1ParameterGrid.h"
#include "imports/TextLineReader.h"
#include "imports/ma1/MA1Text.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Lines 2 to 19: one cue attribute each, in this order; line 10 fills two columns.
constexpr int kAttributeCount = 18;
constexpr const char* kAttributeColumns[kAttributeCount]
    = {"Name",    "MIB",       "Trigger", "FadeTime",  "OutfadeTime", "Snap",      "IndependentFade", "IndependentDelay",
       "Loop",    "LoopDelay", "Link",    "LinkDelay", "Effects",     "DelayTime", "OutdelayTime",    "InfoText",
       "DimPath", "MovePath"};
constexpr int kLoopAttribute = 8;
constexpr int kLinkLine = 12;

struct SequenceCue {
    QString CueNumber;
    double CueNumberAsNumeric = 0;
    // An attribute its line gave no value stays empty.
    std::array<QString, kAttributeCount> attributes;
};

bool isDimmerName(const QString& name)
{
    static const QString names[]
        = {QStringLiteral("Dim"), QStringLiteral("Dimmer"), QStringLiteral("Intensity"), QStringLiteral("Inten")};
    for (const QString& n : names)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString cueDataSql(int parameters, int kind)
{
    MA1::InsertBuilder insert;
    for (int n = 1; n <= parameters; ++n)
        insert.Add(QStringLiteral("ParameterName%1").arg(n))
            .Add(QStringLiteral("ParameterPreset%1").arg(n))
            .Add(QStringLiteral("ParameterValue%1").arg(n));
    insert.Add(QStringLiteral("CueNumber")).Add(QStringLiteral("CueNumberAsNumeric")).AddBlockNumbers(kind);
    for (const char* column : {"FixtureName", "NumParameters", "DimmerParameterNumber", "SequenceID", "SequenceIndex"})
        insert.Add(QLatin1String(column));
    if (kind != 0)
        insert.Add(QStringLiteral("DimmerLevelTracked"));
    return insert.Sql(QStringLiteral("CueData"));
}

QString cueListSql()
{
    MA1::InsertBuilder insert;
    for (const char* column : {"SequenceID", "SequenceIndex", "CueNumber", "CueNumberAsNumeric"})
        insert.Add(QLatin1String(column));
    for (int a = 0; a < kAttributeCount; ++a) {
        insert.Add(QLatin1String(kAttributeColumns[a]));
        if (a == kLoopAttribute)
            insert.Add(QStringLiteral("LoopDestination"));
    }
    return insert.Add(QStringLiteral("UUID")).Sql(QStringLiteral("CueList"));
}

} // namespace

void thrdImportMA1Sequence::Event_Run()
{
    if (mFile.isEmpty() || !QFileInfo::exists(mFile))
        return;
    const QString displayName = QFileInfo(mFile).fileName();
    const QString sequenceID = MA1::SequenceIDFromName(displayName);
    const int64_t sequenceIndex = MA1::SequenceIndexFromName(displayName);
    LogFileStart(QStringLiteral("Sequence"), displayName);
    if (!StoreConsole())
        return;
    const int64_t refusedBefore = KeptRows().RefusedRows();
    // Named by the commit that holds the file's first cue data (unitStep).
    CueRowsUnit unit(mCtx.db, KeptRows(), QString());
    if (!mReplaced.isEmpty()) {
        QStringList removalLines;
        for (const QString& table : ConsoleDataOps::ImportedSequenceTables(mCtx.db, mReplaced))
            removalLines << QStringLiteral("Import Sequence conflict - Deleting sequence (") + table + QStringLiteral(") ")
                                + mReplaced;
        QString error;
        if (!ConsoleDataOps::RemoveImportedSequence(mCtx, mReplaced, error)) {
            unit.TakeBack();
            LogText(QStringLiteral("Import conflict - Delete Error: ") + error);
            KeepFileOut(error);
            return;
        }
        RemovalLines(removalLines);
        ReplacesKind(kCueRowsKind);
    }

    SetProgressMaximum(TextLineReader::CountLines(mFile));
    SetProgressTextLine2(QStringLiteral("Loading Cue List data."));
    TextLineReader reader(mFile, TextLineReader::Encoding::Windows1252);
    reader.Open();
    QString line;
    reader.ReadLine(line);

    const auto& db = mCtx.db;
    std::vector<SequenceCue> cues;
    bool cueLimitExceeded = false;
    bool repeatedCueList = false;
    auto lines = std::make_unique<MA1::ParameterBlock>(kMaxCues, kMaxParameters, true);
    const MA1::ParameterGrid& grid = lines->grid;
    // Tracked dimmer levels by channel and by fixture number, through the import.
    QHash<int64_t, double> channelLevels, fixtureLevels;

    // The file's rows, written or left out: when the unit is taken back, none
    // of them is in the show.
    int64_t fileRows = 0;
    // Cue data rows left out with the cue rows the show refused.
    int64_t leftOut = 0;
    // The cue rows released into the unit, not yet counted with a commit.
    int64_t cueRowsHeld = 0;
    CueLedger& ledger = unit.Cues();
    bool cueListWritten = false;
    bool fileRead = false;
    // What the unit holds when it is committed with `block` (the block with
    // the file's first cue data, none at the file's end), as the lines that
    // tell a refused commit name it: the removal of the old rows, the cue
    // list and that block.
    auto unitStep = [&](const QString& block) {
        QStringList held;
        if (!mReplaced.isEmpty())
            held << QStringLiteral("the removal of the old rows");
        if (cueListWritten && !cues.empty())
            held << QStringLiteral("the cue list");
        if (!block.isEmpty())
            held << block;
        if (held.isEmpty())
            return QString();
        const QString first = held.takeFirst();
        return held.isEmpty() ? first : first + QStringLiteral(" with ") + held.join(QStringLiteral(" and "));
    };

    // Every block is written in a transaction of its own. A row the show
    // refuses is logged and still counted among the block's cues; a refused
    // commit keeps the block's rows for the next one. A cue whose row the show
    // refused gets no data: it would stand without its cue.
    auto writeChannelBlock = [&] {
        const int stored = lines->Stored();
        const MA1::BlockIdentity& block = lines->block;
        const int kind = block.Kind;
        SQLiteTransaction transaction(db, SQLiteTransaction::RefusedCommit::Keep);
        auto insert
            = db->PrepareKeyed(QByteArray("thrdImportMA1Sequence.") + QByteArray::number(stored) + '.' + QByteArray::number(kind),
                               [stored, kind] { return cueDataSql(stored, kind); });
        const QString prepareError = insert ? QString() : db->ErrorMessage();
        double* level = nullptr;
        if (kind == 1 || kind == 3)
            level = &channelLevels[block.Channel];
        else if (kind == 2)
            level = &fixtureLevels[block.Fixture];
        int64_t rows = 0;
        int64_t inserted = 0;
        for (int c = 0; c < int(cues.size()); ++c) {
            bool hasData = false;
            int dimmer = 0;
            for (int n = 1; n <= stored; ++n) {
                if (!grid.Preset(c, n).isEmpty() || !grid.Value(c, n).isEmpty())
                    hasData = true;
                if (isDimmerName(grid.Name(c, n)))
                    dimmer = n;
            }
            if (!hasData)
                continue;
            if (level && dimmer > 0 && !grid.Preset(c, dimmer).isEmpty())
                *level = fw::Val(grid.Value(c, dimmer));
            const SequenceCue& cue = cues[size_t(c)];
            // Each cue column is its own cue: a number line 1 gives twice is
            // two cues, and each column's data goes with its own row.
            const CueKey key(sequenceID, cue.CueNumber, QString(), c);
            ++fileRows;
            ++rows;
            if (ledger.Refused(key)) {
                ++leftOut;
                ledger.DataLeftOut();
                continue;
            }
            const bool went = InsertRow(
                insert.get(), prepareError,
                [&](SQLiteBinder& b) {
                    int at = 0;
                    for (int n = 1; n <= stored; ++n) {
                        b.Text(at++, grid.Name(c, n));
                        b.Text(at++, grid.Preset(c, n));
                        b.Text(at++, grid.Value(c, n));
                    }
                    b.Text(at++, cue.CueNumber);
                    b.Double(at++, cue.CueNumberAsNumeric);
                    if (kind == 1 || kind == 3)
                        b.Integer(at++, block.Channel);
                    if (kind == 2 || kind == 3)
                        b.Integer(at++, block.Fixture);
                    b.Text(at++, lines->fixtureName);
                    b.Integer(at++, stored);
                    b.Integer(at++, dimmer);
                    b.Text(at++, sequenceID);
                    b.Integer(at++, sequenceIndex);
                    if (level)
                        b.Double(at++, *level);
                },
                QStringLiteral("CueData Insert Error: "));
            ledger.DataRow(key, went, went ? db->LastRowID() : 0);
            inserted += went ? 1 : 0;
        }
        const bool holding = unit.Holding();
        const int64_t held = holding ? std::exchange(cueRowsHeld, 0) : 0;
        // A block of no data leaves the unit to be named by the next one.
        const QString step = !holding       ? BlockStep(block)
                             : inserted > 0 ? unitStep(BlockStep(block))
                             : fileRead     ? unitStep(QString())
                                            : QString();
        CommitBlock(transaction, QStringLiteral("CueData Commit Error: "), step, &unit, inserted + held);
        LogBlockSummary(*lines, QStringLiteral(" - Cues : ") + QString::number(rows) + QStringLiteral(" Parameters : ")
                                    + QString::number(stored));
    };

    // The cue list goes in before the cue data, as soon as lines 1 to 19 gave
    // its cues, so each cue's data can follow only a cue row the show took.
    auto writeCueList = [&] {
        if (std::exchange(cueListWritten, true) || cues.empty())
            return;
        SetProgressTextLine2(QStringLiteral("Cue List."));
        SetProgressTextLine3(QStringLiteral("Adding to database."));
        SQLiteTransaction transaction(db, SQLiteTransaction::RefusedCommit::Keep);
        auto insert = db->PrepareKeyed(QByteArrayLiteral("thrdImportMA1Sequence.CueList"), cueListSql);
        const QString prepareError = insert ? QString() : db->ErrorMessage();
        int64_t inserted = 0;
        for (size_t c = 0; c < cues.size(); ++c) {
            const SequenceCue& cue = cues[c];
            const QString uuid = KE_UUID::GetUUID();
            const bool went = InsertRow(
                insert.get(), prepareError,
                [&](SQLiteBinder& b) {
                    int at = 0;
                    b.Text(at++, sequenceID);
                    b.Integer(at++, sequenceIndex);
                    b.Text(at++, cue.CueNumber);
                    b.Double(at++, cue.CueNumberAsNumeric);
                    for (int a = 0; a < kAttributeCount; ++a) {
                        b.Text(at++, cue.attributes[size_t(a)]);
                        if (a == kLoopAttribute)
                            b.Text(at++, cue.attributes[size_t(a)]);
                    }
                    b.Text(at++, uuid);
                },
                QStringLiteral("CueList Insert Error: "));
            ++fileRows;
            inserted += went ? 1 : 0;
            // No data of the cue is written yet: a refused row has none to take out.
            ledger.CueRow(*db, CueKey(sequenceID, cue.CueNumber, QString(), int64_t(c)), went);
        }
        if (!unit.Holding()) {
            CommitBlock(transaction, QStringLiteral("CueList Commit Error: "), QStringLiteral("the cue list"), &unit, inserted);
            return;
        }
        // Released into the unit, and counted with the block it commits with:
        // committed through it, cue rows with no data tried yet would count as
        // a file of cue rows only, and go in before the show took any data.
        if (transaction.Commit())
            cueRowsHeld = inserted;
        else
            LogText(QStringLiteral("CueList Commit Error: ") + db->ErrorMessage());
    };

    auto cueNumbersLine = [&](const QStringList& fields) {
        for (int i = 4; i <= fields.size(); ++i) {
            const QString& text = fields[i - 1];
            // A cue list the file repeats side by side ends at its first cue number again.
            if (cues.size() >= 2 && text.compare(cues.front().CueNumber, Qt::CaseInsensitive) == 0) {
                repeatedCueList = true;
                break;
            }
            if (int(cues.size()) < kMaxCues) {
                SequenceCue cue;
                cue.CueNumber = text;
                cue.CueNumberAsNumeric = fw::Val(text);
                cues.push_back(std::move(cue));
            } else {
                cueLimitExceeded = true;
            }
        }
    };

    auto attributeLine = [&](const QStringList& fields, int lineNumber) {
        const int attribute = lineNumber - 2;
        size_t position = 0;
        for (int i = 4; i <= fields.size(); ++i, ++position) {
            if (position >= cues.size())
                break;
            QString text = fields[i - 1];
            const qsizetype quotes = text.count(QLatin1Char('"'));
            if (lineNumber == kLinkLine && quotes == 1) {
                // A quoted link text runs on over the fields its semicolons made.
                text = MA1::withoutFirstQuote(text);
                while (++i <= fields.size()) {
                    const QString& next = fields[i - 1];
                    if (next.contains(QLatin1Char('"'))) {
                        text += QStringLiteral(" ;") + MA1::withoutFirstQuote(next);
                        break;
                    }
                    text += QStringLiteral(" ;") + next;
                }
            } else if (lineNumber == kLinkLine && quotes > 1) {
                // Opened and closed in one field: it stands alone.
                text = MA1::withoutFirstQuote(text);
                text.remove(text.lastIndexOf(QLatin1Char('"')), 1);
            }
            cues[position].attributes[size_t(attribute)] = text;
        }
    };

    int lineNumber = 1;
    for (;;) {
        SetProgressValue(lineNumber);
        const QStringList fields = MA1::SplitFields(line);
        if (lineNumber == 1)
            cueNumbersLine(fields);
        else if (lineNumber <= 19)
            attributeLine(fields, lineNumber);
        else {
            writeCueList();
            ReadParameterLine(*lines, fields, writeChannelBlock);
        }
        // A cancel stops the reading; what was read up to then is still written.
        if (CancelThreadRequested())
            break;
        if (!reader.ReadLine(line))
            break;
        ++lineNumber;
    }
    reader.Close();
    writeCueList();
    SetProgressTextLine3(QStringLiteral("Adding to database."));
    fileRead = true;
    writeChannelBlock();

    // A file without cue data commits its cue list here.
    const CueRowsUnit::Ended ended = unit.End();
    if (ended != CueRowsUnit::Ended::Earlier)
        SettleRemovalLines(ended == CueRowsUnit::Ended::TakenBack ? KeptImportRows::Landed::Lost : unit.Landed());
    if (ended == CueRowsUnit::Ended::TakenBack) {
        // Nothing of the file is in the show: the rows not refused one by one count too.
        KeptRows().RowsRefused(fileRows - (KeptRows().RefusedRows() - refusedBefore), KeptRows().RefusedRowsReason());
    } else {
        KeptRows().RowsRefused(leftOut, KeptRows().RefusedRowsReason());
    }
    if (ended == CueRowsUnit::Ended::Committed && unit.Landed() != KeptImportRows::Landed::Stored)
        LogText(QStringLiteral("CueList Commit Error: ") + KeptRows().Refusal());
    // The count is the file's cues, also when the show refused some of their rows.
    LogText(QStringLiteral("Cue List has : ") + QString::number(cues.size()) + QStringLiteral(" - Cues"));
    if (cueLimitExceeded) {
        LogText(QStringLiteral("ERROR - Number of cues exceeds limit of ") + QString::number(kMaxCues)
                + QStringLiteral(" Cues."));
        LogText(QStringLiteral("              Only ") + QString::number(kMaxCues)
                + QStringLiteral(" cues will be stored for this sequence."));
    }
    if (repeatedCueList) {
        LogText(QStringLiteral("ERROR - There are multiple copies of the cue list in this file."));
        LogText(QStringLiteral("              Only the first instance of cues will be stored for this sequence."));
    }
    if (ended == CueRowsUnit::Ended::TakenBack) {
        // A new sequence replaces no cue rows that could be kept.
        LogText(QStringLiteral("ERROR - ") + CueRowsUnit::TakenBackText(!mReplaced.isEmpty()));
        mKeptOut = true;
    }
    if (ledger.Brought())
        BringsKind(kCueRowsKind);
    mStored = true;
}

#include "imports/hog/Hog2CueListImporter.h"
#include "imports/hog/modHog2Import.h"

#include "common/KE_UUID.h"
#include "common/text/modTextTimeUtils.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/DocContext.h"
#include "imports/IImportProgress.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/TextCodecs.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

namespace {

const QString kFailureName = QStringLiteral("windMain.ImportHog2CueList");
// The kind a replaced sequence keeps its old rows of, as the end box names it.
const QString kCueKind = QStringLiteral("cue lists and cue data");

// The file's lines without their ends; LF, CRLF and a lone CR all end a line.
// A last line end adds no empty line, and an empty file is one empty line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size() || lines.isEmpty())
        lines.append(text.mid(start));
    return lines;
}

bool isDimmerName(const QString& name)
{
    static const QStringList kNames
        = {QStringLiteral("Dim"), QStringLiteral("Dimmer"), QStringLiteral("Intensity"), QStringLiteral("Inten")};
    return kNames.contains(name, Qt::CaseInsensitive);
}

QString number(int64_t value) { return QString::number(value); }

} // namespace

Hog2CueListImporter::Hog2CueListImporter(DocContext& ctx, IImportProgress* progress) : mCtx(ctx), mProgress(progress)
{
    if (!mProgress) {
        mNoProgress = std::make_unique<IImportProgress>();
        mProgress = mNoProgress.get();
    }
}

Hog2CueListImporter::~Hog2CueListImporter() = default;

QString Hog2CueListImporter::SequenceIDForFileName(const QString& displayName)
{
    QString id = displayName;
    const qsizetype at = id.indexOf(QLatin1String(".TXT"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        id.remove(at, 4);
    return id;
}

Hog2CueListImporter::Outcome Hog2CueListImporter::Import(const QString& path, bool replacesSequence,
                                                         const modHog2Import::RefusedUserNumbers& refusedUserNumbers)
{
    mRefusedUserNumbers = refusedUserNumbers;
    try {
        return run(path, replacesSequence);
    } catch (OrvException& e) {
        e.setMessage(kFailureName);
        throw;
    } catch (const std::exception&) {
        throw OrvException(kFailureName);
    }
}

Hog2CueListImporter::Outcome Hog2CueListImporter::run(const QString& path, bool replacesSequence)
{
    if (path.isEmpty())
        return Outcome::NoFile;
    const QString displayName = QFileInfo(path).fileName();
    mSequenceID = SequenceIDForFileName(displayName);
    mProgress->SetLine2(QStringLiteral("Analyising file..."));
    modHog2Import::LogFileStart(mCtx, path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Unable to open ") + path + QStringLiteral(": ") + file.errorString());
    const QStringList lines = splitLines(TextCodecs::DecodeMacRoman(file.readAll()));
    file.close();
    mProgress->SetMaximum(lines.size());
    mProgress->SetLine2(QStringLiteral("Loading Cue List data."));

    if (!mCtx.db || !mCtx.db->IsConnected())
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    // The show becomes Whole Hog 2 data, and the file the one imported, with
    // the commit that stores the file's rows; a show that will not take them
    // keeps the file out before anything is removed.
    mCtx.consoleDataFormat = 2;
    mCtx.consoleControlType = QStringLiteral("tracking");
    QString consoleRefusal;
    if (!ConsoleDataOps::StoreConsoleWithRows(mCtx, mRows, displayName, consoleRefusal)) {
        ConsoleDataOps::TellConsoleKeptOut(consoleRefusal);
        mCtx.log->LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::ConsoleKeptOutText(), true);
        mCtx.log->LogText(QStringLiteral("ERROR - ") + consoleRefusal, true);
        return Outcome::NotStored;
    }
    // The old sequence goes only with the file's rows: removed before them, it
    // would be gone when the show then took none of the file's cue data.
    CueRowsUnit unit(mCtx.db, mRows,
                     replacesSequence ? QStringLiteral("the removal of the old rows") : QStringLiteral("the cue data"));
    mUnit = &unit;
    const auto leave = qScopeGuard([this] { mUnit = nullptr; });
    if (replacesSequence) {
        QString error;
        if (!ConsoleDataOps::RemoveImportedSequence(mCtx, mSequenceID, error)) {
            unit.TakeBack();
            ConsoleDataOps::TellFileKeptOut(error);
            mCtx.log->LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::FileKeptOutText(), true);
            return Outcome::NotStored;
        }
    }
    readLines(lines);
    mProgress->SetLine3(QStringLiteral("Adding to database."));
    finishBlock();
    storeCueList();
    if (!mDataLeftBehind.isEmpty()) {
        // A refused cue's data the show would not take out again: stored, it
        // would stand without its cue, so none of the file goes in.
        unit.TakeBack();
        mCtx.log->LogText(QStringLiteral("ERROR - ") + mDataLeftBehind, true);
        tellRunEnd(true, replacesSequence, mDataLeftBehind);
        return Outcome::NotStored;
    }
    // Told in words first: the database's message alone does not say that
    // the file is not in the show.
    auto notStored = [&] {
        if (replacesSequence)
            ConsoleDataOps::TellFileKeptOut(mRows.Refusal());
        else
            ConsoleDataOps::TellNothingStored(mRows.Refusal());
        mCtx.log->LogText(QStringLiteral("ERROR - Database Commit Error : ") + mRows.Refusal(), true);
        return Outcome::NotStored;
    };
    if (unit.End() == CueRowsUnit::Ended::TakenBack) {
        // A new sequence replaces no cue rows that could be kept.
        mCtx.log->LogText(QStringLiteral("ERROR - ") + CueRowsUnit::TakenBackText(replacesSequence), true);
        tellRunEnd(true, replacesSequence, mRows.RefusedRowsReason());
        return Outcome::NotStored;
    }
    switch (unit.Landed()) {
    case KeptImportRows::Landed::Stored: break;
    case KeptImportRows::Landed::Kept:
        // Refused by another program's read: once more now, then taken back,
        // so nothing waits on the window's connection for its next commit.
        if (mRows.End(*mCtx.db))
            break;
        return notStored();
    case KeptImportRows::Landed::Lost: return notStored();
    }
    // No row of the file went in (the file brought none, or the database
    // refused every one): the show holds nothing of it, and it is not recorded
    // as the one imported.
    if (!mWroteRow)
        return Outcome::NotStored;
    tellRunEnd(false, false, QString());
    return Outcome::Stored;
}

void Hog2CueListImporter::readLines(const QStringList& lines)
{
    mLineNumber = 1;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        mProgress->SetValue(mLineNumber);
        if (mLineNumber == 1) {
            for (qsizetype f = 3; f < fields.size(); ++f) {
                if (mCueNumbers.size() < kMaxCues)
                    mCueNumbers.append(fields.at(f));
                else
                    mTooManyCues = true;
                checkpoint();
            }
        } else if (mLineNumber == 2 || mLineNumber == 3) {
            QStringList& list = mLineNumber == 2 ? mCueNames : mCueWaits;
            // Texts beyond the cue numbers belong to no cue.
            for (qsizetype f = 3; f < fields.size() && f - 3 < mCueNumbers.size(); ++f)
                list.append(fields.at(f));
        } else {
            dataRow(fields);
        }
        checkpoint();
        ++mLineNumber;
    }
}

// Fields 1 and 2 decide what a row is (a leading text, a channel row with its
// number in field 2 or, after a type text, in field 3, or a parameter row);
// the row state carries that decision along the row.
void Hog2CueListImporter::dataRow(const QStringList& fields)
{
    mCurrentParameterName.clear();
    mCueIndex = 0;
    modHog2Import::ReadChannelPair(fields, mUserNumberType);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const int f = int(std::min<qsizetype>(i + 1, 5));
        const QString& t = fields.at(i);
        if (f == 1) {
            if (t.isEmpty()) {
                mRowState = 0;
            } else {
                mLastLeadingText = t;
                mRowState = 2;
            }
        } else if (f == 2) {
            if (mRowState == 0 && t.isEmpty()) {
                mRowState = 3;
            } else if (mRowState == 0 && modTextTimeUtils::IsNumericText(t)) {
                takeOver(t);
            } else if (mRowState == 0 || mRowState == 2) {
                mCurrentFixtureType = mLastLeadingText;
                mLastLeadingText = t;
                mRowState = 2;
            }
        } else if (f == 3) {
            if (mRowState == 2) {
                takeOver(t);
            } else if (mRowState == 1) {
                nameStep(t);
                mRowState = 3;
            } else if (mRowState == 3) {
                if (t.isEmpty())
                    mRowState = 4;
                else
                    nameStep(t);
            }
        } else if (f == 4 && mRowState == 1) {
            nameStep(t);
            mRowState = 3;
        } else if (mRowState == 3) {
            cellStep(t);
        }
        checkpoint();
    }
}

void Hog2CueListImporter::takeOver(const QString& channelText)
{
    mRowState = 1;
    const int64_t rowChannel = fw::ValInt(channelText);
    mProgress->SetLine2(QStringLiteral("Channel : ") + number(rowChannel));
    finishBlock();
    mCurrentChannel = rowChannel;
    mCurrentFixtureType = mLastLeadingText;
    mChannelUserNumberType = mUserNumberType;
}

void Hog2CueListImporter::nameStep(const QString& name)
{
    mCurrentParameterName = name;
    mProgress->SetLine3(QStringLiteral("Parameter : ") + name);
    ++mParameterCount;
    if (mParameterCount <= kMaxParameters)
        mParameters.push_back(Parameter{name, {}});
}

void Hog2CueListImporter::cellStep(const QString& text)
{
    if (mCueIndex < kMaxCues && mParameterCount >= 1) {
        if (mParameterCount <= kMaxParameters) {
            std::vector<QString>& cells = mParameters[size_t(mParameterCount - 1)].cells;
            if (cells.size() <= size_t(mCueIndex))
                cells.resize(size_t(mCueIndex) + 1);
            cells[size_t(mCueIndex)] = text;
        } else {
            mTooManyParameters = true;
        }
    }
    ++mCueIndex;
}

// Ends the block of rows collected since the last take-over: a channel
// numbered 1 or more is stored; rows under no such channel are dropped without
// a word, so they never slip into the next channel. Each channel starts clean.
void Hog2CueListImporter::finishBlock()
{
    if (mCurrentChannel >= 1)
        storeChannel();
    mParameterCount = 0;
    mCueIndex = 0;
    mTooManyParameters = false;
    mParameters.clear();
}

std::shared_ptr<SQLitePreparedStatement> Hog2CueListImporter::cueDataInsert(int parameters)
{
    return mCtx.db->PrepareKeyed(QByteArray("Hog2CueListImporter.CueData.") + QByteArray::number(parameters), [parameters] {
        QString columns, marks;
        for (int n = 1; n <= parameters; ++n) {
            const QString k = QString::number(n);
            columns += QStringLiteral("ParameterName") + k + QStringLiteral(", ParameterPreset") + k
                       + QStringLiteral(", ParameterValue") + k + QStringLiteral(", ");
            marks += QStringLiteral("?, ?, ?, ");
        }
        return QStringLiteral("INSERT INTO \"CueData\" (") + columns
               + QStringLiteral("CueNumber, CueNumberAsNumeric, Channel, FixtureName, NumParameters, "
                                "DimmerParameterNumber, SequenceID, DimmerLevelTracked) VALUES (")
               + marks + QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?)");
    });
}

void Hog2CueListImporter::storeChannel()
{
    const int parameters = int(std::min<int64_t>(mParameterCount, kMaxParameters));
    const int64_t mappedChannel = modHog2Import::GetHog2Channel(mCtx, mCurrentChannel, mChannelUserNumberType);
    auto insert = mappedChannel >= 1 ? cueDataInsert(parameters) : nullptr;
    const QString prepareError = mCtx.db->ErrorMessage();
    // A channel the user gave no show channel stores no data; one whose user
    // number the show refused has its data left out for that refusal.
    const QString userNumberRefusal
        = mappedChannel < 1 ? mRefusedUserNumbers.Reason(mCurrentChannel, mChannelUserNumberType) : QString();
    int64_t leftOut = 0;
    int64_t stored = 0;
    static const QString kNoText;
    for (qsizetype c = 0; c < mCueNumbers.size(); ++c) {
        const size_t column = size_t(c);
        auto cell = [&](int n) -> const QString& {
            const std::vector<QString>& cells = mParameters[size_t(n - 1)].cells;
            return column < cells.size() ? cells[column] : kNoText;
        };
        auto reached = [&](int n) { return column < mParameters[size_t(n - 1)].cells.size(); };
        bool hasData = false;
        int dimmer = 0;
        for (int n = 1; n <= parameters; ++n) {
            if (!reached(n))
                continue;
            hasData = hasData || !cell(n).isEmpty();
            if (isDimmerName(mParameters[size_t(n - 1)].name))
                dimmer = n;
        }
        if (!hasData)
            continue;
        if (mappedChannel < 1) {
            if (!userNumberRefusal.isEmpty())
                ++leftOut;
            continue;
        }
        double& level = mTrackedDimmerLevels[mappedChannel];
        if (dimmer >= 1 && !cell(dimmer).isEmpty())
            level = fw::Val(cell(dimmer));
        const QString& cueNumber = mCueNumbers.at(c);
        const bool ok = insert && insert->Execute([&](SQLiteBinder& b) {
            int i = 0;
            for (int n = 1; n <= parameters; ++n) {
                b.Text(i++, reached(n) ? mParameters[size_t(n - 1)].name : kNoText);
                b.Text(i++, cell(n));
                b.Text(i++, cell(n));
            }
            b.Text(i++, cueNumber);
            b.Double(i++, fw::Val(cueNumber));
            b.Integer(i++, mappedChannel);
            b.Text(i++, mCurrentFixtureType);
            b.Integer(i++, parameters);
            b.Integer(i++, dimmer);
            b.Text(i++, mSequenceID);
            b.Double(i++, level);
        });
        // Each column is its own cue, also where two name one cue number.
        if (mUnit)
            mUnit->Cues().DataRow({mSequenceID, cueNumber, {}, c}, ok, ok ? mCtx.db->LastRowID() : 0);
        if (wroteRow(ok, insert != nullptr, prepareError,
                     QStringLiteral("CueData InsertRecord Failed - Channel : ") + number(mCurrentChannel) + QStringLiteral("(")
                         + number(mappedChannel) + QStringLiteral(") Cue : ") + cueNumber))
            ++stored;
        checkpoint();
    }
    if (leftOut > 0)
        leftOutWithUserNumber(leftOut, userNumberRefusal);
    mCtx.log->LogText(QStringLiteral("Channel : ") + number(mCurrentChannel) + QStringLiteral("(") + number(mappedChannel)
                          + QStringLiteral(") Type: ") + mCurrentFixtureType + QStringLiteral(" - Cues : ") + number(stored)
                          + QStringLiteral(" Parameters : ") + number(parameters),
                      false);
    if (mTooManyParameters) {
        mCtx.log->LogText(QStringLiteral("ERROR - Channel: ") + number(mCurrentChannel) + QStringLiteral(" has more than ")
                              + number(kMaxParameters) + QStringLiteral(" parameters."),
                          true);
        mCtx.log->LogText(QString(14, QLatin1Char(' ')) + QStringLiteral("Only ") + number(kMaxParameters)
                              + QStringLiteral(" parameters will be stored for this channel/fixture."),
                          true);
    }
}

void Hog2CueListImporter::leftOutWithUserNumber(int64_t rows, const QString& reason)
{
    // Brought all the same: a file whose data all went so keeps the old
    // sequence rather than standing as cues without data. The refusal itself
    // was shown when the channels were read; here it is only counted.
    if (mUnit)
        mUnit->Cues().DataLeftOut(rows);
    mCtx.log->LogText(QStringLiteral("ERROR - Hog2UserNums InsertRecord Failed - Channel : ") + number(mCurrentChannel)
                          + QStringLiteral(" Type: ") + mChannelUserNumberType + QStringLiteral(" - ") + reason,
                      true);
    mCtx.log->LogText(QString(14, QLatin1Char(' ')) + QStringLiteral("Cue data rows left out with it: ") + number(rows), true);
    mRows.RowsRefused(rows, reason);
}

void Hog2CueListImporter::storeCueList()
{
    mProgress->SetLine2(QStringLiteral("Cue List."));
    mProgress->SetLine3(QStringLiteral("Adding to database."));
    auto insert = mCtx.db->Prepare(QStringLiteral(
        "INSERT INTO \"CueList\" (SequenceID, CueNumber, CueNumberAsNumeric, Name, Wait, UUID) VALUES (?, ?, ?, ?, ?, ?)"));
    const QString prepareError = mCtx.db->ErrorMessage();
    int64_t stored = 0;
    for (qsizetype i = 0; i < mCueNumbers.size(); ++i) {
        // A cue whose name or wait line ended early gets empty texts there.
        const QString name = mCueNames.value(i);
        const QString wait = mCueWaits.value(i);
        const QString uuid = KE_UUID::GetUUID();
        const QString& cueNumber = mCueNumbers.at(i);
        const bool ok = insert && insert->Execute([&](SQLiteBinder& b) {
            b.Text(0, mSequenceID);
            b.Text(1, cueNumber);
            b.Double(2, fw::Val(cueNumber));
            b.Text(3, name);
            b.Text(4, wait);
            b.Text(5, uuid);
        });
        const QString reason = insert ? mCtx.db->ErrorMessage() : prepareError;
        if (wroteRow(ok, insert != nullptr, prepareError, QStringLiteral("CueList InsertRecord Failed - Cue : ") + cueNumber))
            ++stored;
        // A refused cue takes out the data written for its own column, and
        // only that: a column of the same cue number keeps its data with its row.
        int64_t leftOut = 0;
        if (mUnit) {
            CueLedger& cues = mUnit->Cues();
            const int64_t takenOut = cues.DataTakenOut();
            if (!cues.CueRow(*mCtx.db, {mSequenceID, cueNumber, {}, i}, ok) && mDataLeftBehind.isEmpty())
                mDataLeftBehind = mCtx.db->ErrorMessage();
            leftOut = cues.DataTakenOut() - takenOut;
        }
        if (leftOut > 0) {
            mCtx.log->LogText(
                QString(14, QLatin1Char(' ')) + QStringLiteral("Cue data rows left out with it: ") + number(leftOut), true);
            mRows.RowsRefused(leftOut, reason);
        }
        checkpoint();
    }
    mCtx.log->LogText(QStringLiteral("Cue List has : ") + number(stored) + QStringLiteral(" - Cues"), false);
    if (mTooManyCues) {
        mCtx.log->LogText(
            QStringLiteral("ERROR - Number of cues exceeds limit of ") + number(kMaxCues) + QStringLiteral(" Cues."), true);
        mCtx.log->LogText(QString(14, QLatin1Char(' ')) + QStringLiteral("Only ") + number(kMaxCues)
                              + QStringLiteral(" cues will be stored for this sequence."),
                          true);
    }
}

bool Hog2CueListImporter::wroteRow(bool ok, bool prepared, const QString& prepareError, const QString& what)
{
    // A row the database refuses counts among the cues all the same; one the
    // show refused while another program read the file is not stored, and is
    // not counted as stored.
    const bool counts = ok || !mCtx.db->Refused();
    mWroteRow = mWroteRow || ok;
    if (!ok)
        refused(what, prepared ? mCtx.db->ErrorMessage() : prepareError);
    return counts;
}

void Hog2CueListImporter::refused(const QString& line, const QString& reason, int64_t rows)
{
    mCtx.log->LogText(QStringLiteral("ERROR - ") + line + QStringLiteral(" - ") + reason, true);
    mRows.RowsRefused(rows, reason);
    // The database's message alone, for the first row only: a box for each
    // would hold the user for every row of a file the show refuses, the show
    // locked meanwhile. The rest are counted into the box at the run's end.
    if (std::exchange(mToldRefusal, true))
        return;
    Prompts::instance().MsgBox(reason);
}

void Hog2CueListImporter::tellRunEnd(bool nothingStored, bool oldSequenceKept, const QString& reason)
{
    if (!nothingStored) {
        ImportRunEnd end = ImportRunEnd::Of(mRows);
        end.logNamesRows = true;
        for (const QString& line : end.Lines())
            mCtx.log->LogText(QStringLiteral("ERROR - ") + line, true);
        end.Tell();
        return;
    }
    // The window's import action logs that nothing of the file is stored.
    QStringList lines{ConsoleDataOps::NothingStoredText()};
    if (oldSequenceKept) {
        lines << ReplacedKinds::KeptKindsText({kCueKind});
        mCtx.log->LogText(QStringLiteral("ERROR - ") + lines.last(), true);
    }
    if (!reason.trimmed().isEmpty())
        lines << reason.trimmed();
    Prompts::instance().MsgBox(lines.join(fw::EndOfLine()));
}

void Hog2CueListImporter::checkpoint() { mProgress->Checkpoint(); }

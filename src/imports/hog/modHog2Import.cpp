/*
 * Turns the channel rows of a Hog 2 cue list file into rows of Hog2UserNums and looks the finished
 * numbers up again. LoadHog2UserNumbers drives the run: each data line goes through
 * ReadChannelPair, each pair found goes to AddHog2UserNumber, and then the two callbacks follow,
 * first the dialog and then the cue import. The fixture type is state carried from line to line,
 * so lines must be read in file order. GetHog2Channel gives 0 until a pair has been numbered,
 * which is why the cue import comes last.
 */
#include "imports/hog/modHog2Import.h"

#include "common/text/modTextTimeUtils.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "imports/DocContext.h"
#include "imports/IImportProgress.h"
#include "imports/ImportLogSink.h"
#include "imports/TextLineReader.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace modHog2Import {

bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

QString RefusedUserNumbers::key(int64_t typeChannel, const QString& fixtureType)
{
    // The null character marks where the number ends, so 1 with type "23" and 12 with type "3" get
    // different keys.
    return QString::number(typeChannel) + QChar(0) + fixtureType;
}

void RefusedUserNumbers::Add(int64_t typeChannel, const QString& fixtureType, const QString& reason)
{
    // A pair refused more than once keeps only its latest reason.
    mReasons.insert(key(typeChannel, fixtureType), reason);
}

QString RefusedUserNumbers::Reason(int64_t typeChannel, const QString& fixtureType) const
{
    return mReasons.value(key(typeChannel, fixtureType));
}

bool AddHog2UserNumber(DocContext& ctx, int64_t typeChannel, const QString& fixtureType, QString* reason)
{
    const QString sql = QStringLiteral("SELECT 1 FROM Hog2UserNums WHERE TypeChanNum = ? AND FixtureType = ? LIMIT 1");
    auto find = ctx.db->Prepare(sql);
    auto found = find ? find->SQLSelect({qint64(typeChannel), fixtureType}) : nullptr;
    // A look-up that fails counts as a missing pair.
    if (!found)
        ShowDBQuery::LogSelectError(*ctx.db, sql);
    // A pair already in the table is left untouched, so a repeated import keeps the number the
    // user gave it.
    if (found && found->RecordCount() > 0)
        return true;
    auto insert = ctx.db->Prepare(
        QStringLiteral("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType, IsNew) VALUES (0, ?, ?, 1)"));
    if (insert && insert->SQLExecute({qint64(typeChannel), fixtureType}))
        return true;
    const QString message = ctx.db->ErrorMessage();
    if (reason)
        *reason = message;
    Prompts::instance().MsgBox(message);
    return false;
}

std::optional<int64_t> ReadChannelPair(const QStringList& fields, QString& fixtureType)
{
    // With "Spot,3" the type becomes Spot and the answer is 3; a following ",4" keeps Spot and
    // answers 4; ",Wash,7" switches to Wash and answers 7.
    if (!fields.isEmpty() && !fields[0].isEmpty())
        fixtureType = fields[0];
    if (fields.size() < 2 || fields[1].isEmpty())
        return std::nullopt;
    // The cue import's test of a channel number: were " 5" a type text here
    // and a number there, channel 5 would find no user number.
    if (modTextTimeUtils::IsNumericText(fields[1]))
        return fw::ValInt(fields[1]);
    // A text here overrides field 1 of the same row, and it is carried on even when the row has no
    // field 3 and so names no channel.
    fixtureType = fields[1];
    if (fields.size() < 3)
        return std::nullopt;
    return fw::ValInt(fields[2]);
}

int64_t GetHog2Channel(DocContext& ctx, int64_t typeChannel, const QString& fixtureType)
{
    if (!ctx.db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    const QString sql = QStringLiteral("SELECT Channel FROM Hog2UserNums WHERE TypeChanNum = ? AND FixtureType = ? LIMIT 1");
    auto statement = ctx.db->Prepare(sql);
    auto rs = statement ? statement->SQLSelect({qint64(typeChannel), fixtureType}) : nullptr;
    if (!rs) {
        ShowDBQuery::LogSelectError(*ctx.db, sql);
        return 0;
    }
    // The index counts from 1, and Channel is the sole column selected.
    return ShowDBQuery::HasRows(rs) ? rs->IdxField(1)->IntegerValue() : 0;
}

void LogFileStart(DocContext& ctx, const QString& path)
{
    ctx.log->LogText(QStringLiteral("----------------------------------"), true);
    ctx.log->LogText(QStringLiteral("Importing Hog 2 Cue List file - ") + QFileInfo(path).fileName(), true);
}

Outcome LoadHog2UserNumbers(DocContext& ctx, const QString& path, IImportProgress* progress,
                            const std::function<bool(DocContext&)>& runDialog, const std::function<void()>& runCueImport,
                            RefusedUserNumbers* refused)
{
    if (!ctx.db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    // Stands in when the caller passes no progress, so the calls below need no null check.
    IImportProgress silent;
    IImportProgress& show = progress ? *progress : silent;
    show.SetLine2(QStringLiteral("Analyising file..."));
    LogFileStart(ctx, path);
    show.SetMaximum(TextLineReader::CountLines(path));
    show.SetLine2(QStringLiteral("Loading Channel Numbers."));
    show.SetLine3(QStringLiteral("Loading Channel Numbers."));

    TextLineReader reader(path, TextLineReader::Encoding::MacRoman);
    reader.Open();
    // Each pair is inserted on its own; a refused one is told and the reading goes on.
    QString fixtureType;
    QString line;
    int64_t lineNumber = 0;
    // Captures `fixtureType` by reference, so it must run after ReadChannelPair has updated the
    // type for the current line.
    auto add = [&](int64_t number) {
        show.SetLine2(QStringLiteral("Channel : ") + QString::number(number));
        QString reason;
        if (!AddHog2UserNumber(ctx, number, fixtureType, &reason) && refused)
            refused->Add(number, fixtureType, reason);
    };
    while (reader.ReadLine(line)) {
        show.SetValue(++lineNumber);
        show.Checkpoint();
        // The first three lines hold no channel data; an empty line leaves the carried type as it
        // is.
        if (lineNumber < 4 || line.isEmpty())
            continue;
        // The split keeps empty parts, so the fields stay in their positions: ",5" is an empty
        // type and number 5.
        if (const auto number = ReadChannelPair(line.split(QLatin1Char(',')), fixtureType))
            add(*number);
    }

    const QString anySql = QStringLiteral("SELECT 1 FROM Hog2UserNums LIMIT 1");
    auto any = ctx.db->SQLSelect(anySql);
    if (!any)
        ShowDBQuery::LogSelectError(*ctx.db, anySql);
    // The whole table counts, so pairs from an earlier import open the dialog even when this file
    // adds none. A failed query ends the run here too.
    if (!any || any->RecordCount() == 0)
        return Outcome::NoChannels;
    // A missing callback counts as a cancel. The pairs inserted above are not removed on this
    // path.
    if (!runDialog || !runDialog(ctx))
        return Outcome::Cancelled;
    if (runCueImport)
        runCueImport();
    return Outcome::Confirmed;
}

} // namespace modHog2Import

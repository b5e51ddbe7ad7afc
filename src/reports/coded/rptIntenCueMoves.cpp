/*
 * Reports, cue by cue, which channels of one sequence rise, fall or hold their level. CreateReport
 * walks the cues in order and compares each cue's level rows with mTrackedLevelDictonary, which
 * holds each channel's level as of the cues before. For each cue drawSection lists the rises, then
 * the falls, then what is left as tracking, and only afterwards are the new levels stored. A Walk
 * carries the open page and the next free position through these steps, and breakPage replaces the
 * page when a block does not fit. Footers are added once all pages exist.
 */
#include "reports/coded/rptIntenCueMoves.h"

#include "db/CProductionInfo.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "records/CShowDatabase.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/thread/RKT_Thread.h"

namespace {

constexpr double kGap = 5.0;
constexpr double kLabelWidth = 40;
constexpr double kTokenWidth = 47;
constexpr double kTokenHeight = 12;
const QString kArial = QStringLiteral("Arial");
const int kCentre = int(RKT_Doriza::TextAlignment::Center);
const int kRight = int(RKT_Doriza::TextAlignment::Right);

RKT_Doriza::StyleSetPtr newStyle() { return std::make_shared<RKT_Doriza::StyleSet>(); }

RKT_Doriza::StyleSetPtr arial(double size)
{
    auto style = newStyle();
    style->TextFont(kArial);
    style->TextSize(size);
    return style;
}

// Tokens are aligned right in fields of equal width, so their last digits stand under each other
// from line to line.
RKT_Doriza::StyleSetPtr tokenStyle(FwColor colour)
{
    auto style = newStyle();
    style->TextSize(12);
    style->TextColor(colour);
    style->TextAlign(kRight);
    return style;
}

// A column the row does not have reads as empty text, the same as an empty value.
QString columnText(RecordSet* row, const char* name)
{
    DatabaseField* field = row->Field(QLatin1String(name));
    return field ? field->StringValue() : QString();
}

} // namespace

// The drawing position shared by CreateReport, drawSection and breakPage. y is the next free
// position on page, and page is not in the document until it is appended. bottomLimit is both the
// lower bound for cue blocks and the top of the footer.
struct rptIntenCueMoves::Walk {
    int64_t leftEdge = 0;
    int64_t topEdge = 0;
    int64_t bottomLimit = 0;
    double y = 0;
    double blockX = 0;
    RKT_Doriza::PagePtr page;
};

rptIntenCueMoves::rptIntenCueMoves(std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(database), std::move(input))
{}

rptIntenCueMoves::rptIntenCueMoves(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(style), std::move(database), std::move(input))
{}

void rptIntenCueMoves::CreateStyles()
{
    const MovesHeaderStyles header = MakeMovesHeaderStyles();
    oStyleInfo = header.info;
    oStyleInfoBold = header.infoBold;
    oStyleTitleText = header.titleText;
    oStyleTitleRect = header.titleRect;
    oStyleHeaderRect = header.headerRect;
    oStyleDefault = arial(12);
    oStyleDefaultItalic = arial(12);
    oStyleDefaultItalic->TextItalic(true);
    oStyleUpChan = tokenStyle(FwColor(0, 0, 0xFF));
    oStyleDownChan = tokenStyle(FwColor(0, 0xFF, 0));
    oStyleTrackChan = tokenStyle(FwColor(0xFF, 0, 0xFF));
    oStyleFooter = arial(12);
    oStyleFooter->TextItalic(true);
    oStyleFooter->TextAlign(kCentre);
}

// Channel 12 at 5.4 gives "12/05", at 0 "12/00" and at 100 "12/FL". The test for full is made
// before rounding, so 99.6 is written as "100". With digit grouping, channel 1234 can read
// "1,234/50".
QString rptIntenCueMoves::TokenText(int64_t channel, double level)
{
    // The user's locale, its digit grouping included.
    const QLocale locale;
    QString levelText;
    if (level == 100.0) {
        levelText = QStringLiteral("FL");
    } else {
        levelText = locale.toString(qRound(level));
        if (levelText.size() < 2)
            levelText.prepend(locale.zeroDigit());
    }
    return locale.toString(qlonglong(channel)) + QLatin1Char('/') + levelText;
}

void rptIntenCueMoves::CreateReport()
{
    if (!OpenReport(true))
        return;
    Walk walk;
    walk.leftEdge = mPageLeftMargin + 20;
    walk.topEdge = mPageTopMargin + 20;
    walk.bottomLimit = mPageTopMargin + mPagePrintableHeight - 20 - 14;

    const QString sequence = mInput.cueMovesSequence;
    // No sequence, a failed cue query or a sequence without cues all end the run before a page is
    // created.
    if (sequence.isEmpty())
        return;
    // The order matters beyond the layout: every cue is compared with the levels left by the ones
    // before it. Sorting by the numeric column puts cue 10 after cue 2, which sorting the number
    // as text would not.
    auto cueQuery = RKT_Doriza::Required(RKT_Doriza::Required(mDatabase)->Prepare(
        QStringLiteral("SELECT * FROM CueList WHERE SequenceID = ? ORDER BY CueNumberAsNumeric,Part")));
    cueQuery->BindType(0, SQLitePreparedStatement::Type::Text);
    const std::shared_ptr<RecordSet> cues = cueQuery->SQLSelect({sequence});
    if (mDatabase->DatabaseError() || !cues || cues->RecordCount() < 1)
        return;

    mTrackedLevelDictonary.clear();
    const std::shared_ptr<SQLiteDatabase>& tracked = mInput.trackedCueData;
    if (tracked) {
        // This query decides which channels can appear at all, since drawSection passes over level
        // rows of channels without a record. With the option set, a channel needs a level above 0
        // in at least one cue of the sequence.
        const QString channelSQL = mReportChannelsOnlyWithIntensity
                                       ? QStringLiteral("SELECT DISTINCT Channel FROM ChannelData WHERE SequenceID = ? "
                                                        "AND DimmerLevelTracked > 0.0 ORDER BY Channel")
                                       : QStringLiteral("SELECT DISTINCT Channel FROM ChannelData WHERE SequenceID = ? "
                                                        "ORDER BY Channel");
        auto channelQuery = RKT_Doriza::Required(tracked->Prepare(channelSQL));
        channelQuery->BindType(0, SQLitePreparedStatement::Type::Text);
        if (std::shared_ptr<RecordSet> channels = channelQuery->SQLSelect({sequence}); channels && channels->RecordCount() >= 1) {
            // A start level of -1 lies below every real level, so a channel's first row counts as
            // a rise even at 0. It also keeps the channel out of the Track section until it has
            // had a level above 0.
            for (channels->MoveFirst(); !channels->AfterLastRow(); channels->MoveNext())
                mTrackedLevelDictonary[channels->IdxField(1)->IntegerValue()] = CChannelCueMoves{-1, true};
            channels->Close();
        }
    }

    walk.page = CreatePage(walk.topEdge, walk.leftEdge, walk.y);
    walk.y += kGap;
    walk.blockX = double(walk.leftEdge);

    for (cues->MoveFirst(); !cues->AfterLastRow(); cues->MoveNext()) {
        RKT_Thread::CurrentCheckpoint();
        RecordSet* cue = cues.get();
        const QString part = columnText(cue, "Part");
        // Without tracked data the cue has no rows, and its sections are drawn with their labels
        // only.
        const std::vector<LevelRow> rows
            = tracked ? levelRows(*tracked, sequence, columnText(cue, "CueNumber"), part) : std::vector<LevelRow>();

        RKT_Doriza::GroupItemPtr header = CreateCueHeader(cue, false);
        const double headerHeight = header->Bounds().Height();
        // Asks for room for the header, one token line and the gaps, so that a header does not
        // stand alone at the foot of a page. A header 14 high needs 14 + 5 + 12 + 5 = 36.
        if (walk.y + headerHeight + kGap + kTokenHeight + kGap > double(walk.bottomLimit))
            breakPage(walk);
        header->Left(walk.blockX);
        header->Top(walk.y);
        walk.page->Append(header);
        walk.y += headerHeight + kGap;

        // The order is needed: Up and Down clear the Tracked flag of the channels they list, and
        // Track then shows those whose flag is still set. For levels 50, 50 and 0 in three cues,
        // channel 12 is listed under Up as "12/50", under Track as "12/50" and under Down as
        // "12/00".
        drawSection(walk, Section::Up, cue, rows);
        drawSection(walk, Section::Down, cue, rows);
        // A cue part lists only its own moves. The tracking channels are shown with cues that have
        // no part.
        if (part.isEmpty())
            drawSection(walk, Section::Track, cue, rows);

        RKT_Doriza::LineItemPtr separator = MakeLine(double(walk.leftEdge), walk.y, double(GetPrintableWidth()), walk.y);
        walk.page->Append(separator);
        walk.y += separator->Bounds().Height() + kGap;

        // Runs after the sections, which need the previous levels. It also sets again each flag
        // they cleared, so every cue starts with all channels marked as tracking. A channel
        // without a row in this cue keeps its level. If a channel has several rows, the last one
        // stays.
        for (const LevelRow& row : rows) {
            const auto record = mTrackedLevelDictonary.find(row.channel);
            if (record != mTrackedLevelDictonary.end()) {
                record->second.Level = row.level;
                record->second.Tracked = true;
            }
        }
    }
    cues->Close();
    // The last page is appended before the count is taken, so it too gets a footer and is part of
    // the total.
    oDorizaDocument->AppendPage(walk.page);

    const int64_t pageCount = oDorizaDocument->PageCount();
    for (int64_t i = 0; i < pageCount; ++i) {
        RKT_Doriza::GroupItemPtr footer = CreateFooter(i + 1, pageCount);
        footer->Top(double(walk.bottomLimit));
        footer->Left(double(walk.leftEdge) + double(GetPrintableWidth()) / 2 - footer->Bounds().Width() / 2);
        oDorizaDocument->Page(i)->Append(footer);
    }
}

// Returns channel and level for one cue or cue part. Rows of the same channel come in rowID order,
// so the one inserted last normally decides the level that CreateReport carries to the next cue.
std::vector<rptIntenCueMoves::LevelRow> rptIntenCueMoves::levelRows(SQLiteDatabase& tracked, const QString& sequence,
                                                                    const QString& cueNumber, const QString& part)
{
    // The cue row's part is read as text, so a NULL part reads as the empty
    // one: the level rows of either match it (with "Part IS ?" a cue whose
    // part is NULL would lose all its level rows).
    const QString sql = QStringLiteral(
        "SELECT * FROM ChannelData WHERE SequenceID = ? AND CueNumber = ? AND IFNULL(Part, '') = ? ORDER BY Channel, rowID");
    // The rows are walked, not read into a record set, which would copy all
    // 1,012 columns of every row: the walk takes the two the report uses.
    std::vector<LevelRow> rows;
    // Column positions are the same for every row of the query, so they are looked up at the first
    // row only.
    int channelColumn = -1;
    int levelColumn = -1;
    const bool walked = tracked.SelectEach(
        sql,
        [&](SQLiteBinder& b) {
            b.Text(0, sequence);
            b.Text(1, cueNumber);
            b.Text(2, part);
        },
        [&](const SQLiteRow& row) {
            if (channelColumn < 0) {
                channelColumn = row.ColumnIndex(QStringLiteral("Channel"));
                levelColumn = row.ColumnIndex(QStringLiteral("DimmerLevelTracked"));
            }
            rows.push_back(LevelRow{row.FieldInteger(channelColumn), row.FieldDouble(levelColumn)});
            return true;
        });
    if (!walked) {
        // A closed database cannot be asked at all, which ends the run; a read
        // that fails on the way gives the cue no level rows.
        if (!tracked.IsConnected())
            RKT_Doriza::ThrowNilObject();
        // Rows read before the failure are dropped, so a cue is never compared using part of its
        // levels.
        rows.clear();
    }
    return rows;
}

// Closes the current page and opens the next, leaving y below the new page header. The block that
// did not fit must not be on the old page yet; the caller places it after this call.
void rptIntenCueMoves::breakPage(Walk& walk)
{
    oDorizaDocument->AppendPage(walk.page);
    RKT_Thread::CurrentCheckpoint();
    walk.page = CreatePage(walk.topEdge, walk.leftEdge, walk.y);
    walk.y += kGap;
    walk.blockX = double(walk.leftEdge);
}

void rptIntenCueMoves::drawSection(Walk& walk, Section section, RecordSet* cue, const std::vector<LevelRow>& rows)
{
    static const QString kLabels[] = {QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Track")};
    const RKT_Doriza::StyleSetPtr& style
        = section == Section::Up ? oStyleUpChan : (section == Section::Down ? oStyleDownChan : oStyleTrackChan);
    // The group collects one line of the section and is positioned only when the line is finished.
    // Only the first line carries the label.
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    group->Append(MakeText(oStyleDefault, kLabels[int(section)], 0, 0, kLabelWidth, section == Section::Up ? 14 : 12));
    double tokenX = kLabelWidth;

    // Places the collected line, on a new page if it does not fit. There the cue header is
    // repeated first, in italics for Down and Track and upright for Up, so the line can still be
    // matched to its cue.
    auto finishLine = [&] {
        RKT_Thread::CurrentCheckpoint();
        const double height = group->Bounds().Height();
        if (height + walk.y + kGap > double(walk.bottomLimit)) {
            breakPage(walk);
            RKT_Doriza::GroupItemPtr header = CreateCueHeader(cue, section != Section::Up);
            header->Left(walk.blockX);
            header->Top(walk.y);
            walk.page->Append(header);
            walk.y += header->Bounds().Height() + kGap;
        }
        group->Left(walk.blockX);
        group->Top(walk.y);
        walk.page->Append(group);
        walk.y += height + kGap;
    };
    auto addToken = [&](int64_t channel, double level) {
        auto token = MakeText(style, TokenText(channel, level), 0, 0, kTokenWidth, kTokenHeight);
        // With a printable width of 532, ten tokens fit: they end at 40 + 10 * 47 = 510, and an
        // eleventh would end at 557.
        if (kTokenWidth + tokenX > double(GetPrintableWidth())) {
            finishLine();
            // A new group is needed because the finished one already belongs to the page; further
            // tokens would be added to the line above.
            group = std::make_shared<RKT_Doriza::GroupItem>();
            tokenX = kLabelWidth;
        }
        token->Left(tokenX);
        token->Top(0);
        group->Append(token);
        tokenX += kTokenWidth;
    };

    if (section == Section::Track) {
        // The levels here are still those from before this cue. Channels that have fallen to 0 are
        // left out.
        for (const auto& [channel, record] : mTrackedLevelDictonary)
            if (record.Tracked && record.Level > 0)
                addToken(channel, record.Level);
    } else {
        for (const LevelRow& row : rows) {
            const auto record = mTrackedLevelDictonary.find(row.channel);
            if (record == mTrackedLevelDictonary.end())
                continue;
            // Both directions are strict comparisons, so an unchanged level is listed by neither
            // and stays marked as tracking. Up leaves Level as it is, so Down compares with the
            // same value.
            const bool listed = section == Section::Up ? row.level > record->second.Level : record->second.Level > row.level;
            if (listed) {
                addToken(row.channel, row.level);
                record->second.Tracked = false;
            }
        }
    }
    // Places the last, partly filled line. A section without tokens still shows its label this
    // way.
    finishLine();
}

RKT_Doriza::PagePtr rptIntenCueMoves::CreatePage(int64_t top, int64_t left, double& nextTop)
{
    auto page = std::make_shared<RKT_Doriza::Page>(double(mPageWidth), double(mPageHeight));
    RKT_Doriza::GroupItemPtr header = CreatePageHeader();
    header->Top(double(top));
    header->Left(double(left));
    page->Append(header);
    // Set outright from top rather than added to, so the value nextTop had before the call does
    // not matter.
    nextTop = double(top) + header->Bounds().Height();
    return page;
}

RKT_Doriza::GroupItemPtr rptIntenCueMoves::CreatePageHeader()
{
    // The styles are passed by position and share one type, so two of them in the wrong order
    // would still compile and only show in the drawn header.
    return MakeMovesPageHeader(QStringLiteral("Intensity Cue Moves"), mInput.cueMovesSequence,
                               {oStyleTitleRect, oStyleTitleText, oStyleHeaderRect, oStyleInfo, oStyleInfoBold});
}

RKT_Doriza::GroupItemPtr rptIntenCueMoves::CreateCueHeader(RecordSet* row, bool italic)
{
    return MakeCueCaption(row, italic ? oStyleDefaultItalic : oStyleDefault);
}

RKT_Doriza::GroupItemPtr rptIntenCueMoves::CreateFooter(int64_t pageNumber, int64_t pageCount)
{
    return MakeFooter(oStyleFooter, pageNumber, pageCount);
}

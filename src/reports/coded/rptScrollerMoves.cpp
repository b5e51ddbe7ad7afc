/*
 * Lays out a grid of colour values with one row per cue and one column per channel, split into
 * blocks of channels when they do not all fit across the page. CreateReport drives it:
 * CreateChanHeader decides how many channels a block takes, moveCell supplies the cells, and all
 * cues are run through for one block before the next begins. Channel, cue and group indexes count
 * from 1. mGroupData is shared state that the header, cell and range methods read without a check,
 * so it must be set before them. Footers come last because they show the total page count.
 */
#include "reports/coded/rptScrollerMoves.h"

#include "db/CProductionInfo.h"
#include "records/CShowDatabase.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/thread/RKT_Thread.h"

#include <QRegularExpression>
#include <cmath>

namespace {

constexpr double kCellWidth = 50;
// One less than the cell width, so neighbouring cells share a border line. Column k of a block
// starts at 49 * k, after the cue cell at 0.
constexpr double kCellStep = 49;
constexpr double kRowHeight = 16;
// A cue takes two stacked boxes of 16 that overlap by 1, 31 in all; the next cue overlaps by 1
// again, which leaves 30.
constexpr double kRowStep = 30;
const QString kArial = QStringLiteral("Arial");
const int kCentre = int(RKT_Doriza::TextAlignment::Center);
const FwColor kBlack(0, 0, 0);

RKT_Doriza::StyleSetPtr arial(double size)
{
    auto style = std::make_shared<RKT_Doriza::StyleSet>();
    style->TextFont(kArial);
    style->TextSize(size);
    return style;
}

// Makes a new style on each call, so that CreateStyles can change one cell style without touching
// the others.
RKT_Doriza::StyleSetPtr cellText(FwColor colour)
{
    auto style = arial(9);
    style->TextColor(colour);
    style->TextAlign(kCentre);
    return style;
}

// The leading number of a channel text; 0 when it does not begin with one.
double leadingValue(const QString& text)
{
    // Accepts leading blanks, a sign and a decimal part and ignores what follows: "12A" gives 12
    // and ".5" gives 0.5. The match keeps the blanks, hence the trim before conversion.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

} // namespace

rptScrollerMoves::rptScrollerMoves(std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(database), std::move(input))
{}

rptScrollerMoves::rptScrollerMoves(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(style), std::move(database), std::move(input))
{}

void rptScrollerMoves::CreateStyles()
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
    oStyleChanHeaderText = arial(12);
    oStyleChanHeaderText->TextBold(true);
    oStyleChanHeaderText->TextAlign(kCentre);
    oStyleChanHeaderText->LineWidth(1);
    oStyleGroupHeaderText = arial(10);
    oStyleGroupHeaderText->TextBold(false);
    oStyleGroupHeaderText->TextAlign(kCentre);
    oStyleColourNormal = cellText(kBlack);
    // Serves both as text style and as box style, so it carries a fill and a line colour besides
    // the text settings. The legend swatch uses it too and therefore follows a change made here.
    oStyleColourLiveMove = cellText(kBlack);
    oStyleColourLiveMove->FillColor(FwColor(0xFF, 0xFF, 0));
    oStyleColourLiveMove->LineColor(kBlack);
    oStyleColourAbsolute = cellText(kBlack);
    oStyleColourAbsolute->TextItalic(true);
    oStyleColourUnused = cellText(FwColor(0xAA, 0xAA, 0xAA));
    oStyleCueNumberText = arial(12);
    oStyleCueNumberText->TextBold(true);
    oStyleCueNumberText->TextAlign(kCentre);
    oStyleCueNumberText->LineWidth(1);
    oStyleFooter = arial(12);
    oStyleFooter->TextItalic(true);
    oStyleFooter->TextAlign(kCentre);
}

void rptScrollerMoves::CreateReport()
{
    if (!OpenReport(true))
        return;
    const int64_t L = mPageLeftMargin + 20;
    const int64_t T = mPageTopMargin + 20;
    // The lower limit for cue rows and also the top of the footer and the legend.
    const int64_t B = mPageTopMargin + mPagePrintableHeight - 34;

    const QString& cueList = mInput.scrollerMoveCueList;
    const QStringList& groups = mInput.scrollerMoveGroups;
    // Without groups or a cue list the run ends here and adds no page, not even one with a header.
    if (groups.isEmpty() || cueList.isEmpty())
        return;
    const IScrollerMoveData::Maker maker = IScrollerMoveData::CurrentMaker();
    mGroupData = RKT_Doriza::Required(maker(RKT_Doriza::Required(mDatabase)->Database(), mInput));
    const int64_t N = mGroupData->GetChannelCount();
    const int64_t C = mGroupData->GetCueCount();

    RKT_Doriza::PagePtr page;
    // Each pass handles one block of channels. CreateChanHeader places at least one channel, so
    // last is never below first and the loop moves on.
    for (int64_t first = 1; first <= N;) {
        RKT_Thread::CurrentCheckpoint();
        int64_t last = first;
        RKT_Doriza::GroupItemPtr header = CreateChanHeader(N, first, last);
        // The last page of the previous block is still pending at this point; the one of the final
        // block is appended after the loop.
        if (page)
            oDorizaDocument->AppendPage(page);
        double bottom = 0;
        const double x0 = double(L);
        double y = 0;
        // Replaces the pending page, so that page must already be in the document. One header
        // object serves all pages of the block; this works because top and left are the same for
        // each, which gives it the same position every time. The steps of 1 less let the borders
        // overlap.
        auto startPage = [&] {
            page = CreatePage(T, L, bottom);
            y = bottom - 1;
            header->Top(y);
            header->Left(x0);
            page->Append(header);
            y += header->Bounds().Height() - 1;
        };
        startPage();
        for (int64_t c = 1; c <= C; ++c) {
            RKT_Thread::CurrentCheckpoint();
            auto cueCell = std::make_shared<RKT_Doriza::GroupItem>();
            cueCell->Append(MakeRect(0, 0, kCellWidth, kRowHeight, oStyleHeaderRect));
            cueCell->Append(MakeText(oStyleCueNumberText, mGroupData->GetCueNumber(c), 0, 3, kCellWidth, 12));
            // The cue cell covers only the upper box, so 16 more is reserved for the lower one.
            // With B at 700 a cue at y 668 still fits, while one at 669 goes to a new page. The
            // test runs before the cell is positioned, since startPage resets y, and only once per
            // cue, so a cue too tall even for a fresh page is drawn anyway.
            if (cueCell->Bounds().Height() + y + 16 > double(B)) {
                oDorizaDocument->AppendPage(page);
                startPage();
            }
            double x = x0;
            cueCell->Top(y);
            cueCell->Left(x);
            page->Append(cueCell);
            x += cueCell->Bounds().Width() - 1;
            for (mCurrentChannelIndex = first; mCurrentChannelIndex <= last; ++mCurrentChannelIndex) {
                RKT_Doriza::GroupItemPtr cell = moveCell(c, mCurrentChannelIndex);
                cell->Left(x);
                cell->Top(y);
                page->Append(cell);
                // Width less 1 gives the same step of 49 as the header columns, which keeps the
                // values below their channel numbers.
                x = cell->Left() + cell->Bounds().Width() - 1;
            }
            y += kRowStep;
        }
        first = last + 1;
    }
    if (page)
        oDorizaDocument->AppendPage(page);

    const double W = double(GetPrintableWidth());
    // Only now is the number of pages final, so the footers need this second pass over the
    // finished pages.
    const int64_t pageCount = oDorizaDocument->PageCount();
    for (int64_t i = 0; i < pageCount; ++i) {
        const RKT_Doriza::PagePtr target = oDorizaDocument->Page(i);
        RKT_Doriza::GroupItemPtr footer = CreateFooter(i + 1, pageCount);
        footer->Top(double(B));
        footer->Left(double(L) + W / 2 - footer->Bounds().Width() / 2);
        target->Append(footer);
        RKT_Doriza::RectItemPtr swatch = MakeRect(0, 0, 50, 16, oStyleColourLiveMove);
        swatch->Left(W + double(L) - 170);
        swatch->Top(double(B));
        target->Append(swatch);
        target->Append(MakeText(oStyleInfo, QStringLiteral("= Live colour change"), W + double(L) - 115, double(B), 120, 14));
    }
}

// The checks are ranked: an unused channel is grey whatever its data says, and an absolute value
// is italic even if it is also a live move. Only a live move changes the box as well as the text.
// The value goes in the upper box; the lower one stays empty.
RKT_Doriza::GroupItemPtr rptScrollerMoves::moveCell(int64_t cue, int64_t channel)
{
    RKT_Doriza::StyleSetPtr textStyle = oStyleColourNormal;
    RKT_Doriza::StyleSetPtr boxStyle = oStyleHeaderRect;
    if (!mGroupData->IsChannelUsed(channel)) {
        textStyle = oStyleColourUnused;
    } else if (mGroupData->IsCueChannelParameterDataAbsolute(cue, channel)) {
        textStyle = oStyleColourAbsolute;
    } else if (mGroupData->IsCueChannelParameterDataLiveMove(cue, channel)) {
        textStyle = oStyleColourLiveMove;
        boxStyle = oStyleColourLiveMove;
    }
    auto cell = std::make_shared<RKT_Doriza::GroupItem>();
    RKT_Doriza::RectItemPtr box = MakeRect(0, 0, kCellWidth, kRowHeight, boxStyle);
    cell->Append(box);
    cell->Append(MakeText(textStyle, mGroupData->GetCueChannelParameterData(cue, channel), 2, 3, 48, 12));
    RKT_Doriza::RectItemPtr lower = MakeRect(0, 0, kCellWidth, kRowHeight, oStyleHeaderRect);
    lower->Top(box->Height() - 1);
    cell->Append(lower);
    return cell;
}

// Sets last to the final channel that fits the printable width, or leaves the caller's value alone
// when first is beyond count. The header has three rows, at 0, 15 and 30, each overlapping the one
// above by 1: the channel summary, the group names and the channel numbers.
RKT_Doriza::GroupItemPtr rptScrollerMoves::CreateChanHeader(int64_t count, int64_t first, int64_t& last)
{
    const double W = double(GetPrintableWidth());
    auto header = std::make_shared<RKT_Doriza::GroupItem>();
    auto channels = std::make_shared<RKT_Doriza::GroupItem>();
    auto groupRow = std::make_shared<RKT_Doriza::GroupItem>();

    double x = kCellStep;
    for (int64_t i = first; i <= count; ++i) {
        // The first column is exempt from the width test; otherwise a very narrow page would take
        // no channel and CreateReport would never advance. With a width of 540, ten channels fit:
        // the tenth ends at 490 + 50 = 540, and the eleventh would end at 589.
        if (x != kCellStep && x + kCellWidth > W) {
            last = i - 1;
            break;
        }
        channels->Append(MakeRect(x, 0, kCellWidth, kRowHeight, oStyleHeaderRect));
        channels->Append(MakeText(oStyleChanHeaderText, mGroupData->GetChannelNumber(i), x, 3, kCellWidth, 12));
        last = i;
        x += kCellStep;
    }

    if (first > 0 && last > 0) {
        double gx = kCellStep;
        for (int64_t i = first; i <= last;) {
            const int64_t group = mGroupData->GetGroupIndexForChannelIndex(i);
            int64_t columns = 0;
            // Joins neighbouring channels of the same group under one cell. A group whose channels
            // are not adjacent gets a cell for each stretch.
            while (i <= last && mGroupData->GetGroupIndexForChannelIndex(i) == group) {
                ++columns;
                ++i;
            }
            mCurrentGroupIndex = group;
            // Spans the joined columns including the last border: three columns give 148, and
            // advancing by 147 puts the next group at 196, exactly where the fourth channel
            // starts.
            const double w = kCellStep * double(columns) + 1;
            groupRow->Append(MakeRect(gx, 0, w, kRowHeight, oStyleHeaderRect));
            // A channel outside every group gets an empty cell.
            const QString name = group >= 1 ? mGroupData->GetGroupName(group) : QString();
            groupRow->Append(MakeText(oStyleGroupHeaderText, name, gx, 3, w, 12));
            gx += w - 1;
        }
    }

    header->Append(MakeRect(0, 0, W, kRowHeight, oStyleHeaderRect));
    header->Append(MakeText(oStyleInfoBold, QStringLiteral("Channels:"), 2, 3, 70, 12));
    header->Append(MakeLine(75, 0, 75, 15));
    header->Append(MakeText(oStyleInfo, GetGroupedChannelString(first, last), 77, 3, 193, 12));
    groupRow->Left(0);
    groupRow->Top(15);
    header->Append(groupRow);
    channels->Left(0);
    channels->Top(30);
    header->Append(channels);
    header->Append(MakeRect(0, 30, kCellWidth, kRowHeight, oStyleHeaderRect));
    header->Append(MakeText(oStyleGroupHeaderText, QStringLiteral("CUE"), 0, 33, kCellWidth, 12));
    return header;
}

// Shortens the channel list by writing runs as start>end: 1, 2, 3, 7 becomes "1>3, 7". Neighbours
// may go up or down, so 5, 4, 3 becomes "5>3". Texts without a leading number above zero are left
// out, because such a value also marks a run start or end as not yet set.
QString rptScrollerMoves::GetGroupedChannelString(int64_t first, int64_t last) const
{
    if (last < first)
        return QString();
    QString result;
    QString runStart;
    QString runEnd;
    auto add = [&result](const QString& item) { result = result.isEmpty() ? item : result + QStringLiteral(", ") + item; };
    auto next = [](double n, double value) { return n == value + 1 || n == value - 1; };
    for (int64_t index = first; index <= last; ++index) {
        const QString channel = mGroupData->GetChannelNumber(index);
        const double n = std::trunc(leadingValue(channel));
        if (leadingValue(runStart) <= 0) {
            runStart = channel;
        } else if (leadingValue(runEnd) > 0) {
            if (next(n, leadingValue(runEnd))) {
                runEnd = channel;
            } else {
                add(runStart + QLatin1Char('>') + runEnd);
                runStart = channel;
                // Clearing the end matters: a leftover one would be taken as the end of the run
                // that starts here.
                runEnd.clear();
            }
        } else if (next(n, leadingValue(runStart))) {
            runEnd = channel;
        } else {
            add(runStart);
            runStart = channel;
        }
    }
    // The loop writes a run only when a later channel breaks it, so the last run is still open
    // here.
    if (leadingValue(runStart) > 0)
        add(leadingValue(runEnd) > 0 ? runStart + QLatin1Char('>') + runEnd : runStart);
    return result;
}

// Sets bottom to the lower edge of the page header, where the caller continues; without a header
// bottom keeps the value passed in.
RKT_Doriza::PagePtr rptScrollerMoves::CreatePage(int64_t top, int64_t left, double& bottom)
{
    auto page = std::make_shared<RKT_Doriza::Page>(double(mPageWidth), double(mPageHeight));
    if (RKT_Doriza::GroupItemPtr header = CreatePageHeader()) {
        header->Top(double(top));
        header->Left(double(left));
        page->Append(header);
        bottom = double(top) + header->Bounds().Height();
    }
    return page;
}

RKT_Doriza::GroupItemPtr rptScrollerMoves::CreatePageHeader()
{
    // The styles are matched by position, so their order here decides which part of the header
    // each one formats.
    return MakeMovesPageHeader(QStringLiteral("Colour Moves"), mInput.scrollerMoveCueList,
                               {oStyleTitleRect, oStyleTitleText, oStyleHeaderRect, oStyleInfo, oStyleInfoBold});
}

RKT_Doriza::GroupItemPtr rptScrollerMoves::CreateFooter(int64_t pageNumber, int64_t pageCount)
{
    return MakeFooter(oStyleFooter, pageNumber, pageCount);
}

RKT_Doriza::GroupItemPtr rptScrollerMoves::CreateCueHeader(RecordSet* row, bool italic)
{
    return MakeCueCaption(row, italic ? oStyleDefaultItalic : oStyleDefault);
}

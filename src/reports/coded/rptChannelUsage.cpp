/*
 * Draws the channel usage rows as small entries that fill each line from left to right and each
 * page from top to bottom. CreateReport keeps the position (x, lineTop) and the open page; the
 * other methods build page headers, label blocks and entries from (0, 0), and the caller moves
 * them into place. A page joins the document when the next line no longer fits or the rows have
 * run out. The footers need a second pass, because each one shows the total page count.
 */
#include "reports/coded/rptChannelUsage.h"

#include "cues/tracking/CChannelUsageRow.h"
#include "db/CProductionInfo.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/thread/RKT_Thread.h"

namespace {

// The free space under the page header and between two lines of entries.
constexpr double kGap = 20;
constexpr double kFooterHeight = 14;
const FwColor kWhite = FwColor(0xFF, 0xFF, 0xFF);
const FwColor kBlack = FwColor(0, 0, 0);

// Returns a new style on each call, so a caller can make its own bold or centred without changing
// another one. An empty font name leaves the font unset.
RKT_Doriza::StyleSetPtr textStyle(const QString& font, double size)
{
    auto style = std::make_shared<RKT_Doriza::StyleSet>();
    if (!font.isEmpty())
        style->TextFont(font);
    style->TextSize(size);
    return style;
}

const QString kArial = QStringLiteral("Arial");
const int kCentre = int(RKT_Doriza::TextAlignment::Center);

} // namespace

rptChannelUsage::rptChannelUsage(std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(database), std::move(input))
{}

rptChannelUsage::rptChannelUsage(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(style), std::move(database), std::move(input))
{}

void rptChannelUsage::CreateStyles()
{
    oStyleInfo = textStyle(kArial, 12);
    oStyleInfoSmall = textStyle(kArial, 9);
    oStyleInfoBold = textStyle(kArial, 12);
    oStyleInfoBold->TextBold(true);
    oStyleInfoItalic = textStyle(kArial, 12);
    oStyleInfoItalic->TextItalic(true);
    oStyleCentred = textStyle(QString(), 9);
    oStyleCentred->TextAlign(kCentre);
    oStyleCenteredSmall = textStyle(QString(), 7);
    oStyleCenteredSmall->TextAlign(kCentre);
    oStyleTitleText = textStyle(QString(), 20);
    oStyleTitleText->TextBold(true);
    oStyleTitleText->TextColor(kWhite);
    oStyleTitleText->TextAlign(kCentre);
    oStyleTitleRect = std::make_shared<RKT_Doriza::StyleSet>();
    oStyleTitleRect->FillColor(kBlack);
    oStyleTitleRect->LineColor(kBlack);
    oStyleTitleRect->LineWidth(1);
    oStyleChanHeaderText = textStyle(QString(), 9);
    oStyleChanHeaderText->TextAlign(kCentre);
    oStyleChanHeaderText->FillColor(FwColor(0x80, 0x80, 0x80));
    oStyleChanHeaderText->LineWidth(1);
    oStyleChanHeaderRect = std::make_shared<RKT_Doriza::StyleSet>();
    oStyleChanHeaderRect->FillColor(FwColor(0xAA, 0xAA, 0xAA));
    oStyleChanHeaderRect->LineColor(kBlack);
    oStyleChanHeaderRect->LineWidth(1);
    oStyleHeaderRect = std::make_shared<RKT_Doriza::StyleSet>();
    oStyleHeaderRect->LineColor(kBlack);
    oStyleHeaderRect->LineWidth(1);
    oStyleFooter = textStyle(kArial, 12);
    oStyleFooter->TextAlign(kCentre);
    oStyleFooter->TextItalic(true);
}

void rptChannelUsage::CreateReport()
{
    if (!OpenReport(true))
        return;
    const int64_t contentLeft = mPageLeftMargin + 20;
    const int64_t contentRight = mPageLeftMargin + mPagePrintableWidth - 20;
    const int64_t contentTop = mPageTopMargin + 20;
    // Top edge of the footer: the 20 inset used on the other sides and 14 for the footer itself.
    // With a top margin of 18 and a printable height of 756 it lies at 18 + 756 - 34 = 740.
    const int64_t footerLine = mPageTopMargin + mPagePrintableHeight - 20 - 14;

    const auto& rows = mInput.channelUsage.rows;
    // Without rows no page is appended here, not even one with only the header.
    if (rows.empty())
        return;

    double y = double(contentTop);
    RKT_Doriza::PagePtr page = CreatePage(contentTop, contentLeft, y);
    y += kGap;
    double lineTop = y;
    double x = double(contentLeft);
    // Puts the label block at the current x and moves x behind it. It works on page, x and lineTop
    // by reference, so all three must already describe the new line when it is called.
    auto placeLabels = [&] {
        RKT_Doriza::GroupItemPtr labels = CreateChannelHeader();
        labels->Left(x);
        labels->Top(lineTop);
        page->Append(labels);
        x += labels->Bounds().Width();
    };
    placeLabels();

    for (const auto& row : rows) {
        RKT_Thread::CurrentCheckpoint();
        if (!row)
            continue;
        RKT_Doriza::GroupItemPtr entry = CreateChannelItem(row.get());
        // Measured before the entry is moved; only the width and height are used below.
        const RKT_Doriza::Rect bounds = entry->Bounds();
        const double w = bounds.Width();
        entry->Left(x);
        entry->Top(lineTop);
        page->Append(entry);
        x += w;
        // Asks whether another entry of this width would still fit. With contentLeft 40 and
        // contentRight 572 the labels end at 70 and the sixteenth entry at 550; 550 + 30 is beyond
        // 572, so the line ends there.
        if (x + w > double(contentRight)) {
            // Entries are 34 high, so lines follow each other at a distance of 34 + 20 = 54.
            const double nextTop = lineTop + bounds.Height() + kGap;
            // The next line must end above the footer line, or its last
            // entry would hide the page number.
            if (nextTop + bounds.Height() > double(footerLine)) {
                oDorizaDocument->AppendPage(page);
                RKT_Thread::CurrentCheckpoint();
                // CreatePage adds the header's height to y, so y has to go back to the top first;
                // otherwise the first line of the new page would start far too low.
                y = double(contentTop);
                page = CreatePage(contentTop, contentLeft, y);
                y += kGap;
                lineTop = y;
            } else {
                lineTop = nextTop;
            }
            x = double(contentLeft);
            placeLabels();
        }
    }
    // The page still being filled was not appended in the loop. This must come before PageCount,
    // or the last page would get no footer and the total would be one short.
    oDorizaDocument->AppendPage(page);

    const int64_t pageCount = oDorizaDocument->PageCount();
    for (int64_t i = 0; i < pageCount; ++i) {
        RKT_Doriza::GroupItemPtr footer = CreateFooter(i + 1, pageCount);
        footer->Top(double(footerLine));
        // Centres the footer in the inset width: with contentLeft 40, a width of 532 and a footer
        // 100 wide, its left edge is 40 + 266 - 50 = 256.
        footer->Left(double(contentLeft) + (double(GetPrintableWidth()) / 2 - footer->Bounds().Width() / 2));
        oDorizaDocument->Page(i)->Append(footer);
    }
}

// The header is placed by top and left alone, while y is only increased. The two agree as long as
// the caller passes a y equal to top, as CreateReport does.
RKT_Doriza::PagePtr rptChannelUsage::CreatePage(int64_t top, int64_t left, double& y)
{
    auto page = std::make_shared<RKT_Doriza::Page>(double(mPageWidth), double(mPageHeight));
    RKT_Doriza::GroupItemPtr header = CreatePageHeader(y);
    header->Top(double(top));
    header->Left(double(left));
    page->Append(header);
    y += header->Bounds().Height();
    return page;
}

RKT_Doriza::GroupItemPtr rptChannelUsage::CreateChannelItem(const CChannelUsageRow* row)
{
    if (!row)
        return nullptr;
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    // The text tops 1, 12 and 23 are those of the captions in CreateChannelHeader, so level and
    // cue count stand beside their labels. A change of the row distance has to be made in both
    // methods.
    group->Append(MakeText(oStyleCentred, row->Channel, 0, 1, 30, 12));
    group->Append(MakeText(oStyleCentred, row->intMax, 0, 12, 30, 12));
    // The word is longer than the usual count and must fit the same width of 30, so it is set in 7
    // point instead of 9.
    const bool unused = row->IntCues == QLatin1String("UNUSED");
    group->Append(MakeText(unused ? oStyleCenteredSmall : oStyleCentred, row->IntCues, 0, 23, 30, 12));
    return group;
}

QString rptChannelUsage::CueLineText() const
{
    const ORV_ReportDB::ChannelUsageSnapshot& usage = mInput.channelUsage;
    QString prefix;
    switch (mInput.consoleDataFormat) {
    case 1:
    case 4: prefix = QStringLiteral("Seq : "); break;
    case 6: prefix = QStringLiteral("Stack : "); break;
    default: prefix = QStringLiteral("List : "); break;
    }
    // A view without a processed range gives empty cue texts: an open range.
    auto open = [](const QString& cue) { return cue.isEmpty() || cue == QLatin1String("0"); };
    // One open end is enough to report all cues: from "5" to "0" gives "Cues : All". With both
    // ends set, console format 1, sequence "1" and cues "5" to "20" give "Seq : 1, Cues : 5 To :
    // 20".
    if (open(usage.fromCue) || open(usage.toCue))
        return prefix + usage.sequence + QStringLiteral(", Cues : All");
    return prefix + usage.sequence + QStringLiteral(", Cues : ") + usage.fromCue + QStringLiteral(" To : ") + usage.toCue;
}

RKT_Doriza::GroupItemPtr rptChannelUsage::CreatePageHeader(double y)
{
    (void)y;
    // Fields that reach the right edge are sized from this width; the dividers at 75, 270 and 340
    // are fixed.
    const double W = double(GetPrintableWidth());
    const CProductionInfo& info = *RKT_Doriza::Required(mProductionInfo);
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    group->FieldName(QStringLiteral("PageHeader"));
    group->Append(MakeRect(0, 0, 170, 29, oStyleTitleRect));
    group->Append(MakeText(oStyleTitleText, QStringLiteral("Channels In Use"), 0, 3, 170, 29));
    // Each box starts one unit above the end of the one before it (28 against 29, 43 against 44,
    // 58 against 59), so that neighbouring borders fall together instead of doubling.
    group->Append(MakeRect(0, 28, W, 16, oStyleHeaderRect));
    group->Append(MakeText(oStyleInfoBold, QStringLiteral("Show Name"), 2, 30, 70, 12));
    group->Append(MakeLine(75, 28, 75, 42));
    group->Append(MakeText(oStyleInfo, info.Title, 77, 30, 203, 12));
    group->Append(MakeLine(270, 28, 270, 42));
    group->Append(MakeText(oStyleInfoBold, QStringLiteral("Import File"), 272, 30, 70, 12));
    group->Append(MakeLine(340, 28, 340, 42));
    // Starts at 342 and is W - 347 wide, which ends it 5 before the right border.
    group->Append(MakeText(oStyleInfo, info.ImportFileName, 342, 30, W - 347, 12));
    group->Append(MakeRect(0, 43, W, 16, oStyleHeaderRect));
    group->Append(MakeText(oStyleInfoBold, QStringLiteral("Cues"), 2, 45, 70, 12));
    group->Append(MakeLine(75, 43, 75, 57));
    const QString cueLine = CueLineText();
    // The field runs from 77 to the divider at 270. A text of up to 25 characters, such as "Seq :
    // 1, Cues : 5 To : 20", keeps 12 point; from 26 on it is set in 9 point.
    group->Append(MakeText(cueLine.size() > 25 ? oStyleInfoSmall : oStyleInfo, cueLine, 77, 45, 193, 12));
    group->Append(MakeLine(270, 43, 270, 57));
    group->Append(MakeText(oStyleInfoBold, QStringLiteral("Act"), 272, 45, 70, 12));
    group->Append(MakeLine(340, 43, 340, 57));
    group->Append(MakeText(oStyleInfo, mInput.channelUsage.act, 342, 45, 50, 12));
    group->Append(MakeLine(390, 43, 390, 57));
    group->Append(MakeText(oStyleInfoBold, QStringLiteral("Scene"), 392, 45, 70, 12));
    group->Append(MakeLine(460, 43, 460, 57));
    group->Append(MakeText(oStyleInfo, mInput.channelUsage.scene, 462, 45, 50, 12));
    group->Append(MakeRect(0, 58, W, 16, oStyleHeaderRect));
    group->Append(MakeText(oStyleInfoItalic,
                           QStringLiteral("Ch = Channel          Lvl = Maximum Level         Q's = Number of Active Cues"), 2, 60,
                           W - 2, 12));
    return group;
}

RKT_Doriza::GroupItemPtr rptChannelUsage::CreateChannelHeader()
{
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    const char* const captions[] = {"Ch", "Lvl", "Q's"};
    for (int i = 0; i < 3; ++i) {
        // The boxes are 12 high but only 11 apart, so they share their border lines. The tops are
        // 0, 11 and 22, with each caption one unit lower.
        const double top = 11.0 * i;
        group->Append(MakeRect(0, top, 30, 12, oStyleChanHeaderRect));
        group->Append(MakeText(oStyleChanHeaderText, QLatin1String(captions[i]), 0, top + 1, 30, 12));
    }
    return group;
}

RKT_Doriza::GroupItemPtr rptChannelUsage::CreateFooter(int64_t pageNumber, int64_t pageCount)
{
    return MakeFooter(oStyleFooter, pageNumber, pageCount);
}

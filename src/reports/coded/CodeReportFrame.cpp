/*
 * Opens a coded report's run and makes the drawing pieces such reports share. OpenReport takes the
 * page numbers from the printer setup and prepares production information, styles and an empty
 * document; the Make functions then turn text, boxes and styles into items and groups, which they
 * return without adding them to the document. Most of these builders depend on their arguments
 * alone. MakeMovesPageHeader also reads the printable width and production information held in the
 * object, so it must follow a successful OpenReport with margins on.
 */
#include "reports/coded/CodeReportFrame.h"

#include "db/CProductionInfo.h"
#include "db/RecordSet.h"
#include "platform/runtime/OrvException.h"
#include "platform/printing/PrinterSetup.h"
#include "records/CShowDatabase.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"

#include <QDate>
#include <QLocale>
#include <cstdlib>

CodeReportFrame::CodeReportFrame(std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : mDatabase(std::move(database)), mInput(std::move(input))
{}

CodeReportFrame::CodeReportFrame(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : RKT_Doriza::Base(std::move(style)), mDatabase(std::move(database)), mInput(std::move(input))
{}

CodeReportFrame::~CodeReportFrame() = default;

bool CodeReportFrame::OpenReport(bool margins)
{
    // On a new object the document is still null after this exit, so a caller has to test the
    // result before it appends anything.
    if (!mPrinterSetup)
        return false;
    mPageHeight = mPrinterSetup->PageHeight();
    mPageWidth = mPrinterSetup->PageWidth();
    // Without margins these four fields keep their initial 0, and GetPrintableWidth then gives 0 -
    // 20 - 20 = -40, so only reports that ignore the printable area should pass false.
    if (margins) {
        // The sign of the offset is dropped so that it counts as a distance: -18 is kept as 18,
        // and GetPrintableLeft then returns 38.
        mPageLeftMargin = std::llabs(mPrinterSetup->PageLeft());
        mPageTopMargin = std::llabs(mPrinterSetup->PageTop());
        mPagePrintableHeight = mPrinterSetup->Height();
        mPagePrintableWidth = mPrinterSetup->Width();
    }
    mProductionInfo = std::make_shared<CProductionInfo>(mDatabase);
    // Runs the derived class's override, which can already use the page sizes and production
    // information but not this run's document. An exception here leaves oDorizaDocument as it was.
    CreateStyles();
    oDorizaDocument = std::make_shared<RKT_Doriza::Document>();
    return true;
}

RKT_Doriza::TextItemPtr CodeReportFrame::MakeText(const RKT_Doriza::StyleSetPtr& style, const QString& text, double left,
                                                  double top, double width, double height)
{
    auto item = std::make_shared<RKT_Doriza::TextItem>(style);
    item->Text(text);
    item->Left(left);
    item->Top(top);
    item->Width(width);
    item->Height(height);
    return item;
}

RKT_Doriza::RectItemPtr CodeReportFrame::MakeRect(double left, double top, double width, double height,
                                                  const RKT_Doriza::StyleSetPtr& style)
{
    return std::make_shared<RKT_Doriza::RectItem>(left, top, width, height, style);
}

RKT_Doriza::LineItemPtr CodeReportFrame::MakeLine(double x1, double y1, double x2, double y2)
{
    return std::make_shared<RKT_Doriza::LineItem>(x1, y1, x2, y2);
}

RKT_Doriza::GroupItemPtr CodeReportFrame::MakeFooter(const RKT_Doriza::StyleSetPtr& style, int64_t pageNumber, int64_t pageCount)
{
    // The total is printed as given, so the caller must know the page count before it makes the
    // first footer.
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    group->Append(MakeText(
        style, QStringLiteral("Page ") + QString::number(pageNumber) + QStringLiteral(" / ") + QString::number(pageCount), 0, 0,
        200, 14));
    return group;
}

RKT_Doriza::GroupItemPtr CodeReportFrame::MakeCueCaption(RecordSet* row, const RKT_Doriza::StyleSetPtr& style)
{
    // A null row gives a null group, which the caller must check for before using it.
    if (!row)
        return nullptr;
    // Reads from the row's current position without moving it. A missing column raises an
    // exception that names it, instead of dereferencing a null field.
    auto column = [row](const char* name) {
        DatabaseField* field = row->Field(QLatin1String(name));
        if (!field)
            throw KeyNotFoundException(QStringLiteral("The cue row has no column ") + QLatin1String(name));
        return field->StringValue();
    };
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    // The five boxes abut, each left edge being the sum of the widths before it: 0, 60, 120, 390
    // and 460, ending at 530. Changing one width means shifting all that follow.
    group->Append(MakeText(style, QStringLiteral("Cue: ") + column("CueNumber"), 0, 0, 60, 14));
    group->Append(MakeText(style, QStringLiteral("Part: ") + column("Part"), 60, 0, 60, 14));
    group->Append(MakeText(style, column("Name"), 120, 0, 270, 14));
    QString time = QStringLiteral("Time: ") + column("FadeTime");
    // The second time appears only when it has text: 3 and 5 give "Time: 3/5", while 3 and an
    // empty value give "Time: 3".
    const QString outfade = column("OutfadeTime");
    if (!outfade.isEmpty())
        time += QLatin1Char('/') + outfade;
    group->Append(MakeText(style, time, 390, 0, 70, 14));
    group->Append(MakeText(style, QStringLiteral("Fw/Hg: ") + column("Follow"), 460, 0, 70, 14));
    return group;
}

QString CodeReportFrame::TodayText() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

CodeReportFrame::MovesHeaderStyles CodeReportFrame::MakeMovesHeaderStyles()
{
    const FwColor black(0, 0, 0);
    // Each call makes a separate style object. With a shared one, turning on bold for infoBold
    // would make info bold too.
    const auto arial12 = [] {
        auto style = std::make_shared<RKT_Doriza::StyleSet>();
        style->TextFont(QStringLiteral("Arial"));
        style->TextSize(12);
        return style;
    };
    MovesHeaderStyles styles;
    styles.info = arial12();
    styles.infoBold = arial12();
    styles.infoBold->TextBold(true);
    styles.titleText = std::make_shared<RKT_Doriza::StyleSet>();
    styles.titleText->TextSize(20);
    styles.titleText->TextBold(true);
    styles.titleText->TextColor(FwColor(0xFF, 0xFF, 0xFF));
    styles.titleText->TextAlign(int(RKT_Doriza::TextAlignment::Center));
    styles.titleRect = std::make_shared<RKT_Doriza::StyleSet>();
    styles.titleRect->FillColor(black);
    styles.titleRect->LineColor(black);
    styles.titleRect->LineWidth(1);
    styles.headerRect = std::make_shared<RKT_Doriza::StyleSet>();
    styles.headerRect->LineColor(black);
    styles.headerRect->LineWidth(1);
    return styles;
}

RKT_Doriza::GroupItemPtr CodeReportFrame::MakeMovesPageHeader(const QString& title, const QString& cueList,
                                                              const MovesHeaderStyles& styles) const
{
    // Only the two outer boxes stretch with this width; the dividers and texts stand at fixed
    // positions up to 362 + 100 = 462. A printable width of 612 gives 572, which holds them all.
    const double W = double(GetPrintableWidth());
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    group->FieldName(QStringLiteral("PageHeader"));
    group->Append(MakeRect(0, 0, 210, 29, styles.titleRect));
    group->Append(MakeText(styles.titleText, title, 0, 3, 210, 29));
    // Each box starts one unit before the previous one ends (title 0 to 29, this row 28 to 44, the
    // next 43 to 59), so neighbouring borders overlap instead of drawing a double line.
    group->Append(MakeRect(0, 28, W, 16, styles.headerRect));
    group->Append(MakeText(styles.infoBold, QStringLiteral("Show Name"), 2, 30, 70, 12));
    group->Append(MakeLine(75, 28, 75, 42));
    group->Append(MakeText(styles.info, RKT_Doriza::Required(mProductionInfo)->Title, 77, 30, 203, 12));
    group->Append(MakeRect(0, 43, W, 16, styles.headerRect));
    group->Append(MakeText(styles.infoBold, QStringLiteral("Cue List"), 2, 45, 70, 12));
    group->Append(MakeLine(75, 43, 75, 57));
    group->Append(MakeText(styles.info, cueList, 77, 45, 193, 12));
    group->Append(MakeLine(270, 43, 270, 57));
    group->Append(MakeText(styles.infoBold, QStringLiteral("Date Printed"), 272, 45, 90, 12));
    group->Append(MakeLine(360, 43, 360, 57));
    group->Append(MakeText(styles.info, TodayText(), 362, 45, 100, 12));
    return group;
}

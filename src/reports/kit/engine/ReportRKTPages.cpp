// ReportRKT: laying the rows out on pages, and the texts of page and report
// headers and footers.
#include "reports/kit/engine/ReportRKT.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/document/IMetadata.h"
#include "reports/kit/document/INameLookup.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/AggregateRKT.h"
#include "reports/kit/strings/mStrings.h"

#include <cmath>

using namespace RKT_Doriza;

namespace {

// ApplyRowColoring treats both of these whites as no colour and adds no background for them.
constexpr uint32_t kClearWhite = 0xFFFFFFFFu;
constexpr uint32_t kOpaqueWhite = 0x00FFFFFFu;

// Replaces the first occurrence only; later ones stay as typed.
void replaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder);
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

} // namespace

// Gives the stored values of the laid-out row, or null when there is no such row; a report without
// rows asks for index -1 and gets null. The pointer leads into the row held by aroRows, so it must
// not outlive that row.
const Dictionary* ReportRKT::recordAt(int64_t rowIndex) const
{
    if (aroRows.empty() || rowIndex < 0 || rowIndex >= int64_t(aroRows.size()))
        return nullptr;
    return &aroRows[size_t(rowIndex)]->dictRecordSetValues;
}

// Starts a page and hands back through position where the first row goes and through bottomLimit
// where rows must end. The returned page is not yet in aroPage: the caller fills it, adds its
// footer and pushes it. rowIndex names the row whose values the page header shows.
PagePtr ReportRKT::CreateNewPage(double& position, double& bottomLimit, int64_t rowIndex, bool first)
{
    Checkpoint();
    auto page = std::make_shared<Page>(dPageWidthPt, dPageHeightPt, defaultStyle());
    position = dTopMarginPt;
    if (first && oReportHeaderRow && oReportHeaderRow->Visible) {
        ApplyRowColoring(*oReportHeaderRow);
        oReportHeaderRow->Top(dTopMarginPt);
        oReportHeaderRow->Left(dLeftMarginPt);
        page->Append(oReportHeaderRow);
        // The header page is pushed here without a page header or page footer. The call below
        // passes false for first, so it cannot come back to this branch.
        if (oReportHeaderRow->PageBreak) {
            // The report header has a page of its own; the rows begin on the next.
            aroPage.push_back(page);
            return CreateNewPage(position, bottomLimit, rowIndex, false);
        }
        // On the first page the page header, or the rows if there is none, goes below the report
        // header.
        position = dTopMarginPt + (oReportHeader ? oReportHeader->Height : 0);
    }
    if (shown(oPageHeader)) {
        const GroupItemPFPtr header = CreateRow(recordAt(rowIndex), oPageHeader, false);
        if (!first)
            position = dTopMarginPt;
        header->Left(dLeftMarginPt);
        header->Top(position);
        // The extra point keeps the first row clear of the page header.
        position += oPageHeader->Height + 1.0;
        ApplyRowColoring(*header);
        page->Append(header);
    }
    // With a page height of 792, a bottom margin of 36 and a footer of 20, rows may reach down to
    // 736, which is where AppendPageFooter puts the footer's top.
    bottomLimit = dPageHeightPt - dBottomMarginPt;
    if (shown(oPageFooter))
        bottomLimit -= oPageFooter->Height;
    return page;
}

// Closes a page with its footer, or leaves it as it is when no footer is shown. At a page change
// the caller passes the index of the row that opens the next page; at the end of the report it
// passes the last row.
void ReportRKT::AppendPageFooter(const PagePtr& page, int64_t rowIndex)
{
    const GroupItemPFPtr footer = CreatePageFooter(rowIndex);
    if (!footer)
        return;
    footer->Left(dLeftMarginPt);
    footer->Top(dPageHeightPt - dBottomMarginPt - oPageFooter->Height);
    ApplyRowColoring(*footer);
    Required(page)->Append(footer);
}

GroupItemPFPtr ReportRKT::CreatePageFooter(int64_t rowIndex)
{
    if (!shown(oPageFooter))
        return nullptr;
    return CreateRow(recordAt(rowIndex), oPageFooter, false);
}

// Puts a filled rectangle behind the row's items. Each call inserts another one, so a row should
// pass through here once.
void ReportRKT::ApplyRowColoring(GroupItemPF& row) const
{
    FwColor color = row.EvenColor;
    // Alternating rows get their rectangle even when the chosen colour is white; the test for
    // white applies to plain rows alone.
    if (row.AlternateColors) {
        color = row.EvenRow ? row.EvenColor : row.OddColor;
    } else if (color.ToInteger() == kOpaqueWhite || color.ToInteger() == kClearWhite) {
        return;
    }
    auto background = std::make_shared<RectItem>(0, 0, printableWidth(), row.Bounds().Height());
    background->Style()->LineWidth(0);
    background->Style()->LineColor(color);
    background->Style()->FillColor(color);
    // Index 0 places the rectangle ahead of the texts, so that it does not cover them.
    row.Insert(0, background);
}

// Stacks the kept copies of repeating rows from start downwards and returns the first free
// position below them. The map is ordered by band index, so outer bands come first, and the loop
// stops at bandLimit: the row about to be placed and the bands after it are not repeated above it.
double ReportRKT::RepeatEachPage(const PagePtr& page, int64_t bandLimit, int64_t start,
                                 const std::map<int64_t, GroupItemPFPtr>& table) const
{
    int64_t y = start;
    for (const auto& [index, group] : table) {
        if (index < 0)
            continue;
        if (index >= bandLimit)
            break;
        group->Top(double(y));
        group->Left(dLeftMarginPt);
        Required(page)->Append(group);
        // Positions are cut to whole points: a row of height 12.5 placed at 50 puts the next one
        // at 62.
        y = int64_t(std::trunc(double(y) + group->Bounds().Height()));
    }
    return double(y);
}

// Places the finished rows one below another, opening a new page when a row asks for it or does
// not fit, then adds the report footer and closes the last page. Page numbers and totals wait for
// ProcessHeadersFooters, which needs the final page count.
void ReportRKT::ApplyRowsToPage()
{
    std::map<int64_t, GroupItemPFPtr> repeated;
    QHash<QString, QString> lastText; // folded field name -> text shown last
    const auto progress
        = [this] { UpdateUI(QStringLiteral("msg"), mStrings::Page() + QLatin1Char(' ') + QString::number(aroPage.size())); };

    progress();
    double position = 0;
    double bottomLimit = 0;
    PagePtr page = CreateNewPage(position, bottomLimit, 0, true);
    bool breakSeen = false;
    for (size_t i = 0; i < aroRows.size(); ++i) {
        Checkpoint();
        const GroupItemPFPtr& row = aroRows[i];
        if (!row->Visible)
            continue;
        // A page break is obeyed only after a Break row has been placed. The flag is set below
        // this test, so the first Break row does not leave an empty page before it.
        if (breakSeen && row->PageBreak) {
            AppendPageFooter(page, int64_t(i));
            aroPage.push_back(page);
            page = CreateNewPage(position, bottomLimit, int64_t(i), false);
            lastText.clear();
        }
        if (!breakSeen && fw::TextEquals(row->GroupType, QStringLiteral("Break")))
            breakSeen = true;
        // Colouring comes before the copy is taken, because RepeatEachPage adds no background of
        // its own.
        ApplyRowColoring(*row);
        // A later row of the same band replaces the copy, so a new page repeats the group that is
        // current.
        if (row->RepeatEachPage)
            repeated[row->Index] = std::static_pointer_cast<GroupItemPF>(row->Clone());
        row->Left(dLeftMarginPt);
        const double height = row->Bounds().Height();
        // With a limit of 736, a row of height 36 at 700 still fits, while one of height 40 moves
        // on. A row taller than a whole page is placed on the new page all the same, since the
        // test is not repeated.
        if (position + height > bottomLimit) {
            AppendPageFooter(page, int64_t(i));
            aroPage.push_back(page);
            progress();
            page = CreateNewPage(position, bottomLimit, int64_t(i), false);
            lastText.clear();
            position = RepeatEachPage(page, row->Index, int64_t(std::trunc(position)), repeated);
        }
        row->Top(position);
        position += height;
        page->Append(row);

        // Repeated values of fields that suppress them are shown once per page.
        for (const ItemPtr& item : row->Items()) {
            const auto text = std::dynamic_pointer_cast<TextItem>(item);
            if (!text || text->FieldName().isEmpty())
                continue;
            const QString key = text->FieldName().toCaseFolded();
            const QString shown = text->Text();
            const auto last = lastText.constFind(key);
            if (last != lastText.constEnd() && fw::TextEquals(*last, shown))
                text->Text(QString());
            // The original text is remembered, not the blanked one, so a run of Smith, Smith,
            // Smith, Jones prints Smith, two blanks and Jones. Fields share an entry by folded
            // name, and clearing the map at a page change makes the first value show again.
            if (row->SuppressDuplicateUIDs.contains(text->Tag().toString()))
                lastText.insert(key, shown);
        }
    }
    // This is -1 when there are no rows; recordAt then gives null and the footers are made without
    // a record.
    const int64_t last = int64_t(aroRows.size()) - 1;
    if (shown(oReportFooter)) {
        const GroupItemPFPtr footer = CreateRow(recordAt(last), oReportFooter, false);
        footer->Left(dLeftMarginPt);
        if (position + oReportFooter->Height > bottomLimit) {
            AppendPageFooter(page, last);
            aroPage.push_back(page);
            page = CreateNewPage(position, bottomLimit, last, false);
        }
        footer->Top(position);
        ApplyRowColoring(*footer);
        page->Append(footer);
    }
    AppendPageFooter(page, last);
    aroPage.push_back(page);
}

// Fills in the texts that depend on the whole report, so it must run after ApplyRowsToPage has
// pushed the last page. A separate report header page counts in both the page number and the
// total.
void ReportRKT::ProcessHeadersFooters()
{
    const int64_t count = int64_t(aroPage.size());
    for (int64_t n = 0; n < count; ++n) {
        const PagePtr& page = aroPage[size_t(n)];
        if (!page)
            continue;
        for (const ItemPtr& item : page->Items()) {
            const auto row = std::dynamic_pointer_cast<GroupItemPF>(item);
            // The older report footer kind takes the footer's placeholders and totals too.
            if (!row || !(row->IsHeaderFooter() || fw::TextEquals(row->GroupType, QStringLiteral("Grand Summary Trailing"))))
                continue;
            for (const ItemPtr& child : row->Items()) {
                const auto text = std::dynamic_pointer_cast<TextItem>(child);
                if (!text)
                    continue;
                // A total replaces the whole text and skips the placeholders; if no aggregate is
                // found, the text stays as it was.
                if (!text->Aggregate().isEmpty()) {
                    if (const auto aggregate = GetHeaderFooterAggregate(*text))
                        text->Text(aggregate->GetReportValue(text->Formatting()));
                    continue;
                }
                QString value = text->Text();
                if (value.contains(QStringLiteral("//"))) {
                    QString format = QStringLiteral("TS_DorizAhort");
                    if (const auto names = std::dynamic_pointer_cast<INameLookup>(text->Metadata()))
                        format = names->Lookup(QStringLiteral("DateFormat"), format).toString();
                    replaceFirst(value, QStringLiteral("//"), DateFormatLocale(format, dtReport));
                }
                // The parameter text is built only when a placeholder asks for it.
                if (value.contains(QStringLiteral("??")))
                    replaceFirst(value, QStringLiteral("??"), GetQueryParameters());
                // On the second of five pages, "#### / %%%%" becomes "2 / 5". The replacements run
                // in sequence, so each one also searches what the earlier ones inserted.
                replaceFirst(value, QStringLiteral("####"), QString::number(n + 1));
                replaceFirst(value, QStringLiteral("%%%%"), QString::number(count));
                text->Text(value);
            }
        }
    }
}

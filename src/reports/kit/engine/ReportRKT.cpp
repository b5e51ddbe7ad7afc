// ReportRKT: the engine object, its template loading and run set-up, styles
// and messages.
#include "reports/kit/engine/ReportRKT.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/bandscript/ScriptMaster.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/engine/AggregateRKT.h"
#include "reports/kit/engine/IReportThread.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/StyleDictionary.h"
#include "reports/kit/template/ReportTemplateJSON.h"

#include <QRegularExpression>

using namespace PAF_PrintKit;
using RKT_Doriza::StyleSet;
using RKT_Doriza::TextAlignment;

namespace {

// The styles the run's items are built with: the snapshot its caller
// installed, else the template's own "Styles" (never the live dictionary,
// which belongs to the main thread).
std::shared_ptr<const PAF_PrintKit::StyleDictionary> runStyles(const QJsonObject& reportTemplate)
{
    // Null tells the caller that a snapshot is installed already, and the template's own styles
    // are then not read.
    if (PAF_PrintKit::ScopedStyleSnapshot::Installed())
        return nullptr;
    return PAF_PrintKit::TemplateStyleSnapshot(reportTemplate.value(QLatin1String("Styles")));
}

} // namespace

// The bands are loaded before the data source is looked at, so an engine without one still has
// them and UpdateSQL gets the finished list.
ReportRKT::ReportRKT(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource, const QJsonObject& reportTemplate)
    : oDBWrapper(std::move(dataSource)), oReportJSON(reportTemplate)
{
    LoadReportBands(oReportJSON.value(QLatin1String("Bands")));
    if (!oDBWrapper)
        return;
    if (!oDBWrapper->oDBInfo)
        throw NilObjectException(QStringLiteral("ReportRKT.Constructor"));
    // Conditions already on the data source take precedence. LoadReportWhereConditions only
    // appends, so without this test the template's conditions would be added to them.
    if (oDBWrapper->oDBInfo->aroQueryConditions.empty())
        LoadReportWhereConditions(oReportJSON.value(QLatin1String("WhereConditions")));
    // Each run builds its query again; what stays of this one is the relation
    // list the data source finds for the bands' tables.
    oDBWrapper->oDBInfo->UpdateSQL(aroBands);
}

ReportRKT::~ReportRKT() = default;

// Without a data source this raises instead of answering false, so callers must know that there is
// one.
bool ReportRKT::HasDynamicVariables() const
{
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        throw NilObjectException(QStringLiteral("ReportRKT.HasDynamicVariables"));
    return oDBWrapper->oDBInfo->HasDynamicVariables();
}

// One PrintField in a Body or Break band is enough. A report with fields only in its headers or
// footers gives false, and the Visible flag plays no part here.
bool ReportRKT::ReportCanRun() const
{
    for (const auto& band : aroBands) {
        if (!band
            || !(fw::TextEquals(band->BandType, QStringLiteral("Body"))
                 || fw::TextEquals(band->BandType, QStringLiteral("Break"))))
            continue;
        if (const ItemList* items = band->Items())
            for (const auto& item : *items)
                if (std::dynamic_pointer_cast<PrintField>(item))
                    return true;
    }
    return false;
}

// The list is a new one but the bands in it are the engine's own, so changing a band through it
// changes the report.
BandList ReportRKT::AllBands() const
{
    BandList all = aroBands;
    for (const BandPtr& band : {oPageHeader, oPageFooter, oReportHeader, oReportFooter})
        if (band)
            all.push_back(band);
    return all;
}

// Undoes the links ExtractBandInfo sets between a Break band and its trailing band, which point
// both ways and could keep the two alive. It finds them through aroBands, so it has to run before
// Reset empties that list.
void ReportRKT::ClearBandReferences()
{
    for (const auto& band : aroBands) {
        if (!band)
            continue;
        band->oTrailingBand.reset();
        band->oHeaderBand.reset();
    }
}

void ReportRKT::Reset()
{
    // Drops the bands the constructor loaded. ExtractBandInfo appends to this same list, so
    // without the clearing those bands would be in it twice.
    aroBands.clear();
    aroPage.clear();
    arsScriptError.clear();
    dtReport = QDateTime::currentDateTime();
    oScriptRunner = std::make_shared<ScriptMaster>();
    // The lambda holds a bare this, so the runner must not run scripts after the engine is gone.
    // Checkpoint may throw, and the exception then passes out through the runner.
    oScriptRunner->StopCheck = [this] { Checkpoint(); };
    // The rows, counters, header and footer rows and the last error stay as
    // an earlier run left them: an engine serves one run. Only the walk's own
    // bookkeeping starts afresh.
    mGroupValues.clear();
    mBreakRows.clear();
    mConsumed = mConsumedAtPassStart = mIdlePasses = 0;
}

void ReportRKT::LoadReportBands(const QJsonValue& bands)
{
    // The snapshot has to be a named object that lives through the loop; a temporary would be gone
    // before the first band is built.
    const ScopedStyleSnapshot styles(runStyles(oReportJSON));
    for (const QJsonValue& entry : PAF_DatabaseKit::JsonList(bands, QStringLiteral("Bands"))) {
        auto band = std::make_shared<PrintBand>(entry);
        // Hidden bands are dropped here, while ExtractBandInfo keeps them in the list.
        if (band->Visible)
            aroBands.push_back(std::move(band));
    }
}

void ReportRKT::LoadReportWhereConditions(const QJsonValue& conditions)
{
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        throw NilObjectException(QStringLiteral("ReportRKT.LoadReportWhereConditions"));
    for (const QJsonValue& entry : PAF_DatabaseKit::JsonList(conditions, QStringLiteral("WhereConditions")))
        oDBWrapper->oDBInfo->aroQueryConditions.push_back(std::make_shared<PAF_DatabaseKit::QueryCondition>(
            PAF_DatabaseKit::JsonRecord(entry, QStringLiteral("WhereConditions"))));
}

void ReportRKT::ExtractBandInfo(const QJsonArray& bands)
{
    // Items print where the template places them, whatever its layout
    // version: only the designer moves the items of older templates.
    const ScopedStyleSnapshot styles(runStyles(oReportJSON));
    for (const QJsonValue& entry : bands) {
        auto band = std::make_shared<PrintBand>(entry);
        // When a template has several bands of one header or footer type, the last one replaces
        // those before it. "Grand Summary Trailing" shares the slot of "ReportFooter", so of those
        // two the later also wins.
        const QString type = band->BandType;
        if (fw::TextEquals(type, QStringLiteral("Header")))
            oPageHeader = band;
        else if (fw::TextEquals(type, QStringLiteral("Footer")))
            oPageFooter = band;
        else if (fw::TextEquals(type, QStringLiteral("ReportHeader")))
            oReportHeader = band;
        else if (fw::TextEquals(type, QStringLiteral("ReportFooter"))
                 || fw::TextEquals(type, QStringLiteral("Grand Summary Trailing")))
            oReportFooter = band;
        else
            aroBands.push_back(band);
    }
    // Pairing needs the complete list, since a trailing band may stand after its Break band in the
    // template.
    for (const auto& band : aroBands) {
        if (!fw::TextEquals(band->BandType, QStringLiteral("Break")))
            continue;
        const auto trailing = PrintBand::GetTrailingBand(aroBands, *band);
        // This applies to hidden Break bands as well: each one must have a trailing band, or the
        // set-up fails.
        if (!trailing)
            throw NilObjectException(QStringLiteral("ReportRKT.ExtractBandInfo"));
        if (!trailing->Visible || !trailing->HasAggregates())
            continue;
        band->oTrailingBand = trailing;
        // The link back is set only if the Break band itself is visible and has aggregates. A
        // visible Break without aggregates still points to its trailing band, but that band does
        // not point back.
        if (band->Visible && band->HasAggregates())
            trailing->oHeaderBand = band;
    }
    // Sorting comes last, so GetTrailingBand has searched the bands in the order the template
    // lists them.
    PrintBand::SortBandsByTop(aroBands);
}

void ReportRKT::LoadReportLayout(const QJsonValue& value)
{
    // A missing layout keeps the page size and margins already set. Any other value that is no
    // object goes on as an empty object, because that is what toObject gives for it.
    if (value.isUndefined() || value.isNull())
        return;
    const ReportTemplateJSON::PageLayout page
        = ReportTemplateJSON::ReadPageLayout(value.toObject(), ReportTemplateJSON::CombinedMargins::Whole);
    dPageWidthPt = page.PageWidth;
    dPageHeightPt = page.PageHeight;
    dLeftMarginPt = page.LeftMargin;
    dRightMarginPt = page.RightMargin;
    dTopMarginPt = page.TopMargin;
    dBottomMarginPt = page.BottomMargin;
}

// Neutralises the comparison of one condition's column with its placeholder, editing the lines in
// place. Since the placeholder disappears with it, no value may be bound for that condition
// afterwards.
void ReportRKT::ScrubSQLArray(QStringList& lines, const PAF_DatabaseKit::QueryCondition& condition) const
{
    // Keeps what follows the last dot, so "Orders.Status" is looked for as "Status"; a name
    // without a dot is used whole.
    const QString column = condition.Field.section(QLatin1Char('.'), -1);
    // A column compared with the placeholder, bracketed or not. The generator
    // writes every name in double quotes, so a name is a run of quoted parts as
    // well as of plain characters; and a bracket is taken only with its
    // partner, so that the bracket opening a group before the term stays.
    static const QString comparison = QStringLiteral("(?:\"[^\"]*\"|[a-zA-Z0-9\\.'`_])*\\s=\\s'?\\?'?");
    // The bracketed form is tried first at each position. In ("Orders"."Status" = ?) the match
    // takes both brackets, while in ("Orders"."Status" = ? OR the opening bracket has no partner
    // directly after the placeholder and is left alone.
    static const QRegularExpression term(QStringLiteral("\\(") + comparison + QStringLiteral("\\)|") + comparison);
    for (QString& element : lines) {
        QStringList parts = element.split(QStringLiteral("\r\n"));
        for (QString& line : parts) {
            if (!line.contains(QLatin1Char('?')) || !line.contains(column, Qt::CaseInsensitive))
                continue;
            // Only the first comparison in a line is replaced, and the column name may have
            // matched anywhere in that line, so each placeholder term needs a line of its own.
            const QRegularExpressionMatch m = term.match(line);
            if (m.hasMatch())
                line.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("(1 = 1)"));
        }
        element = parts.join(QStringLiteral("\r\n"));
    }
}

QString ReportRKT::GetQueryParameters() const
{
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        throw NilObjectException(QStringLiteral("ReportRKT.GetQueryParameters"));
    // Two runtime conditions labelled City and Size give a text such as "City: Rome, Size: 12".
    // Conditions fixed in the template are left out, and with no runtime condition the text is
    // empty.
    QStringList texts;
    for (const auto& condition : oDBWrapper->oDBInfo->aroQueryConditions)
        if (condition && condition->bIsRuntime)
            texts << condition->sUserLabel + QStringLiteral(": ")
                         + PAF_DatabaseKit::RuntimeValueText(condition->TagHumanReadable);
    return texts.join(QStringLiteral(", "));
}

// Fills the style table that defaultStyle reads. The table survives between calls, so a later
// style of the same name replaces the earlier one and other styles stay.
void ReportRKT::SetupDorizaStyles(const QJsonArray& styles)
{
    using namespace PrintItemJSON;
    if (!dictDorizaStyles)
        dictDorizaStyles = std::make_shared<StyleTable>();
    for (const QJsonValue& entry : styles) {
        const QJsonObject record = Object(entry, QStringLiteral("style"));
        auto set = std::make_shared<StyleSet>();
        set->TextFont(Text(record, "TextFont", QStringLiteral("Arial")));
        set->TextColor(Color(record, "TextColor", FwColor(0, 0, 0)));
        set->TextSize(double(Whole(record, "TextSize", 12)));
        set->TextBold(Boolean(record, "Bold"));
        set->TextItalic(Boolean(record, "Italic"));
        set->TextUnderline(Boolean(record, "Underline"));
        const QString align = Text(record, "TextAlign", mStrings::Left());
        static const std::pair<const char*, TextAlignment> words[] = {
            {"Left", TextAlignment::Left},
            {"Center", TextAlignment::Center},
            {"Right", TextAlignment::Right},
            {"Justify", TextAlignment::Justify},
        };
        // A word outside the table sets nothing, so the new StyleSet keeps the alignment it was
        // created with.
        for (const auto& [word, alignment] : words)
            if (fw::TextEquals(align, QLatin1String(word)))
                set->TextAlign(int(alignment));
        set->LineColor(Color(record, "LineColor", FwColor(0, 0, 0)));
        set->FillColor(Color(record, "FillColor", FwColor::FromInteger(0xFFFFFFFFu)));
        set->LineWidth(Number(record, "LineWidth", 1.0));
        // A style with neither spelling of the key becomes the default style, and the built-in one
        // below is then not added. "Name" wins when both are present.
        QString name = QStringLiteral("DefaultStyle");
        if (record.contains(QLatin1String("Name")))
            name = Text(record, "Name");
        else if (record.contains(QLatin1String("name")))
            name = Text(record, "name");
        // Keys are stored case-folded, so every lookup has to fold its name or spell it in lower
        // case.
        dictDorizaStyles->insert(name.toCaseFolded(), set);
    }
    // Guarantees that defaultStyle finds an entry after this method has run, even for an empty
    // array. The values match the fallbacks used above for a record without keys.
    if (!dictDorizaStyles->contains(QStringLiteral("defaultstyle"))) {
        auto set = std::make_shared<StyleSet>();
        set->TextFont(QStringLiteral("Arial"));
        set->TextColor(FwColor(0, 0, 0));
        set->TextSize(12.0);
        set->TextBold(false);
        set->TextItalic(false);
        set->TextUnderline(false);
        set->TextAlign(int(TextAlignment::Left));
        set->LineColor(FwColor(0, 0, 0));
        set->FillColor(FwColor::FromInteger(0xFFFFFFFFu));
        set->LineWidth(1.0);
        dictDorizaStyles->insert(QStringLiteral("defaultstyle"), set);
    }
}

// Needs SetupDorizaStyles to have run, as there is no table before that. The set is shared with
// the table, so changing it affects everything that uses the default style.
RKT_Doriza::StyleSetPtr ReportRKT::defaultStyle() const
{
    if (!dictDorizaStyles)
        throw NilObjectException(QStringLiteral("ReportRKT.dictDorizaStyles"));
    const auto it = dictDorizaStyles->constFind(QStringLiteral("defaultstyle"));
    if (it == dictDorizaStyles->constEnd())
        throw KeyNotFoundException(QStringLiteral("DefaultStyle"));
    return *it;
}

// Without a report thread the message is dropped, so the engine can also run where nobody listens.
void ReportRKT::UpdateUI(const QString& key, const QString& value) const
{
    if (!moReportThread)
        return;
    Dictionary update;
    update.SetValue(key, value);
    moReportThread->UpdateUI(update);
}

// Stopping by exception leaves the run from any depth, including from inside a script through
// StopCheck. A handler on the way that catches everything has to pass this one on, or the run
// would continue.
void ReportRKT::Checkpoint() const
{
    if (moReportThread && moReportThread->StopRequested())
        throw ReportRunCancelled();
}

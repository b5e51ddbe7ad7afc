// DesignerCC: reading a parsed template into the designer.
#include "reports/kit/designer/DesignerCC.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/designer/IPageSetup.h"
#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/StyleDictionary.h"
#include "reports/kit/template/ReportTemplateJSON.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using PAF_PrintKit::DesignCanvas;
using PAF_PrintKit::PrintBand;

namespace {

// The added report header and footer keep the default page's band width.
constexpr double kAddedBandWidth = 540;

// Sections are checked here because QJsonValue::toObject() answers an empty object for any other
// kind, so a malformed section would otherwise load as if it were empty.
QJsonObject requiredObject(const QJsonValue& value, const QString& name)
{
    if (!value.isObject())
        throw TypeMismatchException(QStringLiteral("The section \"%1\" is not a JSON object.").arg(name));
    return value.toObject();
}

// The same check for lists: toArray() on a value of another kind gives an empty array, which would
// quietly drop every band or style in it.
QJsonArray requiredArray(const QJsonValue& value, const QString& name)
{
    if (!value.isArray())
        throw TypeMismatchException(QStringLiteral("The section \"%1\" is not a JSON array.").arg(name));
    return value.toArray();
}

// QJsonObject::value() gives Undefined for an absent key, while a key written as null gives Null.
// The section readers treat both as "not in this template" and leave the current state alone.
bool missing(const QJsonValue& value) { return value.isUndefined() || value.isNull(); }

} // namespace

// The order of the sections matters: the page must stand before the bands, which take their width
// and old left margin from the canvas, and the schema is read only after constants and conditions
// are in. A malformed section throws midway and leaves the designer partly filled, so the caller
// has to start a new report, as OpenTemplate does.
void DesignerCC::LoadReport(QJsonObject& reportTemplate, bool)
{
    Reset();
    DesignCanvas* canvas = GetDesigner();
    if (oDBWrapper) {
        oDBWrapper->LoadFromJSON(reportTemplate);
        // Every report has the sample title constant; a value the template
        // gives it is the user's and stays.
        const auto constants = oDBWrapper->Constants();
        if (!constants->HasKey(QStringLiteral("TEST TITLE")))
            constants->SetValue(QStringLiteral("TEST TITLE"), QStringLiteral("Hello !"));
    }
    // The setup goes before the layout because storing a setup sizes the page. The layout section
    // then puts in the template's own page size and margins, and the other way round they would be
    // overwritten.
    LoadReportPrinterSetup(reportTemplate.value(QLatin1String("Setup")));
    LoadReportLayout(reportTemplate.value(QLatin1String("PageLayout")));
    LoadReportWindow(reportTemplate.value(QLatin1String("Window")));
    LoadReportStyles(reportTemplate.value(QLatin1String("Styles")));

    auto details = std::make_shared<Dictionary>();
    details->SetValue(QStringLiteral("DorizaVersion"),
                      ReportTemplateJSON::DorizaVersion(reportTemplate.value(QLatin1String("DorizaVersion"))));
    // Taken after the layout was read, so the bands see the template's margin and not the one
    // Reset left.
    details->SetValue(QStringLiteral("OldLeftMargin"), canvas->dLeftMargin());
    LoadReportBands(reportTemplate.value(QLatin1String("Bands")), details);

    LoadReportWhereConditions(reportTemplate.value(QLatin1String("WhereConditions")));
    if (oDBWrapper) {
        // The template's constants and conditions were read first; the schema
        // read replaces tables and keys only.
        LoadSchemaKeepingReportData(true);
        // This compares the bands with the schema just read, so it has to follow both. Missing
        // fields only produce a message; the report still loads.
        QString message;
        if (oDBWrapper->CheckForMissingFields(canvas->aroBands, message))
            ShowMessageBox(mStrings::Error_Missing_Schema(), message);
    }
    mScroller->LoadObjectList();
    canvas->Invalidate(false);
    // The snapshot comes after all sections, so undoing goes back to the loaded report at the
    // furthest. HasUnsavedEdits does not count this entry as an edit.
    canvas->UndoAdd(QStringLiteral("Initial State"));
    UpdateWindowTitle(canvas->ReportName);
}

// Copies the conditions and the constants, reads the schema, then puts back what the read has
// removed. With two conditions beforehand and none afterwards, the two return; if the read leaves
// one of its own, that one stays. RescanSchema relies on this too, so a rescan does not cost the
// user the filter.
void DesignerCC::LoadSchemaKeepingReportData(bool keepManualKeys)
{
    // Without schema info there is nothing to keep, so a wrapper just loads; without a wrapper
    // nothing happens.
    if (!oDBWrapper || !oDBWrapper->oDBInfo) {
        if (oDBWrapper)
            oDBWrapper->LoadSchema(DesignerLink(), keepManualKeys);
        return;
    }
    auto& schema = *oDBWrapper->oDBInfo;
    const auto conditions = schema.aroQueryConditions;
    const auto constants = schema.dictConstants;
    oDBWrapper->LoadSchema(DesignerLink(), keepManualKeys);
    if (schema.aroQueryConditions.empty() && !conditions.empty())
        schema.aroQueryConditions = conditions;
    if (!schema.dictConstants && constants)
        schema.dictConstants = constants;
}

// There are three outcomes: no section or no system name keeps the current setup, a system other
// than "Win" removes it, and "Win" replaces it with a new one filled from the Base64 settings.
void DesignerCC::LoadReportPrinterSetup(const QJsonValue& value)
{
    if (missing(value))
        return;
    const QJsonObject setup = requiredObject(value, QStringLiteral("Setup"));
    const QString system = setup.value(QLatin1String("PrinterSetupOS")).toString();
    if (system.isEmpty())
        return;
    if (!fw::TextEquals(system, QStringLiteral("Win"))) {
        PrinterSetup(nullptr);
        return;
    }
    const QByteArray settings = ReportTemplateJSON::DecodeBase64Lines(setup.value(QLatin1String("SetupString")).toString());
    auto newSetup = PageSetups::NewPageSetup();
    PrinterSetup(newSetup);
    newSetup->SetupString(settings);
}

// Sets the page that LoadReportBands measures. Without the section, the page stays as Reset and
// the printer setup left it.
void DesignerCC::LoadReportLayout(const QJsonValue& value)
{
    if (missing(value))
        return;
    const ReportTemplateJSON::PageLayout page = ReportTemplateJSON::ReadPageLayout(
        requiredObject(value, QStringLiteral("PageLayout")), ReportTemplateJSON::CombinedMargins::Halved);
    DesignCanvas* canvas = GetDesigner();
    canvas->Reset(page.PageWidth, page.PageHeight, page.LeftMargin, page.RightMargin, page.TopMargin, page.BottomMargin);
    canvas->Invalidate(false);
}

// Only suggests a place to the embedding window and never moves anything itself. The numbers are
// left, top, width and height: [100, 80, 900, 700] is a 900 by 700 rectangle at 100, 80. The
// section is checked even when no handler is set.
void DesignerCC::LoadReportWindow(const QJsonValue& value)
{
    if (missing(value))
        return;
    const QJsonArray window = requiredArray(value, QStringLiteral("Window"));
    // QJsonArray::at() past the end gives Undefined instead of failing, so a short list has to be
    // caught here. Numbers after the fourth are ignored.
    if (window.size() < 4)
        throw OutOfBoundsException(QStringLiteral("The section \"Window\" holds fewer than four numbers."));
    const auto whole = [&window](int i) { return int(PAF_DatabaseKit::JsonInteger(window.at(i))); };
    const QRect bounds(whole(0), whole(1), whole(2), whole(3));
    if (WindowSuggestion)
        WindowSuggestion(bounds);
}

// Appends to the conditions already there; a caller that wants to replace them clears the list
// first, as the RuntimeCache setter does. A missing section is accepted without a connection, but
// a present one needs schema info to hold the conditions.
void DesignerCC::LoadReportWhereConditions(const QJsonValue& value)
{
    if (missing(value))
        return;
    DesignCanvas* canvas = GetDesigner();
    const auto& wrapper = canvas->oDBWrapper ? canvas->oDBWrapper : oDBWrapper;
    if (!wrapper || !wrapper->oDBInfo)
        throw NilObjectException(QStringLiteral("DesignerCC.LoadReportWhereConditions"));
    for (const QJsonValue& entry : PAF_DatabaseKit::JsonList(value, QStringLiteral("WhereConditions")))
        wrapper->oDBInfo->aroQueryConditions.push_back(std::make_shared<PAF_DatabaseKit::QueryCondition>(
            PAF_DatabaseKit::JsonRecord(entry, QStringLiteral("WhereConditions"))));
}

OrderedJsonArray DesignerCC::BuildWhereConditions() const
{
    OrderedJsonArray section;
    const DesignCanvas* canvas = GetDesigner();
    if (canvas->oDBWrapper && canvas->oDBWrapper->oDBInfo)
        for (const auto& condition : canvas->oDBWrapper->oDBInfo->aroQueryConditions)
            if (condition)
                section.append(condition->SerializeJSON());
    return section;
}

// The conditions are stored as a QJsonArray because the setter reads them back with toJsonArray().
Dictionary DesignerCC::RuntimeCache() const
{
    Dictionary cache;
    cache.SetValue(QStringLiteral("RuntimeCache"), true);
    cache.SetValue(QStringLiteral("WhereConditions"), QVariant::fromValue(BuildWhereConditions().toJsonArray()));
    return cache;
}

void DesignerCC::RuntimeCache(const Dictionary& cache)
{
    const QVariant marker = cache.Lookup(QStringLiteral("RuntimeCache"));
    if (!marker.isValid() || !marker.toBool())
        return;
    // Checked before the clear below, so a cache without the key throws while the present
    // conditions are still in place.
    if (!cache.HasKey(QStringLiteral("WhereConditions")))
        throw KeyNotFoundException(QStringLiteral("The key \"WhereConditions\" does not exist."));
    const QJsonArray conditions = cache.Value(QStringLiteral("WhereConditions")).toJsonArray();
    const auto& wrapper = GetDesigner()->oDBWrapper;
    if (wrapper && wrapper->oDBInfo)
        wrapper->oDBInfo->aroQueryConditions.clear();
    LoadReportWhereConditions(conditions);
}

// The first style under a name wins: one already in the shared dictionary is kept over the
// template's, and of two equal names in the template the earlier one stays.
void DesignerCC::LoadReportStyles(const QJsonValue& value)
{
    PAF_PrintKit::StyleDictionary& styles = PAF_PrintKit::EnsureStyles();
    if (!missing(value)) {
        for (const QJsonValue& element : requiredArray(value, QStringLiteral("Styles"))) {
            auto style = std::make_shared<PAF_PrintKit::PrintStyle>(requiredObject(element, QStringLiteral("Styles")));
            if (!styles.HasKey(style->Name))
                styles.SetValue(style->Name, style);
        }
    }
    // Runs after the template's styles, so a "DefaultStyle" from the template takes precedence
    // over the built-in one.
    if (!styles.HasKey(QStringLiteral("DefaultStyle")))
        styles.SetValue(QStringLiteral("DefaultStyle"), PAF_PrintKit::NewDefaultStyle());
}

void DesignerCC::LoadReportBands(const QJsonValue& value, const std::shared_ptr<Dictionary>& details)
{
    if (missing(value))
        return;
    DesignCanvas* canvas = GetDesigner();
    QJsonArray bands = requiredArray(value, QStringLiteral("Bands"));
    // For example, a page 612 wide with margins of 36 on both sides leaves 540. Each band gets
    // this width in place of its stored one.
    const double printableWidth = canvas->GetWidth() - canvas->dLeftMargin() - canvas->dRightMargin();
    for (qsizetype i = 0; i < bands.size(); ++i) {
        QJsonObject object = requiredObject(bands.at(i), QStringLiteral("Bands"));
        object.insert(QStringLiteral("width"), printableWidth);
        bands.replace(i, object);
        // Read with the canvas, the band gives items whose names are already
        // taken on it (by the bands read before) new ones, as pasted items get.
        canvas->aroBands.push_back(std::make_shared<PrintBand>(QJsonValue(object), canvas, details.get()));
    }

    // Looks for both end bands under their current type names and renames the older "Grand Summary
    // Trailing" to "ReportFooter", so later code meets one name only.
    std::shared_ptr<PrintBand> header, footer;
    for (const auto& band : canvas->aroBands) {
        if (fw::TextEquals(band->BandType, QStringLiteral("ReportHeader"))) {
            header = band;
        } else if (fw::TextEquals(band->BandType, QStringLiteral("ReportFooter"))
                   || fw::TextEquals(band->BandType, QStringLiteral("Grand Summary Trailing"))) {
            footer = band;
            band->BandType = QStringLiteral("ReportFooter");
        }
    }
    const auto addedBand = [](const char* type, double top, double height) {
        auto band = std::make_shared<PrintBand>();
        band->BandType = QString::fromLatin1(type);
        band->Top = top;
        band->Left = 0;
        band->Width = kAddedBandWidth;
        band->Height = height;
        band->Visible = false;
        band->Index = 0;
        return band;
    };
    // The others move down before the header goes in, so the header itself is not shifted. A band
    // at top 18 lands at 78, exactly below the new header (18 + 60).
    if (!header) {
        for (const auto& band : canvas->aroBands)
            band->Top += 60;
        canvas->aroBands.insert(canvas->aroBands.begin(), addedBand("ReportHeader", 18, 60));
    }
    // Finds the lowest bottom edge after the first band, rounded down at each step. Bands at 78
    // with height 100.5 and at 178.5 with height 40 give 178, then 218, where an added footer
    // starts.
    double footerTop = 0;
    for (size_t i = 1; i < canvas->aroBands.size(); ++i)
        footerTop = std::floor(std::max(footerTop, canvas->aroBands[i]->Top + canvas->aroBands[i]->Height));
    if (!footer)
        canvas->aroBands.push_back(addedBand("ReportFooter", footerTop, 27));
    canvas->ReplaceBands(canvas->aroBands);
}

// Works on the JSON before LoadReport reads it. The new list replaces "Bands" only at the end, so
// declining, or an exception on a bad band, leaves the template unchanged.
void DesignerCC::ReportHeaderFix(QJsonObject& reportTemplate)
{
    const QJsonValue value = reportTemplate.value(QLatin1String("Bands"));
    if (value.isUndefined())
        return;
    const QJsonArray bands = requiredArray(value, QStringLiteral("Bands"));
    const auto isHeader = [](const QJsonObject& band) {
        return fw::TextEquals(band.value(QLatin1String("type")).toString(), QStringLiteral("ReportHeader"));
    };
    int headers = 0;
    for (const QJsonValue& band : bands)
        headers += isHeader(band.toObject()) ? 1 : 0;
    if (headers < 2)
        return;
    const QString explanation
        = QStringLiteral("Multiple ReportHeader bands were found on this report template. Would you like to "
                         "fix this automatically? ")
          + fw::EndOfLine() + QStringLiteral("Do not save if the results are not as desired!");
    // The answer is the position of the chosen button, so anything but 1 ("Fix Template") keeps
    // the bands as they are.
    if (ShowMessageBoxEx(4, QStringLiteral("Multiple ReportHeader Bands Found"), explanation, QStringLiteral("Fix Template"),
                         QStringLiteral("Don't Fix"), QString(), window())
        != 1)
        return;
    QJsonArray fixed;
    double top = 0;
    // Drops headers whose index is not 0 and stacks the rest from top 0. Heights 60 (header, index
    // 0), 60 (header, index 1), 100 and 27 give tops 0, dropped, 60 and 160; the skip comes before
    // the height is added, so no gap remains.
    for (const QJsonValue& entry : bands) {
        QJsonObject band = requiredObject(entry, QStringLiteral("Bands"));
        const QString type = PAF_DatabaseKit::RequiredMember(band, QStringLiteral("type")).toString();
        if (fw::TextEquals(type, QStringLiteral("ReportHeader"))
            && PAF_DatabaseKit::JsonInteger(PAF_DatabaseKit::RequiredMember(band, QStringLiteral("index"))) != 0)
            continue;
        const double height = PAF_DatabaseKit::RequiredMember(band, QStringLiteral("height")).toDouble();
        band.insert(QStringLiteral("top"), top);
        fixed.append(band);
        top += height;
    }
    reportTemplate.insert(QStringLiteral("Bands"), fixed);
}

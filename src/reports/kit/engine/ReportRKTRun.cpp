// ReportRKT: the two report runs and the query of a database run.
#include "reports/kit/engine/ReportRKT.h"

#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/engine/DataArrayRKT.h"
#include "reports/kit/engine/RecordSetRKT.h"
#include "reports/kit/engine/ReportPictures.h"
#include "reports/kit/engine/ReportWalkData.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/sqlgen/SQLGeneratorRKT.h"

using namespace PAF_PrintKit;
using PAF_DatabaseKit::QueryCondition;
using PAF_DatabaseKit::QueryConditionList;

namespace {

// Whether an optional run-time condition was left without an answer: its
// chosen value is nil, as the query list's "ALL" leaves it. An emptied text
// is an answer.
bool unanswered(const QueryCondition& condition)
{
    return condition.bIsRuntime && condition.bOptionalSelect && ReportValues::IsNothing(condition.Tag);
}

// The conditions the query filters by: copies of all, each unanswered
// optional one written as a comparison of its column with the placeholder,
// whatever its operator, so that the scrub finds its term ("Contains" or "In"
// written with the placeholder would never match the scrub's pattern and would
// filter by the text "?").
QueryConditionList conditionsForQuery(const QueryConditionList& all)
{
    QueryConditionList kept;
    for (const auto& condition : all) {
        // Throwing here lets buildQuery dereference every condition afterwards without testing it
        // again.
        if (!condition)
            throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
        auto copy = condition->Clone();
        if (unanswered(*condition)) {
            copy->Operator = QStringLiteral("=");
            copy->Value = QStringLiteral("?");
        }
        kept.push_back(std::move(copy));
    }
    return kept;
}

} // namespace

// Runs the report over records already in memory. No records gives nullopt, and this is decided
// before Reset, so the engine's earlier state is kept; a report without bands gives the page list
// as it stands.
std::optional<ReportRKT::PageList> ReportRKT::CreateReport(const std::shared_ptr<DataArrayRKT>& data, IReportThread* thread)
{
    moReportThread = thread;
    if (!data)
        throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
    if (data->RecordCount() < 1)
        return std::nullopt;
    oDBWrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>(QStringLiteral("sqlite"));
    Reset();
    SetupDorizaStyles(PAF_DatabaseKit::JsonList(oReportJSON.value(QLatin1String("Styles")), QStringLiteral("Styles")));
    LoadReportLayout(oReportJSON.value(QLatin1String("PageLayout")));
    const QJsonValue bands = oReportJSON.value(QLatin1String("Bands"));
    if (bands.isUndefined() || bands.isNull())
        return aroPage;
    ExtractBandInfo(PAF_DatabaseKit::JsonList(bands, QStringLiteral("Bands")));
    // The totals must exist before the walk, which adds each Body row to them;
    // ProcessHeadersFooters prints them at the end.
    SetupReportHeaderFooterAggregates();
    // Made before the walk moves through the data, so the report header shows the record that is
    // current at the start.
    if (oReportHeader)
        oReportHeaderRow = CreateRow(data->CurrentRecord().get(), oReportHeader, false);
    ArrayWalk records(*data);
    walk(records);
    if (oReportFooter)
        oReportFooterGroup = CreateRow(data->CurrentRecord().get(), oReportFooter, false);
    ApplyRowsToPage();
    ProcessHeadersFooters();
    finishRun();
    return aroPage;
}

// Runs the report over a database query. The steps after the query match those of the array run,
// but a failed query is reported through endRun and returns a page list instead of throwing.
ReportRKT::PageList ReportRKT::CreateReport(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, IReportThread* thread)
{
    moReportThread = thread;
    Reset();
    if (!dataSource)
        throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
    if (!dataSource->LoadFromJSON(oReportJSON))
        dataSource->LoadSchema({}, false);
    oDBWrapper = dataSource;
    dictMetadata = oDBWrapper->Constants();
    SetupDorizaStyles(PAF_DatabaseKit::JsonList(oReportJSON.value(QLatin1String("Styles")), QStringLiteral("Styles")));
    LoadReportLayout(oReportJSON.value(QLatin1String("PageLayout")));
    const QJsonValue bands = oReportJSON.value(QLatin1String("Bands"));
    if (bands.isUndefined() || bands.isNull())
        return aroPage;
    ExtractBandInfo(PAF_DatabaseKit::JsonList(bands, QStringLiteral("Bands")));
    // The bands must be extracted first: both the query and the picture sizes are worked out from
    // them.
    const QString sql = buildQuery();
    SetupReportHeaderFooterAggregates();
    const auto db = oDBWrapper->GetDB();
    if (!db)
        throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
    QString error;
    // The callback lets Checkpoint run while the records are being read, not just during the walk
    // and the layout.
    const auto records = RecordSetRKT::Select(
        *db, sql, pictureColumns(), [this] { Checkpoint(); }, error);
    if (!records)
        return endRun(error);
    if (oReportHeader)
        oReportHeaderRow = CreateRow(*records, oReportHeader, false);
    QueryWalk walked(*records);
    walk(walked);
    if (oReportFooter)
        oReportFooterGroup = CreateRow(*records, oReportFooter, false);
    ApplyRowsToPage();
    ProcessHeadersFooters();
    finishRun();
    return aroPage;
}

// Builds the SQL by lending the database info a changed set of conditions while UpdateSQL runs,
// then neutralises the terms of the unanswered ones line by line.
QString ReportRKT::buildQuery()
{
    if (!oDBWrapper->oDBInfo)
        throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
    auto& info = *oDBWrapper->oDBInfo;
    // The run keeps the conditions as they were for its parameter texts.
    const QueryConditionList all = info.aroQueryConditions;
    info.aroQueryConditions = conditionsForQuery(all);
    // The destructor puts the original conditions back on every way out, including an exception
    // from UpdateSQL or the scrub. It refers to the list above, which must therefore be declared
    // before it to outlive it.
    struct Restore {
        QueryConditionList& target;
        const QueryConditionList& all;
        ~Restore() { target = all; }
    } restore{info.aroQueryConditions, all};
    QStringList lines = info.UpdateSQL(AllBands()).split(SQLGeneratorRKT::kLineEnd);
    // An optional condition left unanswered selects every record: its term
    // becomes "(1 = 1)".
    for (const auto& condition : all)
        if (unanswered(*condition))
            ScrubSQLArray(lines, *condition);
    return lines.join(SQLGeneratorRKT::kLineEnd);
}

// Maps each image field's folded alias to the pixel box its picture has to fill, for
// RecordSetRKT::Select. Fields whose box is not valid get no entry.
QHash<QString, QSize> ReportRKT::pictureColumns() const
{
    QHash<QString, QSize> boxes;
    for (const auto& band : AllBands()) {
        if (!band || !band->Items())
            continue;
        for (const auto& item : *band->Items()) {
            const auto field = std::dynamic_pointer_cast<PrintField>(item);
            if (!field || field->Type != PrintField::FieldType::Image)
                continue;
            const QSize box = ReportPictures::BoxPixels(field->Width, field->Height);
            if (!box.isValid())
                continue;
            // A new entry starts as an invalid QSize, so the first box is taken as it is. Further
            // fields with the same alias widen it in each direction: 100 by 40 and 60 by 80 give
            // 100 by 80.
            QSize& known = boxes[field->Alias.toCaseFolded()];
            known = known.isValid() ? known.expandedTo(box) : box;
        }
    }
    return boxes;
}

// Clears the state of the groups and drives createRows, which returns the band to visit next. With
// Break 0, Body 1 and Trailing 2, the first call handles the Break and Body bands and returns 2,
// the trailer returns 3, and 3 leads back to band 0 for the next group.
void ReportRKT::walk(WalkData& data)
{
    dictAggregates.clear();
    dictSkipTrailingBand.clear();
    dictCounter.clear();
    iHighestBreak = -1;
    // The loop stops at the first Break band in list order; createRows resets the counters of
    // bands with a greater index. It stays -1 when the report has no Break band, and then no
    // counter is reset.
    for (const auto& band : aroBands) {
        if (fw::TextEquals(band->BandType, QStringLiteral("Break"))) {
            iHighestBreak = band->Index;
            break;
        }
    }
    mGroupValues.clear();
    int64_t position = 0;
    // Position 0 starts another pass over the bands and -1 ends the walk, whether the data ran out
    // or an error was stored in sLastError.
    do
        position = createRows(data, position, dictAggregates);
    while (position != -1);
}

// Reports what went wrong during a run that still produced pages, such as an unknown band type met
// by the walk, and then drops the band references. It has to come last, because the layout still
// uses the bands.
void ReportRKT::finishRun()
{
    if (!arsScriptError.isEmpty())
        UpdateUI(QStringLiteral("error"), QStringLiteral("Script Error: ") + arsScriptError.join(QStringLiteral(", ")));
    if (!sLastError.isEmpty())
        UpdateUI(QStringLiteral("error"), sLastError);
    ClearBandReferences();
}

// Ends a run whose query failed: the message is kept in sLastError and shown, the bands are
// released, and no row is laid out.
ReportRKT::PageList ReportRKT::endRun(const QString& error)
{
    sLastError = error;
    UpdateUI(QStringLiteral("error"), sLastError);
    ClearBandReferences();
    return aroPage;
}

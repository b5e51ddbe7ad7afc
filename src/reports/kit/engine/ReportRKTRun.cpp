// ReportRKT: the two report runs and the query of a database run.
#include "reports/kit/engine/ReportRKT.h"

#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/engine/DataArrayRKT.h"
#include "reports/kit/engine/RecordSetRKT.h"
#include "reports/kit/engine/ReportPictures.h"
#include "reports/kit/engine/ReportWalkData.h"
#include "reports/kit/layout/PrintField.h"

using namespace PAF_PrintKit;
using PAF_DatabaseKit::QueryCondition;
using PAF_DatabaseKit::QueryConditionList;

namespace {

// Whether an optional run-time condition was left without an answer.
bool unanswered(const QueryCondition& condition)
{
    return condition.bIsRuntime && condition.bOptionalSelect && PAF_DatabaseKit::RuntimeValueText(condition.Tag).isEmpty();
}

// The conditions the query filters by: copies of all but the unanswered
// optional ones, whose brackets and joining words pass to their neighbours so
// the filter keeps its shape and a term left out restricts nothing and widens
// nothing. The filter is laid out as a sequence of joining words, brackets and
// terms; the terms left out are taken from it, a bracket pair with nothing
// between goes with it, a word with no term before it in its bracket goes, and
// of two words that meet, OR wins (A OR x AND C and A AND x OR C both lose x
// as A OR C).
QueryConditionList conditionsForQuery(const QueryConditionList& all)
{
    enum class Kind { Word, Open, Close, Term };
    struct Token {
        Kind kind;
        bool isOr = false;
        std::shared_ptr<QueryCondition> term;
    };
    std::vector<Token> out;
    auto push = [&out](Token token) {
        switch (token.kind) {
        case Kind::Word:
            if (out.empty() || out.back().kind == Kind::Open)
                return;
            if (out.back().kind == Kind::Word) {
                out.back().isOr = out.back().isOr || token.isOr;
                return;
            }
            break;
        case Kind::Close:
            if (!out.empty() && out.back().kind == Kind::Word)
                out.pop_back();
            if (!out.empty() && out.back().kind == Kind::Open) {
                out.pop_back();
                return;
            }
            break;
        default: break;
        }
        out.push_back(std::move(token));
    };
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& condition = all[i];
        if (!condition)
            throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
        if (i > 0)
            push({Kind::Word, fw::TextEquals(condition->AndOr, QStringLiteral("or")), nullptr});
        for (int64_t n = 0; n < condition->Leading; ++n)
            push({Kind::Open, false, nullptr});
        if (!unanswered(*condition))
            push({Kind::Term, false, condition->Clone()});
        for (int64_t n = 0; n < condition->Trailing; ++n)
            push({Kind::Close, false, nullptr});
    }
    QueryConditionList kept;
    int64_t opens = 0;
    int64_t strayCloses = 0;
    std::optional<bool> word;
    for (const Token& token : out) {
        switch (token.kind) {
        case Kind::Word: word = token.isOr; break;
        case Kind::Open: ++opens; break;
        case Kind::Close:
            if (kept.empty())
                ++strayCloses;
            else
                ++kept.back()->Trailing;
            break;
        case Kind::Term:
            token.term->Leading = opens;
            token.term->Trailing = 0;
            if (word)
                token.term->AndOr = *word ? QStringLiteral("OR") : QStringLiteral("AND");
            opens = 0;
            word.reset();
            kept.push_back(token.term);
            break;
        }
    }
    // Brackets that never paired up stay unpaired, so the query refuses them.
    if (!kept.empty()) {
        kept.front()->Trailing += strayCloses;
        kept.back()->Leading += opens;
    }
    return kept;
}

} // namespace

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
    if (!pageSizeUsable())
        return endRun(QStringLiteral("The report has no page size."));
    SetupReportHeaderFooterAggregates();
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
    if (!pageSizeUsable())
        return endRun(QStringLiteral("The report has no page size."));
    QString sql;
    try {
        sql = buildQuery();
    } catch (const ReportRunCancelled&) {
        throw;
    } catch (const OrvException& e) {
        // A filter the query cannot be built from (unbalanced brackets, a
        // value without text) is the query's failure, told as such.
        return endRun(e.message());
    }
    SetupReportHeaderFooterAggregates();
    const auto db = oDBWrapper->GetDB();
    if (!db)
        throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
    QString error;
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

QString ReportRKT::buildQuery()
{
    if (!oDBWrapper->oDBInfo)
        throw NilObjectException(QStringLiteral("ReportRKT.CreateReport"));
    auto& info = *oDBWrapper->oDBInfo;
    // The query filters by the answered conditions only; the run keeps the
    // whole list for its parameter texts.
    const QueryConditionList all = info.aroQueryConditions;
    info.aroQueryConditions = conditionsForQuery(all);
    struct Restore {
        QueryConditionList& target;
        const QueryConditionList& all;
        ~Restore() { target = all; }
    } restore{info.aroQueryConditions, all};
    return info.UpdateSQL(AllBands());
}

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
            QSize& known = boxes[field->Alias.toCaseFolded()];
            known = known.isValid() ? known.expandedTo(box) : box;
        }
    }
    return boxes;
}

void ReportRKT::walk(WalkData& data)
{
    dictAggregates.clear();
    dictSkipTrailingBand.clear();
    dictCounter.clear();
    iHighestBreak = -1;
    for (const auto& band : aroBands) {
        if (fw::TextEquals(band->BandType, QStringLiteral("Break"))) {
            iHighestBreak = band->Index;
            break;
        }
    }
    mGroupValues.clear();
    // A query without rows (or data already at its end) has nothing to walk;
    // the report still prints its headers and footers.
    if (data.AtEnd())
        return;
    int64_t position = 0;
    do
        position = createRows(data, position, dictAggregates);
    while (position != -1);
}

void ReportRKT::finishRun()
{
    if (!arsScriptError.isEmpty())
        UpdateUI(QStringLiteral("error"), QStringLiteral("Script Error: ") + arsScriptError.join(QStringLiteral(", ")));
    if (!sLastError.isEmpty())
        UpdateUI(QStringLiteral("error"), sLastError);
    ClearBandReferences();
}

ReportRKT::PageList ReportRKT::endRun(const QString& error)
{
    sLastError = error;
    UpdateUI(QStringLiteral("error"), sLastError);
    ClearBandReferences();
    return aroPage;
}

bool ReportRKT::pageSizeUsable() const { return dPageHeightPt > 0 && printableWidth() > 0; }

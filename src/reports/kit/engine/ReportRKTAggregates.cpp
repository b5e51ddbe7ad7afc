// ReportRKT: report and group aggregates.
#include "reports/kit/engine/ReportRKT.h"

#include "platform/text/FwText.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/AggregateRKT.h"
#include "reports/kit/layout/PrintField.h"

using namespace PAF_PrintKit;

// Keeps the running totals of a report: one list for the report header and footer, and one list
// per group, keyed by the case-folded group field. Set-up fills the lists from the bands'
// aggregate fields, each consumed row then feeds its values through ProcessAggregate, and
// ReplaceAggregateData writes the results into a row's texts. Set-up must come before the first
// row, or early values are missed. Header and footer set-up appends without clearing, so it
// expects an empty list.
void ReportRKT::SetupReportHeaderFooterAggregates()
{
    for (const BandPtr& band : {oReportHeader, oReportFooter}) {
        if (!band || !band->Visible)
            continue;
        for (const auto& field : band->GetAggregateFields()) {
            // A total without a field has nothing to add up.
            if (field->FieldName.isEmpty())
                continue;
            auto aggregate = std::make_shared<AggregateRKT>();
            aggregate->AggregateType = AggregateRKT::TypeFromText(field->Aggregate);
            aggregate->FieldName = field->FieldName;
            aroReportHeaderFooterAggregates.push_back(std::move(aggregate));
        }
    }
}

// Builds a throwaway row without a record just to collect the aggregates of the Break band and its
// trailing band. The insert replaces a list already stored under the folded group name, so the
// group's totals start afresh.
void ReportRKT::SetupAggregatesDictionary(const PrintBand& band, QHash<QString, AggregateList>& aggregates)
{
    GroupItemPF group(band, static_cast<const Dictionary*>(nullptr));
    const BandPtr trailing = band.oTrailingBand.lock();
    group.CreateAggregates(trailing.get());
    aggregates.insert(band.GroupBy.toCaseFolded(), group.aroAggregates);
}

void ReportRKT::ProcessReportHeaderFooterAggregates(const GroupItemPF& row)
{
    for (const auto& aggregate : aroReportHeaderFooterAggregates)
        ProcessAggregate(row.dictRecordSetValues.Value(aggregate->FieldName), *aggregate);
}

void ReportRKT::ProcessGroupAggregates(const GroupItemPF& row, QHash<QString, AggregateList>& aggregates)
{
    for (const AggregateList& list : std::as_const(aggregates))
        for (const auto& aggregate : list)
            if (aggregate)
                ProcessAggregate(row.dictRecordSetValues.Value(aggregate->FieldName), *aggregate);
}

void ReportRKT::ProcessAggregate(const QVariant& value, AggregateRKT& aggregate)
{
    aggregate.vLastValue = value;
    const double number = ReportValues::Number(value);
    // The first value seeds the total, so Min over 5, 3 and 8 goes 5, 3, 3 instead of starting
    // from 0. Avg keeps a plain sum here, with Count beside it.
    if (aggregate.Count == 0) {
        aggregate.Value = number;
    } else {
        const double current = aggregate.Value.toDouble();
        switch (aggregate.AggregateType) {
        case AggregateRKT::eAggregateType::Sum:
        case AggregateRKT::eAggregateType::Avg: aggregate.Value = current + number; break;
        case AggregateRKT::eAggregateType::Min: aggregate.Value = std::min(current, number); break;
        case AggregateRKT::eAggregateType::Max: aggregate.Value = std::max(current, number); break;
        case AggregateRKT::eAggregateType::Count: break;
        }
    }
    ++aggregate.Count;
}

void ReportRKT::ReplaceAggregateData(GroupItemPF& row, const AggregateList& aggregates)
{
    // The shared items are changed in place. Kind and field name must both match, which relies on
    // createBoundItems having stored them on the text.
    const RKT_Doriza::ItemList items = row.Items();
    for (const auto& aggregate : aggregates) {
        if (!aggregate)
            continue;
        const QString kind = aggregate->GetAggregateType();
        for (const auto& item : items) {
            const auto text = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(item);
            if (text && fw::TextEquals(text->Aggregate(), kind) && fw::TextEquals(text->FieldName(), aggregate->FieldName))
                text->Text(aggregate->GetReportValue(text->Formatting()));
        }
    }
}

// Gives the first match, so a total present in both header and footer resolves to the header's.
// Callers must expect null when nothing matches.
std::shared_ptr<AggregateRKT> ReportRKT::GetHeaderFooterAggregate(const RKT_Doriza::Item& item) const
{
    for (const auto& aggregate : aroReportHeaderFooterAggregates)
        if (fw::TextEquals(aggregate->GetAggregateType(), item.Aggregate())
            && fw::TextEquals(aggregate->FieldName, item.FieldName()))
            return aggregate;
    return nullptr;
}

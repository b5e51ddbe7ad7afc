#pragma once

#include "platform/text/Dictionary.h"
#include "reports/kit/document/GroupItem.h"

#include <QJsonValue>
#include <QSet>

#include <memory>
#include <vector>

class AggregateRKT;
class RecordSetRKT;

namespace PAF_PrintKit {
class PrintBand;
}

// One printed occurrence of a report band (a band instance, a report row):
// a group of report items with the band's settings, the values of the record
// it was made for and the aggregates its band needs. The constructors copy
// settings and values only; the engine appends the items. Record values are
// keyed by field name, letter case ignored; a later field of the same name
// replaces an earlier one. Used by the thread that builds the report.
class GroupItemPF : public RKT_Doriza::GroupItem {
public:
    // From a band and a record held as a dictionary (none: no values).
    GroupItemPF(const PAF_PrintKit::PrintBand& band, const Dictionary* record);
    // From a band and a record set's current record (past its end: every column with nothing).
    GroupItemPF(const PAF_PrintKit::PrintBand& band, const RecordSetRKT& records);
    // A copy: clones of the items (a text item linked again to the clone of
    // its background rectangle), the same settings, position, style and
    // record values; no aggregates.
    explicit GroupItemPF(const std::shared_ptr<const GroupItemPF>& other);
    // From a template's band object, without items or record values: "type",
    // "groupby" (else "groupBy"), "alternate", "fillcolor", "alternateColor",
    // "pageBreak", "repeatEachPage", "index" (-1), "borderBottom", "borderTop"
    // and "visible" (false when absent). A value that is no object raises
    // TypeMismatchException.
    explicit GroupItemPF(const QJsonValue& band);

    bool AlternateColors = false;
    std::vector<std::shared_ptr<AggregateRKT>> aroAggregates;
    bool BorderBottom = false;
    bool BorderTop = false;
    Dictionary dictRecordSetValues;
    FwColor EvenColor = FwColor::FromInteger(0xFFFFFFFFu);
    bool EvenRow = false;
    QString GroupByField;
    QString GroupType;
    int64_t Index = -1;
    FwColor OddColor = FwColor::FromInteger(0xFFFFFFFFu);
    bool PageBreak = false;
    bool RepeatEachPage = false;
    bool Visible = false;
    // The UIDs of the band's field items that suppress repeated values; page
    // assembly blanks a text equal to the one shown last for its field.
    QSet<QString> SuppressDuplicateUIDs;

    // Aggregates.
    // Whether aroAggregates holds one of the same kind and field (letter case ignored).
    bool AggregateExists(const AggregateRKT& aggregate) const;
    int64_t AggregateCount() const { return int64_t(aroAggregates.size()); }
    // Adds one aggregate per distinct kind and field: first of the row's own
    // text items that carry both, then of the band's aggregate fields with a
    // field name. `band` may be null.
    void CreateAggregates(const PAF_PrintKit::PrintBand* band);

    // Layout.
    // Whether a text item with a field name shows a non-empty text.
    bool FieldsHaveValue() const;
    // Flows the items row by row (a row: items of equal top) from the top:
    // each row moves down by `offset`, and the rows below it by what its
    // auto-adjusting texts grew (or, emptied, up by their height). The laid
    // out items end in `laidOut` (a new list when null), then return into the
    // row in that order, empty texts left out.
    void GetGroupHeight(double offset, RKT_Doriza::ItemList* laidOut = nullptr);
    bool HasGrowableItems() const;
    // More than two items, not counting text items whose text is empty.
    bool HasItems() const;
    // "Header", "ReportHeader", "Footer" or "ReportFooter", letter case ignored.
    bool IsHeaderFooter() const;
    // Moves a text, image, line, oval, rectangle or rounded-rectangle item by
    // the offset; any other item (or none) stays.
    static void SetItemTop(const RKT_Doriza::ItemPtr& item, double offset);

    RKT_Doriza::ItemPtr Clone() const override;

private:
    void copyBand(const PAF_PrintKit::PrintBand& band);
};

using GroupItemPFPtr = std::shared_ptr<GroupItemPF>;

#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace PAF_PrintKit {

class PrintBand;
class PrintField;
using ItemList = std::vector<std::shared_ptr<PrintItem>>;
using BandList = std::vector<std::shared_ptr<PrintBand>>;

using FieldList = std::vector<std::shared_ptr<PrintField>>;

// A band of a report layout: it owns its items, drawn in list order.
class PrintBand : public PrintItem {
public:
    // The band kind: "ReportHeader", "Header", "Break", "Body", "Trailing",
    // "Footer", "ReportFooter".
    QString BandType;
    // The qualified column (table "." column) a group band breaks on.
    QString GroupBy;
    // Row limit of the band's query; used only when above 0.
    int64_t Limit = 0;

    // Comma-separated qualified columns, each optionally followed by " DESC".
    QString OrderBy() const { return mOrderBy; }
    void OrderBy(const QString& orderBy) { mOrderBy = orderBy; }

    // The band's own item list in stored order, not a copy; null when the band
    // has none.
    ItemList* Items() { return maroItems.get(); }
    const ItemList* Items() const { return maroItems.get(); }
    // Replaces the item list (null: the band has none).
    void SetItems(std::shared_ptr<ItemList> items) { maroItems = std::move(items); }

    // The band's script; empty when it has none.
    QString Script() const { return mScript; }
    void Script(const QString& script) { mScript = script; }

    // The field items this band's query must deliver, in a new list: its own field
    // items in item order; for a "Break" band then a new item for its GroupBy
    // column when no own field item names it (Alias: the column part), and the
    // field items of its trailing band among `bands`. The band is not changed.
    FieldList ExtractPrintFields(const BandList& bands) const;

    // The first band of `bands` whose BandType is "Trailing" and whose GroupBy
    // equals `band`'s (letter case ignored); null when none does.
    static std::shared_ptr<PrintBand> GetTrailingBand(const BandList& bands, const PrintBand& band);

private:
    QString mOrderBy;
    std::shared_ptr<ItemList> maroItems = std::make_shared<ItemList>();
    QString mScript;
};

} // namespace PAF_PrintKit

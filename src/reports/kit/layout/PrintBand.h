#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Dictionary;

namespace PAF_PrintKit {

class PrintBand;
class PrintField;
using ItemList = std::vector<std::shared_ptr<PrintItem>>;
using BandList = std::vector<std::shared_ptr<PrintBand>>;

using FieldList = std::vector<std::shared_ptr<PrintField>>;

// A band of a report layout: it owns its items, drawn in list order. Its Top
// is its place in the design; Left, Width and Height its box. A band made
// from a template (the JSON constructor) holds the items of its "Items" in
// their stored order. One thread at a time: a report run reads bands it made
// from the template itself.
class PrintBand : public PrintItem {
public:
    PrintBand() = default;
    // A band from a template's band object, read as the designer reads it:
    // the band members with their defaults, then every item of "Items" by its
    // "type" (text, field, constant, image, rect, oval, line, barcode; letter
    // case ignored). "left", "top", "width" and "height" are cut to whole
    // numbers. `details` may hold "DorizaVersion" (default 2.0) and
    // "OldLeftMargin": below version 2.0 every item moves left by that margin
    // (a line's both ends), since older templates measured from the paper's
    // edge. A value that is no object, a band without "Items" and an item of
    // another type raise TypeMismatchException.
    explicit PrintBand(const QJsonValue& band, const Dictionary* details = nullptr);

    // The band kind: "ReportHeader", "Header", "Break", "Body", "Trailing",
    // "Footer", "ReportFooter", "Grand Summary Trailing".
    QString BandType;
    // The qualified column (table "." column) a group band breaks on.
    QString GroupBy;
    // Row limit of the band's query; used only when above 0.
    int64_t Limit = 0;
    // The band's number within the template.
    int64_t Index = -1;
    bool PageBreak = false;
    bool RepeatEachPage = false;
    bool BorderTop = false;
    bool BorderBottom = false;
    // Rows alternate between FillColor and AlternateColor.
    bool Alternate = false;
    FwColor AlternateColor = FwColor::FromInteger(0xFFFFFFFFu);

    // The group links a report run sets and clears: a Break band's trailing
    // band, and a Trailing band's break band. Held weakly, so bands never
    // keep each other alive.
    std::weak_ptr<PrintBand> oTrailingBand;
    std::weak_ptr<PrintBand> oHeaderBand;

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

    // A new band with this band's settings and a copy of each of its items
    // (text, constant, field, line, rectangle, oval, image and barcode items,
    // by their exact kind). An item of any other kind is left out, with the
    // message "Unknown object PAF_PrintKit.PrintBand.Constructor". The group
    // links are not copied.
    std::shared_ptr<PrintBand> Clone() const;

    // The band's field items whose Aggregate is not empty, in item order.
    FieldList GetAggregateFields() const;
    bool HasAggregates() const { return !GetAggregateFields().empty(); }

    // The field items this band's query must deliver, in a new list: its own field
    // items in item order; for a "Break" band then a new item for its GroupBy
    // column when no own field item names it (Alias: the column part), and the
    // field items of its trailing band among `bands`. The band is not changed.
    FieldList ExtractPrintFields(const BandList& bands) const;

    // The first band of `bands` whose BandType is "Trailing" and whose GroupBy
    // equals `band`'s (letter case ignored); null when none does.
    static std::shared_ptr<PrintBand> GetTrailingBand(const BandList& bands, const PrintBand& band);
    // Sorts the bands by Top, smallest first; bands of equal Top keep their order.
    static void SortBandsByTop(BandList& bands);

private:
    QString mOrderBy;
    std::shared_ptr<ItemList> maroItems = std::make_shared<ItemList>();
    QString mScript;
};

} // namespace PAF_PrintKit

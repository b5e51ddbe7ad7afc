#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class Dictionary;

namespace PAF_PrintKit {

class PrintBand;
class PrintField;
using BandList = std::vector<std::shared_ptr<PrintBand>>;
using FieldList = std::vector<std::shared_ptr<PrintField>>;

// A band of a report layout: a horizontal strip of the page with a kind
// (BandType), its own items in drawing order (it owns them; each item's Band
// points back), and for grouped reports the column it groups on. Its Left,
// Top, Width and Height are its box on the design surface, where the canvas
// draws it 10 × Index units below its Top (the title strips of the bands
// above it).
//
// Built new in the designer, from a template's band object (the designer's
// loader with the canvas and load details, a report run with neither), or as
// a deep copy. One thread at a time: the designer's bands on the main
// thread, a run's own bands on its thread. Reading a template: missing keys
// take their defaults; a value of the wrong JSON kind raises an
// OrvException naming it, with the items read before it kept.
class PrintBand : public PrintItem {
public:
    // A bare band with the values every band starts with.
    PrintBand() = default;
    // The framework's constructor with the design canvas (may be null).
    explicit PrintBand(IDesignCanvas* canvas) : PrintItem(canvas) {}
    // From a template's band object: "type", "left", "top", "width",
    // "height" (whole numbers), "borderTop", "borderBottom", "fillcolor",
    // "alternate", "alternateColor", "groupBy", "orderBy", "Locked",
    // "visible", "pageBreak", "repeatEachPage", "index", "script", "limit",
    // then the items of "Items" (DeserializeItems with no offset, unselected).
    // `details` may hold "DorizaVersion" (2.0 when missing) and
    // "OldLeftMargin": below version 2.0 every item moves left by that margin
    // (a line's both ends), since older templates measured from the paper's
    // edge; the details serve this reading only. A value that is no object
    // raises TypeMismatchException.
    PrintBand(const QJsonValue& band, IDesignCanvas* canvas = nullptr, const Dictionary* details = nullptr);
    // The copying constructor: this band's settings and a new copy of each of
    // its items (which keep their identifiers), every copy's Band this band;
    // the group links are not copied. An item of another kind is left out
    // with the message "Unknown object PAF_PrintKit.PrintBand.Constructor".
    PrintBand(const PrintBand& source);
    PrintBand& operator=(const PrintBand&) = delete;

    ItemKind kind() const override { return ItemKind::Band; }

    // Rows alternate their background between FillColor and AlternateColor.
    bool Alternate = false;
    FwColor AlternateColor = FwColor(0xFF, 0xFF, 0xFF);
    // "ReportHeader", "Header", "Break", "Body", "Trailing", "Footer",
    // "ReportFooter" (or the older "Grand Summary Trailing").
    QString BandType;
    bool BorderBottom = false;
    bool BorderTop = false;
    // The qualified column (table "." column) a Break band groups on; its
    // Trailing band carries the same text.
    QString GroupBy;
    // The band's place among the bands the canvas draws (0, 1, 2 ...).
    int64_t Index = 0;
    // Row limit of a Body band's query; used only when above 0.
    int64_t Limit = 0;
    // The least height that holds every item (UpdateMinimumHeight).
    double MinimumHeight = 0;
    // Each group (or the band's rows) starts a new page.
    bool PageBreak = false;
    // A Break band prints again at the top of every page of its group.
    bool RepeatEachPage = false;
    // Declared with the band; nothing reads them.
    int64_t DesignerStartY = 0;
    IDesignCanvas* Parent = nullptr;
    bool SelectionSearch = false;

    // The group links a report run sets and clears: a Break band's trailing
    // band, and a Trailing band's break band. Held weakly, so bands never
    // keep each other alive.
    std::weak_ptr<PrintBand> oTrailingBand;
    std::weak_ptr<PrintBand> oHeaderBand;

    // The sort part of the band's query; stored as given.
    QString OrderBy() const { return mOrderBy; }
    void OrderBy(const QString& orderBy) { mOrderBy = orderBy; }
    // The band script; stored without outer white space and with curly
    // double quotation marks made straight.
    QString Script() const { return mScript; }
    void Script(const QString& script);
    // The smallest item Top from 10000, truncated (10000 without items).
    int64_t PaddingTop() const;
    // Height, truncated.
    int64_t PaddingBottom() const;

    // The band's own item list in drawing order, not a copy; never null.
    ItemList* Items() { return maroItems.get(); }
    const ItemList* Items() const { return maroItems.get(); }
    // Replaces the item list (null: an empty one). The items' Band is not set.
    void SetItems(std::shared_ptr<ItemList> items);
    // The item at a 0-based position; OutOfBoundsException outside the list.
    std::shared_ptr<PrintItem> ItemAtIndex(int64_t index) const;
    // Appends the item and sets its Band; NilObjectException for none.
    virtual void AppendItem(const std::shared_ptr<PrintItem>& item);
    // Takes that very item object out; false, nothing changed, when absent.
    bool RemoveItem(const PrintItem* item);
    // True when a field of the list has that Alias (letter case ignored).
    static bool AliasExists(const QString& alias, const FieldList* fields);

    // Reads one item per element of `items` and appends it, each made with
    // this band's Designer: kinds by "type" ("field", "text", "image",
    // "rect", "oval", "line", "constant", "barcode"; letter case ignored; any
    // other is skipped with a debug-log line), shifted right and down by
    // `offset` when above 0, Selected = `select`, and, with a `canvas`, given
    // a unique identifier when its own is in use there. An element that is
    // no object, or an item's malformed value, raises with the items read
    // before it kept.
    void DeserializeItems(const QJsonArray& items, IDesignCanvas* canvas, int64_t offset, bool select);

    // A new band by the copying constructor.
    std::shared_ptr<PrintBand> Clone() const;
    using PrintItem::Clone;

    // Fits Top, Left and Height to the items, each text item first given the
    // height its text needs on `g`. A band without items keeps its geometry.
    void CalcHeight(FwGraphics& g);
    // Fits Left and Width to the items; a band without items keeps its geometry.
    void CalcWidth();
    // GroupBy, then the FieldName of every field without an aggregate not yet
    // listed (letter case ignored), joined by ",".
    QString CheckGroupByFields() const;
    // Does nothing.
    void Debug_ListItemsInBand() const {}
    // The background: takes Left and Width from the canvas's margins, then
    // paints its own area (selected, filled, or hatched when hidden) on a
    // clip 10 × Index below Top when `notFirst`. Raises NilObjectException
    // without a canvas.
    void DrawPass1(FwGraphics& g, double scale, bool notFirst);
    // Spans the band over the canvas's page between its left and right
    // margins: Left the left margin, Width the page less both margins.
    void SpanMargins(const IDesignCanvas& canvas);
    // The title strip (label, script marker), the border rules and the items
    // that are visible (all while the canvas shows invisible items), on the
    // same clip as DrawPass1.
    void DrawPass2(FwGraphics& g, double scale, bool notFirst);

    // The select-list terms of the band's field items added to `names` (or a
    // new list) unless already there; a Break or Trailing band's GroupBy goes
    // first. The terms hold the items' texts as they are: a caller that runs
    // them as SQL must trust the template.
    QStringList ExtractFieldNamesFromBand(bool imageAsFile, bool unquotedAliases, QStringList* names) const;
    // The same, the switches from the connection kind ("ODBC": images as
    // files; "Informix": unquoted aliases).
    QStringList ExtractFieldNamesFromBand(const QString& connectionKind, QStringList* names) const;
    // The field items this band's query must deliver, in a new list: its own
    // field items in item order; for a "Break" band then a new item for its
    // GroupBy column when no own field item names it (Alias: the column
    // part), and the field items of its trailing band among `bands`.
    FieldList ExtractPrintFields(const BandList& bands) const;
    // The band's field items whose Aggregate is not empty, in item order.
    virtual FieldList GetAggregateFields() const;
    bool HasAggregates() const { return !GetAggregateFields().empty(); }
    // "Header", "ReportHeader", "Footer" or "ReportFooter" (letter case ignored).
    bool IsHeaderFooter() const;
    // 0 when `other` is a band of equal BandType, GroupBy and OrderBy (letter
    // case ignored); -1 otherwise, also for none. An equality, no ordering.
    int64_t Operator_Compare(const PrintBand* other) const;
    // The band object: the keys in the template's order, then "Items" (one
    // object per item, an empty array without items); no "width" or "uid";
    // "visible" false for a band without items.
    OrderedJsonObject SerializeJSON() const override;
    // 10, then the largest truncated item bottom.
    void UpdateMinimumHeight();

    // The word before every "." in the texts of `names`, then of `extraText`,
    // each once, in order of first appearance, except `excludeName` (letter
    // case ignored).
    static QStringList ExtractTablesFromBand(const QStringList& names, const QString& excludeName, const QString& extraText);
    // The first band of `bands` whose BandType is "Trailing" and whose GroupBy
    // equals `band`'s (letter case ignored); null when none does.
    static std::shared_ptr<PrintBand> GetTrailingBand(const BandList& bands, const PrintBand& band);
    // Sorts the bands by Top truncated to a whole number, smallest first;
    // bands of equal key keep their order.
    static void SortBandsByTop(BandList& bands);

    const PropertyTable& Properties() const override;

private:
    void readItems(const QJsonArray& items, IDesignCanvas* canvas, int64_t offset, bool select, const Dictionary* details);
    // The clip of both drawing passes.
    std::unique_ptr<FwGraphics> passClip(FwGraphics& g, bool notFirst) const;

    QString mOrderBy;
    QString mScript;
    std::shared_ptr<ItemList> maroItems = std::make_shared<ItemList>();
};

} // namespace PAF_PrintKit

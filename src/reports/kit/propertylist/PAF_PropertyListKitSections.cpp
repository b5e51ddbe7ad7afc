// The section builders of the property list: one function per section kind,
// each a fixed table of rows, some present only under a condition.
#include "reports/kit/propertylist/PAF_PropertyListKit.h"

#include "platform/text/Dictionary.h"
#include "platform/graphics/FwColor.h"
#include "platform/text/FwText.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"

namespace PAF_PropertyListKit {

// Returned by reference so that AddConstantProperties can replace the menu in place while
// oConstantKeyMenu reads the same slot. It is null until the first constant has been built.
MenuItem::Ptr& constantKeyMenuSlot()
{
    static MenuItem::Ptr menu;
    return menu;
}

namespace {

using namespace PAF_PrintKit;

// A section is itself a row: it heads the rows pushed after it up to the next section, so the push
// order in the builders decides the grouping.
ListItemPtr section(const QString& caption) { return std::make_shared<SectionProperty>(caption); }

// Returns the concrete type instead of ListItemPtr, because callers go on to set BlankAllowed or
// IsTextArea before adding the row.
std::shared_ptr<TextProperty> text(const QString& caption, const QVariant& value, bool readOnly = false)
{
    return std::make_shared<TextProperty>(caption, value, readOnly);
}

// A required number shown as text: an empty entry is refused.
std::shared_ptr<TextProperty> number(const QString& caption, double value)
{
    auto row = text(caption, fw::Str(value));
    row->BlankAllowed = false;
    return row;
}

ListItemPtr check(const QString& caption, bool value) { return std::make_shared<CheckboxProperty>(caption, value); }
ListItemPtr colour(const QString& caption, FwColor value) { return std::make_shared<ColorProperty>(caption, value.ToQColor()); }
// A null menu becomes an empty one, so the row is always given a menu object. This matters when a
// section builder is called on its own, before BuildPropertyList has made the font menu or
// BuildItemList the field menu.
ListItemPtr menu(const QString& caption, const QVariant& value, MenuItem::Ptr items)
{
    return std::make_shared<MenuProperty>(caption, value, items ? std::move(items) : MenuItem::Make());
}

// The shown text of a stored number, or `fallback` (a number) when the
// choices lack it.
QVariant shownChoice(const Choices& choices, int64_t key, int64_t fallback)
{
    // With the field types, key 3 gives the text "Barcode", while a key missing from the table
    // gives the fallback as a number, not as a text. The found text is copied into the QVariant,
    // so the result stays valid when the caller passed a temporary table.
    const auto it = choices.find(key);
    return it != choices.end() ? QVariant(it.value()) : QVariant(qlonglong(fallback));
}

ListItemPtr choice(const QString& caption, const QVariant& value, ChoicesPtr choices)
{
    return std::make_shared<EnumProperty>(caption, value, std::move(choices));
}

// Each call wraps its own copy of the format table, so rows do not share one.
ChoicesPtr barcodeFormats() { return std::make_shared<const Choices>(RKT_Doriza::BarcodeItem::Formats()); }

// A stored format that the table lacks is shown as the number 8.
QVariant shownBarcodeFormat(int64_t format) { return shownChoice(RKT_Doriza::BarcodeItem::Formats(), format, 8); }

// The alignment choices of one builder: made on its first call and shared by
// the rows it builds.
ChoicesPtr alignmentChoices(std::shared_ptr<Choices>& slot)
{
    // The object is created once per slot, but its contents are written again on every call. Rows
    // from earlier builds hold the same pointer, so a change to this table reaches them as well.
    if (!slot)
        slot = std::make_shared<Choices>();
    *slot = Choices{{0, QStringLiteral("Default")},
                    {1, QStringLiteral("Left")},
                    {2, QStringLiteral("Center")},
                    {3, QStringLiteral("Right")},
                    {4, QStringLiteral("Justify")}};
    return slot;
}

ListItemPtr alignment(const PrintText& item, std::shared_ptr<Choices>& slot)
{
    const ChoicesPtr choices = alignmentChoices(slot);
    // Alignment 2 shows "Center". A number outside 0 to 4 shows the text "Default", unlike
    // shownChoice, which would fall back to a number.
    const auto it = choices->find(item.Alignment);
    return choice(QStringLiteral("Alignment"), it != choices->end() ? it.value() : QStringLiteral("Default"), choices);
}

// Single-item builders pass false, so a size must be entered; the multi-selection builder passes
// true and accepts an empty entry.
std::shared_ptr<TextProperty> textSize(const PrintText& item, bool blankAllowed)
{
    auto row = text(QStringLiteral("TextSize"), fw::Str(item.TextSize));
    row->BlankAllowed = blankAllowed;
    return row;
}

ListItemPtr textFont(const PrintText& item) { return menu(QStringLiteral("TextFont"), item.TextFont, oFontMenu()); }

// Compares the whole type name without regard to case: "timestamp" and "DATE" match, but a longer
// name such as "timestamptz" does not. An empty name, as used when no data source is set, gives
// false.
bool isDateColumnType(const QString& type)
{
    static const QStringList kDateTypes{"DateTime", "Date", "Time", "TimeStamp"};
    return kDateTypes.contains(type, Qt::CaseInsensitive);
}

} // namespace

// ---- bands ----------------------------------------------------------------------

ListItems AddBandProperties(const PrintBand& band)
{
    // The band type decides which rows exist, and the comparison is exact, including case. A type
    // that matches none of the names gets the common rows plus the alternate colours and both
    // borders. A Body band, for example, yields 14 rows, section titles included, ending with
    // Limit and OrderBy.
    const QString& type = band.BandType;
    const bool header = type == QLatin1String("Header");
    const bool footer = type == QLatin1String("Footer");
    const bool breakBand = type == QLatin1String("Break");
    const bool body = type == QLatin1String("Body");
    ListItems rows;
    rows.push_back(section(QStringLiteral("Position")));
    // Read-only here, in contrast to the Height of an ordinary item, which
    // AddIdentityAndPositionProperties offers for editing.
    rows.push_back(text(QStringLiteral("Height"), fw::Str(band.Height), true));
    rows.push_back(section(QStringLiteral("Appearance")));
    rows.push_back(colour(QStringLiteral("FillColor"), band.FillColor));
    // Page headers and footers get no alternate-colour rows. Below, a header also goes without
    // BorderTop and a footer without BorderBottom.
    if (!header && !footer) {
        rows.push_back(check(QStringLiteral("Alternate"), band.Alternate));
        rows.push_back(colour(QStringLiteral("AlternateColor"), band.AlternateColor));
    }
    rows.push_back(check(QStringLiteral("Visible"), band.Visible));
    if (!header)
        rows.push_back(check(QStringLiteral("BorderTop"), band.BorderTop));
    if (!footer)
        rows.push_back(check(QStringLiteral("BorderBottom"), band.BorderBottom));
    rows.push_back(section(QStringLiteral("Behavior")));
    // PageBreak is offered for Break and ReportHeader bands, whereas RepeatEachPage and the
    // read-only GroupBy are for Break bands alone.
    if (breakBand || type == QLatin1String("ReportHeader"))
        rows.push_back(check(QStringLiteral("PageBreak"), band.PageBreak));
    if (breakBand)
        rows.push_back(check(QStringLiteral("RepeatEachPage"), band.RepeatEachPage));
    // The row is kept in a variable because IsTextArea has to be set on the concrete type before
    // it joins the list.
    auto script = text(QStringLiteral("Script"), band.Script());
    script->IsTextArea = true;
    rows.push_back(script);
    rows.push_back(text(QStringLiteral("BandType"), band.BandType, true));
    if (breakBand)
        rows.push_back(text(QStringLiteral("GroupBy"), band.GroupBy, true));
    if (body)
        rows.push_back(text(QStringLiteral("Limit"), fw::Str(band.Limit)));
    // The choices come from the module's field menu, so BuildItemList must have stored the data
    // source and built that menu before this runs. Otherwise the row gets an outdated or empty
    // menu.
    if (breakBand || body)
        rows.push_back(menu(QStringLiteral("OrderBy"), band.OrderBy(), oFieldMenu()));
    return rows;
}

// ---- identity and position --------------------------------------------------------

ListItems AddIdentityAndPositionProperties(const PrintItem& item)
{
    // Lets BuildItemList call this for any item without testing first; a band brings its own
    // Position section.
    if (item.kind() == ItemKind::Band)
        return {};
    const bool line = item.kind() == ItemKind::Line;
    ListItems rows;
    rows.push_back(section(QStringLiteral("ID")));
    rows.push_back(text(QStringLiteral("UID"), item.UID()));
    // An item that belongs to no band shows an empty text here instead of following a null
    // pointer.
    rows.push_back(text(QStringLiteral("Band"), item.Band ? item.Band->BandType : QString(), true));
    rows.push_back(section(QStringLiteral("Position")));
    rows.push_back(number(QStringLiteral("Left"), item.Left));
    rows.push_back(number(QStringLiteral("Top"), item.Top));
    // A line is described by its end point, so X2 and Y2 take the place of Width and Height. The
    // kind test above is what makes the cast to PrintLine valid.
    if (line) {
        const auto& l = static_cast<const PrintLine&>(item);
        rows.push_back(number(QStringLiteral("X2"), l.X2));
        rows.push_back(number(QStringLiteral("Y2"), l.Y2));
    } else {
        rows.push_back(number(QStringLiteral("Width"), item.Width));
        rows.push_back(number(QStringLiteral("Height"), item.Height));
    }
    rows.push_back(check(QStringLiteral("Locked"), item.Locked));
    return rows;
}

// Left and Top show the template item's values, while Locked is on as soon as one selected item is
// locked, whichever item serves as the template.
ListItems AddMultiPositionProperties(const PrintItem& templateItem, bool lineSelected, bool anyLocked)
{
    if (templateItem.kind() == ItemKind::Band)
        return {};
    ListItems rows;
    rows.push_back(section(QStringLiteral("Position")));
    rows.push_back(number(QStringLiteral("Left"), templateItem.Left));
    rows.push_back(number(QStringLiteral("Top"), templateItem.Top));
    // With a line in the selection the size rows are left out, because lines are edited through X2
    // and Y2. Otherwise a dash stands in for the size, since the items may differ and no single
    // number would be true for them all. The entry still may not be left blank.
    if (!lineSelected) {
        for (const QString& caption : {QStringLiteral("Width"), QStringLiteral("Height")}) {
            auto row = text(caption, QStringLiteral("-"));
            row->BlankAllowed = false;
            rows.push_back(row);
        }
    }
    rows.push_back(check(QStringLiteral("Locked"), anyLocked));
    return rows;
}

// ---- text, field and constant appearance -------------------------------------------

ListItems AddConstantProperties(const PrintConstant& item)
{
    // Each of the three builders with an alignment row has its own static slot, so constants,
    // single texts and multi-selections do not share one choices object.
    static std::shared_ptr<Choices> alignments;
    // A new menu is made on every call and stored even when there is no data source or constant
    // dictionary. Without that, oConstantKeyMenu would go on offering the keys of an earlier data
    // source.
    auto keys = MenuItem::Make();
    if (const auto wrapper = oCurrentDBWrapper(); wrapper && wrapper->oDBInfo && wrapper->oDBInfo->dictConstants) {
        const Dictionary& constants = *wrapper->oDBInfo->dictConstants;
        for (qsizetype i = 0; i < constants.Count(); ++i)
            keys->Append(MenuItem::Make(constants.Key(i)));
    }
    constantKeyMenuSlot() = keys;

    ListItems rows;
    rows.push_back(section(QStringLiteral("Appearance")));
    rows.push_back(colour(QStringLiteral("ForeColor"), item.ForeColor));
    rows.push_back(colour(QStringLiteral("FillColor"), item.FillColor));
    rows.push_back(check(QStringLiteral("Visible"), item.Visible));
    rows.push_back(section(QStringLiteral("Font")));
    rows.push_back(textFont(item));
    rows.push_back(textSize(item, false));
    rows.push_back(check(QStringLiteral("Bold"), item.Bold));
    rows.push_back(check(QStringLiteral("Italic"), item.Italic));
    rows.push_back(check(QStringLiteral("Underline"), item.Underline));
    rows.push_back(alignment(item, alignments));
    rows.push_back(section(QStringLiteral("Display Value")));
    // The row receives the same menu object that was just stored in the slot, so the two cannot
    // differ for this build.
    rows.push_back(menu(QStringLiteral("ConstantKey"), item.ConstantKey, keys));
    rows.push_back(section(QStringLiteral("Behavior")));
    rows.push_back(check(QStringLiteral("CanGrow"), item.CanGrow));
    return rows;
}

// Serves plain text items and also fields: AddFieldProperties calls it for types 0, 1 and 4 and
// places the rows between its own sections.
ListItems AddTextProperties(const PrintText& item)
{
    static std::shared_ptr<Choices> alignments;
    // The kind is tested first because only a field may be cast to PrintField; for a plain text
    // item the right-hand side is never evaluated. A checkbox field goes without the Border,
    // Underline and Alignment rows and the Behavior section.
    const bool checkField
        = item.kind() == ItemKind::Field && static_cast<const PrintField&>(item).Type == PrintField::FieldType::Checkbox;
    ListItems rows;
    rows.push_back(section(QStringLiteral("Appearance")));
    if (!checkField)
        rows.push_back(check(QStringLiteral("Border"), item.Border));
    rows.push_back(colour(QStringLiteral("ForeColor"), item.ForeColor));
    rows.push_back(colour(QStringLiteral("FillColor"), item.FillColor));
    rows.push_back(check(QStringLiteral("Visible"), item.Visible));
    // The border details depend on the stored flag at the time of building, so switching Border on
    // shows them only once the list is built again.
    if (item.Border) {
        rows.push_back(section(QStringLiteral("Border")));
        const QMap<int64_t, QString> types = PrintText::BorderTypes();
        // A border type missing from the table is shown as the number 0, while the row still
        // offers the full set of choices.
        rows.push_back(choice(QStringLiteral("BorderType"), shownChoice(types, item.BorderType, 0),
                              std::make_shared<const Choices>(PrintText::BorderTypes())));
        rows.push_back(check(QStringLiteral("BorderDouble"), item.BorderDouble));
        rows.push_back(colour(QStringLiteral("BorderColor"), item.BorderColor));
        rows.push_back(text(QStringLiteral("BorderWeight"), fw::Str(item.BorderWeight)));
    }
    rows.push_back(section(QStringLiteral("Font")));
    rows.push_back(textFont(item));
    rows.push_back(textSize(item, false));
    rows.push_back(check(QStringLiteral("Bold"), item.Bold));
    rows.push_back(check(QStringLiteral("Italic"), item.Italic));
    if (!checkField) {
        rows.push_back(check(QStringLiteral("Underline"), item.Underline));
        rows.push_back(alignment(item, alignments));
    }
    rows.push_back(section(QStringLiteral("Display Value")));
    auto data = text(QStringLiteral("Data"), item.Data);
    data->IsTextArea = true;
    rows.push_back(data);
    // All three conditions must hold: the data contains "//", the item has a band, and that band
    // is a header or footer. The band pointer is tested before IsHeaderFooter is called on it.
    if (item.Data.contains(QLatin1String("//")) && item.Band && item.Band->IsHeaderFooter()) {
        rows.push_back(section(QStringLiteral("Timestamp")));
        rows.push_back(std::make_shared<DateProperty>(QStringLiteral("Format"), item.Format, false));
    }
    if (!checkField) {
        rows.push_back(section(QStringLiteral("Behavior")));
        rows.push_back(check(QStringLiteral("CanGrow"), item.CanGrow));
        rows.push_back(check(QStringLiteral("WrapLines"), item.WrapLines));
    }
    return rows;
}

// Accepts any mix of text, field and constant items, so it reads only members of their common
// PrintText base. Data, the border details and ConstantKey are left out; an edit goes to all
// selected items and would give them the same content.
ListItems AddMultiTextProperties(const PrintText& templateItem)
{
    static std::shared_ptr<Choices> alignments;
    const PrintText& item = templateItem;
    ListItems rows;
    rows.push_back(section(QStringLiteral("Appearance")));
    rows.push_back(colour(QStringLiteral("ForeColor"), item.ForeColor));
    rows.push_back(colour(QStringLiteral("FillColor"), item.FillColor));
    rows.push_back(check(QStringLiteral("Visible"), item.Visible));
    rows.push_back(section(QStringLiteral("Font")));
    rows.push_back(textFont(item));
    // Blank is allowed here, unlike in the single-item builders.
    rows.push_back(textSize(item, true));
    rows.push_back(check(QStringLiteral("Bold"), item.Bold));
    rows.push_back(check(QStringLiteral("Italic"), item.Italic));
    rows.push_back(check(QStringLiteral("Underline"), item.Underline));
    rows.push_back(alignment(item, alignments));
    rows.push_back(section(QStringLiteral("Behavior")));
    rows.push_back(check(QStringLiteral("CanGrow"), item.CanGrow));
    return rows;
}

// ---- fields and barcodes ------------------------------------------------------------

ListItems AddFieldProperties(const PrintField& item)
{
    // The enum is used as a number so that it can serve as a key into the field-type table: 0
    // Text, 1 Number, 2 Image, 3 Barcode, 4 Checkbox. The tests below rely on the same numbering.
    const int64_t type = int64_t(item.Type);
    const bool textType = type == 0 || type == 1;
    ListItems rows;
    rows.push_back(section(QStringLiteral("Field Type")));
    // Before InitFieldTypes has run there is no table, so an empty one is used and the row shows
    // the number 0. BuildItemList makes sure the table exists.
    const ChoicesPtr types = dictFieldTypes() ? dictFieldTypes() : std::make_shared<const Choices>();
    rows.push_back(choice(QStringLiteral("Type"), shownChoice(*types, type, 0), types));
    if (type == 4) {
        rows.push_back(section(QStringLiteral("Checkbox")));
        rows.push_back(text(QStringLiteral("CheckTrue"), item.CheckTrue));
        rows.push_back(text(QStringLiteral("CheckFalse"), item.CheckFalse));
    }
    // Image and barcode fields, types 2 and 3, skip the text rows. An image field therefore goes
    // straight from its Type row to the DataField section.
    if (textType || type == 4)
        for (const ListItemPtr& row : AddTextProperties(item))
            rows.push_back(row);
    if (type == 3) {
        rows.push_back(section(QStringLiteral("Barcode")));
        rows.push_back(choice(QStringLiteral("BarcodeFormat"), shownBarcodeFormat(item.BarcodeFormat), barcodeFormats()));
    }
    rows.push_back(section(QStringLiteral("DataField")));
    rows.push_back(menu(QStringLiteral("FieldName"), item.FieldName, oFieldMenu()));
    const auto wrapper = oCurrentDBWrapper();
    // Without a data source the column type stays empty, which drops the DBMS_Type row and makes
    // the date test below fail.
    const QString columnType = wrapper ? wrapper->GetDBMSDataType(item.FieldName) : QString();
    if (!columnType.isEmpty())
        rows.push_back(text(QStringLiteral("DBMS_Type"), columnType, true));
    rows.push_back(text(QStringLiteral("Alias"), item.Alias, true));
    if (textType)
        rows.push_back(menu(QStringLiteral("Aggregate"), item.Aggregate, PAF_DatabaseKit::BuildAggregateMenu()));
    // The column type is tested before the field type. A Text field on a "Date" column gets the
    // date format row, a Number field on a non-date column gets a plain Format text, and an image
    // field on a non-date column gets no Format row.
    if (isDateColumnType(columnType))
        rows.push_back(std::make_shared<DateProperty>(QStringLiteral("Format"), item.Format, false));
    else if (textType)
        rows.push_back(text(QStringLiteral("Format"), item.Format));
    rows.push_back(check(QStringLiteral("SuppressDuplicates"), item.SuppressDuplicates));
    return rows;
}

ListItems AddBarcodeProperties(const PrintBarcode& item)
{
    return {section(QStringLiteral("Barcode")), text(QStringLiteral("BarcodeText"), item.BarcodeText),
            choice(QStringLiteral("BarcodeFormat"), shownBarcodeFormat(item.BarcodeFormat), barcodeFormats())};
}

// BarcodeText is left out because one edit would write the same text to all selected barcodes; the
// format can sensibly be shared.
ListItems AddMultiBarcodeProperties(const PrintBarcode& templateItem)
{
    return {section(QStringLiteral("Barcode")),
            choice(QStringLiteral("BarcodeFormat"), shownBarcodeFormat(templateItem.BarcodeFormat), barcodeFormats())};
}

// ---- images, lines and shapes -------------------------------------------------------

ListItems AddImageProperties(const PrintImage& item)
{
    return {section(QStringLiteral("Appearance")), check(QStringLiteral("Visible"), item.Visible),
            check(QStringLiteral("RetainAspectRatio"), item.RetainAspectRatio), section(QStringLiteral("Image")),
            menu(QStringLiteral("Name"), item.Name, BuildImageMenu())};
}

// Name is missing compared with the single-image rows, which also spares the folder listing.
ListItems AddMultiImageProperties(const PrintImage& templateItem)
{
    return {section(QStringLiteral("Appearance")), check(QStringLiteral("Visible"), templateItem.Visible),
            check(QStringLiteral("RetainAspectRatio"), templateItem.RetainAspectRatio)};
}

ListItems AddLineProperties(const PrintLine& item)
{
    return {section(QStringLiteral("Appearance")), check(QStringLiteral("Visible"), item.Visible),
            colour(QStringLiteral("LineColor"), item.LineColor), text(QStringLiteral("LineWidth"), item.LineWidth)};
}

// X2 and Y2 come first and without a section title, so they fall under the Position section that
// AddMultiPositionProperties has opened. For a selection of lines that section has no Width and
// Height, and the list reads Left, Top, Locked, X2, Y2, then Appearance.
ListItems AddMultiLineProperties(const PrintLine& templateItem)
{
    ListItems rows{number(QStringLiteral("X2"), templateItem.X2), number(QStringLiteral("Y2"), templateItem.Y2)};
    for (const ListItemPtr& row : AddLineProperties(templateItem))
        rows.push_back(row);
    return rows;
}

// Used for one oval and for a selection of several, where the values are those of the template
// item. A row added here therefore also appears in the multi-selection list and must suit being
// written to many ovals at once.
ListItems AddOvalProperties(const PrintOval& item)
{
    return {section(QStringLiteral("Appearance")), check(QStringLiteral("Visible"), item.Visible),
            colour(QStringLiteral("LineColor"), item.LineColor), colour(QStringLiteral("FillColor"), item.FillColor),
            text(QStringLiteral("LineWidth"), item.LineWidth)};
}

// As with ovals, the same rows serve single and multiple selections, so the corner sizes can be
// set for several rectangles in one edit.
ListItems AddRectProperties(const PrintRect& item)
{
    return {section(QStringLiteral("Appearance")),
            check(QStringLiteral("Visible"), item.Visible),
            colour(QStringLiteral("LineColor"), item.LineColor),
            colour(QStringLiteral("FillColor"), item.FillColor),
            text(QStringLiteral("LineWidth"), item.LineWidth),
            text(QStringLiteral("CornerWidth"), item.CornerWidth),
            text(QStringLiteral("CornerHeight"), item.CornerHeight)};
}

} // namespace PAF_PropertyListKit

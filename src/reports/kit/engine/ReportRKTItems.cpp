// ReportRKT: band rows, the report items of layout items, text borders, band
// scripts and the values of date and picture fields.
#include "reports/kit/engine/ReportRKT.h"

#include "platform/text/FwText.h"
#include "platform/text/LocaleDateText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/bandscript/ScriptContext.h"
#include "reports/kit/bandscript/ScriptMaster.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/MetadataArray.h"
#include "reports/kit/document/OvalItem.h"
#include "reports/kit/document/Pair.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/RecordSetRKT.h"
#include "reports/kit/engine/ReportPictures.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/styles/PrintKitStoredImages.h"

#include <typeinfo>

using namespace PAF_PrintKit;
using namespace RKT_Doriza;

namespace {

// Turns layout bands and one record into finished rows. createRow runs the band's script on a
// copy, asks createBoundItems for the parts of each layout item, and adds spacers and borders
// around them. createBoundItems starts from the record-free CreateItems and then fills in the
// field's value as picture, barcode, check mark, total, date, number or plain text. The
// public-style overloads for dictionaries and record sets wrap their source in a Record and share
// one body. The style table, the constants and the script runner are run state that must be set up
// before rows are made.
constexpr uint32_t kClearWhite = 0xFFFFFFFFu;
constexpr uint32_t kOpaqueWhite = 0x00FFFFFFu;

StyleSetPtr shapeStyle(double lineWidth, FwColor lineColor, FwColor fill)
{
    auto style = std::make_shared<StyleSet>();
    style->LineWidth(lineWidth);
    style->LineColor(lineColor);
    style->FillColor(fill);
    return style;
}

StyleSetPtr lineStyle(double lineWidth, FwColor lineColor)
{
    auto style = std::make_shared<StyleSet>();
    style->LineColor(lineColor);
    style->LineWidth(lineWidth);
    return style;
}

// Looks at the prefix only, so "d_shortnone" counts as a date format and any other non-empty
// format is treated as a number format. A name with a known prefix but no entry in
// DateFormatLocale ends up as empty text.
bool isDateFormat(const QString& format)
{
    return format.startsWith(QLatin1String("T_"), Qt::CaseInsensitive)
           || format.startsWith(QLatin1String("D_"), Qt::CaseInsensitive)
           || format.startsWith(QLatin1String("TS_"), Qt::CaseInsensitive)
           || format.startsWith(QLatin1String("SQL_"), Qt::CaseInsensitive);
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// The metadata of every item made for a layout text with a format: one
// unchanging record per format text, shared by the items.
IMetadataPtr formatMetadata(const QString& format)
{
    thread_local QHash<QString, IMetadataPtr> known;
    auto it = known.constFind(format);
    if (it == known.constEnd()) {
        // Keeps the per-thread table bounded: a new format arriving when 257 are held empties it
        // first. Items made earlier hold their own shared pointer, so clearing does not touch
        // their metadata.
        if (known.size() > 256)
            known.clear();
        it = known.insert(format, std::make_shared<MetadataArray>(PairList{MakePair(QStringLiteral("DateFormat"), format)}));
    }
    return *it;
}

} // namespace

GroupItemPFPtr ReportRKT::CreateRow(const Dictionary* record, BandPtr band, bool evenRow)
{
    return createRow(Record{record, nullptr}, std::move(band), evenRow);
}

GroupItemPFPtr ReportRKT::CreateRow(const RecordSetRKT& records, BandPtr band, bool evenRow)
{
    return createRow(Record{nullptr, &records}, std::move(band), evenRow);
}

// Raises NilObjectException for a missing band or a null layout item. The row is built from the
// band as the script left it, so script changes to colours, items or height take effect here.
GroupItemPFPtr ReportRKT::createRow(const Record& record, BandPtr band, bool evenRow)
{
    Checkpoint();
    if (!band)
        throw NilObjectException(QStringLiteral("ReportRKT.CreateRow"));
    // The script works on a clone because the band object serves many rows; without the copy, one
    // record's changes would carry over to the next. Bands without a script skip both the copy and
    // the script counter.
    if (!band->Script().isEmpty())
        band = processBandScript(record, band->Clone());
    const auto row
        = record.set ? std::make_shared<GroupItemPF>(*band, *record.set) : std::make_shared<GroupItemPF>(*band, record.dict);
    row->EvenRow = evenRow;

    // Hidden texts keep their place and value but take the row's background colour.
    auto hidden = std::make_shared<StyleSet>();
    // With Alternate set, a row with evenRow false uses AlternateColor and one with evenRow true
    // uses FillColor; without Alternate it is FillColor for both.
    hidden->TextColor(band->Alternate && !evenRow ? band->AlternateColor : band->FillColor);
    // The rectangle is zero wide with no line width, so it gives the row height without adding a
    // visible shape.
    const auto spacer = [&band](double height) {
        return std::make_shared<RectItem>(0, 0, 0, height, shapeStyle(0, band->FillColor, band->FillColor));
    };
    row->Append(spacer(1.0));

    if (const PAF_PrintKit::ItemList* items = band->Items()) {
        for (const auto& item : *items) {
            if (!item)
                throw NilObjectException(QStringLiteral("ReportRKT.CreateRow"));
            // An empty result is normal, for example for a stored image that cannot be found or a
            // field picture that does not decode; the item is then left out of the row.
            const RKT_Doriza::ItemList made = createBoundItems(*item, *band, record);
            if (made.empty())
                continue;
            const auto* text = dynamic_cast<const PrintText*>(item.get());
            const IMetadataPtr metadata = text && !text->Format.isEmpty() ? formatMetadata(text->Format) : nullptr;
            // The set holds the layout item's UID, the same value every part gets as its tag
            // below, so a part can be traced back to its field. The exact type check means only
            // PrintField itself qualifies.
            if (typeid(*item) == typeid(PrintField) && static_cast<const PrintField&>(*item).SuppressDuplicates)
                row->SuppressDuplicateUIDs.insert(item->UID());
            for (const auto& part : made) {
                part->Tag(item->UID());
                if (metadata)
                    part->Metadata(metadata);
                // For a hidden item only the text part survives; its background, border lines,
                // shapes and pictures are dropped. The hidden style replaces the text's own style
                // entirely.
                if (item->Visible) {
                    row->Append(part);
                } else if (std::dynamic_pointer_cast<TextItem>(part)) {
                    part->Style(hidden);
                    row->Append(part);
                }
            }
        }
    }
    // A band 40 high gets a spacer from 0 to 40 even if its items end earlier. With a height of 0
    // or less only the 1-point spacer above remains.
    if (band->Height > 0)
        row->Append(spacer(band->Height));
    const double width = printableWidth();
    // Borders come last because the bottom line needs the height the items have produced,
    // including texts that grew. With a row height of 40 it is drawn at 39, inside the row.
    if (row->BorderTop)
        row->Append(std::make_shared<LineItem>(0, 0, width, 0, lineStyle(1.0, FwColor(0, 0, 0))));
    if (row->BorderBottom) {
        const double h = row->Bounds().Height();
        row->Append(std::make_shared<LineItem>(0, h - 1, width, h - 1, lineStyle(1.0, FwColor(0, 0, 0))));
    }
    return row;
}

// Makes items from the layout alone. For texts the order of the list is a rule: background first,
// then borders, then the text last, since createBoundItems picks the text up with list.back().
// Types are compared exactly, so a kind not named here yields an empty list.
RKT_Doriza::ItemList ReportRKT::CreateItems(const PrintItem& item, const PrintBand& band)
{
    (void)band;
    RKT_Doriza::ItemList list;
    const StyleSetPtr fallback = defaultStyle();
    const std::type_info& kind = typeid(item);

    if (kind == typeid(PrintText) || kind == typeid(PrintConstant) || kind == typeid(PrintField)) {
        const auto& layout = static_cast<const PrintText&>(item);
        // These field types carry no text; createBoundItems makes their item from the record, so
        // they leave here with an empty list.
        if (kind == typeid(PrintField)) {
            const auto type = static_cast<const PrintField&>(item).Type;
            if (type == PrintField::FieldType::Image || type == PrintField::FieldType::Barcode)
                return list;
        }
        QString text = layout.Data;
        // Once report constants exist, the layout's own text is no longer used: a key that is not
        // found prints as empty. Without constants, as in a data-array run, the layout text stays.
        if (kind == typeid(PrintConstant) && dictMetadata) {
            const QString key = static_cast<const PrintConstant&>(item).ConstantKey.trimmed();
            text = dictMetadata->HasKey(key) ? ReportValues::Text(dictMetadata->Value(key)) : QString();
        }
        auto target = std::make_shared<TextItem>(text, item.Left, item.Top, item.Width, item.Height);
        // The table exists only after SetupDorizaStyles, so that must have run. Names are looked
        // up case-folded, and an unknown name takes the default style.
        const StyleSetPtr named = dictDorizaStyles->value(layout.DorizaStyle.toCaseFolded(), fallback);
        target->Style(named);
        target->WrapLines(layout.WrapLines);
        // Growing implies wrapping, whatever the layout's WrapLines says, because extra height is
        // only of use to text that breaks into lines.
        if (layout.CanGrow) {
            target->AutoAdjustHeight(true);
            target->WrapLines(true);
        }
        const FwColor fill = named->FillColor();
        // Either white counts as no fill and gets no rectangle. Otherwise the rectangle takes the
        // height of the layout text as it stands now, before a record value is put in; the text
        // keeps a pointer to it.
        if (fill.ToInteger() != kClearWhite && fill.ToInteger() != kOpaqueWhite) {
            auto background = std::make_shared<RectItem>(item.Left, item.Top, item.Width, target->Bounds().Height());
            // The named style is shared by the items that use it, so the outline changes must be
            // made on a clone.
            StyleSetPtr backgroundStyle = named->Clone();
            backgroundStyle->LineWidth(0);
            backgroundStyle->LineColor(fill);
            background->Style(backgroundStyle);
            target->oBackgroundRect = background;
            list.push_back(background);
        }
        ProcessTextBorderItems(layout, list);
        list.push_back(target);
    } else if (kind == typeid(PrintLine)) {
        const auto& line = static_cast<const PrintLine&>(item);
        list.push_back(
            std::make_shared<LineItem>(line.Left, line.Top, line.X2, line.Y2, lineStyle(line.LineWidth, line.LineColor)));
    } else if (kind == typeid(PrintImage)) {
        const FwPicture picture = LoadStoredImage(static_cast<const PrintImage&>(item).Name);
        if (!picture.isNull())
            list.push_back(std::make_shared<ImageItem>(picture, item.Left, item.Top, item.Width, item.Height));
    } else if (kind == typeid(PrintBarcode)) {
        const auto& barcode = static_cast<const PrintBarcode&>(item);
        auto made = std::make_shared<BarcodeItem>(item.Left, item.Top, item.Width, item.Height);
        made->BarcodeFormat(barcode.BarcodeFormat);
        made->Text(barcode.BarcodeText);
        list.push_back(made);
    } else if (kind == typeid(PrintRect)) {
        const auto& rect = static_cast<const PrintRect&>(item);
        const StyleSetPtr s = shapeStyle(rect.LineWidth, rect.LineColor, rect.FillColor);
        // One non-zero corner measure is enough for the rounded shape.
        if (rect.CornerWidth != 0 || rect.CornerHeight != 0)
            list.push_back(std::make_shared<RoundRectItem>(item.Left, item.Top, item.Width, item.Height, rect.CornerWidth,
                                                           rect.CornerHeight, s));
        else
            list.push_back(std::make_shared<RectItem>(item.Left, item.Top, item.Width, item.Height, s));
    } else if (kind == typeid(PrintOval)) {
        const auto& oval = static_cast<const PrintOval&>(item);
        list.push_back(std::make_shared<OvalItem>(item.Left, item.Top, item.Width, item.Height,
                                                  shapeStyle(oval.LineWidth, oval.LineColor, oval.FillColor)));
    }
    return list;
}

RKT_Doriza::ItemList ReportRKT::CreateItems(const PrintItem& item, const PrintBand& band, const Dictionary* record)
{
    return createBoundItems(item, band, Record{record, nullptr});
}

RKT_Doriza::ItemList ReportRKT::CreateItems(const PrintItem& item, const PrintBand& band, const RecordSetRKT& records)
{
    return createBoundItems(item, band, Record{nullptr, &records});
}

// Adds the record's value to what CreateItems made. For text fields the first matching case wins:
// check box, then total, then no format, then date format, then number format. A check box
// therefore ignores its Aggregate and Format. Values are read by Alias, while the item remembers
// FieldName.
RKT_Doriza::ItemList ReportRKT::createBoundItems(const PrintItem& item, const PrintBand& band, const Record& record)
{
    // Stored images are handled here and not through CreateItems so that the layout's aspect-ratio
    // setting reaches the item.
    if (typeid(item) == typeid(PrintImage)) {
        const auto& image = static_cast<const PrintImage&>(item);
        const FwPicture picture = LoadStoredImage(image.Name);
        if (picture.isNull())
            return {};
        auto made = std::make_shared<ImageItem>(picture, item.Left, item.Top, item.Width, item.Height);
        made->RetainAspectRatio(image.RetainAspectRatio);
        return {made};
    }
    if (typeid(item) != typeid(PrintField))
        return CreateItems(item, band);

    const auto& field = static_cast<const PrintField&>(item);
    RKT_Doriza::ItemList list = CreateItems(item, band);
    const QString format = field.Format;
    const QString alias = field.Alias;

    // Pictures, barcodes, check boxes and dates always read their value, so
    // without a record they raise the missing-object error; only the plain and
    // number paths keep the layout text there.
    switch (field.Type) {
    case PrintField::FieldType::Image: {
        // A null picture leaves the list empty, and createRow then skips the field.
        const FwPicture picture = DBFieldToPicture(record.Value(alias), item.Width, item.Height);
        if (!picture.isNull()) {
            auto made = std::make_shared<ImageItem>(picture, item.Left, item.Top, item.Width, item.Height);
            made->RetainAspectRatio(false);
            list.push_back(made);
        }
        return list;
    }
    case PrintField::FieldType::Barcode: {
        const QVariant value = record.Value(alias);
        auto made = std::make_shared<BarcodeItem>(item.Left, item.Top, item.Width, item.Height);
        made->BarcodeFormat(field.BarcodeFormat);
        made->Text(ReportValues::Text(value));
        list.push_back(made);
        return list;
    }
    default: break;
    }

    // Image and Barcode fields have returned by now, so CreateItems has made a text and placed it
    // last; the static cast depends on that order.
    const auto target = std::static_pointer_cast<TextItem>(list.back());
    if (field.Type == PrintField::FieldType::Checkbox) {
        target->Text(field.CheckFalse);
        if (ReportValues::Boolean(record.Value(alias)))
            target->Text(field.CheckTrue);
        target->FieldName(field.FieldName);
        return list;
    }
    // The total is not known yet, so the text is emptied and no record value is read. Field name,
    // kind and format are stored for ReplaceAggregateData, which matches on the first two and
    // formats with the third.
    if (!field.Aggregate.isEmpty()) {
        target->Text(QString());
        target->FieldName(field.FieldName);
        target->Aggregate(field.Aggregate);
        target->Formatting(format);
        return list;
    }
    if (format.isEmpty()) {
        if (!record.Present())
            return list;
        target->Text(ToUTF8(ReportValues::Text(record.Value(alias))).trimmed());
        target->FieldName(field.FieldName);
        return list;
    }
    if (isDateFormat(format)) {
        // An empty value prints as empty text and is not handed to the date conversion.
        const QVariant value = record.Value(alias);
        if (ReportValues::Text(value).isEmpty())
            target->Text(QString());
        else
            target->Text(DateFormatLocale(format, ReportValues::Date(value)));
        target->FieldName(field.FieldName);
        return list;
    }
    if (!record.Present())
        return list;
    const QVariant value = record.Value(alias);
    // Numeric values are used directly; others go through their text, so " 12.5 " is trimmed to
    // "12.5" before parsing.
    const double number = isNumber(value) ? value.toDouble() : fw::Val(ReportValues::Text(value).trimmed());
    target->Text(fw::FormatLocale(number, format));
    target->FieldName(field.FieldName);
    return list;
}

// Appends to the list, so it must be called before the text itself is pushed. Border types other
// than 0, 1 and 2 add nothing.
void ReportRKT::ProcessTextBorderItems(const PrintText& item, RKT_Doriza::ItemList& items) const
{
    if (!item.Border)
        return;
    const StyleSetPtr style = shapeStyle(double(item.BorderWeight), item.BorderColor, FwColor::FromInteger(kClearWhite));
    const double left = item.Left, top = item.Top, right = item.Right(), bottom = item.Bottom();
    switch (item.BorderType) {
    // A line above the text, one point out on each side: for Left 10, Top 20 and Right 110 it runs
    // from 9 to 111 at height 19, and the double line follows at 17.
    case 0:
        items.push_back(std::make_shared<LineItem>(left - 1, top - 1, right + 1, top - 1, style));
        if (item.BorderDouble)
            items.push_back(std::make_shared<LineItem>(left - 1, top - 3, right + 1, top - 3, style));
        break;
    case 1:
        items.push_back(std::make_shared<LineItem>(left - 1, bottom + 1, right + 1, bottom + 1, style));
        if (item.BorderDouble)
            items.push_back(std::make_shared<LineItem>(left - 1, bottom + 3, right + 1, bottom + 3, style));
        break;
    // A box around the text: for Left 10, Top 20, Width 100 and Height 12 it starts at 9, 19 and
    // measures 101 by 13. The outer box of a double border starts at 7, 17 and measures 105 by 17.
    case 2:
        items.push_back(std::make_shared<RectItem>(left - 1, top - 1, item.Width + 1, item.Height + 1, style));
        if (item.BorderDouble)
            items.push_back(std::make_shared<RectItem>(left - 3, top - 3, item.Width + 5, item.Height + 5, style));
        break;
    default: break;
    }
}

ReportRKT::BandPtr ReportRKT::ProcessBandScript(const Dictionary* record, BandPtr band)
{
    return processBandScript(Record{record, nullptr}, std::move(band));
}

ReportRKT::BandPtr ReportRKT::ProcessBandScript(const RecordSetRKT& records, BandPtr band)
{
    return processBandScript(Record{nullptr, &records}, std::move(band));
}

// Runs the script against the band it is given and returns that same band, so callers that must
// keep the original pass a clone. A script that does not compile is not run; the band comes back
// as it was and the row is still made.
ReportRKT::BandPtr ReportRKT::processBandScript(const Record& record, BandPtr band)
{
    if (!band || !oScriptRunner)
        throw NilObjectException(QStringLiteral("ReportRKT.ProcessBandScript"));
    // Counts the calls per band index, starting at 1. The step comes before the script check, so a
    // band without a script passed in directly is counted too.
    const int64_t counter = ++dictCounter[band->Index];
    if (band->Script().isEmpty())
        return band;
    oScriptRunner->Context = std::make_shared<ScriptContext>(band, record.Values(), counter);
    oScriptRunner->Source = band->Script();
    if (oScriptRunner->Precompile(0)) {
        oScriptRunner->Run();
        return band;
    }
    // Break and Trailing bands get their group field added, as in "Break_City", because a report
    // can hold several of each.
    QString heading = band->BandType;
    if (fw::TextEquals(heading, QStringLiteral("Break")) || fw::TextEquals(heading, QStringLiteral("Trailing")))
        heading += QLatin1Char('_') + band->GroupBy;
    const QString entry = heading + fw::EndOfLine() + oScriptRunner->LastError;
    // The script is compiled again for each row, so without this check a band used for 500 records
    // would list the same error 500 times.
    for (const QString& known : std::as_const(arsScriptError))
        if (fw::TextEquals(known, entry))
            return band;
    arsScriptError << entry;
    return band;
}

FwPicture ReportRKT::DBFieldToPicture(const QVariant& value, double boxWidth, double boxHeight) const
{
    // Picture fields need a data source even when the rows come from a data array, because its
    // kind decides how the bytes are unpacked.
    if (!oDBWrapper)
        throw NilObjectException(QStringLiteral("ReportRKT.DBFieldToPicture"));
    const QString kind = oDBWrapper->Type;
    QByteArray bytes;
    // These kinds deliver the bytes themselves, while the two below deliver them as base64 or hex
    // text. For any other kind the byte array stays empty when it reaches the decoder.
    if (fw::TextEquals(kind, QStringLiteral("SQLite")) || fw::TextEquals(kind, QStringLiteral("ODBC"))) {
        bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : ReportValues::Text(value).toUtf8();
    } else if (fw::TextEquals(kind, QStringLiteral("CubeSQL"))) {
        bytes = QByteArray::fromBase64(ReportValues::Text(value).toLatin1());
    } else if (fw::TextEquals(kind, QStringLiteral("PostgreSQL"))) {
        // QByteArray::fromHex skips characters that are not hex digits, so a leading "\x" drops
        // out; "\xFFD8" gives the two bytes FF and D8.
        bytes = QByteArray::fromHex(ReportValues::Text(value).toLatin1());
    }
    return ReportPictures::Decode(bytes, ReportPictures::BoxPixels(boxWidth, boxHeight));
}

QString ReportRKT::DateFormatLocale(const QString& format, const std::optional<QDateTime>& date) const
{
    if (!date)
        throw NilObjectException(QStringLiteral("ReportRKT.DateFormatLocale"));
    // The date as its SQL text says, read back in local time.
    const QDateTime local(date->date(), date->time());
    // The fixed pattern is 19 characters long: ten for the date, a space and eight for the time.
    // The left(10) and right(8) cuts below depend on it.
    const QString sql = local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (fw::TextEquals(format, QStringLiteral("SQL_Date")))
        return sql.left(10);
    if (fw::TextEquals(format, QStringLiteral("SQL_Time")))
        return sql.right(8);
    if (fw::TextEquals(format, QStringLiteral("SQL_Timestamp")))
        return sql;
    static const struct {
        const char* name;
        DateStyle date;
        TimeStyle time;
    } kFormats[] = {
        {"TS_FullMedium", DateStyle::Full, TimeStyle::Medium},     {"TS_FullShort", DateStyle::Full, TimeStyle::Short},
        {"D_FullNone", DateStyle::Full, TimeStyle::None},          {"TS_LongMedium", DateStyle::Long, TimeStyle::Medium},
        {"TS_LongShort", DateStyle::Long, TimeStyle::Short},       {"D_LongNone", DateStyle::Long, TimeStyle::None},
        {"TS_MediumMedium", DateStyle::Medium, TimeStyle::Medium}, {"TS_MediumShort", DateStyle::Medium, TimeStyle::Short},
        {"D_MediumNone", DateStyle::Medium, TimeStyle::None},      {"TS_ShortMedium", DateStyle::Short, TimeStyle::Medium},
        {"TS_DorizAhort", DateStyle::Short, TimeStyle::Short},     {"D_ShortNone", DateStyle::Short, TimeStyle::None},
        {"T_NoneMedium", DateStyle::None, TimeStyle::Medium},      {"T_NoneShort", DateStyle::None, TimeStyle::Short},
    };
    // Names are compared in full without regard to case, so "d_shortnone" finds the short date
    // without a time.
    for (const auto& f : kFormats)
        if (fw::TextEquals(format, QLatin1String(f.name)))
            return LocaleDateText(local, f.date, f.time);
    // Reached by names such as "T_Other" that pass isDateFormat by prefix alone; the field then
    // prints empty, not its raw value.
    return {};
}

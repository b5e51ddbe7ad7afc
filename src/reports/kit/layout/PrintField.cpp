/*
 * Adds to the text item what ties it to a data column: the names, the aggregate and the way the
 * value is shown. Drawing is inherited and works on Data, not on FieldName. All members are public
 * and nothing keeps them in step, so code that changes FieldName or Aggregate has to call
 * UpdateFieldName for Data and Alias to follow.
 */
#include "reports/kit/layout/PrintField.h"

#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintField::PrintField(IDesignCanvas* canvas) : PrintText(canvas)
{
    // The same values as the member initialisers and the fallbacks of the template constructor; a
    // new default has to be set in all three places.
    CheckTrue = QString(QChar(0x2611));
    CheckFalse = QString(QChar(0x2610));
    BarcodeFormat = 8;
    ApplyNamedStyle(QStringLiteral("DefaultStyle"));
}

PrintField::PrintField(const QJsonObject& item, IDesignCanvas* canvas) : PrintText(item, canvas)
{
    FieldName = Text(item, "FieldName");
    Alias = Text(item, "Alias");
    Aggregate = Text(item, "Aggregate");
    BarcodeFormat = Whole(item, "BarcodeFormat", 8);
    CheckFalse = Text(item, "CheckFalse", QString(QChar(0x2610)));
    CheckTrue = Text(item, "CheckTrue", QString(QChar(0x2611)));
    Format = Text(item, "Format");
    Locked = Boolean(item, "Locked");
    SuppressDuplicates = Boolean(item, "SuppressDuplicates");
    Type = FieldType(Whole(item, "FieldType"));
    // Read after "FieldType" so that it wins: type 0 with "IsImage" true becomes Image and is
    // saved as 2. The IsImage member itself stays false.
    if (Boolean(item, "IsImage"))
        Type = FieldType::Image;
    VerifyFieldIsAbsolute();
}

void PrintField::UpdateFieldName()
{
    Data = FieldName;
    // "Orders.Total" with "sum" gives the Alias "sum(Orders.Total)". An Alias set by hand is
    // overwritten.
    Alias = Aggregate.isEmpty() ? FieldName : Aggregate + QLatin1Char('(') + FieldName + QLatin1Char(')');
}

void PrintField::VerifyFieldIsAbsolute()
{
    // "Total" or an empty Alias is replaced by FieldName, while "sum(Orders.Total)" has its dot
    // and stays. The constructor therefore calls this only after both names are read.
    if (!Alias.contains(QLatin1Char('.')))
        Alias = FieldName;
}

void PrintField::Clone(const PrintItem& source)
{
    PrintText::Clone(source);
    if (source.kind() != ItemKind::Field)
        refuseSource("PAF_PrintKit.PrintField");
    const auto& s = static_cast<const PrintField&>(source);
    // Copied here but absent from SerializeJSON, so a clone keeps this mark while a saved and
    // reloaded field loses it.
    IsImage = s.IsImage;
    Alias = s.Alias;
    FieldName = s.FieldName;
    Aggregate = s.Aggregate;
    SuppressDuplicates = s.SuppressDuplicates;
    Type = s.Type;
    BarcodeFormat = s.BarcodeFormat;
    CheckFalse = s.CheckFalse;
    CheckTrue = s.CheckTrue;
}

OrderedJsonObject PrintField::SerializeJSON() const
{
    OrderedJsonObject o = PrintText::SerializeJSON();
    o.insert(QStringLiteral("FieldName"), FieldName);
    o.insert(QStringLiteral("Alias"), Alias);
    o.insert(QStringLiteral("Aggregate"), Aggregate);
    o.insert(QStringLiteral("BarcodeFormat"), qint64(BarcodeFormat));
    o.insert(QStringLiteral("CheckFalse"), CheckFalse);
    o.insert(QStringLiteral("CheckTrue"), CheckTrue);
    o.insert(QStringLiteral("Format"), Format);
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("SuppressDuplicates"), SuppressDuplicates);
    // Stored as its number, so renumbering FieldType would change the meaning of existing
    // templates.
    o.insert(QStringLiteral("FieldType"), qint64(Type));
    return o;
}

const PropertyTable& PrintField::Properties() const
{
    using namespace ItemProperties;
    static const PropertyTable table = Extend(
        TextProperties(), {Member("Aggregate", &PrintField::Aggregate), Member("Alias", &PrintField::Alias),
                           Member("BarcodeFormat", &PrintField::BarcodeFormat), Member("CheckFalse", &PrintField::CheckFalse),
                           Member("CheckTrue", &PrintField::CheckTrue), Member("FieldName", &PrintField::FieldName),
                           Member("IsImage", &PrintField::IsImage), Member("SuppressDuplicates", &PrintField::SuppressDuplicates),
                           Member("Type", &PrintField::Type)});
    return table;
}

} // namespace PAF_PrintKit

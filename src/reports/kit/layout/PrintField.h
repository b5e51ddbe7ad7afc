#pragma once

#include "reports/kit/layout/PrintText.h"

namespace PAF_PrintKit {

// A field item: stands for one column of the report's data source. The
// designer draws it as a text item showing Data (its field's name); a report
// run puts the row's value in its place as text, picture, barcode or
// check-box text by its Type. Alias, the column name the report query
// returns the value under, follows FieldName and Aggregate (UpdateFieldName,
// VerifyFieldIsAbsolute).
class PrintField : public PrintText {
public:
    // How the field's value is shown; another number read from a template is
    // kept as it is.
    enum class FieldType : int64_t { Text = 0, Number = 1, Image = 2, Barcode = 3, Checkbox = 4 };

    // A bare item with the class defaults and no style.
    PrintField() = default;
    // A new field item in the designer: the text item's, with the check-box
    // texts and barcode format of a new field.
    explicit PrintField(IDesignCanvas* canvas);
    // From a template's item object ("type" "field"): the text item's members,
    // then "FieldName", "Alias", "Aggregate", "BarcodeFormat", "CheckFalse",
    // "CheckTrue", "Format", "Locked", "SuppressDuplicates", "FieldType"; an
    // "IsImage" true makes it an Image field; last VerifyFieldIsAbsolute.
    explicit PrintField(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Field; }

    // Empty for the row's value, else "avg", "count", "max", "min" or "sum".
    QString Aggregate;
    // The name under which the report's query or data array delivers the value.
    QString Alias;
    // A key of RKT_Doriza::BarcodeItem's symbology table for a Barcode field.
    int64_t BarcodeFormat = 8;
    QString CheckFalse = QString(QChar(0x2610));
    QString CheckTrue = QString(QChar(0x2611));
    // Table name, ".", column name.
    QString FieldName;
    // The old way of marking a picture field (use Type); only Clone and the
    // select-list building read it; never written to a template.
    bool IsImage = false;
    // Repeated equal values are printed once only.
    bool SuppressDuplicates = false;
    FieldType Type = FieldType::Text;

    // Text (0) and Number (1) show formatted text.
    bool IsTextType() const { return Type == FieldType::Text || Type == FieldType::Number; }
    // Data = FieldName; Alias = FieldName, or Aggregate "(" FieldName ")".
    void UpdateFieldName();
    // An Alias without "." becomes FieldName.
    void VerifyFieldIsAbsolute();

    // The text item's copy, then the nine field members; a source of another
    // kind raises IllegalCastException after the text part.
    void Clone(const PrintItem& source) override;
    // The text item's object (with "type" "field"), then "FieldName", "Alias",
    // "Aggregate", "BarcodeFormat", "CheckFalse", "CheckTrue", "Format",
    // "Locked", "SuppressDuplicates", "FieldType"; never "IsImage".
    OrderedJsonObject SerializeJSON() const override;
    const PropertyTable& Properties() const override;
};

} // namespace PAF_PrintKit

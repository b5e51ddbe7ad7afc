#pragma once

#include "reports/kit/document/BoxItem.h"

#include <QMap>

namespace RKT_Doriza {

// A barcode placed on a page: a text and a symbology code (a key of Formats;
// any number is stored). No symbology is encoded: the renderers draw the box
// outline and the text. Keys: "type" ("barcode"), "left", "top", "width",
// "height" only (neither "metadata" nor "style").
class BarcodeItem : public BoxItem {
public:
    static constexpr int64_t kDefaultFormat = 8; // "Code 39"

    BarcodeItem() = default;
    explicit BarcodeItem(StyleSetPtr style) : BoxItem(std::move(style)) {}
    BarcodeItem(double left, double top, double width, double height);
    // Code 8 and an empty text.
    BarcodeItem(double left, double top, double width, double height, StyleSetPtr style);
    explicit BarcodeItem(const std::shared_ptr<const BarcodeItem>& other);

    int64_t BarcodeFormat() const { return m_iBarcodeFormat; }
    void BarcodeFormat(int64_t code);
    QString Text() const { return m_sText; }
    // A text that differs byte for byte (letter case counts) is stored and notified.
    void Text(const QString& text);

    // The symbology codes and their names: a new table on every call.
    static QMap<int64_t, QString> Formats();

    ItemPtr Clone() const override;
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;

private:
    int64_t m_iBarcodeFormat = 0;
    QString m_sText;
};

} // namespace RKT_Doriza

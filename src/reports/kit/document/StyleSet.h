#pragma once

#include "reports/kit/document/INameLookup.h"
#include "reports/kit/document/RKT_Doriza.h"
#include "platform/text/Dictionary.h"

namespace RKT_Doriza {

// The alignment values of StyleSet::TextAlign, stored as words.
enum class TextAlignment : int { Default = 0, Left = 1, Center = 2, Right = 3, Justify = 4 };

// The style record of documents, pages and items: plain values under keys
// that match without regard to letter case. A key a style does not hold means
// "inherit" (LookupStyleValue). Values pass NormalizeValue on the way in, so a
// style never holds an object. Held by reference and shared: documents, pages
// and items never copy one. One thread at a time.
class StyleSet : public INameLookup {
public:
    StyleSet() = default;

    // A new, independent style with the same entries, each stored again.
    StyleSetPtr Clone() const;
    bool HasKey(const QString& key) const override { return m_dict.HasKey(key); }
    bool HasStyle(const QString& key) const { return HasKey(key); }
    QStringList Keys() const override { return m_dict.Keys(); }
    Variant Lookup(const QString& key, const Variant& defaultValue) const override { return m_dict.Lookup(key, defaultValue); }
    // Removes the entry when present.
    void Remove(const QString& key);
    // The stored value; an absent key raises KeyNotFoundException.
    Variant Value(const QString& key) const override { return m_dict.Value(key); }
    // Stores the value normalised; a refused kind raises TypeMismatchException
    // and keeps the earlier entry.
    void Value(const QString& key, const Variant& value);

    // Typed views of the ten keys the renderers know; each reads with its own
    // default when the key is absent.
    FwColor FillColor() const; // default: black, fully transparent
    void FillColor(FwColor color);
    FwColor LineColor() const; // default: opaque black
    void LineColor(FwColor color);
    double LineWidth() const; // default 1
    void LineWidth(double width);
    // 0 to 4 (TextAlignment), stored as "default", "left", "center", "right",
    // "justify"; another number stores nothing. Reads 0 for an absent key or
    // any other word.
    int TextAlign() const;
    void TextAlign(int alignment);
    bool TextBold() const;
    void TextBold(bool bold);
    FwColor TextColor() const; // default: opaque black
    void TextColor(FwColor color);
    QString TextFont() const; // default "Arial"
    void TextFont(const QString& font);
    bool TextItalic() const;
    void TextItalic(bool italic);
    double TextSize() const; // default 13
    void TextSize(double points);
    bool TextUnderline() const;
    void TextUnderline(bool underline);

private:
    Dictionary m_dict;
};

} // namespace RKT_Doriza

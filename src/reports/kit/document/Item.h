#pragma once

#include "reports/kit/document/Base.h"
#include "reports/kit/document/INameLookup.h"
#include "reports/kit/document/Rect.h"

#include <initializer_list>

namespace RKT_Doriza {

// The base of everything placed on a report page. Besides the style it holds
// the report-binding values the report engine fills (Aggregate, FieldName,
// Formatting, Tag; none of them takes part in drawing) and the item's
// metadata, which AddMetadata replaces as a whole, never changing one in place.
//
// Every kind answers its named properties through INameLookup: Keys is the
// kind's fixed list (one list per kind, shared by all its items), names match
// without regard to letter case, Lookup answers a known name's value even when
// it is null, Value raises KeyNotFoundException for an unknown name. A plain
// Item answers no name. Bounds, Clone and Render raise RuntimeException
// without a message until a kind overrides them.
class Item : public Base, public INameLookup {
public:
    Item() = default;
    explicit Item(StyleSetPtr style) : Base(std::move(style)) {}

    QString Aggregate() const { return mAggregate; }
    void Aggregate(const QString& name) { mAggregate = name; }
    QString FieldName() const { return mFieldName; }
    void FieldName(const QString& name) { mFieldName = name; }
    QString Formatting() const { return mFormatting; }
    void Formatting(const QString& format) { mFormatting = format; }
    IMetadataPtr Metadata() const { return mMetadata; }
    void Metadata(IMetadataPtr metadata) { mMetadata = std::move(metadata); }
    Variant Tag() const { return mTag; }
    void Tag(const Variant& tag) { mTag = tag; }

    // Replaces the metadata by a new MetadataArray holding the old entries
    // (read by name and normalised again) followed by the pairs. A nil pair
    // raises NilObjectException, a refused value TypeMismatchException; the
    // old metadata then stays.
    void AddMetadata(const PairList& pairs);
    void AddMetadata(std::initializer_list<PairPtr> pairs) { AddMetadata(PairList(pairs)); }

    // The item's box in the coordinates it is placed in.
    virtual RKT_Doriza::Rect Bounds() const;
    // A new item of the same kind.
    virtual ItemPtr Clone() const;
    // Whether the point lies in Bounds, edges included.
    bool ContainsPoint(double x, double y) const;
    // The path from this item to `item` (identity): a path without indexes for
    // the item itself, nil when this is no container or `item` is not in it.
    PathPtr FindItem(const ItemPtr& item) const;

    bool HasKey(const QString& name) const override;
    QStringList Keys() const override { return {}; }
    Variant Lookup(const QString& name, const Variant& defaultValue) const override;
    Variant Value(const QString& name) const override;

protected:
    // A kind's answer for one of its names; false for a name it does not answer.
    virtual bool LookupProperty(const QString& name, Variant& value) const
    {
        (void)name, (void)value;
        return false;
    }
    static bool KeyIs(const QString& name, QLatin1String key) { return name.compare(key, Qt::CaseInsensitive) == 0; }
    // The answers every kind gives for "metadata" and "style"; false for
    // any other name.
    bool LookupShared(const QString& name, Variant& value) const;

    // Stores a Double property unless the value is the stored one within one
    // unit in the last place, then calls ItemChanged with the item itself.
    void AssignDouble(double& field, double value);

    // Copy constructors: the style and the metadata are shared, the
    // report-binding values start empty.
    struct CopyOf {
        const Item& item;
    };
    explicit Item(CopyOf source) : Base(SharedStyle{source.item.m_oStyle}), mMetadata(source.item.mMetadata) {}

private:
    static bool FindItemInContainer(const IContainer& container, const Item* item, std::vector<int64_t>& path);

    QString mAggregate;
    QString mFieldName;
    QString mFormatting;
    IMetadataPtr mMetadata;
    Variant mTag;
};

} // namespace RKT_Doriza

/*
 * Answers the named values, hit tests and searches that work on an item from outside. Lookup and
 * Value both ask the kind's own LookupProperty, while HasKey reads the list from Keys, so a kind
 * must keep the two in step. FindItem walks nested containers and builds the Path that
 * Path::Resolve can follow down again from the same root.
 */
#include "reports/kit/document/Item.h"

#include "reports/kit/document/IContainer.h"
#include "reports/kit/document/INameLookup.h"
#include "reports/kit/document/MetadataArray.h"
#include "reports/kit/document/Pair.h"
#include "reports/kit/document/Path.h"
#include "reports/kit/document/StyleSet.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

void Item::AddMetadata(const PairList& pairs)
{
    PairList all;
    if (mMetadata) {
        const auto names = std::dynamic_pointer_cast<INameLookup>(mMetadata);
        if (!names)
            throw IllegalCastException();
        for (const QString& name : names->Keys())
            all.push_back(MakePair(name, names->Value(name)));
    }
    // The new pairs go last because MetadataArray lets a later pair win: an old "A" = 1 followed
    // by a new "a" = 2 leaves one entry, still spelled "A" and in its old place, with the value 2.
    // mMetadata is assigned only once the new array is complete.
    all.insert(all.end(), pairs.begin(), pairs.end());
    mMetadata = std::make_shared<MetadataArray>(all);
}

RKT_Doriza::Rect Item::Bounds() const { throw RuntimeException(); }

ItemPtr Item::Clone() const { throw RuntimeException(); }

bool Item::ContainsPoint(double x, double y) const
{
    const RKT_Doriza::Rect r = Bounds();
    return !(x < r.Left() || x > r.Left() + r.Width() || y < r.Top() || y > r.Top() + r.Height());
}

PathPtr Item::FindItem(const ItemPtr& item) const
{
    if (item.get() == this)
        return std::make_shared<Path>();
    const auto* container = dynamic_cast<const IContainer*>(this);
    if (!container)
        return nullptr;
    std::vector<int64_t> path;
    if (!FindItemInContainer(*container, item.get(), path))
        return nullptr;
    return std::make_shared<Path>(std::move(path));
}

// Searches depth first and fills the path while returning, so each level puts its own index in
// front. For child 1 of a group at index 2 the inner call leaves {1} and the outer one makes it
// {2, 1}. A failed search leaves the path as it was.
bool Item::FindItemInContainer(const IContainer& container, const Item* item, std::vector<int64_t>& path)
{
    const int64_t last = container.Ubound();
    for (int64_t i = 0; i <= last; ++i) {
        const ItemPtr child = container.Item(i);
        if (child.get() == item) {
            path.insert(path.begin(), i);
            return true;
        }
        if (const auto* inner = dynamic_cast<const IContainer*>(child.get())) {
            if (FindItemInContainer(*inner, item, path)) {
                path.insert(path.begin(), i);
                return true;
            }
        }
    }
    return false;
}

bool Item::HasKey(const QString& name) const
{
    const QStringList keys = Keys();
    for (const QString& key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Variant Item::Lookup(const QString& name, const Variant& defaultValue) const
{
    Variant value;
    return LookupProperty(name, value) ? value : defaultValue;
}

Variant Item::Value(const QString& name) const
{
    Variant value;
    if (!LookupProperty(name, value))
        throw KeyNotFoundException();
    return value;
}

bool Item::LookupShared(const QString& name, Variant& value) const
{
    // A known name returns true even when its value is null, so Lookup answers that null and not
    // the caller's default.
    if (KeyIs(name, QLatin1String("metadata")))
        value = mMetadata ? QVariant::fromValue(mMetadata) : Variant();
    else if (KeyIs(name, QLatin1String("style")))
        value = m_oStyle ? QVariant::fromValue(m_oStyle) : Variant();
    else
        return false;
    return true;
}

void Item::AssignDouble(double& field, double value)
{
    if (AlmostEqual(field, value))
        return;
    field = value;
    ItemChanged(this);
}

} // namespace RKT_Doriza

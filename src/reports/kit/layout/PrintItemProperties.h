#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QVariant>

#include <cmath>
#include <type_traits>

// Building the property tables of the item kinds: one entry per member, with
// the value kind taken from the member's type. Layout kit internals.
namespace PAF_PrintKit::ItemProperties {

inline QVariant ToVariant(bool v) { return v; }
inline QVariant ToVariant(int64_t v) { return qlonglong(v); }
inline QVariant ToVariant(double v) { return v; }
inline QVariant ToVariant(const QString& v) { return v; }
inline QVariant ToVariant(FwColor v) { return uint(v.ToInteger()); }

void FromVariant(const QVariant& v, bool& out);
void FromVariant(const QVariant& v, int64_t& out);
void FromVariant(const QVariant& v, double& out);
void FromVariant(const QVariant& v, QString& out);
void FromVariant(const QVariant& v, FwColor& out);

template <class M>
constexpr PropertyKind KindOf()
{
    if constexpr (std::is_same_v<M, bool>)
        return PropertyKind::Boolean;
    else if constexpr (std::is_same_v<M, double>)
        return PropertyKind::Double;
    else if constexpr (std::is_same_v<M, FwColor>)
        return PropertyKind::Color;
    else if constexpr (std::is_same_v<M, QString>)
        return PropertyKind::Text;
    else
        return PropertyKind::Integer;
}

// An entry reading and writing a member of kind T.
template <class T, class M>
ItemProperty Member(const char* name, M T::*member)
{
    ItemProperty p;
    p.name = QString::fromLatin1(name);
    p.kind = KindOf<M>();
    p.get = [member](const PrintItem& item) -> QVariant {
        const M& value = static_cast<const T&>(item).*member;
        if constexpr (std::is_enum_v<M>)
            return qlonglong(value);
        else
            return ToVariant(value);
    };
    p.set = [member](PrintItem& item, const QVariant& v) {
        M& value = static_cast<T&>(item).*member;
        if constexpr (std::is_enum_v<M>) {
            int64_t n = 0;
            FromVariant(v, n);
            value = M(n);
        } else {
            FromVariant(v, value);
        }
    };
    return p;
}

// A table: the base kind's entries, then these.
inline PropertyTable Extend(const PropertyTable& base, std::initializer_list<ItemProperty> own)
{
    PropertyTable table = base;
    table.insert(table.end(), own.begin(), own.end());
    return table;
}

} // namespace PAF_PrintKit::ItemProperties

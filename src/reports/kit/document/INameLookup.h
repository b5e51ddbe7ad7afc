#pragma once

#include "reports/kit/document/RKT_Doriza.h"

#include <QStringList>

namespace RKT_Doriza {

// Objects whose values can be read by name; names match without regard to
// letter case. Value raises KeyNotFoundException for a name not answered.
class INameLookup {
public:
    virtual ~INameLookup() = default;
    virtual bool HasKey(const QString& name) const = 0;
    virtual QStringList Keys() const = 0;
    virtual Variant Lookup(const QString& name, const Variant& defaultValue) const = 0;
    virtual Variant Value(const QString& name) const = 0;
};

} // namespace RKT_Doriza

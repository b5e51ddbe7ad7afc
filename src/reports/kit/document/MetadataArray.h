#pragma once

#include "reports/kit/document/IMetadata.h"
#include "reports/kit/document/INameLookup.h"
#include "reports/kit/document/RKT_Doriza.h"

#include <initializer_list>

namespace RKT_Doriza {

// An item's named values: an ordered list of entries, filled once by the
// constructor and never changed after, so several items may share one.
// Names match without regard to letter case; a name keeps the spelling it was
// first stored with. Values are stored as NormalizeValue gives them.
//
// The merge rule, pair by pair: a nil pair raises NilObjectException; the name
// is the left value's text; the value passes NormalizeValue (a refused kind
// raises TypeMismatchException); a new name is appended, a known one has its
// value replaced in place. An error discards the object being built.
class MetadataArray : public IMetadata, public INameLookup {
public:
    MetadataArray() = default;
    explicit MetadataArray(const PairList& pairs);
    MetadataArray(std::initializer_list<PairPtr> pairs) : MetadataArray(PairList(pairs)) {}

    // A new object with this one's entries (copied as stored, not normalised
    // again) and the pairs merged in; this one is never changed or answered.
    IMetadataPtr AddMetadata(const PairList& pairs) const override;

    bool HasKey(const QString& name) const override { return indexOf(name) >= 0; }
    // A new list the caller owns.
    QStringList Keys() const override { return m_arsName; }
    Variant Lookup(const QString& name, const Variant& defaultValue) const override;
    // Raises KeyNotFoundException for a name without entry.
    Variant Value(const QString& name) const override;

private:
    static void merge(QStringList& names, QVariantList& values, const PairList& pairs);
    static qsizetype indexIn(const QStringList& names, const QString& name);
    qsizetype indexOf(const QString& name) const { return indexIn(m_arsName, name); }

    QStringList m_arsName;
    QVariantList m_arvValue;
};

} // namespace RKT_Doriza

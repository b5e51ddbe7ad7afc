/*
 * Stores entries in two parallel lists, where the same index holds a name and its value. The
 * constructor and AddMetadata both go through merge, which must add to both lists together to keep
 * the indexes matched.
 */
#include "reports/kit/document/MetadataArray.h"

#include "reports/kit/document/Pair.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

MetadataArray::MetadataArray(const PairList& pairs) { merge(m_arsName, m_arvValue, pairs); }

qsizetype MetadataArray::indexIn(const QStringList& names, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void MetadataArray::merge(QStringList& names, QVariantList& values, const PairList& pairs)
{
    for (const PairPtr& pair : pairs) {
        Required(pair);
        const QString name = ToText(pair->Left);
        Variant stored;
        // The value is normalised before either list is touched, so a refused one adds no name
        // without a value. Pairs merged earlier in the same call do stay in the lists passed in.
        if (!NormalizeValue(pair->Right, stored))
            throw TypeMismatchException();
        const qsizetype at = indexIn(names, name);
        if (at < 0) {
            names.append(name);
            values.append(stored);
        } else {
            values[at] = stored;
        }
    }
}

IMetadataPtr MetadataArray::AddMetadata(const PairList& pairs) const
{
    if (m_arsName.isEmpty())
        return std::make_shared<MetadataArray>(pairs);
    // Merging works on copies, so an error part way through leaves this object, which several
    // items may share, as it was.
    QStringList names = m_arsName;
    QVariantList values = m_arvValue;
    merge(names, values, pairs);
    auto merged = std::make_shared<MetadataArray>();
    merged->m_arsName = std::move(names);
    merged->m_arvValue = std::move(values);
    return merged;
}

Variant MetadataArray::Lookup(const QString& name, const Variant& defaultValue) const
{
    const qsizetype at = indexOf(name);
    return at < 0 ? defaultValue : m_arvValue[at];
}

Variant MetadataArray::Value(const QString& name) const
{
    const qsizetype at = indexOf(name);
    if (at < 0)
        throw KeyNotFoundException();
    return m_arvValue[at];
}

} // namespace RKT_Doriza

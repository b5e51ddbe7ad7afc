/*
 * Follows a list of child indexes from a root item down to the item they lead to.
 */
#include "reports/kit/document/Path.h"

#include "reports/kit/document/IContainer.h"
#include "reports/kit/document/Item.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

Path::Path(std::optional<std::vector<int64_t>> indexes) : m_ariPath(std::move(indexes)) {}

ItemPtr Path::Resolve(const ItemPtr& root) const
{
    if (!m_ariPath)
        return root;
    auto container = std::dynamic_pointer_cast<IContainer>(root);
    if (!container)
        return nullptr;
    // This test must come before the subtraction below, since size() - 1 on an empty list would
    // wrap to a huge unsigned number.
    if (m_ariPath->empty())
        throw OutOfBoundsException();
    const size_t last = m_ariPath->size() - 1;
    // Every index but the last must lead to another container. For {2, 1} the loop enters the
    // root's item 2, and the return takes item 1 from it.
    for (size_t i = 0; i < last; ++i) {
        const ItemPtr inner = container->Item((*m_ariPath)[i]);
        Required(inner);
        container = std::dynamic_pointer_cast<IContainer>(inner);
        if (!container)
            throw IllegalCastException();
    }
    return container->Item((*m_ariPath)[last]);
}

} // namespace RKT_Doriza

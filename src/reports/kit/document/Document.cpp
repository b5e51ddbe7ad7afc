/*
 * Keeps a report's pages in a vector and replays them to a renderer between one begin and one end
 * call. Search answers with zero-based positions that can be passed straight to the page lookup.
 */
#include "reports/kit/document/Document.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/Page.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

void Document::AppendPage(const PagePtr& page)
{
    if (!page)
        throw RuntimeException();
    m_aroPage.push_back(page);
}

PagePtr Document::Page(int64_t index) const
{
    if (index < 0 || index >= PageCount())
        throw OutOfBoundsException();
    return m_aroPage[size_t(index)];
}

void Document::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer);
    // shared_from_this needs a document already owned by a shared_ptr; one built on the stack
    // throws std::bad_weak_ptr here, before the renderer sees any call.
    const DocumentPtr self = std::static_pointer_cast<Document>(shared_from_this());
    renderer->BeginDocument(self, view);
    for (size_t i = 0; i < m_aroPage.size(); ++i)
        Required(m_aroPage[i])->Render(renderer, view);
    renderer->EndDocument(self, view);
}

std::vector<int64_t> Document::Search(const QString& text) const
{
    std::vector<int64_t> found;
    for (size_t i = 0; i < m_aroPage.size(); ++i)
        if (m_aroPage[i] && m_aroPage[i]->Search(text))
            found.push_back(int64_t(i));
    return found;
}

} // namespace RKT_Doriza

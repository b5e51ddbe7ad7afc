#pragma once

#include "reports/kit/document/Base.h"

namespace RKT_Doriza {

// A finished report: its pages in output order. Filled with AppendPage, then
// rendered any number of times; no page is ever removed or reordered.
class Document : public Base {
public:
    Document() = default;
    explicit Document(StyleSetPtr style) : Base(std::move(style)) {}

    // A nil page raises RuntimeException without a message; the same page may
    // be appended twice.
    void AppendPage(const PagePtr& page);
    // An index outside 0 to PageCount - 1 raises OutOfBoundsException.
    PagePtr Page(int64_t index) const;
    int64_t PageCount() const { return int64_t(m_aroPage.size()); }
    // BeginDocument, each page's Render in order, EndDocument. A nil renderer
    // raises NilObjectException before any call; a nil page ends the walk
    // with it.
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    // The indexes, ascending, of the pages whose Search finds the text.
    std::vector<int64_t> Search(const QString& text) const;

private:
    std::vector<PagePtr> m_aroPage;
};

} // namespace RKT_Doriza

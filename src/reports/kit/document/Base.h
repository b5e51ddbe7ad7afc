#pragma once

#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// The root of the report model: documents, pages, every item kind and the
// code-built reports (which use it only as the holder of a default style).
// Each element holds one style, shared by reference and never copied, and
// never nil once constructed. Elements are made with std::make_shared: the
// walk hands an element to its renderer as a shared pointer to itself.
class Base : public std::enable_shared_from_this<Base> {
public:
    // A new, empty style.
    Base();
    // A nil style raises RuntimeException "Style cannot be Nil".
    explicit Base(StyleSetPtr style);
    virtual ~Base();
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    // The element's child items; a new, empty list for an element that holds none.
    virtual ItemList Items() const;
    // Raises RuntimeException without a message: an element that does not
    // override it cannot be rendered.
    virtual void Render(IRenderer* renderer, const ViewPtr& view);
    virtual StyleSetPtr Style() const { return m_oStyle; }
    // As the one-style constructor: nil raises "Style cannot be Nil" and the old style stays.
    virtual void Style(StyleSetPtr style);

protected:
    // The change hook: property setters call it with the item itself after
    // storing a new value, groups after each change of their children. It
    // does nothing here.
    virtual void ItemChanged(Item* item) { (void)item; }

    // Takes the style as it is, without the nil test (copy constructors share
    // their source's style).
    struct SharedStyle {
        StyleSetPtr style;
    };
    explicit Base(SharedStyle shared) : m_oStyle(std::move(shared.style)) {}

    StyleSetPtr m_oStyle;
};

} // namespace RKT_Doriza

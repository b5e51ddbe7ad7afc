/*
 * Gives report elements their default behaviour and guards their style: the style constructor and
 * the setter both go through checkedStyle, which throws before m_oStyle is assigned.
 */
#include "reports/kit/document/Base.h"

#include "reports/kit/document/StyleSet.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

namespace {
StyleSetPtr checkedStyle(StyleSetPtr style)
{
    if (!style)
        throw RuntimeException(QStringLiteral("Style cannot be Nil"));
    return style;
}
} // namespace

Base::Base() : m_oStyle(std::make_shared<StyleSet>()) {}

Base::Base(StyleSetPtr style) : m_oStyle(checkedStyle(std::move(style))) {}

Base::~Base() = default;

// Callers can walk any element's children without a null test.
ItemList Base::Items() const { return {}; }

void Base::Render(IRenderer* renderer, const ViewPtr& view)
{
    (void)renderer, (void)view;
    throw RuntimeException();
}

void Base::Style(StyleSetPtr style) { m_oStyle = checkedStyle(std::move(style)); }

} // namespace RKT_Doriza

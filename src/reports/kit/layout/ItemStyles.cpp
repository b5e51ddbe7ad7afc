/*
 * Resolves style names against the snapshot installed on the calling thread or, on the main thread
 * without one, against the kit's live dictionary. The thread-local pointer decides which is read;
 * ScopedStyleSnapshot swaps it and later puts the former one back, so nested scopes must end in
 * reverse order. TemplateStyleSnapshot builds a separate dictionary that can serve as such a
 * snapshot.
 */
#include "reports/kit/layout/ItemStyles.h"

#include "platform/runtime/OrvException.h"
#include "reports/kit/layout/LayoutThreads.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QJsonArray>

namespace PAF_PrintKit {

namespace {

thread_local std::shared_ptr<const StyleDictionary> tInstalled;

} // namespace

std::shared_ptr<const PrintStyle> FindItemStyle(const QString& name)
{
    if (tInstalled)
        return tInstalled->Value(name);
    if (!OnLayoutMainThread())
        throw NilObjectException(QStringLiteral("PAF_PrintKit.StyleDictionary (no style snapshot on this thread)"));
    const StyleDictionary* styles = dStyles();
    if (!styles)
        throw NilObjectException(QStringLiteral("PAF_PrintKit.StyleDictionary"));
    return styles->Value(name);
}

std::shared_ptr<const PrintStyle> ItemStyleOrDefault(const QString& name)
{
    if (auto style = FindItemStyle(name))
        return style;
    return NewDefaultStyle();
}

ScopedStyleSnapshot::ScopedStyleSnapshot(std::shared_ptr<const StyleDictionary> snapshot)
{
    if (!snapshot)
        return;
    mPrevious = std::exchange(tInstalled, std::move(snapshot));
    // Kept apart from mPrevious, since a null mPrevious may also mean that the thread had no
    // snapshot before, a state the destructor must still bring back.
    mInstalled = true;
}

ScopedStyleSnapshot::~ScopedStyleSnapshot()
{
    if (mInstalled)
        tInstalled = std::move(mPrevious);
}

std::shared_ptr<const StyleDictionary> ScopedStyleSnapshot::Installed() { return tInstalled; }

std::shared_ptr<const StyleDictionary> TemplateStyleSnapshot(const QJsonValue& styles)
{
    auto dictionary = std::make_shared<StyleDictionary>();
    for (const QJsonValue& entry : styles.toArray()) {
        if (!entry.isObject())
            continue;
        auto style = std::make_shared<PrintStyle>(entry.toObject());
        const QString name = style->Name;
        if (!name.isEmpty() && !dictionary->HasKey(name))
            dictionary->SetValue(name, std::move(style));
    }
    return dictionary;
}

} // namespace PAF_PrintKit

/*
 * Gives dialogs one common source for their button texts, so that a translation stored under one
 * of these keys reaches every dialog that calls its function.
 */
#include "common/strings/modGlobalLanguageStrings.h"

#include "platform/text/LocalizedStrings.h"

namespace modGlobalLanguageStrings {

QString kGlobalLang_OK(const QString& language)
{
    // The key repeats the namespace and function name; rename them together.
    return LocalizedStrings::Lookup(QStringLiteral("modGlobalLanguageStrings.kGlobalLang_OK"), QStringLiteral("OK"), language);
}

QString kGlobalLang_Cancel(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modGlobalLanguageStrings.kGlobalLang_Cancel"), QStringLiteral("Cancel"),
                                    language);
}

QString kGlobalLang_Save(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modGlobalLanguageStrings.kGlobalLang_Save"), QStringLiteral("Save"),
                                    language);
}

} // namespace modGlobalLanguageStrings

/*
 * Expands the header's table into the text functions and the two name lists. Each expansion passes
 * three macros, one for each kind of row, and a macro that expands to nothing leaves that kind
 * out.
 */
#include "reports/kit/strings/mStrings.h"

#include "platform/text/LocalizedStrings.h"

namespace mStrings {

// The #name operator makes the key from the constant's name, so Cancel looks up "mStrings.Cancel".
// Interface and compiler rows both use this form and share the one key prefix.
#define ORV_MSTRINGS_DEFINE_TEXT(name, text) \
    QString name(const QString& language) \
    { \
        return LocalizedStrings::Lookup(QStringLiteral("mStrings." #name), QStringLiteral(text), language); \
    }
// A SAME row has no key of its own. Text(language) just calls kText(language), which looks up
// "mStrings.kText", so a translation stored under "mStrings.Text" would not be read.
#define ORV_MSTRINGS_DEFINE_SAME(name, entry) \
    QString name(const QString& language) { return entry(language); }
// A forwarding function may come before its target in the table, as Text does before kText,
// because the header has already declared both.
ORV_MSTRINGS_TABLE(ORV_MSTRINGS_DEFINE_TEXT, ORV_MSTRINGS_DEFINE_SAME, ORV_MSTRINGS_DEFINE_TEXT)
#undef ORV_MSTRINGS_DEFINE_TEXT
#undef ORV_MSTRINGS_DEFINE_SAME

#define ORV_MSTRINGS_NAME(name, ...) QStringLiteral(#name),
#define ORV_MSTRINGS_SKIP(...)

QStringList InterfaceConstantNames() { return {ORV_MSTRINGS_TABLE(ORV_MSTRINGS_NAME, ORV_MSTRINGS_NAME, ORV_MSTRINGS_SKIP)}; }

// The skip macro takes the place of both interface row kinds here, so a name appears either in
// this list or in the interface list, according to its row kind.
QStringList CompilerConstantNames() { return {ORV_MSTRINGS_TABLE(ORV_MSTRINGS_SKIP, ORV_MSTRINGS_SKIP, ORV_MSTRINGS_NAME)}; }

#undef ORV_MSTRINGS_NAME
#undef ORV_MSTRINGS_SKIP

} // namespace mStrings

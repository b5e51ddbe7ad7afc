#pragma once

#include <QString>
#include <functional>
#include <optional>

// The localised-string lookup behind every translatable caption. The program
// ships no translations, so the lookup answers each constant's default text;
// a translation source can be installed (tests do) and must answer the same
// text for a name and language for the whole run.
namespace LocalizedStrings {

// Answers a translation for a qualified constant name ("module.constant") in a
// language (empty: the language in force), or nothing to fall back to the default.
using Source = std::function<std::optional<QString>(const QString& qualifiedName, const QString& language)>;

// The text of a constant: the source's translation, else `defaultText`.
QString Lookup(const QString& qualifiedName, const QString& defaultText, const QString& language = {});

// Installs a translation source (empty function: none); returns the previous one.
Source SetSource(Source source);

} // namespace LocalizedStrings

#pragma once

#include <QString>

// Copyright lines of the gobo makers whose images the gobo library shows.
// Each text is looked up afresh for the given language (empty: the language
// in force) and falls back to its English default.
namespace modCopyrightNotices {

QString kCopyright_Martin_Gobo_Library(const QString& language = {});
QString kCopyright_Varilite_Gobo_Library(const QString& language = {});
QString kCopyright_Rosco_Gobo_Library(const QString& language = {});

} // namespace modCopyrightNotices

#pragma once

#include <QString>

// Button captions shared by several dialogs.
// Each text is looked up afresh for the given language (empty: the language
// in force) and falls back to its English default.
namespace modGlobalLanguageStrings {

QString kGlobalLang_OK(const QString& language = {});
QString kGlobalLang_Cancel(const QString& language = {});
QString kGlobalLang_Save(const QString& language = {});

} // namespace modGlobalLanguageStrings

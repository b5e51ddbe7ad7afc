/*
 * Pairs a fixed key with an English notice for each gobo maker and leaves the choice of language
 * to LocalizedStrings::Lookup; nothing is kept between calls.
 */
#include "common/strings/modCopyrightNotices.h"

#include "platform/text/LocalizedStrings.h"

namespace modCopyrightNotices {

QString kCopyright_Martin_Gobo_Library(const QString& language)
{
    // The © sits directly in the literal, so the compiler must read this source as UTF-8 for it to
    // come out right.
    return LocalizedStrings::Lookup(
        QStringLiteral("modCopyrightNotices.kCopyright_Martin_Gobo_Library"),
        QStringLiteral("© Martin Professional A/S, Reproduced with permission from Martin Professional A/S."), language);
}

QString kCopyright_Varilite_Gobo_Library(const QString& language)
{
    return LocalizedStrings::Lookup(
        QStringLiteral("modCopyrightNotices.kCopyright_Varilite_Gobo_Library"),
        QStringLiteral("© Vari-Lite, Gobo images used by permission of Philips Vari-Lite, unauthorized use is prohibited."),
        language);
}

QString kCopyright_Rosco_Gobo_Library(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modCopyrightNotices.kCopyright_Rosco_Gobo_Library"),
                                    QStringLiteral("© Rosco Laboratories."), language);
}

} // namespace modCopyrightNotices

/*
 * Gives the gobo conflict dialog its wording for a show, and keeps one parentless instance for
 * repeated questions.
 */
#include "profiles/exchange/dlogGoboLibraryConflict.h"

#include <QPointer>

dlogGoboLibraryConflict::dlogGoboLibraryConflict(QWidget* parent)
    : GoboConflictDialog(QStringLiteral("dlogGoboLibraryConflict"),
                         QStringLiteral("The show has a gobo/colour that is already in the Applications gobo library."),
                         QStringLiteral("Show Document"), parent)
{}

dlogGoboLibraryConflict* dlogGoboLibraryConflict::ImplicitInstance()
{
    static QPointer<dlogGoboLibraryConflict> instance;
    // QPointer turns null when the dialog is destroyed, so a new one is built then.
    if (!instance)
        instance = new dlogGoboLibraryConflict();
    return instance;
}

/*
 * Gives the gobo conflict dialog its wording for an imported library, and keeps one parentless
 * instance for repeated questions.
 */
#include "profiles/exchange/dlogImportGoboLibraryConflict.h"

#include <QPointer>

dlogImportGoboLibraryConflict::dlogImportGoboLibraryConflict(QWidget* parent)
    : GoboConflictDialog(
        QStringLiteral("dlogImportGoboLibraryConflict"),
        QStringLiteral("The Imported Library has a gobo/colour that is already in the Applications gobo library."),
        QStringLiteral("Imported Library"), parent)
{}

dlogImportGoboLibraryConflict* dlogImportGoboLibraryConflict::ImplicitInstance()
{
    static QPointer<dlogImportGoboLibraryConflict> instance;
    // A destroyed dialog leaves the QPointer null, so this call never returns a dangling pointer.
    if (!instance)
        instance = new dlogImportGoboLibraryConflict();
    return instance;
}

/*
 * Supplies a gobo record's field list and picks one of its ten numbered references.
 */
#include "records/CGobo.h"

#include "records/RecordFieldKinds.h"

QList<QPair<QString, QString>> CGobo::DeclaredFields() { return RecordFieldKinds::Declared<CGobo>(); }

QString CGobo::ReferenceNumber(int n) const
{
    const QString* refs[] = {&Reference1, &Reference2, &Reference3, &Reference4, &Reference5,
                             &Reference6, &Reference7, &Reference8, &Reference9, &Reference10};
    if (n < 1 || n > 10)
        return {};
    // Numbers start at 1, so 3 reads refs[2], which is Reference3.
    return *refs[n - 1];
}

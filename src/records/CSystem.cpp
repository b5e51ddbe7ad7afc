/*
 * Builds the field list of a system record from its VisitFields.
 */
#include "records/CSystem.h"

#include "records/RecordFieldKinds.h"

QList<QPair<QString, QString>> CSystem::DeclaredFields() { return RecordFieldKinds::Declared<CSystem>(); }

/*
 * Builds the CUniverse field list through the shared RecordFieldKinds template.
 */
#include "records/CUniverse.h"

#include "records/RecordFieldKinds.h"

QList<QPair<QString, QString>> CUniverse::DeclaredFields() { return RecordFieldKinds::Declared<CUniverse>(); }

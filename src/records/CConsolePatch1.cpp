#include "records/CConsolePatch1.h"

#include "records/RecordFieldKinds.h"

QList<QPair<QString, QString>> CConsolePatch1::DeclaredFields() { return RecordFieldKinds::Declared<CConsolePatch1>(); }

#include "records/CConsolePatch.h"

#include "records/RecordFieldKinds.h"

QList<QPair<QString, QString>> CConsolePatch::DeclaredFields() { return RecordFieldKinds::Declared<CConsolePatch>(); }

#pragma once

#include <QString>

// What a record's field text holds while the file does not supply the field,
// in the delimited text imports (cue lists and the rig). A supplied field,
// even an empty one, replaces it, so "not in the file" and "empty in the
// file" stay apart.
inline const QString kUnusedField = QStringLiteral("1234UNUSED IMPORT FIELD4321");

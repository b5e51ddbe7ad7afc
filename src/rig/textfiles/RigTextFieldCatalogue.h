#pragma once

#include <QString>

// The names of the rig fields in delimited rig text files ("Channel", "Label",
// "DMX Universe/Address Formatted") and what the export reads for each.
namespace RigTextFieldCatalogue {

// The Fixtures column of a rig text field name, compared ignoring letter
// case, whole. Eight names give a text that names no column, because the
// export computes their values: the five "... Universe/Address Formatted"
// patch points, "Fixture Power", "Lamp Power" and "Weight" (the last two
// keyed by the current language's column headings). Any other name gives
// "unkown user field '<name>'", which names no column either.
QString GetDBFieldNameForUserFieldName(const QString& name);

} // namespace RigTextFieldCatalogue

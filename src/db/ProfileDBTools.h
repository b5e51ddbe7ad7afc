#pragma once

#include <QString>
#include <QStringList>

// Helpers of the profile library database.
namespace ProfileDBTools {

// The parameter names of a packed DMX mode list, split at ";" (empty pieces kept);
// the empty text gives an empty list.
QStringList UnpackParameters(const QString& packed);

} // namespace ProfileDBTools

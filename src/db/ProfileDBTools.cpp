#include "db/ProfileDBTools.h"

namespace ProfileDBTools {

QStringList UnpackParameters(const QString& packed)
{
    if (packed.isEmpty())
        return {};
    return packed.split(QLatin1Char(';'));
}

} // namespace ProfileDBTools

#include "common/KE_UUID.h"

#include <QUuid>

namespace KE_UUID {

QString GetUUID()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

} // namespace KE_UUID

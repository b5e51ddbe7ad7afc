/*
 * Makes record keys from new UUIDs, written as hexadecimal text.
 */
#include "common/KE_UUID.h"

#include "common/DebugAssert.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/UUIDMBS.h"

namespace KE_UUID {

QString GetUUID()
{
    try {
        UUIDMBS uuid;
        DebugAssert(uuid.Valid(), QStringLiteral("UUID Failed"));
        return uuid.ValueHexString();
    } catch (OrvException& e) {
        // Replaces only the message; the bare throw passes on the same exception with its own
        // type.
        e.setMessage(QStringLiteral("KE_UUID.GetUUID"));
        throw;
    }
}

} // namespace KE_UUID

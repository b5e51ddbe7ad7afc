#pragma once

#include <QString>

namespace KE_UUID {

// A new record key: 32 upper-case hexadecimal digits, different at every call,
// from any thread. A failure reaches the caller with the message "KE_UUID.GetUUID".
QString GetUUID();

} // namespace KE_UUID

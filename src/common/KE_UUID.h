#pragma once

#include <QString>

namespace KE_UUID {

// A new UUID: 32 upper-case hexadecimal digits, no braces or dashes.
QString GetUUID();

} // namespace KE_UUID

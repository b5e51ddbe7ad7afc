#pragma once

#include <QString>

// Fixed facts about the product that several windows show.
namespace ProductInfo {

// Where users send problem reports (non-fatal error box, bug reporter, About box).
inline QString SupportEmailAddress() { return QStringLiteral("support@kelm.com"); }

} // namespace ProductInfo

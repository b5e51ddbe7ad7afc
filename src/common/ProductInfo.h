#pragma once

#include <QString>

// Fixed facts about the product that several windows show.
namespace ProductInfo {

// The mail addresses are placeholders until the owner gives the real ones.
// Where users send problem reports (non-fatal error box, bug reporter, About
// box); the second recipient of the production information e-mail.
inline QString SupportEmailAddress() { return QStringLiteral("support@example.invalid"); }
// The publicity firm's mailbox: the first recipient of the production information e-mail.
inline QString MarketingEmailAddress() { return QStringLiteral("marketing@example.invalid"); }

} // namespace ProductInfo

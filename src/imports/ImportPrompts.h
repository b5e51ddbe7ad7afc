#pragma once

#include "platform/prompts/Prompts.h"

#include <QString>

class QWidget;

namespace ImportPrompts {

// Asks whether an import may replace a sequence the show already holds: OK
// (Action), Cancel, and with `offerYesToAll` the alternate "Yes to All".
Prompts::Button AskToReplaceSequence(const QString& sequenceID, QWidget* parent, bool offerYesToAll);

} // namespace ImportPrompts

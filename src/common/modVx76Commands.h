#pragma once

#include <QString>

// Cue texts of the form sequence.cue.fraction ("2.15.5").
namespace modVx76Commands {

// Three or more "."-separated parts.
bool HasSequenceInCueText(const QString& cueText);
// The first part ("2.15.5" -> "2"); a text without "." gives itself.
QString GetSequenceFromCueText(const QString& cueText);
// The second and third parts joined by "." ("2.15.5" -> "15.5"). Callers test
// HasSequenceInCueText first: fewer than three parts raise OutOfBoundsException.
QString GetCueNumberFromCueText(const QString& cueText);

} // namespace modVx76Commands

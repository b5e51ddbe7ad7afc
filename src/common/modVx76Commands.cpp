#include "common/modVx76Commands.h"

#include "platform/OrvException.h"

#include <QStringList>

namespace modVx76Commands {

namespace {

QStringList parts(const QString& cueText)
{
    if (cueText.isEmpty())
        return {};
    return cueText.split(QLatin1Char('.'));
}

} // namespace

bool HasSequenceInCueText(const QString& cueText) { return parts(cueText).size() >= 3; }

QString GetSequenceFromCueText(const QString& cueText)
{
    const QStringList p = parts(cueText);
    return p.isEmpty() ? QString() : p.first();
}

QString GetCueNumberFromCueText(const QString& cueText)
{
    if (cueText.isEmpty())
        return {};
    const QStringList p = parts(cueText);
    if (p.size() < 3)
        throw OutOfBoundsException(
            QStringLiteral("modVx76Commands.GetCueNumberFromCueText - no cue part in \"%1\"").arg(cueText));
    return p.at(1) + QLatin1Char('.') + p.at(2);
}

} // namespace modVx76Commands

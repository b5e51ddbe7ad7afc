#include "records/CFixtureType.h"

void CFixtureType::AddParameterNames(const QStringList& names)
{
    ParameterNames = names.join(QChar(9));
}

void CFixtureType::GetParameterNames(QStringList& names) const
{
    if (ParameterNames.isEmpty())
        return;
    names = ParameterNames.split(QChar(9));
}

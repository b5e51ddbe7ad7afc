#include "records/CFixtureProfileRowID.h"

#include "db/ProfileDBTools.h"

QStringList CFixtureProfileRowID::GetParametersForMode(int64_t mode) const
{
    const QString packed = (mode >= 1 && mode <= kModes) ? Control_DMXModeParameterList[size_t(mode - 1)] : QString();
    return ProfileDBTools::UnpackParameters(packed);
}

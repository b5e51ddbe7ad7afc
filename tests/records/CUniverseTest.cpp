#include "records/CUniverse.h"

#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CUniverse, DeclaredFields)
{
    EXPECT_EQ(RigRecordTestValues::FieldList<CUniverse>(),
              (QList<QPair<QString, QString>> {{"UniverseID", "Int64"}, {"UniverseName", "String"},
                                               {"UniverseConsole", "String"}, {"UniverseSystemID", "Int64"},
                                               {"UniverseDevice", "String"}, {"UniverseDeviceAddress", "String"},
                                               {"UniverseDeviceOutput", "String"}, {"UniverseArtNetUniverse", "String"},
                                               {"UniverseArtNetSubnet", "String"}, {"UUID", "String"}}));
}

} // namespace

#include "records/CUniverse.h"

#include <gtest/gtest.h>

namespace {

TEST(CUniverse, DeclaredFields)
{
    EXPECT_EQ(CUniverse::DeclaredFields(),
              (QList<QPair<QString, QString>> {{"UniverseID", "Int64"}, {"UniverseName", "String"},
                                               {"UniverseConsole", "String"}, {"UniverseSystemID", "Int64"},
                                               {"UniverseDevice", "String"}, {"UniverseDeviceAddress", "String"},
                                               {"UniverseDeviceOutput", "String"}, {"UniverseArtNetUniverse", "String"},
                                               {"UniverseArtNetSubnet", "String"}, {"UUID", "String"}}));
}

} // namespace

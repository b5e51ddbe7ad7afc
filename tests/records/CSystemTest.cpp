#include "records/CSystem.h"

#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CSystem, DeclaredFields)
{
    EXPECT_EQ(RigRecordTestValues::FieldList<CSystem>(), (QList<QPair<QString, QString>> {
                                             {"System_Number", "Int64"}, {"System_Name", "String"}, {"UUID", "String"}}));
    const CSystem s;
    EXPECT_EQ(s.System_Number, 0);
    EXPECT_TRUE(s.UUID.isEmpty());
}

} // namespace

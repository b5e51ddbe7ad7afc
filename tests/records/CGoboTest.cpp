#include "records/CGobo.h"

#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CGobo, DeclaredFieldOrder)
{
    const auto fields = RigRecordTestValues::FieldList<CGobo>();
    ASSERT_EQ(fields.size(), 30);
    EXPECT_EQ(fields[0].first, "Title");
    EXPECT_EQ(fields[2].first, "Reference");
    EXPECT_EQ(fields[3].first, "Size1");
    EXPECT_EQ(fields[13].first, "Reference1");
    EXPECT_EQ(fields[22].first, "Reference10");
    EXPECT_EQ(fields[26], (QPair<QString, QString> {"TimeStamp", "Double"}));
    EXPECT_EQ(fields[27], (QPair<QString, QString> {"Image", "Picture"}));
    EXPECT_EQ(fields[29].first, "Catagory");
}

TEST(CGobo, ReferencesByNumber)
{
    CGobo g;
    g.Reference1 = "one";
    g.Reference10 = "ten";
    EXPECT_EQ(g.ReferenceNumber(1), "one");
    EXPECT_EQ(g.ReferenceNumber(10), "ten");
    EXPECT_EQ(g.ReferenceNumber(0), "");
    EXPECT_EQ(g.ReferenceNumber(11), "");
}

} // namespace

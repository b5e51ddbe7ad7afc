#include "records/CConsolePatch.h"
#include "records/CConsolePatch1.h"

#include <QSet>
#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

QStringList Names(const QList<QPair<QString, QString>>& fields)
{
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    return names;
}

TEST(CConsolePatch, DeclaredFieldOrder)
{
    const auto fields = RigRecordTestValues::FieldList<CConsolePatch>();
    const QStringList names = Names(fields);
    ASSERT_EQ(names.size(), 48);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 48);
    EXPECT_EQ(names.mid(20, 4), QStringList({"ScalingX", "ScalingY", "ScalingZ", "FixtureTypeID"}));
    EXPECT_EQ(names.mid(36, 3), QStringList({"ProportionalPatchIntensity", "UUID", "Location"}));
    EXPECT_EQ(names.last(), "PatchNote");
    for (const auto& f : fields) {
        const bool integer = f.first == "Channel" || f.first == "Fixture" || f.first == "FixtureTypeID";
        EXPECT_EQ(f.second, integer ? "Int64" : "String") << f.first.toStdString();
    }
    EXPECT_FALSE(names.contains("Console_UID"));
}

TEST(CConsolePatch1, CarriesTheFirstTwentyFieldsOfTheLongForm)
{
    const auto shortForm = RigRecordTestValues::FieldList<CConsolePatch1>();
    ASSERT_EQ(shortForm.size(), 20);
    EXPECT_EQ(shortForm, RigRecordTestValues::FieldList<CConsolePatch>().mid(0, 20));
    EXPECT_EQ(shortForm.first().first, "DeviceGroup");
    EXPECT_EQ(shortForm.last().first, "RotationZ");
}

} // namespace

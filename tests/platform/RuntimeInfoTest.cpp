/*
 * Checks how memory figures are parsed from meminfo text, that the live system reports plausible
 * ones, and that a fake can stand in for the shared instance for the length of a scope.
 */
#include "platform/runtime/RuntimeInfo.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(RuntimeInfo, MemInfoFieldsAreReadInBytes)
{
    const QByteArray memInfo = "MemTotal:       16384000 kB\nMemFree:         1000 kB\nMemAvailable:    8192000 kB\n"
                               "HugePages_Total:       4\n";
    // A line ending in kB is multiplied by 1024; one without a unit, such as HugePages_Total, is
    // taken as it stands.
    EXPECT_EQ(RuntimeInfo::MemInfoBytes(memInfo, "MemTotal"), 16384000.0 * 1024);
    EXPECT_EQ(RuntimeInfo::MemInfoBytes(memInfo, "MemAvailable"), 8192000.0 * 1024);
    EXPECT_EQ(RuntimeInfo::MemInfoBytes(memInfo, "HugePages_Total"), 4.0);
    // The whole field name must match: "Mem" begins three of the names but is none of them.
    EXPECT_EQ(RuntimeInfo::MemInfoBytes(memInfo, "Mem"), std::nullopt);
    EXPECT_EQ(RuntimeInfo::MemInfoBytes("MemTotal: lots kB\n", "MemTotal"), std::nullopt);
    EXPECT_EQ(RuntimeInfo::MemInfoBytes(QByteArray(), "MemTotal"), std::nullopt);
}

TEST(RuntimeInfo, TheSystemsFiguresAreThereAndTheFakeReplacesThem)
{
    RuntimeInfo& system = RuntimeInfo::instance();
    EXPECT_GT(system.PhysicalRAM(), 0);
    EXPECT_GT(system.AvailableRAM(), 0);
    EXPECT_LE(system.AvailableRAM(), system.PhysicalRAM());
    EXPECT_GT(system.BytesInUse(), 0u);
    QWidget top;
    top.setObjectName(QStringLiteral("top"));
    new QWidget(&top);
    const QStringList names = system.LiveObjectClassNames();
    // At least two, for top and its child; other widgets may be alive too.
    EXPECT_GE(names.count(QStringLiteral("QWidget")), 2);
    EXPECT_TRUE(names.contains(QString::fromLatin1(qApp->metaObject()->className())));

    FixedRuntimeInfo fake;
    fake.physicalRAM = 1;
    fake.liveObjects = {QStringLiteral("A")};
    {
        // The fake is declared outside this block, so it outlives the scope that installs it.
        ScopedRuntimeInfo scoped(fake);
        EXPECT_EQ(RuntimeInfo::instance().PhysicalRAM(), 1);
        EXPECT_EQ(RuntimeInfo::instance().LiveObjectClassNames(), QStringList{QStringLiteral("A")});
    }
    EXPECT_EQ(&RuntimeInfo::instance(), &system);
}

} // namespace

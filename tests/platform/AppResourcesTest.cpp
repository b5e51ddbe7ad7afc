#include "platform/files/AppResources.h"
#include "support/PictureChecks.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

TEST(AppResourcesTest, ImageSetsSinglePicturesAndMissingNames)
{
    EXPECT_FALSE(AppResources::Picture("Icon_RigData_AddFixtures", true).isNull());
    EXPECT_FALSE(AppResources::Picture("Red_Camera.png", true).isNull());
    EXPECT_FALSE(AppResources::Picture("4i Add Seperator-01.png", false).isNull());
    EXPECT_FALSE(AppResources::Picture("SplashLogo.png", false).isNull());
    EXPECT_TRUE(AppResources::Picture("NoSuchIcon", true).isNull());
    EXPECT_TRUE(AppResources::Picture("", false).isNull());
    EXPECT_TRUE(AppResources::Icon("NoSuchIcon", true).isNull());
    EXPECT_TRUE(AppResources::Icon("", false).isNull());
    EXPECT_TRUE(AppResources::ImageSetFiles("NoSuchIcon").isEmpty());
    EXPECT_TRUE(QFile::exists(":/documents/EULA.rtf"));
}

struct ScaleCase {
    qreal scale;
    int factor; // the representation that scale gets
};

TEST(AppResourcesTest, AnImageSetGivesTheFileOfTheDisplayScaleAtItsOwnRatio)
{
    const QString name = QStringLiteral("Icon_PresetAll");
    const QSize logical = ShippedFile(name, 1).size();
    ASSERT_FALSE(logical.isEmpty());
    for (const ScaleCase& c :
         {ScaleCase{1.0, 1}, ScaleCase{1.25, 2}, ScaleCase{2.0, 2}, ScaleCase{2.5, 3}, ScaleCase{3.0, 3}, ScaleCase{4.0, 3}}) {
        for (const QString& spelling : {name, name + ".png"}) {
            const QImage picture = AppResources::Picture(spelling, true, c.scale);
            EXPECT_TRUE(SamePixels(picture, ShippedFile(name, c.factor))) << c.scale << " " << spelling.toStdString();
            EXPECT_EQ(picture.devicePixelRatio(), c.factor) << c.scale;
            // Painted at the 1x size whatever the screen.
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), logical) << c.scale;
        }
    }
    // A single picture has one file for every scale.
    const QImage single = AppResources::Picture("Icon_MSC.png", false, 3.0);
    EXPECT_TRUE(SamePixels(single, ShippedFile("Icon_MSC.png")));
    EXPECT_EQ(single.devicePixelRatio(), 1.0);
}

TEST(AppResourcesTest, AnIconHoldsEveryRepresentationSoEachScreenDrawsItsOwn)
{
    const QString name = QStringLiteral("Icon_Lock");
    EXPECT_EQ(AppResources::ImageSetFiles(name),
              (QStringList{":/icons/Icon_Lock.png", ":/icons/Icon_Lock@2x.png", ":/icons/Icon_Lock@3x.png"}));
    const QIcon icon = AppResources::Icon(name, true);
    const QSize logical(16, 16);
    for (int factor : {1, 2, 3})
        EXPECT_TRUE(SamePixels(IconPixels(icon, logical, factor), ShippedFile(name, factor))) << factor;
    const QIcon single = AppResources::Icon("picAdd.png", false);
    EXPECT_TRUE(SamePixels(IconPixels(single, ShippedFile("picAdd.png").size(), 1), ShippedFile("picAdd.png")));
}

// Run here at the screen's own scale, and by the next test again in a child
// program whose screens are scaled 2 and 3 times.
TEST(AppResourcesTest, TheApplicationsScaleChoosesThePictures)
{
    const qreal scale = qGuiApp->devicePixelRatio();
    const int factor = scale > 2 ? 3 : scale > 1 ? 2 : 1;
    std::cout << "display scale " << scale << "\n";
    for (const char* name : {"Icon_Camera", "Icon_Unlock_Disabled", "Icon_PresetDimmer", "Red_Camera.png"}) {
        const QImage picture = AppResources::Picture(name, true);
        EXPECT_TRUE(SamePixels(picture, ShippedFile(name, factor))) << name;
        EXPECT_EQ(picture.devicePixelRatio(), factor) << name;
    }
}

TEST(AppResourcesTest, AScaledScreenGetsTheTwiceAndThriceFiles)
{
    for (int scale : {2, 3}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=AppResourcesTest.TheApplicationsScaleChoosesThePictures"});
        ASSERT_TRUE(child.waitForFinished(60000)) << scale;
        const QString out = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("display scale %1\n").arg(scale))) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    }
}

} // namespace

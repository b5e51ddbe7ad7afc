#include "platform/files/AppResources.h"

#include <QFile>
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
    EXPECT_TRUE(QFile::exists(":/documents/EULA.rtf"));
}

} // namespace

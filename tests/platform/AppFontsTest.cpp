/*
 * Checks which font families are really used for the application font and for fonts requested by
 * name, and that installing the fonts twice does no harm. The tests depend on the fonts present on
 * the machine, so a missing package fails them too.
 */
#include "platform/graphics/AppFonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The test main installs the fonts as the program does; these tests check what
// the font database really draws with, which is what captions are measured in.
TEST(AppFontsTest, TheApplicationFontIsLiberationSansAtNinePoints)
{
    // QFontInfo reports the family that was matched, whereas QFont::family() would merely repeat
    // the name asked for.
    const QFont f = QApplication::font();
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans") << "is fonts-liberation2 installed?";
    EXPECT_EQ(f.pointSize(), 9);
    QWidget w;
    EXPECT_EQ(QFontInfo(w.font()).family(), "Liberation Sans");
}

// A requested family and the one expected to be drawn in its place.
struct Substitution {
    const char* requested;
    const char* drawnWith;
};

void PrintTo(const Substitution& s, std::ostream* os) { *os << s.requested; }

class AppFontsSubstitutionTest : public ::testing::TestWithParam<Substitution> {};

TEST_P(AppFontsSubstitutionTest, NamedFontsAreDrawnWithTheirMetricCompatibleFont)
{
    QFont f(QString::fromLatin1(GetParam().requested));
    f.setPointSize(12);
    EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(GetParam().drawnWith));
}

INSTANTIATE_TEST_SUITE_P(
    Names, AppFontsSubstitutionTest,
    ::testing::Values(Substitution{"System", "Liberation Sans"}, Substitution{"Arial", "Liberation Sans"},
                      Substitution{"Helvetica", "Liberation Sans"}, Substitution{"Times", "Liberation Serif"},
                      Substitution{"Times New Roman", "Liberation Serif"}, Substitution{"Courier", "Liberation Mono"},
                      Substitution{"Courier New", "Liberation Mono"}, Substitution{"Verdana", "DejaVu Sans"},
                      Substitution{"Monaco", "DejaVu Sans Mono"}, Substitution{"Arial Unicode MS", "DejaVu Sans"}));

TEST(AppFontsTest, InstallingAgainKeepsOneSubstituteForEachName)
{
    // The test main has installed the fonts once already. A second call that appended its entries
    // again would make the joined list read "liberation sans,liberation sans".
    EXPECT_TRUE(AppFonts::Install());
    // Qt keeps the names in lower case.
    EXPECT_EQ(QFont::substitutes("Helvetica").join(',').toStdString(), "liberation sans");
    EXPECT_EQ(QFont::substitutes("Courier New").join(',').toStdString(), "liberation mono");
}

} // namespace

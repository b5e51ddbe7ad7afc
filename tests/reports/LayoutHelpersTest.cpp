/*
 * Checks the print kit's layout helpers: wrapping text into lines, listing the tables that bands
 * use, telling layout items from other print items, and selecting a popup row by its text. The
 * wrapping rules run from a table of cases against a graphics object that measures one unit per
 * character, so the expected breaks can be counted by hand. Another test wraps in a real font on
 * two threads and measures the lines again with Qt's own metrics. The remaining tests build their
 * bands, items or popup on the spot and share no state.
 */
#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintSelectionRect.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <thread>

using namespace PAF_PrintKit;

namespace {

// Every character, the space included, measures one unit.
class UnitGraphics : public RecordingGraphics {
public:
    UnitGraphics() : RecordingGraphics(100, 100) {}
    // Replaces the font's measure, so the widths in the table below do not depend on the fonts
    // installed.
    double TextWidth(const QString& text) override { return text.size(); }
};

struct WrapCase {
    int width;
    QString text;
    QStringList lines;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case, so it has
// to stay in the same namespace as WrapCase.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.width << " \"" << c.text.toStdString() << '"'; }

class WrapTextLinesTest : public ::testing::TestWithParam<WrapCase> {};

// In the cases broken between words the first line starts with a blank: at width 12, " The quick"
// takes 10 units and " brown" would make 16. Text that fits is answered unchanged, double blanks
// included. A word wider than the line stays whole, and in a later paragraph an empty line comes
// before it. One line end at the start or at the end of the text adds no line, while empty lines
// between paragraphs are kept.
const WrapCase kWrapCases[] = {
    {12, "The quick brown fox", {" The quick", "brown fox"}},
    {8, "one  two three", {" one ", "two", "three"}},
    {12, "one  two", {"one  two"}},
    {100, "Hello", {"Hello"}},
    {100, "Hello\r\n", {"Hello"}},
    {100, "\r\n", {}},
    {100, "", {}},
    {100, "\n\r\r\n", {}},
    {100, "A\r\n\r\nB", {"A", "", "B"}},
    {100, "A\r\rB\nC", {"A", "", "B", "C"}},
    {100, "\r\nHello", {"Hello"}},
    {100, "\r\n\r\nHello", {"", "Hello"}},
    {10, "abcdefghijklmnopqrst", {"abcdefghijklmnopqrst"}},
    {10, "ab\r\nabcdefghijklmnopqrst", {"ab", "", "abcdefghijklmnopqrst"}},
    {12, "abcdefghijkl", {"abcdefghijkl"}},
    {11, "abc defghijk", {" abc", "defghijk"}},
};

} // namespace

TEST_P(WrapTextLinesTest, BreaksAtLineEndsAndSingleSpaces)
{
    UnitGraphics g;
    // The limit of -1 means as many lines as the text needs.
    EXPECT_EQ(WrapTextLines(g, GetParam().text, GetParam().width, -1), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTextLinesTest, ::testing::ValuesIn(kWrapCases));

TEST(LayoutHelpersTest, ALineLimitKeepsTheFirstLines)
{
    UnitGraphics g;
    EXPECT_EQ(WrapTextLines(g, "a\nb\nc", 100, 2), QStringList({"a", "b"}));
    // Zero is no limit either, and does not mean "no lines".
    EXPECT_EQ(WrapTextLines(g, "a\nb\nc", 100, 0), QStringList({"a", "b", "c"}));
}

TEST(LayoutHelpersTest, WrappingInAFontMeasuresInPointsOnAnyThread)
{
    const QString text = "The quick brown fox jumps over the lazy dog";
    QStringList onMain = WrapTextLines("Arial", 12, false, false, false, text, 100);
    QStringList onWorker;
    std::thread worker([&] { onWorker = WrapTextLines("Arial", 12, false, false, false, text, 100); });
    worker.join();
    EXPECT_EQ(onWorker, onMain);
    // With a single line the comparison and the measuring below would prove nothing about
    // wrapping.
    ASSERT_GT(onMain.size(), 1);
    // Blanks are removed on both sides because wrapping may add or drop them at the breaks; the
    // letters must survive in their order.
    EXPECT_EQ(onMain.join("").remove(' '), QString(text).remove(' '));

    // 12 points at 72 dots per inch: each line narrower than 100 units in that font.
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    // 72 dots per inch divided by 0.0254 metres per inch is about 2835 dots per metre, which makes
    // one pixel of this device one point.
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    QFont font("Arial");
    font.setPointSizeF(12);
    const QFontMetricsF metrics(font, &device);
    for (const QString& line : onMain)
        EXPECT_LT(metrics.horizontalAdvance(line), 100) << line.toStdString();
}

TEST(LayoutHelpersTest, TablesAreListedOnceInTheOrderOfFirstUse)
{
    auto field = [](const QString& name) {
        auto f = std::make_shared<PrintField>();
        // The part before the dot is the table; a name without a dot, such as "Total", counts as a
        // whole.
        f->FieldName = name;
        return f;
    };
    auto first = std::make_shared<PrintBand>();
    *first->Items() = {field("Fixtures.Channel"), std::make_shared<PrintConstant>(), field("Cues.Number")};
    auto none = std::make_shared<PrintBand>();
    // A band whose item list is null is passed over, and the bands after it are still read.
    none->SetItems(nullptr);
    auto second = std::make_shared<PrintBand>();
    *second->Items() = {field("fixtures.Position"), std::make_shared<PrintImage>(), field("Total")};
    const BandList bands{first, none, second};
    // "fixtures.Position" adds nothing, since tables are compared ignoring case and the first
    // spelling stays.
    EXPECT_EQ(TablesUsedByBands(&bands), QStringList({"Fixtures", "Cues", "Total"}));
    EXPECT_TRUE(TablesUsedByBands(nullptr).isEmpty());

    auto texts = std::make_shared<PrintBand>();
    *texts->Items() = {std::make_shared<PrintText>(), std::make_shared<PrintRect>(), std::make_shared<PrintOval>()};
    const BandList noFields{texts};
    EXPECT_TRUE(TablesUsedByBands(&noFields).isEmpty());
    *texts->Items() = {field("")};
    // The list shares the band, so it sees the new item. A field with an empty name still counts
    // as a field and gives one empty table name, whereas the items before it gave none.
    EXPECT_EQ(TablesUsedByBands(&noFields), QStringList({""}));
}

TEST(LayoutHelpersTest, LayoutItemsAreTheItemsProper)
{
    // A plain PrintItem is expected to be refused, so deriving from it is not enough to be a
    // layout item.
    const std::pair<std::shared_ptr<PrintItem>, bool> cases[] = {
        {std::make_shared<PrintField>(), true}, {std::make_shared<PrintConstant>(), true},
        {std::make_shared<PrintText>(), true},  {std::make_shared<PrintImage>(), true},
        {std::make_shared<PrintLine>(), true},  {std::make_shared<PrintRect>(), true},
        {std::make_shared<PrintOval>(), true},  {std::make_shared<PrintBarcode>(), true},
        {std::make_shared<PrintBand>(), false}, {std::make_shared<PrintSelectionRect>(), false},
        {std::make_shared<PrintItem>(), false},
    };
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(IsLayoutItem(item.get()), expected) << typeid(*item).name();
    EXPECT_FALSE(IsLayoutItem(nullptr));
}

TEST(LayoutHelpersTest, APopupRowIsSelectedByItsTextIgnoringCase)
{
    QComboBox popup;
    popup.addItems({"Fixtures", "Cues", "cues"});
    popup.setCurrentIndex(0);
    SelectPopupText(&popup, "cues");
    // Row 2 matches the case exactly, but the first row that matches ignoring case wins.
    EXPECT_EQ(popup.currentIndex(), 1);
    SelectPopupText(&popup, "Times");
    // A text that is not in the list leaves the selection where it was.
    EXPECT_EQ(popup.currentIndex(), 1);
    SelectPopupText(&popup, "FIXTURES");
    EXPECT_EQ(popup.currentIndex(), 0);
    // A null popup is accepted; the check is that the call returns.
    SelectPopupText(nullptr, "Cues");
}

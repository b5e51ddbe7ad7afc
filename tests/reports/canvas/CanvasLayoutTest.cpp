/*
 * Checks the canvas geometry: where bands stack, how the page is centred and framed when painted,
 * and which item, band or bar a point hits. Paint tests run Event_Paint on a recording graphics
 * object and read back the operations with their arguments, colours and clips, while hit tests
 * call the lookup methods directly. The last two tests cover the delayed announcement of property
 * list changes, which needs a running Qt event loop, and the order of events on opening.
 */
#include "CanvasFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace canvastest {
namespace {

class CanvasLayoutTest : public CanvasFixture {};

TEST_F(CanvasLayoutTest, BandsStackAtWholeRowsFromTheTopMarginAndAHiddenBandKeepsItsPlace)
{
    canvas->SetMargins(36, 36, 72.9, 36, true);
    auto first = AddBand("Header", 40.5);
    auto hidden = AddBand("Body", 30);
    auto last = AddBand("Footer", 20);
    EXPECT_EQ(first->Top, 72);
    // Fractions are dropped one by one: 72.9 becomes 72 and 40.5 becomes 40, giving 112. Cutting
    // only the sum of 113.4 would give 113.
    EXPECT_EQ(hidden->Top, 112);
    EXPECT_EQ(last->Top, 142);
    EXPECT_EQ(last->Index, 2);

    hidden->Visible = false;
    canvas->ShowInvisibleItems(false);
    canvas->AdjustBands();
    // The hidden band takes no rows and no index, so the band after it moves up to the same Top
    // 112 and Index 1.
    EXPECT_EQ(hidden->Top, 112);
    EXPECT_EQ(hidden->Index, 1);
    EXPECT_EQ(last->Top, 112);
    EXPECT_EQ(last->Index, 1);
}

TEST_F(CanvasLayoutTest, PaintCentresANarrowPageAndFramesTheMargins)
{
    canvas->SetMargins(36.7, 36, 72, 36, true);
    AddBand("Header", 40);
    AddBand("Body", 30);
    RecordingGraphics g(800, 600);
    canvas->Event_Paint(g);
    // Half of the spare width: (800 - 612) / 2 = 94.
    EXPECT_EQ(canvas->iPageXOffset, 94);
    EXPECT_EQ(canvas->iPageYOffset, 20);

    const auto fills = g.OpsNamed("FillRect");
    ASSERT_FALSE(fills.isEmpty());
    EXPECT_EQ(fills.first().color, QColor(0xA0, 0xAD, 0xCD));
    EXPECT_EQ(fills.first().args, (QList<double>{0, 0, 800, 600}));
    const auto rects = g.OpsNamed("DrawRect");
    ASSERT_GE(rects.size(), 2);
    const auto& margins = rects.last();
    EXPECT_EQ(margins.color, QColor(0x66, 0xCC, 0xFF));
    // Relative to the page, whose place is in the clip. The left edge 36.7 is cut to 36 and the
    // width 612 - 36.7 - 36 = 539.3 to 539; the height is 792 - 72 - 36 = 684.
    EXPECT_EQ(margins.args, (QList<double>{36, 72, 539, 684}));
    EXPECT_EQ(margins.clip, QRectF(94, 20, 612, 792));
    EXPECT_EQ(rects[rects.size() - 2].color, QColor(Qt::black));

    // The second band's area starts below the first band's caption strip.
    QList<QRectF> bandClips;
    // Clips lower than the page's 792 rows come from bands. Repeated ones are dropped, so index 1
    // is the second band's area.
    for (const auto& op : g.Ops())
        if (op.clip.height() > 0 && op.clip.height() < 792 && !bandClips.contains(op.clip))
            bandClips << op.clip;
    ASSERT_GE(bandClips.size(), 2);
    // The 20 is the page offset; the rest is the top margin, the first band's height and its
    // 10-row strip.
    EXPECT_EQ(bandClips[1].top() - 20, 72 + 40 + 10);

    // One pixel narrower than the page: the offset stops at 0. The width comes from the graphics
    // object, as the canvas itself is still 800 wide.
    RecordingGraphics narrow(611, 600);
    canvas->Event_Paint(narrow);
    EXPECT_EQ(canvas->iPageXOffset, 0);
}

TEST_F(CanvasLayoutTest, TextIsDrawnAtOnePixelPerPointAsItWasMeasured)
{
    auto band = AddBand("Body", 40);
    auto text = Put<PrintText>(band, 5, 5, 80, 12, "Text1");
    text->Data = QStringLiteral("CueList.CueNumber");
    text->TextSize = 10;
    RecordingGraphics g(800, 600);
    canvas->Event_Paint(g);
    const auto strings = g.OpsNamed("DrawString");
    // Without this the loop below would pass on an empty list and check nothing.
    ASSERT_FALSE(strings.isEmpty());
    for (const auto& op : strings)
        EXPECT_EQ(op.unit, FwGraphics::kTextUnitPixel) << op.text.toStdString();
}

TEST_F(CanvasLayoutTest, ACanvasWithoutBandsPaintsThePageAndFramesOnly)
{
    RecordingGraphics g(800, 600);
    canvas->Event_Paint(g);
    // The page border and the margin frame.
    EXPECT_EQ(g.OpsNamed("DrawRect").size(), 2);
    EXPECT_TRUE(g.OpsNamed("DrawString").isEmpty());
}

TEST_F(CanvasLayoutTest, HitsFindTheFrontmostItemAndASelectedOneWithinThreePixels)
{
    auto band = AddBand("Body", 100);
    // With the band at 0, 0 its coordinates and the page's are the same numbers.
    band->Top = 0;
    band->Left = 0;
    auto a = Put<PrintRect>(band, 10, 10, 50, 20, "A");
    auto b = Put<PrintRect>(band, 30, 15, 50, 20, "B");
    QStringList coordinates;
    canvas->BandCoordinates
        = [&](const QString& type, int64_t x, int64_t y) { coordinates << QStringLiteral("%1 %2 %3").arg(type).arg(x).arg(y); };
    canvas->oMouseInBand = band;
    // The point lies in both A (10..60 by 10..30) and B (30..80 by 15..35). B was appended later,
    // so it is in front.
    EXPECT_EQ(canvas->InItem(35, 20), b);
    EXPECT_EQ(coordinates, QStringList{"Body 35 20"});

    a->Selected = true;
    // x = 7 is three pixels left of A's edge at 10, which counts only while A is selected.
    EXPECT_EQ(canvas->InItem(7, 10), a);
    a->Selected = false;
    EXPECT_EQ(canvas->InItem(7, 10), nullptr);

    // The search is confined to oMouseInBand, so without one even a point inside B finds nothing.
    canvas->oMouseInBand.reset();
    EXPECT_EQ(canvas->InItem(35, 20), nullptr);
}

TEST_F(CanvasLayoutTest, BandBarsAndBandRowsAreFoundByListPosition)
{
    canvas->SetMargins(36, 36, 0, 36, true);
    AddBand("Header", 50); // rows 0..50, bar 50..60
    AddBand("Body", 40);   // rows 60..100, bar 100..110
    // The bar at 50..60 can be grabbed from one row above it, so 49 hits and 48 does not.
    EXPECT_EQ(canvas->OnHandle(49), 0);
    EXPECT_EQ(canvas->OnHandle(60), 0);
    EXPECT_EQ(canvas->OnHandle(48), -1);
    // Row 55 is in the strip: the index lookup leaves it out, while InBand below counts it with
    // the band above.
    EXPECT_EQ(canvas->InBandIndex(55), -1);
    EXPECT_EQ(canvas->InBandIndex(61), 1);
    EXPECT_EQ(canvas->InBand(55), canvas->aroBands[0]);
}

TEST_F(CanvasLayoutTest, PropertyListChangesWithinTenMillisecondsAnnounceTheSelectionOnce)
{
    auto band = AddBand("Body", 100);
    canvas->PListChanged();
    // Runs the event loop well past the ten millisecond delay; without it a pending announcement
    // could not arrive and the check would prove nothing.
    QTest::qWait(30);
    EXPECT_TRUE(selections.empty()) << "nothing selected, nothing announced";

    Put<PrintRect>(band, 0, 0, 10, 10, "R")->Selected = true;
    for (int i = 0; i < 3; ++i)
        canvas->PListChanged();
    QTest::qWait(40);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].size(), 1u);

    selections.clear();
    // RefreshPList announces at once, so no wait is needed before the entries are counted.
    canvas->RefreshPList();
    canvas->DeselectAllItems();
    canvas->RefreshPList();
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_TRUE(selections[1].empty()) << "a refresh announces an empty selection too";
}

TEST_F(CanvasLayoutTest, OpeningMakesTheKitsMeasuringContextAndRaisesOpenBeforeInitialized)
{
    // Drops a context left by earlier code, so the check for a non-null one shows that Event_Open
    // made it.
    CloseMeasureGraphics();
    // Starts as true so that the test also fails if Open is not raised at all.
    bool initializedAtOpen = true;
    canvas->Open = [&] { initializedAtOpen = canvas->Initialized; };
    canvas->Event_Open();
    EXPECT_FALSE(initializedAtOpen);
    EXPECT_TRUE(canvas->Initialized);
    EXPECT_NE(KitMeasureGraphics(), nullptr);
    EXPECT_TRUE(canvas->acceptDrops());
}

} // namespace
} // namespace canvastest

#include "support/CaptionFit.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/View.h"
#include "platform/runtime/DebugLog.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace RKT_Doriza;

namespace {

struct Selection {
    ItemPtr item;
    GroupItemPtr group;
    int count = 0;
};

struct ViewerFixture : ::testing::Test {
    RKT_DorizaViewer viewer;
    Selection selected;
    int paints = 0;

    void SetUp() override
    {
        viewer.ObjectSelected = [this](const ItemPtr& item, const GroupItemPtr& group) {
            selected.item = item;
            selected.group = group;
            ++selected.count;
        };
        viewer.Paint = [this](FwGraphics&) { ++paints; };
    }
    DocumentPtr showPage(const PagePtr& page, QSize size)
    {
        auto document = std::make_shared<Document>();
        document->AppendPage(page);
        viewer.resize(size);
        viewer.Document(document);
        viewer.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        return document;
    }
    void release(int x, int y) { QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(x, y)); }
};

TEST_F(ViewerFixture, APageIsCentredOnGreyInsideALightFrame)
{
    auto page = std::make_shared<Page>(210, 100);
    showPage(page, QSize(500, 300));
    const QImage shot = viewer.grab().toImage();
    ASSERT_TRUE(viewer.View());
    EXPECT_EQ(viewer.View()->ViewLeft, 140);
    EXPECT_EQ(viewer.View()->ViewTop, 10);
    EXPECT_EQ(viewer.View()->Scale, 1);
    EXPECT_EQ(shot.pixelColor(139, 50), QColor(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(shot.pixelColor(140, 50), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(349, 109), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(350, 50), QColor(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(shot.pixelColor(140, 9), QColor(0x7F, 0x7F, 0x7F));
    for (const QPoint corner : {QPoint(0, 0), QPoint(499, 0), QPoint(0, 299), QPoint(499, 299)})
        EXPECT_EQ(shot.pixelColor(corner), QColor(0xC5, 0xC5, 0xC5)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(CaptionsFit(&viewer));
}

TEST_F(ViewerFixture, AReleaseSelectsTheItemOrTheGroupUnderIt)
{
    auto page = std::make_shared<Page>(210, 100);
    auto rect = std::make_shared<RectItem>(50, 50, 20, 20);
    auto group = std::make_shared<GroupItem>(
        100, 0, ItemList{std::make_shared<RectItem>(0, 0, 10, 10), std::make_shared<RectItem>(20, 0, 10, 10)});
    page->Append(rect);
    page->Append(group);
    showPage(page, QSize(500, 300));

    release(140 + 60, 10 + 60);
    EXPECT_EQ(selected.count, 1);
    EXPECT_EQ(selected.item, rect);
    EXPECT_EQ(selected.group, nullptr);

    release(140 + 5, 10 + 5); // bare paper
    release(20, 200);         // the grey around the page
    EXPECT_EQ(selected.count, 1);

    release(140 + 115, 10 + 5); // between the group's rectangles
    EXPECT_EQ(selected.count, 2);
    EXPECT_EQ(selected.item, nullptr);
    ASSERT_TRUE(selected.group);
    EXPECT_NE(selected.group, group);

    // The point query sees the page as last placed: the group, then its item.
    const IPlacedList under = viewer.ItemsAtPoint(140 + 105, 10 + 5);
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0], std::dynamic_pointer_cast<IPlaced>(group));
}

TEST_F(ViewerFixture, ReleasesAreJudgedInWholePagePointsAtTheZoom)
{
    auto page = std::make_shared<Page>(210, 100);
    page->Append(std::make_shared<RectItem>(0, 0, 0.5, 100)); // holds page x 0 only
    viewer.Scale(2);
    showPage(page, QSize(710, 300)); // layout 430: the page starts at x 140
    for (const int x : {139, 140, 141}) {
        selected = Selection();
        release(x, 30);
        EXPECT_EQ(selected.count, 1) << x;
    }
    for (const int x : {138, 142}) {
        selected = Selection();
        release(x, 30);
        EXPECT_EQ(selected.count, 0) << x;
    }
    EXPECT_EQ(viewer.View()->Scale, 2);

    viewer.Scale(0); // a zoom of nothing shows nothing and selects nothing
    selected = Selection();
    release(140, 30);
    viewer.grab();
    EXPECT_EQ(selected.count, 0);
}

TEST_F(ViewerFixture, FitsUseTheWholeControlAndNeverGoBelowAFloor)
{
    showPage(std::make_shared<Page>(612, 792), QSize(800, 600));
    viewer.SetScaleFitPage();
    EXPECT_NEAR(viewer.Scale(), 43200.0 / 57024.0 - 0.05, 1e-12);
    EXPECT_NEAR(viewer.Scale(), 0.70758, 1e-5);
    viewer.SetScaleFitWidth();
    EXPECT_NEAR(viewer.Scale(), 1.15719, 1e-5);
    viewer.resize(60, 60);
    viewer.SetScaleFitPage();
    EXPECT_EQ(viewer.Scale(), 0.05);
    viewer.Scale(1);
    viewer.SetScaleFitWidth();
    EXPECT_EQ(viewer.Scale(), 0.05);
}

TEST_F(ViewerFixture, StateChangesPaintOnceAfterTheShortDelay)
{
    auto document = std::make_shared<Document>();
    for (int i = 0; i < 3; ++i)
        document->AppendPage(std::make_shared<Page>(100, 100));
    showPage(document->Page(0), QSize(300, 300));
    viewer.Document(document);
    QTest::qWait(50);
    paints = 0;
    for (int i = 0; i < 5; ++i)
        viewer.Scale(1 + 0.1 * (i + 1));
    QTest::qWait(60);
    EXPECT_EQ(paints, 1);
}

TEST_F(ViewerFixture, NavigationStaysInsideTheDocumentWithoutClamping)
{
    auto document = std::make_shared<Document>();
    for (int i = 0; i < 3; ++i)
        document->AppendPage(std::make_shared<Page>(100 + i, 100));
    viewer.Document(document);
    viewer.GotoPage(2);
    EXPECT_EQ(viewer.CurrentPage(), 2);
    ASSERT_EQ(viewer.VisiblePages().size(), 1u);
    EXPECT_EQ(viewer.VisiblePages()[0]->Width(), 102);
    viewer.GotoPage(3);
    viewer.GotoPage(-1);
    viewer.NextPage();
    EXPECT_EQ(viewer.CurrentPage(), 2);
    viewer.CurrentPage(-2);
    EXPECT_TRUE(viewer.VisiblePages().empty());
    viewer.NextPage();
    viewer.NextPage();
    EXPECT_EQ(viewer.CurrentPage(), 0);
    EXPECT_EQ(viewer.VisiblePages().size(), 1u);
    viewer.PreviousPage();
    EXPECT_EQ(viewer.CurrentPage(), 0);
    viewer.Document(nullptr);
    EXPECT_TRUE(viewer.VisiblePages().empty());
    EXPECT_EQ(viewer.CurrentPage(), 0);
    viewer.NextPage();
    EXPECT_EQ(viewer.CurrentPage(), 0);
}

TEST_F(ViewerFixture, ScrollBarsRangeTheLayoutAndTheWheelMovesThem)
{
    QWidget host;
    viewer.setParent(&host);
    QScrollBar vertical(Qt::Vertical), horizontal(Qt::Horizontal);
    vertical.resize(15, 100);
    horizontal.resize(100, 15);
    viewer.Open = [&] {
        viewer.VerticalScrollbar(&vertical);
        viewer.HorizontalScrollbar(&horizontal);
    };
    host.resize(600, 500);
    viewer.setGeometry(0, 0, 500, 400);
    auto document = std::make_shared<Document>();
    document->AppendPage(std::make_shared<Page>(801, 1000)); // layout 811 × 1010
    viewer.Document(document);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage shot = viewer.grab().toImage();
    EXPECT_EQ(vertical.geometry(), QRect(500 - 15 - 1, 1, 15, 400 - 2 - 15));
    EXPECT_EQ(horizontal.geometry(), QRect(1, 400 - 15 - 1, 500 - 2 - 15, 15));
    EXPECT_TRUE(horizontal.isEnabled());
    EXPECT_EQ(horizontal.maximum(), 811 - 484 + 10);
    EXPECT_EQ(vertical.maximum(), 1010 - 384 + 10);
    EXPECT_EQ(shot.pixelColor(490, 390), QColor(0xC5, 0xC5, 0xC5)); // the square between the bars

    QWheelEvent down(QPointF(100, 100), viewer.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&viewer, &down);
    EXPECT_EQ(vertical.value(), 40);
    viewer.MouseWheel = [](int64_t, int64_t, int64_t, int64_t) { return true; };
    QApplication::sendEvent(&viewer, &down);
    EXPECT_EQ(vertical.value(), 40);

    QTest::qWait(30);
    ASSERT_TRUE(viewer.View());
    EXPECT_EQ(viewer.View()->ViewTop, 10 - 40);
    viewer.setParent(nullptr);
}

TEST(ReportViewerLayout, TheLayoutIsTheLargestPageRoundedUpPlusTheMargin)
{
    double w = -1, h = -1;
    RKT_DorizaBaseViewer::LayoutSize({}, 2, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    RKT_DorizaBaseViewer::LayoutSize({std::make_shared<Page>(100.2, 10), std::make_shared<Page>(50, 300)}, 2, w, h);
    EXPECT_EQ(w, 211);
    EXPECT_EQ(h, 610);
    RKT_DorizaBaseViewer::LayoutSize({std::make_shared<Page>(100, 100)}, 0, w, h);
    EXPECT_EQ(w, 10);
}

TEST(ReportViewerLayout, AnotherBarReplacesTheOldOneWhichKeepsItsParent)
{
    RKT_DorizaBaseViewer viewer;
    QScrollBar first(Qt::Horizontal), second(Qt::Horizontal);
    viewer.HorizontalScrollbar(&first);
    EXPECT_EQ(first.parentWidget(), &viewer);
    EXPECT_TRUE(first.isHidden());
    viewer.HorizontalScrollbar(&first); // the same bar again: nothing changes
    viewer.HorizontalScrollbar(&second);
    EXPECT_EQ(viewer.HorizontalScrollbar(), &second);
    EXPECT_EQ(first.parentWidget(), &viewer);
    first.setParent(nullptr);
    second.setParent(nullptr);
}

} // namespace

#include "DesignerRoads.h"

#include "reports/kit/dialogs/imSplitter.h"

#include <QWindow>

// The two splitters of the program's designer window dragged with the
// pointer: the one between the schema list and the canvas, and the one
// between the canvas and the property list. The panes beside each follow the
// drag and keep their minimum widths; a double click (which does nothing in
// the designer) leaves all as it is. Their minimums lie beyond the docking
// distance, so neither ever docks.

using namespace PAF_PrintKit;

namespace {

using designerroads::DesignerRoads;

struct SplitterRoad {
    const char* name;
    // The splitter's holder: the schema-list scroller or the designer control.
    bool inScroller;
    // The horizontal distance the pointer is dragged.
    int dx;
    // Where the splitter's left edge ends, relative to where it began.
    int moved;
};

void PrintTo(const SplitterRoad& r, std::ostream* os) { *os << r.name; }

class SplitterRoads : public DesignerRoads, public ::testing::WithParamInterface<SplitterRoad> {
public:
    imSplitter* Splitter(bool inScroller) const
    {
        QWidget* holder = inScroller ? static_cast<QWidget*>(w->ctlDesigner()->Scroller()) : w->ctlDesigner();
        return holder->findChild<imSplitter*>("imSplitter1", Qt::FindDirectChildrenOnly);
    }
    // Press on the splitter, move the pointer by dx in steps, release: each
    // a pointer position on the screen, delivered to the window as the
    // platform does, which hands it to the splitter holding the press.
    static void Drag(imSplitter* splitter, int dx)
    {
        QWindow* window = splitter->window()->windowHandle();
        const QPoint start = splitter->mapToGlobal(QPoint(splitter->width() / 2, 100));
        const auto at = [window](QPoint global) { return window->mapFromGlobal(global); };
        QTest::mouseMove(window, at(start + QPoint(0, 3)));
        QTest::mouseMove(window, at(start));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(start));
        const int steps = 5;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, at(start + QPoint(dx * i / steps, 0)));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(start + QPoint(dx, 0)));
    }
    static void DoubleClick(imSplitter* splitter)
    {
        QWindow* window = splitter->window()->windowHandle();
        const QPoint at = window->mapFromGlobal(splitter->mapToGlobal(QPoint(splitter->width() / 2, 50)));
        QTest::mouseMove(window, at);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    }
};

TEST_P(SplitterRoads, ThePanesFollowTheDraggedSplitter)
{
    const SplitterRoad& road = GetParam();
    imSplitter* splitter = Splitter(road.inScroller);
    ASSERT_TRUE(splitter);
    QWidget* before = road.inScroller ? static_cast<QWidget*>(&List()) : static_cast<QWidget*>(w->ctlDesigner()->Scroller());
    QWidget* after = road.inScroller ? static_cast<QWidget*>(canvas) : static_cast<QWidget*>(&PList());
    ASSERT_TRUE(before && after);
    const int x0 = splitter->x(), beforeWidth = before->width(), afterX = after->x(), afterWidth = after->width();

    Drag(splitter, road.dx);
    const int moved = road.moved;
    EXPECT_EQ(splitter->x(), x0 + moved);
    EXPECT_EQ(before->width(), beforeWidth + moved);
    EXPECT_EQ(after->x(), afterX + moved);
    EXPECT_EQ(after->width(), afterWidth - moved);
    EXPECT_FALSE(splitter->IsDocked());

    // A double click does nothing here.
    DoubleClick(splitter);
    EXPECT_EQ(splitter->x(), x0 + moved);
    EXPECT_FALSE(splitter->IsDocked());
}

INSTANTIATE_TEST_SUITE_P(Drags, SplitterRoads,
                         ::testing::Values(SplitterRoad{"SchemaListWider", true, 60, 60},
                                           SplitterRoad{"SchemaListNarrower", true, -120, -120},
                                           SplitterRoad{"PropertyListWider", false, -30, -30},
                                           // The property list is at its minimum already: every step right is refused.
                                           SplitterRoad{"PropertyListAtItsMinimum", false, 200, 0}),
                         [](const ::testing::TestParamInfo<SplitterRoad>& info) { return std::string(info.param.name); });

} // namespace

#include "reports/parameters/ccDynamicBoolean.h"
#include "reports/parameters/ccDynamicDateTime.h"
#include "reports/parameters/ccDynamicList.h"
#include "reports/parameters/ccDynamicStrings.h"
#include "reports/parameters/ccDynamicUserList.h"
#include "reports/parameters/ccScroller.h"
#include "reports/parameters/ccTime.h"

#include "platform/runtime/OrvException.h"
#include "platform/graphics/RecordingGraphics.h"
#include "reports/parameters/RowTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

using rowtest::FakeRow;

namespace {

struct RowList : ::testing::Test {
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QStringList log;
};

// The list's scroller with its rows' tops, read whenever it announces a new height.
struct Announcements {
    QStringList seen;
    void watch(ccScroller& scroller)
    {
        QObject::connect(&scroller, &ccScroller::ListResized, &scroller, [this, &scroller] {
            QStringList tops;
            for (const itrDynamicRows* row : scroller.Rows())
                tops << QString::number(row->y());
            seen << QString::number(scroller.height()) + ":" + tops.join(",");
        });
    }
};

} // namespace

TEST_F(RowList, AppendedRowsStackWithoutGapsAtTheirOwnHeightAndTheScrollerTakesTheirSum)
{
    ccScroller scroller;
    scroller.resize(484, 100);
    scroller.show();
    Announcements announced;
    announced.watch(scroller);
    // A yes/no row, a text row and a row of the date-time row's height.
    scroller.AppendRow(new ccDynamicBoolean);
    scroller.AppendRow(new ccDynamicStrings);
    scroller.AppendRow(new FakeRow(218, &log, "dt"));
    EXPECT_EQ(announced.seen, QStringList({"40:0", "90:0,40", "308:0,40,90"}));
    for (const itrDynamicRows* row : scroller.Rows()) {
        EXPECT_EQ(row->x(), 20);
        EXPECT_EQ(row->width(), 444);
        EXPECT_EQ(row->parentWidget(), &scroller);
        EXPECT_TRUE(row->isVisible());
    }
    EXPECT_EQ(scroller.Rows()[0]->height(), 40);
    EXPECT_EQ(scroller.Rows()[1]->height(), 50);

    // Anchored left and right: a wider panel widens every row and its controls.
    scroller.resize(584, scroller.height());
    for (const itrDynamicRows* row : scroller.Rows()) {
        EXPECT_EQ(row->x(), 20);
        EXPECT_EQ(row->width(), 544);
    }
    EXPECT_EQ(scroller.Rows()[0]->findChild<QCheckBox*>("chkDynamic")->geometry(), QRect(1, 11, 543, 20));
    EXPECT_EQ(scroller.Rows()[1]->findChild<QLineEdit*>("txtData")->geometry(), QRect(5, 24, 537, 22));
    EXPECT_EQ(scroller.Rows()[1]->height(), 50);

    EXPECT_THROW(scroller.AppendRow(nullptr), NilObjectException);
    EXPECT_EQ(scroller.Rows().size(), 3u);
}

TEST_F(RowList, ValidateStopsAtTheFirstRefusalAndSaveReachesEveryRowInOrder)
{
    ccScroller scroller;
    // No rows: everything passes and the designed height stays.
    EXPECT_TRUE(scroller.Validate());
    scroller.Save();
    EXPECT_EQ(scroller.height(), 100);

    auto* first = new FakeRow(40, &log, "1");
    auto* second = new FakeRow(40, &log, "2");
    auto* third = new FakeRow(40, &log, "3");
    for (FakeRow* row : {first, second, third})
        scroller.AppendRow(row);
    second->refuse = true;
    third->bError(true); // left from an earlier refusal: not validated now, so kept
    EXPECT_FALSE(scroller.Validate());
    EXPECT_EQ(log, QStringList({"validate 1", "validate 2"}));
    EXPECT_EQ(rowtest::Refusals(prompts), QStringList({"refused 2"}));
    EXPECT_FALSE(first->bError());
    EXPECT_TRUE(second->bError());
    EXPECT_TRUE(third->bError());

    log.clear();
    second->refuse = false;
    third->bError(false);
    EXPECT_TRUE(scroller.Validate());
    EXPECT_FALSE(second->bError());
    scroller.Save();
    EXPECT_EQ(log, QStringList({"validate 1", "validate 2", "validate 3", "save 1", "save 2", "save 3"}));
}

TEST_F(RowList, DeleteAllRowsDestroysLastFirstAndAnnouncesNothing)
{
    ccScroller scroller;
    QStringList destroyed;
    for (const char* name : {"1", "2", "3"}) {
        auto* row = new FakeRow(30, &log, name);
        QObject::connect(row, &QObject::destroyed, [&destroyed, name] { destroyed << name; });
        scroller.AppendRow(row);
    }
    int announced = 0;
    QObject::connect(&scroller, &ccScroller::ListResized, [&] { ++announced; });
    scroller.DeleteAllRows();
    EXPECT_EQ(destroyed, QStringList({"3", "2", "1"}));
    EXPECT_TRUE(scroller.Rows().empty());
    EXPECT_EQ(scroller.height(), 0);
    EXPECT_EQ(announced, 0);

    // The list's own DeleteAllRows leaves its rows alone.
    ccDynamicList list;
    list.AppendRow(new FakeRow(150, &log, "x"));
    list.DeleteAllRows();
    EXPECT_EQ(list.ccScroller1()->Rows().size(), 1u);
    EXPECT_EQ(list.ccScroller1()->height(), 150);
    EXPECT_FALSE(list.vScroll()->isHidden());
}

TEST_F(RowList, TheErrorFillCoversTheWholeRowOnlyWhileTheRowIsInError)
{
    ccDynamicStrings row;
    RecordingGraphics g(400, 50);
    row.Event_Paint(g);
    EXPECT_TRUE(g.Ops().isEmpty());
    row.bError(true);
    row.bOddRow(true); // changes nothing drawn
    row.Event_Paint(g);
    ASSERT_EQ(g.Ops().size(), 1);
    EXPECT_EQ(g.Ops()[0].name, "FillRect");
    EXPECT_EQ(g.Ops()[0].args, QList<double>({0, 0, 400, 50}));
    EXPECT_EQ(g.Ops()[0].color, QColor(0xFF, 0xA2, 0xA1));
    // The shared default validation clears the mark and passes.
    EXPECT_TRUE(row.Validate());
    EXPECT_FALSE(row.bError());
    g.Clear();
    row.Event_Paint(g);
    EXPECT_TRUE(g.Ops().isEmpty());
}

TEST_F(RowList, TheBarShowsOnlyWhileRowsDoNotFitAndItsValueMovesThePanel)
{
    ccDynamicList list;
    list.resize(550, 92);
    list.show();
    QScrollBar* bar = list.vScroll();
    ccScroller* panel = list.ccScroller1();
    // Before any row the panel keeps its designed 100 pixels, 8 more than fit.
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->maximum(), 8);
    EXPECT_EQ(bar->geometry(), QRect(535, 0, 15, 92));
    EXPECT_EQ(panel->width(), 534);
    int resized = 0;
    QObject::connect(&list, &ccDynamicList::ListResized, [&] { ++resized; });

    list.AppendRow(new FakeRow(60, &log, "1"));
    EXPECT_EQ(resized, 1);
    EXPECT_TRUE(bar->isHidden());
    list.AppendRow(new FakeRow(60, &log, "2"));
    EXPECT_EQ(resized, 2);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->maximum(), 120 - 92);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->pageStep(), 20);

    bar->setValue(10);
    EXPECT_EQ(panel->y(), -10);
    // Shrunk: the maximum grows by the same amount, the value stays.
    list.resize(550, 82);
    EXPECT_EQ(bar->maximum(), 38);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(panel->y(), -10);
    // The bar keeps the value within its range when the maximum drops below it.
    list.resize(550, 115);
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(panel->y(), -5);
    // Enlarged until everything fits: hidden, back at the top.
    list.resize(550, 300);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(panel->y(), 0);
    EXPECT_EQ(panel->width(), 534);
    EXPECT_GE(resized, 5);
}

// The popups of the rows: the wheel turned over one the user has not focused scrolls the
// list and leaves the answer; over the focused one it steps the answer as a popup does.
TEST_F(RowList, TheWheelOverAPopupTheUserHasNotFocusedScrollsTheListAndLeavesTheAnswer)
{
    ccDynamicList list;
    list.resize(500, 150);
    auto* when = new ccDynamicDateTime;
    list.AppendRow(when);
    when->Load(rowtest::Make("Default", "sqlite|DateTime", "2024-03-01 09:30:00"), nullptr);
    auto* choice = new ccDynamicUserList;
    list.AppendRow(choice);
    auto condition = rowtest::Make("UserList", "sqlite|Text", "b");
    condition->aroUserValues = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
    choice->Load(condition, nullptr);
    list.show();
    QApplication::setActiveWindow(&list);
    QScrollBar* bar = list.vScroll();
    ASSERT_FALSE(bar->isHidden());

    const ccTime* time = when->ccTime1();
    for (QComboBox* popup : {time->pmHour(), time->pmMinutes(), time->pmAMPM(), choice->pmList()}) {
        const std::string name = popup->objectName().toStdString();
        const int chosen = popup->currentIndex();
        ASSERT_GE(chosen, 0) << name;
        const auto turn = [popup] {
            const QPointF middle = QRectF(popup->rect()).center();
            QWheelEvent notch(middle, popup->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // As the window system delivers it: given focus by the wheel where the popup
            // takes it so, and passed on to the popup's parents where it leaves it unhandled.
            QSpontaneKeyEvent::setSpontaneous(&notch);
            QApplication::instance()->notify(popup, &notch);
        };
        bar->setValue(0);
        turn();
        EXPECT_EQ(popup->currentIndex(), chosen) << name;
        EXPECT_FALSE(popup->hasFocus()) << name;
        EXPECT_EQ(bar->value(), 3) << name;

        popup->setFocus();
        turn();
        EXPECT_NE(popup->currentIndex(), chosen) << name;
        EXPECT_EQ(bar->value(), 3) << name;
        popup->clearFocus();
    }
}

TEST_F(RowList, TheWheelMovesThreePixelsPerUnitOnlyWhileTheBarShowsAndIsNeverHandled)
{
    ccDynamicList list;
    list.resize(500, 100);
    list.show();
    list.AppendRow(new FakeRow(50, &log, "1"));
    QScrollBar* bar = list.vScroll();
    EXPECT_FALSE(list.Event_MouseWheel(10, 10, 0, 2));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(list.ccScroller1()->y(), 0);

    list.AppendRow(new FakeRow(100, &log, "2"));
    ASSERT_FALSE(bar->isHidden());
    bar->setValue(10);
    EXPECT_FALSE(list.Event_MouseWheel(10, 10, 0, 2));
    EXPECT_EQ(bar->value(), 16);
    EXPECT_EQ(list.ccScroller1()->y(), -16);

    // A real wheel notch towards the user shows rows further down.
    QWheelEvent down(QPointF(10, 10), list.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &down);
    EXPECT_FALSE(down.isAccepted());
    EXPECT_EQ(bar->value(), 19);
    QWheelEvent up(QPointF(10, 10), list.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &up);
    EXPECT_EQ(bar->value(), 13);
    EXPECT_EQ(list.ccScroller1()->y(), -13);
}

/*
 * Drives a RibbonCanvas with synthetic clicks and accelerator keys, and checks the resulting tab,
 * signals, menus and geometry. The fixture builds three tabs, with one section of buttons on the
 * first, and each test starts from a new copy. Click positions come from the ribbon's own
 * rectangles, so the tests follow its layout instead of fixed coordinates. The menu test depends
 * on order: the reply to the popup is queued before the click that opens it.
 */
#include "platform/widgets/RibbonCanvas.h"
#include "support/CaptionFit.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class RibbonCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ribbon.resize(1329, RibbonCanvas::kExpandedHeight);
        // Far beyond the width of 1329; the collapse test still expects the hide button to end
        // within the widget.
        ribbon.HideButtonLeft = 99999;
        auto rig = std::make_shared<RibbonTab>("RigData", "Rig Data (&1)");
        auto edit = std::make_shared<RibbonSection>("Edit", "Edit Rig");
        edit->Buttons.push_back(std::make_shared<RibbonButton>("AddFixture", "Add Fixtures", QImage(), QImage(), 0, false, false,
                                                               true, true, QString(), QImage()));
        // A default-constructed button, without id or caption, sits among the others, so lookups
        // and layout have to cope with one.
        edit->Buttons.push_back(std::make_shared<RibbonButton>());
        auto disabled = std::make_shared<RibbonButton>("DeleteFixture", "Delete", QImage(), QImage(), 0, false, false, true, true,
                                                       QString(), QImage());
        disabled->Enabled = false;
        edit->Buttons.push_back(disabled);
        // The second of the four flags is true here and on SetFirstUsedCue, the two buttons whose
        // ButtonMenuRect the tests use.
        edit->Buttons.push_back(std::make_shared<RibbonButton>("CueList", "Cue List", QImage(), QImage(), 0, false, true, true,
                                                               true, QString(), QImage()));
        rig->Sections.push_back(edit);
        ribbon.Tabs.push_back(rig);
        // Shares its id with the button CueList, so an id alone does not tell a tab from a button.
        auto cues = std::make_shared<RibbonTab>("CueList", "Cue List (&4)");
        ribbon.Tabs.push_back(cues);
        // A doubled ampersand stands for a literal one: the caption shows as R&D and the tab gets
        // no shortcut key.
        auto amp = std::make_shared<RibbonTab>("Amp", "R&&D");
        ribbon.Tabs.push_back(amp);
    }
    RibbonCanvas ribbon;
};

TEST_F(RibbonCanvasTest, ShortcutsAndTabChange)
{
    EXPECT_EQ(ribbon.Tabs[0]->ShortcutKey(), QChar('1'));
    EXPECT_EQ(ribbon.Tabs[0]->DisplayCaption(), "Rig Data (1)");
    EXPECT_TRUE(ribbon.Tabs[2]->ShortcutKey().isNull());
    EXPECT_EQ(ribbon.Tabs[2]->DisplayCaption(), "R&D");

    QSignalSpy change(&ribbon, &RibbonCanvas::Change);
    // Value is the index of the selected tab: '4' comes from "Cue List (&4)", the tab at index 1.
    ribbon.SendAcceleratorKey('4');
    EXPECT_EQ(ribbon.Value(), 1);
    ribbon.SendAcceleratorKey('4');
    // No tab has this key, so of the three keys sent only the first raises Change.
    ribbon.SendAcceleratorKey('9');
    EXPECT_EQ(change.count(), 1) << "selecting the selected tab changes nothing";
    QTest::mouseClick(&ribbon, Qt::LeftButton, {}, ribbon.TabRect(0).center());
    EXPECT_EQ(ribbon.Value(), 0);
    EXPECT_EQ(change.count(), 2);
}

TEST_F(RibbonCanvasTest, ClicksRaiseActionOnlyForEnabledButtonsAndNeverChangeSelected)
{
    QSignalSpy action(&ribbon, &RibbonCanvas::Action);
    // The center of a null rectangle lies at the widget's corner, so without this check the click
    // would land on something else.
    ASSERT_FALSE(ribbon.ButtonRect("AddFixture").isNull());
    QTest::mouseClick(&ribbon, Qt::LeftButton, {}, ribbon.ButtonRect("AddFixture").center());
    QTest::mouseClick(&ribbon, Qt::LeftButton, {}, ribbon.ButtonRect("DeleteFixture").center());
    // Two clicks, one on a disabled button, give one signal. It must be an ASSERT because the next
    // lines index the first entry.
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action[0][0].toString(), "Edit");
    EXPECT_EQ(action[0][1].toString(), "AddFixture");
    // The lower-case id still finds AddFixture, so lookup ignores case; an unknown id yields null.
    EXPECT_FALSE(ribbon.GetButton("addfixture")->Selected);
    EXPECT_EQ(ribbon.GetButton("Missing"), nullptr);
}

TEST_F(RibbonCanvasTest, MenuPartAsksForAMenuAndReportsTheChoice)
{
    QString askedFor;
    ribbon.GetMenu = [&](const QString&, const QString& id) {
        askedFor = id;
        auto root = MenuItem::Make();
        root->Append(MenuItem::Make("Main Cue List", QString("Main Cue List")));
        return root;
    };
    QSignalSpy menuAction(&ribbon, &RibbonCanvas::MenuAction);
    // The menu pops up under the button's menu part; the user clicks its entry, then
    // dismisses it the second time.
    QStringList offered;
    for (bool pick : {true, false}) {
        // Captured by reference, itself included, so it has to outlive its timers; it does so as
        // long as the click below returns only after the menu has closed.
        std::function<void()> choose = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // The popup may not be up yet when the timer first fires, so this tries again every 5
            // ms.
            if (!menu || !menu->isVisible()) {
                QTimer::singleShot(5, choose);
                return;
            }
            // Runs once per round; without clearing, the second round would hold the entry twice.
            offered.clear();
            for (QAction* a : menu->actions())
                offered << a->text();
            if (pick)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
            else
                X11Keys::Click(menu, Qt::Key_Escape);
        };
        // Queued before the click, because the open menu keeps control inside that click until it
        // is dismissed.
        QTimer::singleShot(0, choose);
        QTest::mouseClick(&ribbon, Qt::LeftButton, {}, ribbon.ButtonMenuRect("CueList").center());
        EXPECT_EQ(offered, QStringList{"Main Cue List"});
    }
    EXPECT_EQ(askedFor, "CueList");
    // The menu opens twice but only the picked entry is reported; dismissing it with Escape raises
    // nothing.
    ASSERT_EQ(menuAction.count(), 1);
    EXPECT_EQ(menuAction[0][2].value<MenuItem::Ptr>()->Text, "Main Cue List");
}

TEST_F(RibbonCanvasTest, HideButtonCollapsesAndRestores)
{
    QSignalSpy minimized(&ribbon, &RibbonCanvas::Minimized);
    QSignalSpy restored(&ribbon, &RibbonCanvas::Restored);
    EXPECT_LE(ribbon.HideButtonRect().right(), ribbon.width());
    QTest::mouseClick(&ribbon, Qt::LeftButton, {}, ribbon.HideButtonRect().center());
    EXPECT_TRUE(ribbon.IsMinimized());
    EXPECT_EQ(ribbon.height(), RibbonCanvas::kTabStripHeight);
    // The rectangle is asked for again because collapsing may have moved the button.
    QTest::mouseClick(&ribbon, Qt::LeftButton, {}, ribbon.HideButtonRect().center());
    EXPECT_EQ(ribbon.height(), RibbonCanvas::kExpandedHeight);
    EXPECT_EQ(minimized.count(), 1);
    EXPECT_EQ(restored.count(), 1);
}

// Two-line captions under the icon, on a button with a menu too; the captions
// of a tab that is not shown are reported as well.
TEST_F(RibbonCanvasTest, CaptionsWrapOntoTwoLinesWithinTheButtonOnEveryTab)
{
    auto docs = std::make_shared<RibbonSection>("Documentation", "Documentation");
    docs->Buttons.push_back(std::make_shared<RibbonButton>("SetFirstUsedCue", "Set First Used Cue", QImage(), QImage(), 80, false,
                                                           true, true, true, QString(), QImage()));
    docs->Buttons.push_back(std::make_shared<RibbonButton>("UpdateFromConsolePatch", "Update From Patch", QImage(), QImage(), 90,
                                                           false, false, true, true, QString(), QImage()));
    // Added to the tab at index 1 before that tab is selected, so the fit check also covers
    // captions that are not on screen.
    ribbon.Tabs[1]->Sections.push_back(docs);
    EXPECT_TRUE(CaptionsFit(&ribbon));

    QStringList owners;
    for (const DrawnCaption& c : ribbon.DrawnCaptions())
        owners << c.owner;
    // The prefix tells owners with equal ids apart. The list mixes buttons of the first and second
    // tabs, so neither tab's captions may be missing.
    for (const char* owner :
         {"tab CueList", "section Edit", "section Documentation", "button SetFirstUsedCue", "button AddFixture"})
        EXPECT_TRUE(owners.contains(owner)) << owner;

    // Selects the tab that holds the button before reading its geometry.
    ribbon.SetValue(1);
    const QRect button = ribbon.ButtonRect("SetFirstUsedCue");
    const QRect menu = ribbon.ButtonMenuRect("SetFirstUsedCue");
    // Stays null, with height 0, if no caption has this owner, and the height check then fails.
    QRect caption;
    for (const DrawnCaption& c : ribbon.DrawnCaptions())
        if (c.owner == "button SetFirstUsedCue")
            caption = c.room;
    EXPECT_GE(caption.height(), 2 * QFontMetrics(ribbon.font()).lineSpacing());
    EXPECT_GE(menu.height(), 10);
    EXPECT_GT(menu.top(), caption.bottom());
    EXPECT_TRUE(button.contains(caption) && button.contains(menu));
    // Leaves one text line free at the bottom: with a font 16 pixels high, the button must end at
    // least 16 above the expanded height.
    EXPECT_LE(button.bottom(), RibbonCanvas::kExpandedHeight - QFontMetrics(ribbon.font()).height())
        << "the section caption keeps its line";
}

} // namespace

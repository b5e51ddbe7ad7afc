/*
 * Checks the MenuItem tree and the two ways it reaches Qt. FillMenu builds a QMenu from the tree
 * and reports a triggered entry through a callback, while MenuBarMirror builds a menu bar once and
 * then carries entry state over on Sync. The pop-up test instead replaces the user's choice with a
 * handler that belongs to the class and not to one menu.
 */
#include "platform/menus/MenuBarMirror.h"
#include "platform/menus/MenuItem.h"
#include "platform/runtime/OrvException.h"

#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <gtest/gtest.h>

namespace {

// The tests below address entries by position: 0 is File, which holds FileAbout, 1 is the
// separator and 2 is Stop ALL Scripts. Changing the order breaks them.
MenuItem::Ptr sampleMenu()
{
    auto root = MenuItem::Make();
    auto file = MenuItem::Make("File");
    file->Name = "FileMenu";
    auto about = MenuItem::Make("About Orvane...");
    about->Name = "FileAbout";
    file->Append(about);
    root->Append(file);
    root->Append(MenuItem::Separator());
    root->Append(MenuItem::Make("Stop ALL Scripts"));
    return root;
}

TEST(MenuItemTest, TreeLookupAndBounds)
{
    auto root = sampleMenu();
    EXPECT_EQ(root->Count(), 3);
    // The lookup ignores letter case and descends into submenus, since FileAbout sits one level
    // below the root's own entries.
    ASSERT_NE(root->FindItem("fileabout"), nullptr);
    EXPECT_EQ(root->FindItem("FILEABOUT")->Text, "About Orvane...");
    EXPECT_EQ(root->FindItem("FileAbout")->Parent(), root->Item(0).get());
    EXPECT_EQ(root->FindItem("Missing"), nullptr);
    EXPECT_TRUE(root->Item(1)->IsSeparator());
    EXPECT_THROW(root->Item(3), OutOfBoundsException);
    EXPECT_THROW(root->Remove(-1), OutOfBoundsException);
    EXPECT_THROW(root->Append(nullptr), NilObjectException);
}

TEST(MenuItemTest, PopUpAnswersTheScriptedChoice)
{
    auto root = sampleMenu();
    MenuItem::SetPopupHandler([](const MenuItem::Ptr& r) { return r->Item(2); });
    EXPECT_EQ(root->PopUp(QPoint())->Text, "Stop ALL Scripts");
    MenuItem::SetPopupHandler([](const MenuItem::Ptr&) { return MenuItem::Ptr(); });
    EXPECT_EQ(root->PopUp(QPoint()), nullptr);
    // The handler is static, so leaving it set would carry this test's answer into later ones.
    MenuItem::SetPopupHandler(nullptr);
}

TEST(MenuItemTest, FillMenuMirrorsTheTree)
{
    auto root = sampleMenu();
    root->Item(2)->Enabled = false;
    QMenu menu;
    MenuItem::Ptr chosen;
    root->FillMenu(&menu, [&](const MenuItem::Ptr& i) { chosen = i; });
    const auto actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_NE(actions[0]->menu(), nullptr);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isEnabled());
    // The callback was given for the root only, yet it must also serve the submenu and receive the
    // MenuItem behind the action.
    actions[0]->menu()->actions()[0]->trigger();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Name, "FileAbout");
    // Qt takes a single & in a caption as the mark of a shortcut letter, and draws one & for two.
    EXPECT_EQ(MenuItem::LiteralAmpersands("R&D Script"), "R&&D Script");
}

TEST(MenuItemTest, AnEntryWithAPictureAndNoCaptionShowsThePictureWhole)
{
    // Each picture has one solid colour of its own, so the pixels of either can be counted in the
    // grabbed menu.
    QImage sample(140, 36, QImage::Format_ARGB32_Premultiplied);
    sample.fill(QColor(200, 0, 0));
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icon.fill(QColor(0, 0, 200));
    auto root = MenuItem::Make();
    auto styles = MenuItem::Make("Styles");
    auto picture = MenuItem::Make();
    picture->Icon = sample;
    styles->Append(picture);
    auto captioned = MenuItem::Make("Landscape");
    captioned->Icon = icon;
    styles->Append(captioned);
    root->Append(styles);
    QMenu menu;
    MenuItem::Ptr chosen;
    root->FillMenu(&menu, [&](const MenuItem::Ptr& i) { chosen = i; });
    QMenu* sub = menu.actions().at(0)->menu();
    ASSERT_NE(sub, nullptr);

    const QRect pictureCell = sub->actionGeometry(sub->actions().at(0));
    EXPECT_GE(pictureCell.width(), sample.width());
    EXPECT_GE(pictureCell.height(), sample.height());
    // Drawn unscaled: every pixel of the sample, and no more of its colour.
    const QImage shown = sub->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0, blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            red += pixel == qRgb(200, 0, 0);
            blue += pixel == qRgb(0, 0, 200);
        }
    // That is 140 * 36 = 5040. The grab is in device pixels, so the equality needs a pixel ratio
    // of 1.
    EXPECT_EQ(red, sample.width() * sample.height());
    // A captioned entry keeps its picture as a small icon beside the caption.
    EXPECT_LT(sub->actionGeometry(sub->actions().at(1)).height(), icon.height());
    EXPECT_GT(blue, 0);
    EXPECT_LT(blue, icon.width() * icon.height());

    sub->actions().at(0)->trigger();
    EXPECT_EQ(chosen, picture);
}

TEST(MenuItemTest, TheMenuBarShowsAndFollowsAnEntrysCheckMark)
{
    auto root = sampleMenu();
    MenuItem::Ptr about = root->FindItem("FileAbout");
    about->Checked = true;
    QMenuBar bar;
    MenuBarMirror mirror(
        &bar, root, [](const QString&) {}, nullptr);
    mirror.Build();
    mirror.Sync();
    QAction* action = mirror.Action("FileAbout");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(action->isChecked());
    about->Checked = false;
    // The QAction fetched earlier is read again after this call, so Sync has to update it in place
    // and not replace it.
    mirror.Sync();
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(action->isCheckable()) << "an unchecked entry draws no empty box";
}

} // namespace

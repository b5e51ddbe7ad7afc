#include "PresetDocWindowFixture.h"

#include "common/controls/KECheckBox.h"
#include "common/controls/KEComboBox.h"
#include "common/controls/KEPopupMenu.h"
#include "presets/documentation/dlogAddUserSort.h"
#include "platform/menus/MenuItem.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Two presets with focused channel entries, the first selected by a click.
class PresetDocInfoRoads : public PresetDocWindowTest {
protected:
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        red = preset("Color", "12", "Red", 1);
        blue = preset("Color", "13", "Blue", 2);
        red101 = channel(red, 101, 0, true);
        red102 = channel(red, 102, 0, true);
        blue101 = channel(blue, 101, 0, true);
        refresh();
        clickCell(presets(), 0, 2);
    }
    // A choice from a ribbon button's menu, as the ribbon offers it.
    bool chooseFromRibbonMenu(const QString& button, const QString& item)
    {
        RibbonCanvas* ribbon = window->ribbMain();
        const QRect r = ribbon->ButtonMenuRect(button);
        if (r.isEmpty())
            return false;
        QStringList offered;
        MenuItem::SetPopupHandler([&](const MenuItem::Ptr& root) -> MenuItem::Ptr {
            MenuItem::Ptr chosen;
            for (int i = 0; i < root->Count(); ++i) {
                offered << root->Item(i)->Text;
                if (root->Item(i)->Text == item)
                    chosen = root->Item(i);
            }
            return chosen;
        });
        QTest::mouseClick(ribbon, Qt::LeftButton, {}, r.center());
        MenuItem::SetPopupHandler({});
        return offered.contains(item);
    }
    QString red, blue, red101, red102, blue101;
};

TEST_F(PresetDocInfoRoads, TickingIgnoreStoresTheFlagAndGreysTheRow)
{
    auto* ignore = view().findChild<KECheckBox*>("ckbxUnused");
    ASSERT_TRUE(ignore && ignore->isEnabled());
    clickBox(ignore);
    EXPECT_EQ(stored(red, "PresetUnused"), "1");
    EXPECT_EQ(stored(blue, "PresetUnused"), "0");
    EXPECT_TRUE(ignore->isChecked());
    EXPECT_EQ(CommandHistory::UndoMenuText().left(5), "Undo ");

    // The list hides it once asked to.
    clickBox(view().findChild<QCheckBox*>("ckbxHideIgnored"));
    EXPECT_EQ(listedNames(), QStringList{"Blue"});
    clickBox(view().findChild<QCheckBox*>("ckbxHideIgnored"));
    clickCell(presets(), 0, 2);

    // Undo gives the flag back and shows it in the box of the preset shown.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(red, "PresetUnused"), "0");
    EXPECT_FALSE(ignore->isChecked());
}

TEST_F(PresetDocInfoRoads, ClearFocussedForTheSelectedPresetsLeavesTheOthersFocused)
{
    ASSERT_TRUE(chooseFromRibbonMenu(QStringLiteral("ClearFocussed"), QStringLiteral("Selected Presets")));
    EXPECT_EQ(stored(red101, "IsFocused"), "0");
    EXPECT_EQ(stored(red102, "IsFocused"), "0");
    EXPECT_EQ(stored(blue101, "IsFocused"), "1");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Clear Preset Focussed Flags");
    EXPECT_EQ(channels().CellCheckState(0, 5), 0) << "the channel list shows the cleared flags";
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(red101, "IsFocused"), "1");
}

TEST_F(PresetDocInfoRoads, ActivatingTheWindowBringsThePhotoButtonsUpToDate)
{
    // A button left in a stale state is set again from the photos shown when the window comes to the front.
    view().bevlPhotoEdit()->setEnabled(true);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    EXPECT_FALSE(view().bevlPhotoEdit()->isEnabled()) << "no photo to edit";
}

// The Set box sends its text on every change the user makes, so each typed
// character is a step of its own.
TEST_F(PresetDocInfoRoads, EachCharacterTypedIntoTheSetBoxIsItsOwnStep)
{
    QLineEdit* set = view().cmboSet()->lineEdit();
    ASSERT_TRUE(set && view().cmboSet()->isEnabled());
    QTest::mouseClick(set, Qt::LeftButton);
    QTest::keyClick(set, Qt::Key_End);
    QTest::keyClicks(set, "XY");
    EXPECT_EQ(stored(red, "Scenery"), "XY");
    EXPECT_EQ(stored(red101, "Scenery"), "XY") << "the channel entries take the preset's set";
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Set");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(red, "Scenery"), "X");
    EXPECT_EQ(view().cmboSet()->currentText(), "X");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Set");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(red, "Scenery"), "");
}

// A renumbering rebuilds the list, after which no preset is shown; saving the
// order as a user order ("+") renumbers nothing and keeps the preset shown.
TEST_F(PresetDocInfoRoads, OrderingEmptiesTheInformationAreaAndSavingTheOrderKeepsIt)
{
    ASSERT_TRUE(view().editNotes()->isEnabled());
    ASSERT_TRUE(choose(view().popmPresetSort(), "Focus Cue"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Order by Focus Cue");
    EXPECT_EQ(view().textPresetName()->text(), "-");
    EXPECT_FALSE(view().editNotes()->isEnabled());
    EXPECT_FALSE(view().cmboSet()->isEnabled());
    EXPECT_EQ(channels().Rows(), 0);

    clickCell(presets(), 0, 2);
    ASSERT_EQ(view().textPresetName()->text(), "Color(12)  - Red");
    auto saved = WhenModal<dlogAddUserSort>([](dlogAddUserSort& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("textName"), "Act 1");
        QTest::mouseClick(d.findChild<QPushButton*>("pushOK"), Qt::LeftButton);
    });
    QTest::mouseClick(view().bevlAddUserOrder(), Qt::LeftButton);
    ASSERT_TRUE(*saved);
    EXPECT_EQ(view().popmPresetSort()->currentText(), "Act 1");
    EXPECT_EQ(view().textPresetName()->text(), "Color(12)  - Red");
    EXPECT_TRUE(view().editNotes()->isEnabled());
    EXPECT_EQ(channels().Rows(), 2);
}

} // namespace

#include "PresetDocWindowFixture.h"

#include "platform/widgets/FGSourceList.h"
#include "presets/data/cntPresetData.h"

#include <QContextMenuEvent>

namespace {

// The preset data page of the show window, chosen on the ribbon, over
// console presets written straight into the show; the views are refreshed
// as after an import.
class PresetDataRoads : public PresetDocWindowTest {
protected:
    void consoleRow(const QString& columns, const QString& values)
    {
        ASSERT_TRUE(show()->SQLExecute(QStringLiteral("INSERT INTO PresetData (%1) VALUES (%2)").arg(columns, values)))
            << show()->ErrorMessage().toStdString();
    }
    void openPage()
    {
        window->BuildPresetTypeArray();
        window->RefreshConsoleDataViews(false);
        clickTab(QStringLiteral("ConsoleData"));
        ASSERT_TRUE(clickRibbon(QStringLiteral("PresetData")));
        ASSERT_EQ(window->CurrentPage(), 7);
    }
    cntPresetData& data() { return *window->viewPresetData(); }
    FGSourceList& sources() { return *data().sourceListPresets(); }
    // The names of an item's children.
    static QStringList children(const FGSourceListItemPtr& item)
    {
        QStringList out;
        for (size_t i = 0; item && i < item->ChildCount(); ++i)
            out << item->Child(i)->Name;
        return out;
    }
    FGSourceListItemPtr item(const QString& section, const QString& name)
    {
        for (const auto& s : sources().Sections())
            if (s->Name == section)
                for (size_t i = 0; i < s->ChildCount(); ++i)
                    if (s->Child(i)->Name == name)
                        return s->Child(i);
        return nullptr;
    }
};

TEST_F(PresetDataRoads, TheArrowKeysInTheSourceListPickAndOpenItsItems)
{
    window->SetConsoleDataFormat(3);
    for (int channel : {1, 2})
        consoleRow("Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber",
                   QStringLiteral("%1, 0, 'Color Palette', '1', 'Red', 1").arg(channel));
    openPage();
    const FGSourceListItemPtr type = item("BY PRESET", "Color Palette");
    ASSERT_TRUE(type);
    sources().setFocus();
    sources().SelectItem(type);
    // Right opens the type's presets when the key goes up.
    QTest::keyClick(&sources(), Qt::Key_Right);
    EXPECT_TRUE(sources().IsExpanded(type));
    QTest::keyClick(&sources(), Qt::Key_Left);
    EXPECT_FALSE(sources().IsExpanded(type));
    QTest::keyClick(&sources(), Qt::Key_Right);
    // Down picks the first preset; the list shows its channels once its run ends.
    QTest::keyClick(&sources(), Qt::Key_Down);
    ASSERT_TRUE(sources().GetSelectedItem());
    EXPECT_EQ(sources().GetSelectedItem()->Name, "(1) Red");
    ListSheet* grid = data().listPresetChannel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !data().IsRunInProgress() && grid->Rows() == 2; }, 5000)) << grid->Rows();
}

TEST_F(PresetDataRoads, AFixtureWithChannelZeroInThePatchGetsThePresetsOfItsType)
{
    window->SetConsoleDataFormat(4);
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral("INSERT INTO Patch (Channel, Fixture, Type) VALUES (0, 7, 'Spot')")));
    // A preset for every fixture of the type, one for all fixtures, and one of another fixture.
    consoleRow("Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber, Mode, FixtureType",
               "0, 0, '2.Color', '1', 'Red', 1, 1, 'Spot'");
    consoleRow("Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber, Mode, FixtureType",
               "0, 0, '4.Gobo', '2', 'Spin', 2, 2, ''");
    consoleRow("Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber, Mode, FixtureType",
               "3, 9, '3.Beam', '3', 'Narrow', 3, 0, 'Wash'");
    openPage();
    const QStringList grouped = children(item("BY CHANNEL", "Chan/Fix 0/7"));
    EXPECT_EQ(grouped, (QStringList{"2.Color", "4.Gobo"}));
    // The same as one query per item finds.
    data().SetPerChannelTypeQueries(true);
    data().InitView();
    EXPECT_EQ(children(item("BY CHANNEL", "Chan/Fix 0/7")), grouped);
    data().SetPerChannelTypeQueries(false);
}

// A dimmer patched as channel 4 with fixture 0: its item lists its own preset, the
// global one of its type (the patch's type without its number) and the universal one.
TEST_F(PresetDataRoads, AChannelWithFixtureZeroInThePatchListsTheGlobalPresetsOfItsType)
{
    window->SetConsoleDataFormat(4);
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral("INSERT INTO Patch (Channel, Fixture, Type) VALUES (4, 0, '2 Dimmer 00')")));
    const QString columns
        = QStringLiteral("Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber, Mode, FixtureType");
    consoleRow(columns, "4, 0, '1.Dimmer', '1', 'Own', 1, 0, 'Dimmer 00'");
    consoleRow(columns, "0, 0, '1.Dimmer', '2', 'Half', 2, 1, 'Dimmer 00'");
    consoleRow(columns, "0, 0, '1.Dimmer', '3', 'All', 3, 2, ''");
    consoleRow(columns, "0, 0, '1.Dimmer', '4', 'Other', 4, 1, 'Spot'");
    openPage();
    const FGSourceListItemPtr channel = item("BY CHANNEL", "Chan/Fix 4/0");
    ASSERT_TRUE(channel);
    sources().SelectItem(channel);
    ListSheet* grid = data().listPresetChannel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !data().IsRunInProgress() && grid->Rows() > 0; }, 5000));
    QStringList listed;
    for (int64_t row = 0; row < grid->Rows(); ++row)
        listed << grid->CellText(row, 1) + " " + grid->CellText(row, 6);
    EXPECT_EQ(listed, (QStringList{"Selective Own", "Global Half", "Universal All"}));
}

TEST_F(PresetDataRoads, ShowInPresetDocumentationSelectsThePresetAndTheClickedChannel)
{
    window->SetConsoleDataFormat(4);
    // Channel 1 on fixture 11, and fixture 12 without a channel.
    consoleRow("Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber, Mode", "1, 11, '2.Color', '1', 'Red', 1, 0");
    consoleRow("Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber, Mode",
               "NULL, 12, '2.Color', '1', 'Red', 1, 0");
    const QString red = preset("2.Color", "1", "Red", 1);
    channel(red, 1, 11);
    channel(red, 0, 12);
    refresh();
    openPage();
    const FGSourceListItemPtr type = item("BY PRESET", "2.Color");
    ASSERT_TRUE(type && type->ChildCount() == 1);
    sources().SelectItem(type->Child(0));
    ListSheet* grid = data().listPresetChannel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !data().IsRunInProgress() && grid->Rows() == 2; }, 5000));
    int64_t fixtureColumn = -1;
    for (int64_t c = 0; c < grid->Cols(); ++c)
        if (grid->Heading(c) == QLatin1String("Fixture"))
            fixtureColumn = c;
    ASSERT_GE(fixtureColumn, 0);

    // A right click on each row, in the column of its ID: the preset and that row's channel entry are selected.
    for (int64_t row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const QString fixture = grid->Cell(row, fixtureColumn);
        auto seen = ChooseInNextMenu(QStringLiteral("Show in Preset Documentation"));
        const QPoint at = cellPoint(*grid, row, grid->Cols() - 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &event);
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen->chosen; }, 3000)) << "the grid offers its menu";
        EXPECT_EQ(window->CurrentPage(), 2) << "the preset documentation is shown";
        ASSERT_EQ(selectedRows(presets()), std::vector<int64_t>{0});
        const std::vector<int64_t> chosen = selectedRows(channels());
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(channels().Cell(chosen[0], 1), fixture);
        clickTab(QStringLiteral("ConsoleData"));
        ASSERT_TRUE(clickRibbon(QStringLiteral("PresetData")));
    }
}

} // namespace

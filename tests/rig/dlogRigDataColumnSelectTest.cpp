// The rig data column chooser: its window, the filling of its lists, the
// list editing, the reading of a column list and OK.

#include "RigColumnChooserFixture.h"

#include "platform/runtime/EventGuard.h"
#include "platform/text/LocalizedStrings.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>
#include <set>

namespace {

using Chooser = RigColumnChooserTest;

// The chooser's title lookup and its three orders, pinned against the
// column table.
TEST(RigDataColumnChooserTable, TitlesFindTheirColumnsWholeAndIgnoringCase)
{
    // A null key means the lookup must find nothing. Titles and property keys are separate names:
    // "Label" finds the column with key "Name", while "Name" itself is no title. A part of a title
    // ("Multicore W") or a leading blank (" Channel") finds nothing either.
    const std::pair<const char*, const char*> cases[] = {
        {"Label", "Name"},
        {"label", "Name"},
        {"Name", nullptr},
        {"Multicore", "SupplyMulti"},
        {"Multicore Way", "SupplyMultiWay"},
        {"multicore way", "SupplyMultiWay"},
        {"Multicore W", nullptr},
        {"DMX Mode", "Profile"},
        {"DMX Profile", nullptr},
        {"DMX Slots", "NumChans"},
        {"Fixture Power", "FixturePower"},
        {"Fixture Options", "FixtureOptionState"},
        {" Channel", nullptr},
        {"", nullptr},
        {"Cue Number", nullptr},
        {"User 6", "User6"},
    };
    for (const auto& [title, key] : cases) {
        const RigDataColumn* c = RigDataColumn::FindByTitle(QString::fromLatin1(title));
        // A failed lookup gives a null QString, and so does fromLatin1 on a null pointer, so the
        // rows that expect no column go through the same comparison as the others.
        EXPECT_EQ(c ? c->key : QString(), QString::fromLatin1(key)) << title;
    }
    // The view's stored lists still take "DMX Profile" for the DMX mode.
    EXPECT_TRUE(RigDataColumn::All()[size_t(RigDataColumn::IndexOfKey(QStringLiteral("Profile")))].Matches(
        QStringLiteral("DMX Profile")));
}

// The base list is written out by hand and compared with the table row by row. The two other
// orders are then derived from it, so a column added to the table needs a row here, new counts and
// perhaps new slice positions.
TEST(RigDataColumnChooserTable, PinsTitlesPropertiesDefaultWidthsAndTheThreeOrders)
{
    // One expected row: the title the chooser shows, the key of the view property, and the width
    // that OK writes when Default Widths is ticked.
    struct Row {
        const char* title;
        const char* key;
        int defaultWidth;
    };
    // The base order: Add All, and Remove All keeping "Channel".
    const std::vector<Row> base = {
        {"Accessory", "Accessory", 60},
        {"Address", "Address", 60},
        {"Beam Address", "BAddress", 60},
        {"Baffle", "Baffle", 60},
        {"Option Bay 1", "Bay1Option", 90},
        {"Option Bay 2", "Bay2Option", 90},
        {"Colour Address", "CAddress", 60},
        {"Case Colour", "CaseColour", 60},
        {"Channel", "Channel", 70},
        {"Circuit", "Circuit", 60},
        {"Console ID", "ConsoleID", 60},
        {"Console Fixture Profile", "ConsoleFixtureProfile", 60},
        {"Console Patch Layer", "ConsolePatchLayer", 60},
        {"Device Type", "DeviceType", 60},
        {"External ID", "ExternalID", 60},
        {"Filter", "Filter", 60},
        {"Fixture Type", "FixtureType", 90},
        {"Fixture ID", "FixtureID", 60},
        {"Fixture Number", "FixtureNumber", 60},
        {"Fixture Options", "FixtureOptionState", 60},
        {"Fixture Power", "FixturePower", 80},
        {"Frost", "Frost", 60},
        {"Gate Gobo", "GateGobo", 60},
        {"Gobo/Colour Load", "GoboColourLoad", 150},
        {"Intensity Address", "IAddress", 80},
        {"Instrument Type", "InstrumentType", 60},
        {"Internal Lens", "InternalLens", 85},
        {"Lamp", "Lamp", 60},
        {"Lamp Power", "LampPower", 80},
        {"Lens", "Lens", 60},
        {"Location X", "LocationX", 60},
        {"Location Y", "LocationY", 60},
        {"Location Z", "LocationZ", 60},
        {"Label", "Name", 80},
        {"Match Flag", "MatchFlag", 60},
        {"Mounting", "Mounting", 60},
        {"DMX Slots", "NumChans", 80},
        {"Orientation", "Orientation", 60},
        {"Position", "Position", 60},
        {"DMX Mode", "Profile", 80},
        {"Purpose", "Purpose", 60},
        {"Repeater", "Repeater", 60},
        {"Repeater Port", "RepeaterPort", 60},
        {"Rotation X", "RotationX", 60},
        {"Rotation Y", "RotationY", 60},
        {"Rotation Z", "RotationZ", 60},
        {"Serial Number", "SerialNumber", 70},
        {"Supply Address", "SupplyAddress", 60},
        {"System", "System", 60},
        {"Multicore", "SupplyMulti", 60},
        {"Multicore Way", "SupplyMultiWay", 60},
        {"Unit Number", "UnitNum", 42},
        {"User 1", "User1", 60},
        {"User 2", "User2", 60},
        {"User 3", "User3", 60},
        {"User 4", "User4", 60},
        {"User 5", "User5", 60},
        {"User 6", "User6", 60},
        {"Weight", "Weight", 60},
    };
    // Both sizes are asserted, not just expected, because the loop below indexes the table by the
    // positions of the base list and would read past its end if the table were shorter.
    ASSERT_EQ(base.size(), 59u);
    const auto& table = RigDataColumn::InChooserOrder(RigDataColumn::ChooserOrder::Table);
    ASSERT_EQ(table.size(), 59u);
    std::set<QString> keys;
    for (size_t i = 0; i < base.size(); ++i) {
        EXPECT_EQ(table[i]->ChooserTitle(), QString::fromLatin1(base[i].title)) << i;
        EXPECT_EQ(table[i]->key, QString::fromLatin1(base[i].key)) << base[i].title;
        EXPECT_EQ(table[i]->resetWidth, base[i].defaultWidth) << base[i].title;
        // The pointers are compared, not the contents: the title lookup and the ordered list must
        // hand out the same column object.
        EXPECT_EQ(RigDataColumn::FindByTitle(QString::fromLatin1(base[i].title)), table[i]) << base[i].title;
        keys.insert(table[i]->key);
    }
    // 59 rows that give 59 different keys leave no room for a column listed twice.
    EXPECT_EQ(keys.size(), 59u) << "every column once";

    // The other orders differ from the base in one run of three rows each. Opening rearranges rows
    // 48 to 50 (System, Multicore, Multicore Way), blank rearranges rows 13 to 15 (Device Type,
    // External ID, Filter). The mid() slices keep everything before and after that run.
    QStringList baseTitles;
    for (const Row& r : base)
        baseTitles << QString::fromLatin1(r.title);
    const auto titles = [](RigDataColumn::ChooserOrder order) {
        QStringList t;
        for (const RigDataColumn* c : RigDataColumn::InChooserOrder(order))
            t << c->ChooserTitle();
        return t;
    };
    // Opening: "Multicore" and "Multicore Way" before "System".
    EXPECT_EQ(titles(RigDataColumn::ChooserOrder::Opening),
              (baseTitles.mid(0, 48) + QStringList{"Multicore", "Multicore Way", "System"} + baseTitles.mid(51)));
    // Blank: "Filter" after "Console Patch Layer".
    EXPECT_EQ(titles(RigDataColumn::ChooserOrder::Blank),
              (baseTitles.mid(0, 13) + QStringList{"Filter", "Device Type", "External ID"} + baseTitles.mid(16)));
}

// Pins the state right after opening: window, lists, captions, tool tips and list settings. The
// positions are checked again after resizing, since the controls must not follow the window.
TEST_F(Chooser, TheWindowOpensAsLaidOutWithTheViewsColumns)
{
    showOnly({"Channel", "Label", "Address"});
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Rig Data Columns"));
    EXPECT_EQ(d->size(), QSize(705, 648));
    EXPECT_EQ(d->minimumSize(), QSize(64, 64));
    EXPECT_EQ(d->maximumSize(), QSize(32000, 32000));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(CaptionsFit(d.get()));
    EXPECT_EQ(texts(d->listDisplayedColumns()), (QStringList{"Channel", "Label", "Address"}));
    const QStringList available = texts(d->listAvailableColumns());
    // 59 columns less the three displayed ones.
    EXPECT_EQ(available.size(), 56);
    // "Address" is displayed, so "Beam Address" moves up to stand directly after "Accessory".
    EXPECT_EQ(available.mid(0, 3), (QStringList{"Accessory", "Beam Address", "Baffle"}));
    // These neighbours tell the opening order from the table order, where "System" comes before
    // both Multicore columns.
    EXPECT_EQ(available.indexOf("Multicore") + 1, available.indexOf("Multicore Way"));
    EXPECT_EQ(available.indexOf("Multicore Way") + 1, available.indexOf("System"));
    EXPECT_FALSE(d->chbxDefaultWidths()->isChecked());
    EXPECT_TRUE(d->pushOK()->isDefault());
    EXPECT_TRUE(menu(*d).isEmpty());

    // OK and Cancel have traded places on opening.
    const std::map<QString, QRect> geometry{
        {"StaticText1", {72, 14, 560, 20}},
        {"listAvailableColumns", {20, 78, 267, 518}},
        {"StaticText2", {80, 46, 146, 20}},
        {"bevlAddAll", {299, 131, 107, 22}},
        {"listDisplayedColumns", {418, 78, 267, 518}},
        {"StaticText3", {478, 46, 146, 20}},
        {"pushOK", {500, 608, 80, 20}},
        {"pushCancel", {605, 608, 80, 20}},
        {"chbxDefaultWidths", {20, 608, 267, 20}},
        {"bevlAdd", {299, 97, 107, 22}},
        {"bevlRemoveAll", {299, 233, 107, 22}},
        {"bevlRemove", {299, 199, 107, 22}},
        {"bevlAddCustom", {386, 564, 20, 16}},
        {"bevlRemoveCustom", {386, 580, 20, 16}},
        {"bevlCustom", {299, 564, 85, 32}},
    };
    // Neither a larger window nor the smallest one allowed moves or stretches a control. At 64 by
    // 64 most of them lie outside the window and still keep their places.
    for (const QSize size : {QSize(705, 648), QSize(900, 800), QSize(64, 64)}) {
        d->resize(size);
        for (const auto& [name, rect] : geometry) {
            // The controls are found by object name, so renaming one in the dialog breaks this
            // lookup. The assert stops the test before a null pointer is used.
            auto* w = d->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            EXPECT_EQ(w->geometry(), rect) << name.toStdString() << " at " << size.width();
        }
    }
    const std::pair<QWidget*, const char*> captions[] = {
        {d->StaticText1(), "Select columns and the order they are to be displayed."},
        {d->StaticText2(), "Available Columns"},
        {d->StaticText3(), "Displayed Columns"},
        {d->bevlAddAll(), "Add All"},
        {d->pushOK(), "OK"},
        {d->pushCancel(), "Cancel"},
        {d->chbxDefaultWidths(), "Default Widths"},
        {d->bevlAdd(), "Add"},
        {d->bevlRemoveAll(), "Remove All"},
        {d->bevlRemove(), "Remove"},
        {d->bevlAddCustom(), "+"},
        {d->bevlRemoveCustom(), "-"},
        {d->bevlCustom(), "Custom"},
    };
    // Reading the caption through the Qt property "text" lets labels, buttons and the check box
    // share one loop without casts.
    for (const auto& [w, text] : captions)
        EXPECT_EQ(w->property("text").toString(), QString::fromLatin1(text));
    EXPECT_EQ(d->StaticText1()->alignment(), Qt::AlignCenter);

    const std::pair<QToolButton*, const char*> bevels[] = {
        {d->bevlAddCustom(), "Saves the current column selection as a custom selection."},
        {d->bevlRemoveCustom(), "Removes the current custom column selection."},
        {d->bevlCustom(), "Select a custom column selection."},
    };
    for (const auto& [b, tip] : bevels) {
        // Without a focus policy these three buttons are passed over by the Tab key, which the tab
        // order test relies on.
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << tip;
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(tip));
    }
    EXPECT_TRUE(d->bevlAddCustom()->font().bold());
    EXPECT_TRUE(d->bevlRemoveCustom()->font().bold());
    EXPECT_FALSE(d->bevlCustom()->font().bold());
    // With an instant popup, pressing the button opens its menu at once instead of triggering an
    // action of its own.
    EXPECT_EQ(d->bevlCustom()->popupMode(), QToolButton::InstantPopup);

    // Both lists share these settings. Type 0 goes with a single selected row, and an index of -1
    // means that no row is selected yet.
    for (FwListBox* list : {d->listAvailableColumns(), d->listDisplayedColumns()}) {
        EXPECT_EQ(list->ColumnCount(), 1);
        EXPECT_FALSE(list->HasHeading());
        EXPECT_EQ(list->Heading(0), QStringLiteral("Column"));
        EXPECT_EQ(list->SelectionType(), 0);
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_TRUE(list->HasBorder());
        EXPECT_FALSE(list->ColumnsResizable());
        EXPECT_EQ(list->GridLinesHorizontal(), FwListBox::GridNone);
        EXPECT_EQ(list->GridLinesVertical(), FwListBox::GridNone);
    }
    // The lists have different parts in dragging. Rows are dragged out of the available list,
    // which takes no drops and keeps its order; the displayed list takes the dropped text and lets
    // its own rows be reordered.
    EXPECT_TRUE(d->listAvailableColumns()->EnableDrag());
    EXPECT_FALSE(d->listAvailableColumns()->AllowRowReorder());
    EXPECT_FALSE(d->listAvailableColumns()->AcceptTextDrop());
    EXPECT_FALSE(d->listDisplayedColumns()->EnableDrag());
    EXPECT_TRUE(d->listDisplayedColumns()->AllowRowReorder());
    EXPECT_TRUE(d->listDisplayedColumns()->AcceptTextDrop());
    // A drag out of the available list carries the row's index.
    for (int64_t row : {0, 9})
        EXPECT_EQ(d->listAvailableColumns()->DragData(row)->text(), QString::number(row));
}

TEST_F(Chooser, TabMovesThroughTheControlsInLayoutOrderPastTheBevelButtons)
{
    // With only "Channel" displayed both lists hold rows, and neither the lists nor the buttons
    // change while Tab is pressed.
    showOnly({"Channel"});
    auto d = open();
    d->show();
    // Keyboard focus is given only within the active window, so the window is shown and activated
    // before the first control gets the focus.
    QApplication::setActiveWindow(d.get());
    d->listAvailableColumns()->setFocus();
    QStringList order;
    // There are nine stops. The tenth round records the wrap back to the first list, and the
    // focusWidget() check ends the loop if the focus is lost.
    for (int i = 0; i < 10 && d->focusWidget(); ++i) {
        order.append(d->focusWidget()->objectName());
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"listAvailableColumns", "bevlAddAll", "listDisplayedColumns", "pushOK", "pushCancel",
                                  "chbxDefaultWidths", "bevlAdd", "bevlRemoveAll", "bevlRemove", "listAvailableColumns"}));
    d->hide();
}

// Each way out runs after the same edits, so a chooser that wrote to the view before OK would be
// caught whichever way it was closed.
TEST_F(Chooser, CancelEscapeAndTheCloseBoxLeaveTheViewAsItWas)
{
    const std::pair<const char*, std::function<void(dlogRigDataColumnSelect&)>> endings[] = {
        {"Cancel", [](dlogRigDataColumnSelect& d) { d.pushCancel()->click(); }},
        {"Escape", [](dlogRigDataColumnSelect& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](dlogRigDataColumnSelect& d) { d.close(); }},
    };
    for (const auto& [name, end] : endings) {
        showOnly({"Channel", "Label", "Address"});
        // The state is taken before opening, so a change made by the opening itself would show as
        // well.
        const std::vector<int64_t> before = positions();
        const QString columns = view().GetListColumnsAsString();
        auto d = open();
        d->show();
        // The edits touch both lists and the check box, and end with only "Channel" displayed,
        // which is far from the three columns the view started with.
        d->bevlAddAll()->click();
        d->chbxDefaultWidths()->setChecked(true);
        d->bevlRemoveAll()->click();
        end(*d);
        EXPECT_FALSE(d->isVisible()) << name;
        EXPECT_EQ(d->result(), QDialog::Rejected) << name;
        // Indices and the column string are compared separately, as the string covers just the
        // shown columns while the indices also cover the hidden ones.
        EXPECT_EQ(positions(), before) << name;
        EXPECT_EQ(view().GetListColumnsAsString(), columns) << name;
        EXPECT_EQ(dlogRigDataColumnSelect::OpenInstance(), nullptr) << "a closed chooser is not handed out: " << name;
    }
}

// The double click does select the row it hits, as any click would, but it is no shortcut for Add
// or Remove.
TEST_F(Chooser, DoubleClickingARowMovesNothing)
{
    showOnly({"Channel", "Label"});
    auto d = open();
    d->show();
    for (FwListBox* list : {d->listAvailableColumns(), d->listDisplayedColumns()}) {
        // Both lists are read anew for each pass, so a failure in the first list is not reported
        // again for the second.
        const QStringList available = texts(d->listAvailableColumns());
        const QStringList displayed = texts(d->listDisplayedColumns());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(list, 1));
        EXPECT_EQ(list->ListIndex(), 1) << list->objectName().toStdString();
        EXPECT_EQ(texts(d->listAvailableColumns()), available);
        EXPECT_EQ(texts(d->listDisplayedColumns()), displayed);
    }
    d->hide();
}

TEST_F(Chooser, WhileOpenTheSharedInstanceIsOneObject)
{
    showOnly({"Channel"});
    auto d = open();
    // While a chooser is open, asking for the implicit instance gives that one instead of making
    // another.
    EXPECT_EQ(dlogRigDataColumnSelect::ImplicitInstance(), d.get());
    EXPECT_EQ(dlogRigDataColumnSelect::OpenInstance(), d.get());
    d->pushCancel()->click();
    auto again = open();
    // The first chooser is closed but still held by d, so its address cannot have been reused and
    // the comparison really tells two objects apart.
    EXPECT_NE(again.get(), d.get());
    EXPECT_EQ(dlogRigDataColumnSelect::OpenInstance(), again.get());
}

// ---- Filling ----

TEST_F(Chooser, TheAvailableListHoldsEveryColumnWhoseIndexIsMinusOneInOpeningOrder)
{
    // The arrange step runs just before the chooser opens, since the available list is filled from
    // the view's indices at that moment.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList available;
    };
    // The expected lists are the opening order with the displayed titles taken out; the columns
    // that are left keep their order.
    const QStringList opening = titles(RigDataColumn::ChooserOrder::Opening);
    QStringList withoutChannelAndAddress = opening;
    withoutChannelAndAddress.removeAll("Channel");
    withoutChannelAndAddress.removeAll("Address");
    const std::vector<Case> cases{
        {"all 59 indices -1", [&] { showOnly({}); }, opening},
        {"only Channel and Address shown",
         [&] {
             showOnly({"Channel", "Address"});
         },
         withoutChannelAndAddress},
        {"every column shown", [&] { showOnly(titles(RigDataColumn::ChooserOrder::Table)); }, {}},
        {"-2 is not -1",
         [&] {
             showOnly({"Channel"});
             // Every index is overwritten after showOnly: "Lamp" gets -1 and all others -2. A test
             // for "below zero" would list all 59, whereas the exact comparison lists just "Lamp".
             for (const RigDataColumn& c : RigDataColumn::All())
                 view().SetMainColumn(c.key, c.key == "Lamp" ? -1 : -2);
         },
         {"Lamp"}},
    };
    for (const Case& c : cases) {
        c.arrange();
        auto d = open();
        EXPECT_EQ(texts(d->listAvailableColumns()), c.available) << c.name;
        // The heading has to outlast the emptying and refilling of the list.
        EXPECT_EQ(d->listAvailableColumns()->Heading(0), QStringLiteral("Column")) << c.name;
        // Filling again gives the same list.
        d->PopulateAvailableList();
        EXPECT_EQ(texts(d->listAvailableColumns()), c.available) << c.name;
    }
}

// The grid is set up apart from the view's indices, so the test can tell which of the two the
// displayed list is read from. Opening also copies the grid's widths into the view, which later
// lets OK keep them.
TEST_F(Chooser, TheDisplayedListFollowsTheGridsTagsAndTakesTheirWidths)
{
    struct Column {
        const char* tag;
        int width;
    };
    // The widths name just the properties that opening should change; for all other columns the
    // test expects the width set beforehand.
    struct Case {
        const char* name;
        std::vector<Column> grid;
        QStringList displayed;
        std::vector<std::pair<const char*, int64_t>> widths; // key → width property afterwards
    };
    const std::vector<Case> cases{
        {"grid order, not table order",
         {{"Address", 75}, {"Accessory", 90}},
         {"Address", "Accessory"},
         {{"Address", 75}, {"Accessory", 90}}},
        {"an unknown and an empty tag are skipped",
         {{"Channel", 44}, {"Bogus", 55}, {"", 33}, {"Location Y", 66}},
         {"Channel", "Location Y"},
         {{"Channel", 44}, {"LocationY", 66}}},
        {"DMX Slots and DMX Mode write their own widths",
         {{"DMX Slots", 81}, {"DMX Mode", 82}},
         {"DMX Slots", "DMX Mode"},
         {{"NumChans", 81}, {"Profile", 82}}},
        {"Multicore and Multicore Way",
         {{"Multicore Way", 71}, {"Multicore", 72}},
         {"Multicore Way", "Multicore"},
         {{"SupplyMultiWay", 71}, {"SupplyMulti", 72}}},
        {"a width read as 0 is copied", {{"Weight", 0}}, {"Weight"}, {{"Weight", 0}}},
        {"a repeated tag lists twice, the right one's width kept",
         {{"Lamp", 20}, {"Lamp", 30}},
         {"Lamp", "Lamp"},
         {{"Lamp", 30}}},
        {"no columns", {}, {}, {}},
    };
    for (const Case& c : cases) {
        showOnly({"Channel"});
        // None of the cases uses a width of 7, so a column still at 7 afterwards was not written
        // by the opening.
        for (const RigDataColumn& col : RigDataColumn::All())
            view().SetMainColumnWidth(col.key, 7);
        // The columns are replaced in the grid alone. The view's indices still describe "Channel",
        // so a list filled from them would fail most of the cases.
        grid().Cols(int64_t(c.grid.size()));
        QStringList widths;
        for (size_t i = 0; i < c.grid.size(); ++i) {
            grid().ColumnTag(int64_t(i), QString::fromLatin1(c.grid[i].tag));
            widths << QString::number(c.grid[i].width);
        }
        // The widths go in as one comma list, such as "75,90", matched to the columns by position.
        // In the case with unknown tags "Location Y" must take 66, the width of its own grid
        // column, not the 55 of the skipped one.
        grid().ColumnWidths(widths.join(','));
        const std::vector<int64_t> before = positions();
        auto d = open();
        EXPECT_EQ(texts(d->listDisplayedColumns()), c.displayed) << c.name;
        EXPECT_EQ(d->listDisplayedColumns()->Heading(0), QStringLiteral("Column")) << c.name;
        // Starts with 7 for every column and then lays the case's widths over it. For the repeated
        // "Lamp" the later column wins, so 20 is replaced by 30.
        std::map<QString, int64_t> expected;
        for (const RigDataColumn& col : RigDataColumn::All())
            expected[col.key] = 7;
        for (const auto& [key, width] : c.widths)
            expected[QString::fromLatin1(key)] = width;
        for (const RigDataColumn& col : RigDataColumn::All())
            EXPECT_EQ(view().MainColumnWidth(col.key), expected[col.key]) << c.name << ": " << col.key.toStdString();
        // Opening may write widths but must leave the indices alone, or Cancel could not leave the
        // view as it was.
        EXPECT_EQ(positions(), before) << "no index changes: " << c.name;
    }
}

TEST_F(Chooser, AUserColumnIsListedByItsNumberWhateverTheShowCallsIt)
{
    // The name is set before the columns are shown, so that the grid's heading is already built
    // with it.
    doc.prefs->SetUserColumnName(1, QStringLiteral("Dimmer Rack"));
    showOnly({"Channel", "User 1"});
    // Makes sure that the heading really differs from the title. Otherwise a chooser that read
    // headings instead of tags would pass too.
    ASSERT_EQ(grid().Heading(1), QStringLiteral("Dimmer Rack"));
    auto d = open();
    EXPECT_EQ(texts(d->listDisplayedColumns()), (QStringList{"Channel", "User 1"}));
    EXPECT_FALSE(texts(d->listAvailableColumns()).contains("User 1"));
}

// The opening has a fixed order: swap the buttons, then fill the lists, then build the menu. An
// error in the first fill must leave the first step done and the later ones undone.
TEST_F(Chooser, WithoutAShowWindowTheOpeningStopsAtTheFirstFill)
{
    nameSlots({{1, "kept"}});
    QStringList seen;
    // The handler holds a reference to the local list of errors, so the previous handler must be
    // put back before this test returns.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        seen.append(e.where + QLatin1Char(' ') + e.typeName);
        return true;
    });
    IDocumentWindow::SetCurrent(nullptr);
    {
        auto d = open();
        // Comparing with a list of one also shows that the opening stopped there: a second fill
        // that went on would have added another error.
        EXPECT_EQ(seen, QStringList{"dlogRigDataColumnSelect.Event_Open NilObjectException"});
        EXPECT_EQ(d->pushOK()->x(), 500) << "the buttons were swapped first";
        EXPECT_EQ(d->listDisplayedColumns()->ListCount(), 0);
        EXPECT_EQ(d->listAvailableColumns()->ListCount(), 0);
        EXPECT_TRUE(menu(*d).isEmpty()) << "no menu is built";
        // OK too needs the show window: it fails and the chooser stays open.
        d->show();
        // The error comes before the dialog is accepted, so the user keeps the window and the
        // choices made in it.
        d->pushOK()->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(seen.last(), QStringLiteral("dlogRigDataColumnSelect.pushOK_Action NilObjectException"));
        d->hide();
    }
    // The document and the handler are global state shared with other tests. They are restored
    // after the inner block, once the chooser is gone.
    IDocumentWindow::SetCurrent(&doc);
    EventGuard::SetUnhandledExceptionHandler(previous);
}

// A language that translates all eighteen heading constants.
std::optional<QString> Translated(const QString& qualifiedName, const QString&)
{
    // Just the part after the prefix is kept, so the constant ending in "Weight" becomes "Übers.
    // Weight". For any other name the function returns nothing and offers no translation.
    const QString prefix = QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_");
    if (!qualifiedName.startsWith(prefix))
        return std::nullopt;
    return QStringLiteral("Übers. ") + qualifiedName.mid(prefix.size());
}

// The chooser's titles and the view's stored headings are translated differently, so a column must
// be recognised by something other than the text the view stores.
TEST_F(Chooser, UnderATranslationEveryShownColumnIsListedAndKeptByOK)
{
    // The source is set first because the titles passed to showOnly below are already the
    // translated ones.
    LocalizedStrings::SetSource(Translated);
    const QStringList shown{"Channel", "Address", "Übers. Name", "Lamp", "Übers. Weight", "Position", "User 2", "Unit Number"};
    showOnly(shown);
    // The stored text for the second column is "Übers. Address" while the chooser calls it
    // "Address". The assert proves that difference, without which the rest of the test would show
    // little.
    ASSERT_EQ(view().GetListColumnsAsString(),
              QStringLiteral("Channel,Übers. Address,Übers. Name,Übers. Lamp,Übers. Weight,Übers. Position,User 2,Übers. "
                             "UnitNumber"));
    const std::vector<int64_t> before = positions();
    auto d = open();
    EXPECT_EQ(texts(d->listDisplayedColumns()), shown);
    EXPECT_EQ(d->listAvailableColumns()->ListCount(), 59 - 8);
    // The translation is built from the constant's name, which has no blank, hence "LampPower"
    // where the English title is "Lamp Power".
    EXPECT_TRUE(texts(d->listAvailableColumns()).contains("Übers. LampPower"));
    EXPECT_FALSE(texts(d->listAvailableColumns()).contains("Lamp Power"));
    d->pushOK()->click();
    // OK finds each column again from its translated title. One that was not found would have been
    // hidden and its index would now be -1.
    EXPECT_EQ(positions(), before);
    // The translation source is global, so it is cleared for the tests that follow.
    LocalizedStrings::SetSource({});
}

// ---- List editing ----

// Each of the 59 titles once, in one of the two lists.
::testing::AssertionResult Partitioned(const dlogRigDataColumnSelect& d)
{
    // Joining and sorting both lists ignores order and place. A lost title, a doubled one or an
    // unknown one each makes the result differ from the sorted table, and the failure message
    // prints the joined list.
    QStringList all = ChooserListTexts(d.listAvailableColumns()) + ChooserListTexts(d.listDisplayedColumns());
    all.sort();
    QStringList expected;
    for (const RigDataColumn& c : RigDataColumn::All())
        expected << c.ChooserTitle();
    expected.sort();
    if (all == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << all.join('|').toStdString();
}

TEST_F(Chooser, AddAndRemoveMoveTheSelectedColumnToTheEndOfTheOtherList)
{
    showOnly({"Channel", "Lamp", "Label"});
    auto d = open();
    FwListBox* available = d->listAvailableColumns();
    FwListBox* displayed = d->listDisplayedColumns();

    // Nothing selected: nothing moves, nothing is said.
    d->bevlAdd()->click();
    d->bevlRemove()->click();
    EXPECT_EQ(texts(displayed), (QStringList{"Channel", "Lamp", "Label"}));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Row 0 is "Channel", the one column that Remove refuses. The refusal shows a message and
    // changes neither list.
    displayed->ListIndex(0);
    d->bevlRemove()->click();
    EXPECT_EQ(prompts.messages(), QStringList{"It is not possible to remove this column."});
    EXPECT_EQ(texts(displayed), (QStringList{"Channel", "Lamp", "Label"}));
    EXPECT_EQ(available->ListCount(), 56);

    displayed->ListIndex(1);
    d->bevlRemove()->click();
    EXPECT_EQ(texts(displayed), (QStringList{"Channel", "Label"}));
    // A removed column goes to the end of the available list, not back to its place in the opening
    // order.
    EXPECT_EQ(texts(available).last(), QStringLiteral("Lamp"));

    // Add goes to the end, whichever displayed row is selected.
    displayed->ListIndex(0);
    // Available row 0 is "Accessory". With a row selected in both lists, Add must use the
    // selection of the available list alone.
    available->ListIndex(0);
    d->bevlAdd()->click();
    EXPECT_EQ(texts(displayed), (QStringList{"Channel", "Label", "Accessory"}));
    EXPECT_FALSE(texts(available).contains("Accessory"));
    EXPECT_TRUE(Partitioned(*d));
    // Still the single message from refusing "Channel"; the moves that succeed say nothing.
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(Chooser, RemoveAllAndAddAllRebuildBothListsInTheirFixedOrders)
{
    // "Lamp" comes first here, so the fixed orders checked below cannot simply be left over from
    // the order at the start.
    showOnly({"Lamp", "Channel", "Label"});
    auto d = open();
    FwListBox* available = d->listAvailableColumns();
    FwListBox* displayed = d->listDisplayedColumns();

    // The button keeps "Channel" displayed, while RemoveAll(true) further down clears that too.
    // The two also refill the available list in different orders, table and blank.
    d->bevlRemoveAll()->click();
    EXPECT_EQ(texts(displayed), QStringList{"Channel"});
    QStringList rest = titles(RigDataColumn::ChooserOrder::Table);
    rest.removeAll("Channel");
    EXPECT_EQ(texts(available), rest);
    EXPECT_EQ(available->Cell(7, 0), QStringLiteral("Case Colour"));
    const QStringList a = texts(available);
    // "Filter" after "External ID" marks the table order; in the blank order it stands before
    // "Device Type".
    EXPECT_EQ(a.indexOf("Filter"), a.indexOf("External ID") + 1);
    EXPECT_EQ(a.indexOf("Fixture Type"), a.indexOf("Filter") + 1);
    // The same again: nothing doubled.
    d->bevlRemoveAll()->click();
    EXPECT_EQ(texts(available), rest);

    d->RemoveAll(true);
    EXPECT_EQ(displayed->ListCount(), 0);
    EXPECT_EQ(texts(available), titles(RigDataColumn::ChooserOrder::Blank));
    EXPECT_EQ(texts(available).mid(13, 3), (QStringList{"Filter", "Device Type", "External ID"}));

    // The row is added behind the chooser's back, so "Lamp" is in both lists for a moment. Add All
    // has to clear the displayed list first, or the title would appear twice.
    displayed->AddRow({"Lamp"});
    d->bevlAddAll()->click();
    EXPECT_EQ(available->ListCount(), 0);
    EXPECT_EQ(texts(displayed), titles(RigDataColumn::ChooserOrder::Table));
    EXPECT_EQ(displayed->Cell(8, 0), QStringLiteral("Channel"));
}

TEST_F(Chooser, EveryEditingSequenceKeepsEachTitleInExactlyOneList)
{
    showOnly({"Channel", "Label", "Address"});
    auto d = open();
    FwListBox* available = d->listAvailableColumns();
    FwListBox* displayed = d->listDisplayedColumns();
    // Each step works on what the one before left behind, so the order matters and the row numbers
    // fit only their own place in the sequence.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"add",
         [&] {
             // Row 3 is "Option Bay 1", as "Address" is displayed and the list begins Accessory,
             // Beam Address, Baffle.
             available->ListIndex(3);
             d->bevlAdd()->click();
         }},
        {"drop", [&] { drop(displayed, "2", onRow(displayed, 0)); }},
        {"remove",
         [&] {
             // The drop before this went in at the top, so the last row is still the column that
             // the first step added.
             displayed->ListIndex(displayed->ListCount() - 1);
             d->bevlRemove()->click();
         }},
        {"remove all", [&] { d->bevlRemoveAll()->click(); }},
        {"drop below", [&] { drop(displayed, "0", onRow(displayed, 5)); }},
        {"add all", [&] { d->bevlAddAll()->click(); }},
        {"remove Channel",
         [&] {
             // Straight after Add All the list is in table order and row 8 is "Channel". The
             // removal is refused and both lists stay complete.
             displayed->ListIndex(8);
             d->bevlRemove()->click();
         }},
        {"remove first",
         [&] {
             displayed->ListIndex(0);
             d->bevlRemove()->click();
         }},
        {"read a list", [&] { d->SetListsFromString("Lamp,Lamp,Channel,lamp"); }},
        {"blank", [&] { d->RemoveAll(true); }},
        {"drop on empty", [&] { drop(displayed, "58", onRow(displayed, 0)); }},
    };
    EXPECT_TRUE(Partitioned(*d));
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_TRUE(Partitioned(*d)) << name;
    }
    // Blanking puts all 59 titles in the available list, and the drop then names row 58, the last
    // one, which is "Weight".
    EXPECT_EQ(texts(displayed), QStringList{"Weight"});
}

// The dropped text is the row index that a drag out of the available list carries. The row under
// the pointer decides where the column goes in; it is not replaced.
TEST_F(Chooser, ADropInsertsTheAvailableRowItNamesAboveTheRowUnderThePointer)
{
    // The expected result includes the available list: when moved is set, the named row must leave
    // it, otherwise it must stay exactly as it was.
    struct Case {
        const char* name;
        QStringList displayedBefore;
        const char* text;
        int64_t onDisplayedRow; // a row beyond the last: below the rows
        QStringList displayedAfter;
        bool moved;
    };
    // The available list starts "Accessory", "Beam Address", "Baffle", ...
    const std::vector<Case> cases{
        {"on the first row", {"Channel", "Address"}, "0", 0, {"Accessory", "Channel", "Address"}, true},
        {"on the last row", {"Channel", "Address", "Lamp"}, "0", 2, {"Channel", "Address", "Accessory", "Lamp"}, true},
        {"below the last row", {"Channel", "Address"}, "2", 6, {"Channel", "Address", "Baffle"}, true},
        {"on an empty list", {}, "1", 0, {"Address"}, true},
        {"not a number", {"Channel", "Address"}, "abc", 0, {"Channel", "Address"}, false},
        {"negative", {"Channel", "Address"}, "-1", 0, {"Channel", "Address"}, false},
        {"past the available rows", {"Channel", "Address"}, "99", 0, {"Channel", "Address"}, false},
        {"a fraction, cut off", {"Channel", "Address"}, "1.5", 0, {"Beam Address", "Channel", "Address"}, true},
        {"a blank before it", {"Channel", "Address"}, " 1", 0, {"Channel", "Address"}, false},
        {"empty", {"Channel", "Address"}, "", 0, {"Channel", "Address"}, false},
    };
    for (const Case& c : cases) {
        showOnly(c.displayedBefore);
        auto d = open();
        const QStringList availableBefore = texts(d->listAvailableColumns());
        FwListBox* displayed = d->listDisplayedColumns();
        // The drop counts as taken even when its text names no row, so the return value does not
        // tell whether a column moved. The lists have to be compared for that.
        EXPECT_TRUE(drop(displayed, QString::fromLatin1(c.text), onRow(displayed, c.onDisplayedRow)))
            << "any text is taken: " << c.name;
        EXPECT_EQ(texts(displayed), c.displayedAfter) << c.name;
        QStringList availableAfter = availableBefore;
        // The conversion cuts "1.5" down to 1 in the same way as the drop. It must run for moved
        // cases only, because "abc" converts to 0 and would wrongly take out the first row.
        if (c.moved)
            availableAfter.removeAt(int(QString::fromLatin1(c.text).toDouble()));
        EXPECT_EQ(texts(d->listAvailableColumns()), availableAfter) << c.name;
    }
}

TEST_F(Chooser, ADragOverTheDisplayedListSelectsTheRowUnderThePointer)
{
    showOnly({"Channel", "Label", "Address"});
    auto d = open();
    FwListBox* displayed = d->listDisplayedColumns();
    QMimeData data;
    data.setText(QStringLiteral("0"));
    // Sends an enter event and then a move, as a real drag does, to the viewport, where a
    // scrolling widget receives its drag events. The result tells whether a drop would be taken at
    // that point.
    const auto over = [&](QPoint at) {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(displayed->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(displayed->viewport(), &move);
        return move.isAccepted();
    };
    EXPECT_TRUE(over(onRow(displayed, 1)));
    EXPECT_EQ(displayed->ListIndex(), 1);
    // A second move over the same row must not toggle the selection off.
    EXPECT_TRUE(over(onRow(displayed, 1)));
    EXPECT_EQ(displayed->ListIndex(), 1);
    EXPECT_TRUE(over(onRow(displayed, 2)));
    EXPECT_EQ(displayed->ListIndex(), 2);
    // Just one row is marked at a time, so the row the pointer has left is deselected.
    EXPECT_FALSE(displayed->Selected(1));
    // Below the rows the selection stays, and the drop is still taken.
    EXPECT_TRUE(over(onRow(displayed, 10)));
    EXPECT_EQ(displayed->ListIndex(), 2);
    // Over an empty list nothing is selected.
    d->RemoveAll(true);
    EXPECT_TRUE(over(onRow(displayed, 0)));
    // The selection left from row 2 must not outlive the rows it pointed to.
    EXPECT_EQ(displayed->ListIndex(), -1);
}

// ---- A column list read into the lists ----

TEST_F(Chooser, AColumnListIsReadFieldByFieldEachTitleOnce)
{
    // Fields are split at commas and not trimmed, so " Fixture Type" with its blank finds no
    // column. Unknown and empty fields are skipped, and a repeated title counts once, in its first
    // place. "DMX Profile" is no title here, although the view's stored lists accept it.
    struct Case {
        const char* columns;
        QStringList displayed;
    };
    const Case cases[] = {
        {"Channel,Fixture Type,Lamp", {"Channel", "Fixture Type", "Lamp"}},
        {"Lamp,Channel", {"Lamp", "Channel"}},
        {"Channel, Fixture Type", {"Channel"}},
        {"lamp", {"Lamp"}},
        {"LABEL,dmx mode", {"Label", "DMX Mode"}},
        {"DMX Profile,,Channel,", {"Channel"}},
        {"Lamp,channel,Bogus,Lamp", {"Lamp", "Channel"}},
        {"Fixture Type", {"Fixture Type"}},
        {"", {}},
    };
    showOnly({"Channel"});
    auto d = open();
    for (const Case& c : cases) {
        // The extra row is no column title at all; it is gone afterwards only if reading a list
        // clears the old rows first.
        d->listDisplayedColumns()->AddRow({"left over"});
        d->SetListsFromString(QString::fromLatin1(c.columns));
        // The table's spelling is listed, not the one read: "LABEL,dmx mode" gives "Label" and
        // "DMX Mode".
        EXPECT_EQ(texts(d->listDisplayedColumns()), c.displayed) << c.columns;
        // The rest stay available in the blank order.
        QStringList rest = titles(RigDataColumn::ChooserOrder::Blank);
        for (const QString& t : c.displayed)
            rest.removeAll(t);
        EXPECT_EQ(texts(d->listAvailableColumns()), rest) << c.columns;
        // Taking titles out of the available list must not leave one of its rows selected, or Add
        // would move a column nobody chose.
        EXPECT_EQ(d->listAvailableColumns()->ListIndex(), -1) << c.columns;
    }
    // Removing a title the available list does not hold changes nothing.
    d->SetListsFromString(QStringLiteral("Lamp"));
    d->RemoveFromAvailableList(QStringLiteral("Lamp"));
    d->RemoveFromAvailableList(QStringLiteral("Bogus"));
    // Only "Lamp" is missing from the 59. It was already gone when its removal was asked for
    // again, and "Bogus" was never there.
    EXPECT_EQ(d->listAvailableColumns()->ListCount(), 58);
    d->RemoveFromAvailableList(QStringLiteral("CHANNEL"));
    EXPECT_FALSE(texts(d->listAvailableColumns()).contains("Channel"));
}

// ---- OK ----

TEST_F(Chooser, OKGivesTheDisplayedColumnsTheirRowsAndHidesTheRest)
{
    showOnly({"Lamp", "Position", "Channel"});
    // A width of 33 is no column's default, so widths that were reset by mistake would be noticed.
    for (const RigDataColumn& c : RigDataColumn::All())
        view().SetMainColumnWidth(c.key, 33);
    view().SetNumColumns(false);
    auto d = open();
    d->show();
    // The new list drops "Lamp" and "Position" and moves "Channel" from row 2 to row 0, so OK has
    // to hide, show and move columns in one go.
    d->SetListsFromString(QStringLiteral("Channel,Label,Address"));
    d->pushOK()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    for (const RigDataColumn& c : RigDataColumn::All()) {
        // The index is the row in the displayed list. "Label" is stored under the key "Name", and
        // every column that is not displayed gets -1, including the two shown before.
        const int64_t expected = c.key == "Channel" ? 0 : c.key == "Name" ? 1 : c.key == "Address" ? 2 : -1;
        EXPECT_EQ(view().MainColumn(c.key), expected) << c.key.toStdString();
    }
    EXPECT_EQ(view().GetListColumnsAsString(), QStringLiteral("Channel,Label,Address"));
    // Unticked: the widths stay.
    EXPECT_EQ(view().ListColumnWidths(), QStringLiteral("33,33,33"));
    // Accepting releases the shared instance just as cancelling does.
    EXPECT_EQ(dlogRigDataColumnSelect::OpenInstance(), nullptr);
}

// Opening copies the grid's widths into the view by column, so after a move OK can take each width
// along with its column. With the box ticked the table's default replaces it.
TEST_F(Chooser, AMovedColumnKeepsItsWidthUnlessDefaultWidthsIsTicked)
{
    const QStringList shown{"Channel", "Gobo/Colour Load", "Unit Number", "Fixture Power", "Fixture Options", "Lamp"};
    for (bool ticked : {false, true}) {
        showOnly(shown);
        // Each column gets its own width, 100 to 105, so a width that stayed with its position
        // instead of its column would be found.
        for (int64_t i = 0; i < 6; ++i)
            grid().ColumnWidth(i, 100 + i);
        auto d = open();
        d->show();
        // Moves "Lamp" from the last row to the first; the other five each go down one row.
        d->listDisplayedColumns()->MoveRow(5, 0);
        d->chbxDefaultWidths()->setChecked(ticked);
        d->pushOK()->click();
        EXPECT_EQ(view().GetListColumnsAsString(),
                  QStringLiteral("Lamp,Channel,Gobo/Colour Load,Unit Number,Fixture Power,Fixture Options"));
        // Listed in the new order. "Lamp" brings its 105 to the front, so the joined widths are
        // 105,100,101,102,103,104 unticked and 60,70,150,42,80,60 ticked.
        const std::pair<const char*, int64_t> widths[] = {
            {"Lamp", ticked ? 60 : 105},    {"Channel", ticked ? 70 : 100},      {"GoboColourLoad", ticked ? 150 : 101},
            {"UnitNum", ticked ? 42 : 102}, {"FixturePower", ticked ? 80 : 103}, {"FixtureOptionState", ticked ? 60 : 104},
        };
        // This local hides the fixture's grid() until the end of the pass, so grid() cannot be
        // called below it.
        QStringList grid;
        for (const auto& [key, width] : widths) {
            EXPECT_EQ(view().MainColumnWidth(QString::fromLatin1(key)), width) << key << " ticked " << ticked;
            grid << QString::number(width);
        }
        EXPECT_EQ(view().ListColumnWidths(), grid.join(',')) << ticked;
    }
}

TEST_F(Chooser, OKWithNothingDisplayedHidesEveryColumn)
{
    showOnly({"Channel", "Lamp"});
    auto d = open();
    d->show();
    // The Remove All button would leave "Channel" displayed; passing true is what empties the list
    // completely.
    d->RemoveAll(true);
    d->pushOK()->click();
    // OK accepts an empty list without adding "Channel" back: all 59 indices become -1 and the
    // grid is left with no columns.
    EXPECT_EQ(positions(), std::vector<int64_t>(59, -1));
    EXPECT_EQ(grid().Cols(), 0);
}

} // namespace

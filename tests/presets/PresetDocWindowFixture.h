#pragma once

#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/preferences/modPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/PopupMenus.h"

#include "support/ShowWindowFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// The preset documentation page of a new show's window as start-up builds it
// (its host, photo services, ribbon and menus), on screen so that mouse and key
// events reach its controls; prompts are scripted and the window closes without
// asking at the end. Entries are written straight into the show, then the list
// is rebuilt as a command's refresh rebuilds it.
class PresetDocWindowTest : public ShowWindowTest {
public:
    using ShowWindowTest::prompts;
    using ShowWindowTest::window;

    void SetUp() override
    {
        ShowWindowTest::SetUp();
        showWindow(1400, 900);
        clickTab(QStringLiteral("PresetDocumentation"));
        ASSERT_EQ(window->CurrentPage(), 2);
    }
    void TearDown() override
    {
        ShowWindowTest::TearDown();
        // The closed window goes now, with what it installed for the open show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    cntPresetDocumentation& view() { return *window->PresetDocumentationView(); }
    ListSheet& presets() { return *view().listPresets(); }
    ListSheet& channels() { return *view().listChannels(); }
    std::shared_ptr<SQLiteDatabase> show() { return window->ShowDB(); }

    // A stored preset entry; its UUID.
    QString preset(const QString& type, const QString& id, const QString& name, int64_t order, int64_t priority = 0,
                   const QString& set = {}, const QString& cue = {})
    {
        auto e = std::make_shared<CPresetData_PresetInfo>(show(), CPresetData_PresetInfo::kTableName);
        e->PresetType = type;
        e->PresetID = id;
        e->PresetIDAsNumeric = id.toDouble();
        e->PresetName = name;
        e->PresetOrder = order;
        e->Priority = priority;
        e->Scenery = set;
        e->Cue = cue;
        e->CueAsNumeric = cue.toDouble();
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e->UUID;
    }
    // A stored channel entry of a preset; its UUID.
    QString channel(const QString& presetUUID, int64_t number, int64_t fixture = 0, bool focused = false)
    {
        // A channel entry repeats its preset's type, ID and name, as adding one writes them.
        const CPresetData_PresetInfo parent(presetUUID, show(), CPresetData_PresetInfo::kTableName);
        auto e = std::make_shared<CPresetData_PresetInfo>(show(), CPresetData_PresetInfo::kTableName);
        e->IsChannelEntry = true;
        e->PresetUUID = presetUUID;
        e->PresetType = parent.PresetType;
        e->PresetID = parent.PresetID;
        e->PresetName = parent.PresetName;
        e->ChannelNumber = number;
        e->FixtureNumber = fixture;
        e->IsFocused = focused;
        e->FixtureType = QStringLiteral("Spot");
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e->UUID;
    }
    void refresh() { view().UpdatePresetList(); }

    // The stored text of a column of an entry, "<no row>" when it is gone.
    QString stored(const QString& uuid, const QString& column)
    {
        auto rs
            = show()->SQLSelect(QStringLiteral("SELECT \"%1\" FROM PresetData_PresetInfo WHERE UUID = '%2'").arg(column, uuid));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
    }
    // The preset names in stored order.
    QStringList storedOrder()
    {
        QStringList out;
        for (auto rs = show()->SQLSelect(
                 QStringLiteral("SELECT PresetName FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY PresetOrder"));
             rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }
    // Column 2 (the name) of every listed preset.
    QStringList listedNames()
    {
        QStringList out;
        for (int64_t r = 0; r < presets().Rows(); ++r)
            out << presets().Cell(r, 2);
        return out;
    }
    // The selected rows of a list, top first.
    static std::vector<int64_t> selectedRows(ListSheet& list)
    {
        std::vector<int64_t> rows;
        for (int64_t r = 0; r < list.Rows(); ++r)
            if (list.CellSelected(r, 0))
                rows.push_back(r);
        return rows;
    }

    // The middle of a cell in the list's viewport, `fromRight` pixels left of
    // its right edge when given (a cell's menu control sits there).
    static QPoint cellPoint(ListSheet& list, int64_t row, int64_t column, int fromRight = -1)
    {
        int left = 0;
        for (int64_t c = 0; c < column; ++c)
            left += int(list.WidthActual(c));
        const int width = int(list.WidthActual(column));
        const int x = fromRight < 0 ? left + width / 2 : left + width - fromRight;
        const int y = int((row - list.ScrollPosition()) * list.RowHeight() + list.RowHeight() / 2);
        return {x, y};
    }
    static void clickCell(ListSheet& list, int64_t row, int64_t column, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, cellPoint(list, row, column));
    }
    // Opens a cell's editor by a double click, types the text and commits it with Return.
    static void typeIntoCell(ListSheet& list, int64_t row, int64_t column, const QString& text)
    {
        const QPoint at = cellPoint(list, row, column);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != &list) << "no cell editor opened";
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // A click on a check box's or radio button's box, where it takes the click
    // whatever the length of its caption.
    static void clickBox(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2)); }

    // Opens the window's Edit menu and clicks its item, as a user does.
    void clickEditMenu(const char* item)
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("EditMenu"));
        auto* action = window->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_TRUE(menu && action);
        menu->popup(window->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        ASSERT_TRUE(action->isEnabled()) << item;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        menu->hide();
    }
    // Opens a popup menu control's list and clicks the row of that text, as a
    // user picks it; false when no row has it.
    static bool choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        if (index < 0)
            return false;
        box->showPopup();
        QAbstractItemView* list = box->view();
        if (!QTest::qWaitForWindowExposed(list->window()))
            return false;
        const QModelIndex item = list->model()->index(index, box->modelColumn(), list->rootIndex());
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        return box->currentIndex() == index;
    }
};

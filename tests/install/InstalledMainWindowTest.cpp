#include "app/AppTestFixture.h"

#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/cntCueList.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/widgets/StatusBar.h"
#include "scripting/CScript.h"
#include "support/MenuChoice.h"
#include "support/ModalWindows.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTest>

// The show window's own controls as the user works them, in the program as
// main() installs it: the ribbon's drop-down menus and the status bar's
// parts. A row opens a show holding its data, clicks, picks from the menu
// that comes up and reads what the show holds then.

namespace {

std::string text(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// The ribbon's tabs.
constexpr int kPresetDocumentationTab = 2;
constexpr int kCueListTab = 3;

class InstalledMainWindow : public AppTestFixture {
public:
    QStringList column(windMain& w, const QString& select)
    {
        QStringList out;
        auto rs = w.ShowDB()->SQLSelect(select);
        EXPECT_TRUE(rs) << select.toStdString();
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }
    ScriptedPrompts& scripted() { return prompts; }
    App& program() { return app; }

protected:
    void TearDown() override
    {
        if (app.mDocument) {
            app.mDocument->SetContentsChanged(false);
            app.mDocument->close();
        }
        app.mScriptArray.clear();
        AppTestFixture::TearDown();
    }

    // A saved show holding the statements' rows, opened with Load Show and
    // brought to the tab.
    windMain* openStoredShow(const QStringList& statements, int tab)
    {
        start();
        const QString path = makeSavedShow(QStringLiteral("Stored.orv"));
        {
            auto db = SQLiteDatabase::create(path);
            EXPECT_TRUE(db->Connect());
            for (const QString& statement : statements)
                EXPECT_TRUE(db->SQLExecute(statement)) << statement.toStdString();
            db->Close();
        }
        prompts.answerFile(path);
        windLaunch* launch = launchWindow();
        EXPECT_TRUE(launch);
        if (!launch)
            return nullptr;
        QTest::mouseClick(launch->pushLoad(), Qt::LeftButton);
        prompts.clear();
        windMain* window = app.mDocument;
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        window->resize(1400, 900);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (tab > 0)
            QTest::mouseClick(window->ribbMain(), Qt::LeftButton, {}, window->ribbMain()->TabRect(tab).center());
        return window;
    }
};

// ---- The ribbon's drop-down menus ----

struct RibbonMenuRow {
    const char* name;
    int tab;
    const char* button;
    QStringList stored;  // the show's rows
    QStringList offered; // what the menu offers
    const char* entry;   // what the user picks
    std::function<void(InstalledMainWindow&, windMain&)> before = {};
    QStringList prompts = {};
    std::function<void(InstalledMainWindow&, windMain&)> after = {};
};

void PrintTo(const RibbonMenuRow& row, std::ostream* os) { *os << row.name; }

class RibbonMenus : public InstalledMainWindow, public ::testing::WithParamInterface<RibbonMenuRow> {};

TEST_P(RibbonMenus, OfferTheirEntriesAndActOnThePickedOne)
{
    const RibbonMenuRow& row = GetParam();
    windMain* window = openStoredShow(row.stored, row.tab);
    ASSERT_TRUE(window);
    if (row.before)
        row.before(*this, *window);
    RibbonCanvas* ribbon = window->ribbMain();
    const QRect menuPart = ribbon->ButtonMenuRect(QString::fromLatin1(row.button));
    ASSERT_TRUE(menuPart.isValid()) << row.button;
    NextPopupMenu pick{QString::fromLatin1(row.entry)};
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, menuPart.center());
    EXPECT_EQ(text(pick.offered), text(row.offered));
    EXPECT_TRUE(pick.chosen);
    EXPECT_EQ(text(prompts.messages()), text(row.prompts));
    if (row.after)
        row.after(*this, *window);
}

const RibbonMenuRow kRibbonMenus[] = {
    {.name = "CueListShowsThePickedSequence",
     .tab = kCueListTab,
     .button = "CueList",
     .stored = {"INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '1', '', 'A1'), "
                "('2', 2, '7', '', 'B7'), ('2', 2, '8', '', 'B8')"},
     .offered = {"1", "2"},
     .entry = "2",
     .after =
         [](InstalledMainWindow&, windMain& w) {
             ListSheet* cues = w.viewCueList()->findChild<ListSheet*>(QStringLiteral("listCueList"));
             ASSERT_TRUE(cues);
             EXPECT_EQ(cues->Rows(), 2);
         }},
    {.name = "ClearFocussedOfAllPresetsClearsEveryChannelsFocus",
     .tab = kPresetDocumentationTab,
     .button = "ClearFocussed",
     .stored = {"INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetUUID, ChannelNumber, "
                "IsFocused) VALUES ('P1', 0, 'Colour', '1', '', 0, 0), ('C1', 1, 'Colour', '1', 'P1', 101, 1), "
                "('C2', 1, 'Colour', '1', 'P1', 102, 1)"},
     .offered = {"All Presets", "Selected Presets"},
     .entry = "All Presets",
     .before = [](InstalledMainWindow& t, windMain&) { t.scripted().answerDialog(Prompts::Button::Action); },
     .prompts = {"Are you sure you want to set all Presets as not focussed."},
     .after =
         [](InstalledMainWindow& t, windMain& w) {
             EXPECT_EQ(t.column(w, "SELECT IsFocused FROM PresetData_PresetInfo WHERE IsChannelEntry = 1"),
                       (QStringList{"0", "0"}));
         }},
};

INSTANTIATE_TEST_SUITE_P(Program, RibbonMenus, ::testing::ValuesIn(kRibbonMenus),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The status bar's parts ----

TEST_F(InstalledMainWindow, TheModePartsMenuStopsTheRunningScriptPicked)
{
    windMain* window = openStoredShow({}, 0);
    ASSERT_TRUE(window);
    auto script = std::make_shared<CScript>();
    script->Name = QStringLiteral("Loop.lua");
    script->DisplayOutputWindow = false;
    script->ScriptText = QStringLiteral("while true do end");
    app.mScriptArray = {script};
    app.RunScriptByIndex(0, false);
    ASSERT_FALSE(script->IsScriptFinished());
    StatusBar* bar = window->sbarStatus();
    NextPopupMenu pick{QStringLiteral("Stop Script: Loop.lua")};
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PartRect(4).center());
    EXPECT_EQ(text(pick.offered), "Stop ALL Scripts\nStop Script: Loop.lua");
    EXPECT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 5000));
}

} // namespace

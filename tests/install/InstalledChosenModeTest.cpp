#include "InstalledFixture.h"

#include "common/listsheet/ListSheet.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "platform/widgets/FwListBox.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/documentation/dlogAddChannels.h"
#include "presets/documentation/dlogAddPreset.h"
#include "support/ListCells.h"
#include "support/PopupMenus.h"
#include "support/TestArchives.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// A second click on the choice a window already shows, in the program as
// main() installs it: the button stays on, the other choices stay off, and
// what the window then does (Import, Add, a drawing, a listing) takes the
// choice the user sees.

namespace {

constexpr int kPresetDocumentationTab = 2;

const QByteArray kDevices = "h\nSpot;Spot;1;1;1.001\n";

class InstalledChosenMode;

struct ChosenModeRow {
    const char* name;
    QStringList stored;
    int tab;
    // The button that is on when `again` runs, and the buttons of the other choices.
    const char* on;
    std::vector<const char*> others;
    // Brings the window up as the user does; once `on` is on, `again(window)`
    // clicks it a second time; then the window's action is taken.
    std::function<void(InstalledChosenMode&, windMain&, const std::function<void(QWidget*)>& again)> road;
    // What the action left, read back from the show or the window.
    std::function<std::string(InstalledChosenMode&, windMain&)> result;
    const char* expected;
    std::function<void(const std::shared_ptr<SQLiteDatabase>&)> fill = {};
};

void PrintTo(const ChosenModeRow& row, std::ostream* os) { *os << row.name; }

class InstalledChosenMode : public InstalledFixture, public ::testing::WithParamInterface<ChosenModeRow> {
public:
    ScriptedPrompts& scripted() { return prompts; }
    // A file of the user's, in a folder of the test's own.
    QString filePath(const QString& name) const { return home.filePath(QStringLiteral("files/") + name); }
    QString file(const QString& name, const QByteArray& bytes)
    {
        TestFiles::Write(filePath(name), bytes);
        return filePath(name);
    }
    std::string rows(windMain& w, const QString& select) { return column(w, select).join(QLatin1Char('|')).toStdString(); }
};

// Whether each button is on, "name on" or "name off", the clicked one first.
std::string shown(QWidget* window, const char* on, const std::vector<const char*>& others)
{
    std::string out;
    std::vector<const char*> names{on};
    names.insert(names.end(), others.begin(), others.end());
    for (const char* name : names) {
        auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        out += std::string(out.empty() ? "" : ", ") + name + (b && b->isChecked() ? " on" : " off");
    }
    return out;
}

std::string expectedShown(const ChosenModeRow& row)
{
    std::string out = std::string(row.on) + " on";
    for (const char* other : row.others)
        out += std::string(", ") + other + " off";
    return out;
}

// File > Import Console Data > grandMA Series 1..., the dialog answered by `work`.
void importGrandMA1(windMain& w, const std::function<void(dlogImportGrandMA&)>& work)
{
    auto came = WhenModal<dlogImportGrandMA>(work);
    ASSERT_TRUE(ChooseFromMenuBar(w, QStringLiteral("ImportConsoleDataGrandMA")));
    EXPECT_TRUE(*came);
}

// The preset of the show picked in the preset list, then Add Channels on the ribbon.
void addChannels(windMain& w, const std::function<void(dlogAddChannels&)>& work)
{
    ListSheet* presets = w.PresetDocumentationView()->listPresets();
    ASSERT_GT(presets->Rows(), 0);
    QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, CellPoint(*presets, 0, 2));
    auto came = WhenModal<dlogAddChannels>(work);
    RibbonCanvas* ribbon = w.ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("AddChannels")).center());
    // The dialog is a sheet: the click returns while it is open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return *came; }, 5000));
}

// Add Presets on the ribbon.
void addPresets(windMain& w, const std::function<void(dlogAddPreset&)>& work)
{
    auto came = WhenModal<dlogAddPreset>(work);
    RibbonCanvas* ribbon = w.ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("AddPresets")).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return *came; }, 5000));
}

const QString kPreset = QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, "
                                       "PresetIDAsNumeric, PresetName, PresetUUID, ChannelNumber) VALUES "
                                       "('P1', 0, 'Colour', '1', 1, 'Red', '', 0)");
const QString kAddedChannels
    = QStringLiteral("SELECT ChannelNumber FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 ORDER BY ChannelNumber");

TEST_P(InstalledChosenMode, ASecondClickKeepsTheChoiceAndTheActionTakesIt)
{
    const ChosenModeRow& row = GetParam();
    QDir().mkpath(home.filePath(QStringLiteral("files")));
    windMain* window = openStoredShow(row.stored, row.tab, row.fill);
    ASSERT_TRUE(window);
    std::string seen = "(never clicked)";
    row.road(*this, *window, [&](QWidget* w) {
        ASSERT_EQ(shown(w, row.on, row.others), expectedShown(row)) << "before the second click";
        Tick(w, row.on);
        seen = shown(w, row.on, row.others);
    });
    EXPECT_EQ(seen, expectedShown(row));
    EXPECT_EQ(row.result(*this, *window), row.expected);
    EXPECT_EQ(text(prompts.messages()), "");
}

const ChosenModeRow kRows[] = {
    {.name = "GrandMA1SingleFileImportsTheChosenFile",
     .stored = {},
     .tab = 0,
     .on = "radoSingleFile",
     .others = {"radoFolder"},
     .road =
         [](InstalledChosenMode& t, windMain& w, const std::function<void(QWidget*)>& again) {
             const QString csv = t.file(QStringLiteral("Devices 5 'Single'.csv"), kDevices);
             importGrandMA1(w, [&](dlogImportGrandMA& d) {
                 Tick(&d, "radoSingleFile");
                 t.scripted().answerFile(csv);
                 ClickButton(&d, "bevlFileChoose");
                 again(&d);
                 ClickButton(&d, "pushImport");
             });
         },
     .result = [](InstalledChosenMode& t,
                  windMain& w) { return t.rows(w, QStringLiteral("SELECT DeviceGroup || ' ' || Name FROM Patch")); },
     .expected = "5.Single Spot"},
    {.name = "GrandMA1ArchiveImportsTheFilesTakenFromIt",
     .stored = {},
     .tab = 0,
     .on = "radoFolder",
     .others = {"radoSingleFile"},
     .road =
         [](InstalledChosenMode& t, windMain& w, const std::function<void(QWidget*)>& again) {
             const QString archive = t.filePath(QStringLiteral("show.tar.gz"));
             WriteTarGz(archive, {{"Devices 1 Spots.csv", kDevices}});
             importGrandMA1(w, [&](dlogImportGrandMA& d) {
                 again(&d);
                 t.scripted().answerFile(archive);
                 ClickButton(&d, "bevlFolderChoose");
                 ASSERT_TRUE(QTest::qWaitFor([&] { return d.listAvailableFiles->ListCount() == 1; }, 10000));
                 ClickButton(&d, "bevlAddAll");
                 ClickButton(&d, "pushImport");
             });
         },
     .result = [](InstalledChosenMode& t,
                  windMain& w) { return t.rows(w, QStringLiteral("SELECT DeviceGroup || ' ' || Name FROM Patch")); },
     .expected = "1.Spots Spot"},
    {.name = "AddChannelsManuallyAddsTheTypedChannels",
     .stored = {kPreset},
     .tab = kPresetDocumentationTab,
     .on = "radoManual",
     .others = {"radoFromConsole"},
     .road =
         [](InstalledChosenMode&, windMain& w, const std::function<void(QWidget*)>& again) {
             addChannels(w, [&](dlogAddChannels& d) {
                 Tick(&d, "radoManual");
                 again(&d);
                 QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("editManualChannel")), "11");
                 QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("editManualThruChannel")), "12");
                 QTest::keyClicks(d.cmboManualFixtureType->lineEdit(), "Spot");
                 ClickButton(&d, "pushAdd");
             });
         },
     .result = [](InstalledChosenMode& t, windMain& w) { return t.rows(w, kAddedChannels); },
     .expected = "11|12"},
    {.name = "AddChannelsFromConsoleDataAddsThePresetsChannels",
     .stored = {kPreset, "INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, PresetName, PresetIDNumber) VALUES "
                         "(3, 0, 'Colour', '1', 'Red', 1), (4, 0, 'Colour', '1', 'Red', 1)"},
     .tab = kPresetDocumentationTab,
     .on = "radoFromConsole",
     .others = {"radoManual"},
     .road =
         [](InstalledChosenMode&, windMain& w, const std::function<void(QWidget*)>& again) {
             addChannels(w, [&](dlogAddChannels& d) {
                 again(&d);
                 ClickButton(&d, "pushAdd");
             });
         },
     .result = [](InstalledChosenMode& t, windMain& w) { return t.rows(w, kAddedChannels); },
     .expected = "3|4"},
    // With a console patch, choosing manual mode ticks "Set type from console
    // patch."; the user's unticking and typed type outlive a second click.
    {.name = "AddChannelsManuallyKeepsTheTypeTheUserChoseOverThePatch",
     .stored = {kPreset, "INSERT INTO Patch (Channel, Fixture, Type) VALUES (3, 0, 'Wash')"},
     .tab = kPresetDocumentationTab,
     .on = "radoManual",
     .others = {"radoFromConsole"},
     .road =
         [](InstalledChosenMode&, windMain& w, const std::function<void(QWidget*)>& again) {
             addChannels(w, [&](dlogAddChannels& d) {
                 Tick(&d, "radoManual");
                 ASSERT_TRUE(d.ckbxManualSetTypeConsole->isChecked());
                 Tick(&d, "ckbxManualSetTypeConsole");
                 ASSERT_TRUE(d.cmboManualFixtureType->isEnabled());
                 QTest::keyClicks(d.cmboManualFixtureType->lineEdit(), "Spot");
                 auto* channel = d.findChild<QLineEdit*>(QStringLiteral("editManualChannel"));
                 QTest::mouseClick(channel, Qt::LeftButton);
                 QTest::keyClicks(channel, "3");
                 again(&d);
                 EXPECT_FALSE(d.ckbxManualSetTypeConsole->isChecked());
                 EXPECT_TRUE(d.cmboManualFixtureType->isEnabled());
                 EXPECT_EQ(d.cmboManualFixtureType->currentText(), QStringLiteral("Spot"));
                 ClickButton(&d, "pushAdd");
             });
         },
     .result =
         [](InstalledChosenMode& t, windMain& w) {
             return t.rows(w, QStringLiteral("SELECT ChannelNumber || ' ' || FixtureType FROM PresetData_PresetInfo "
                                             "WHERE IsChannelEntry = 1"));
         },
     .expected = "3 Spot"},
    // A second click on the manual mode moves no focus into the type: a key
    // typed after it changes neither the type nor the name.
    {.name = "AddPresetManuallyKeepsTheTypedEntries",
     .stored = {},
     .tab = kPresetDocumentationTab,
     .on = "radoManual",
     .others = {"radoConsoleData"},
     .road =
         [](InstalledChosenMode&, windMain& w, const std::function<void(QWidget*)>& again) {
             addPresets(w, [&](dlogAddPreset& d) {
                 // The dialog's own focus child: the dialog need not be the active
                 // window yet on a loaded machine.
                 Tick(&d, "radoManual");
                 EXPECT_EQ(d.focusWidget(), d.cmboPresetType);
                 QTest::keyClicks(d.cmboPresetType->lineEdit(), "Focus");
                 QTest::keyClicks(d.editPresetID, "2.15");
                 QTest::mouseClick(d.editPresetName, Qt::LeftButton);
                 QTest::keyClicks(d.editPresetName, "Test");
                 again(&d);
                 EXPECT_NE(d.focusWidget(), d.cmboPresetType);
                 ASSERT_NE(d.focusWidget(), nullptr);
                 QTest::keyClicks(d.focusWidget(), "Z");
                 ClickButton(&d, "pushAdd");
             });
         },
     .result =
         [](InstalledChosenMode& t, windMain& w) {
             return t.rows(w, QStringLiteral("SELECT PresetType || ' ' || PresetID || ' ' || PresetName FROM "
                                             "PresetData_PresetInfo WHERE IsChannelEntry = 0"));
         },
     .expected = "Focus 2.15 Test"},
};

INSTANTIATE_TEST_SUITE_P(Program, InstalledChosenMode, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

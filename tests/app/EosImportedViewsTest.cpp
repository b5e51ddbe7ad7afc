// A show imported from an Eos console's CSV export through File ▸ Import
// Console Data ▸ EOS CSV..., then read in the console data tab's cue data and
// channel data views as the user opens them: the palettes' labels in place of
// their references, and intensity values rounded when the show asks for it.

#include "AppTestFixture.h"
#include "MenuRoads.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "platform/widgets/RibbonCanvas.h"
#include "support/MenuChoice.h"
#include "support/ModalWindows.h"
#include "support/UserInput.h"
#include "support/X11Keys.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

constexpr int kConsoleDataTab = 4;

// Two spots, an intensity palette and a focus palette with labels, and cue 1
// and 2 of list 1: channel 1 at a level with a fraction and at the focus
// palette, channel 2 at the intensity palette and a pan value with a fraction.
const QByteArray kEosShow = "START_CHANNELS\n"
                            "CHANNEL,FIXTURE_TYPE\n"
                            "1,Spot\n"
                            "2,Spot\n"
                            "END_CHANNELS\n"
                            "START_FIXTURES\n"
                            "FIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\n"
                            "Spot,Intens\n"
                            "Spot,Pan\n"
                            "END_FIXTURES\n"
                            "START_TARGETS\n"
                            "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL\n"
                            "1,1,1,Open\n"
                            "1,1,2,Close\n"
                            "3,1,3,Bright\n"
                            "3,2,12,Centre\n"
                            "END_TARGETS\n"
                            "START_LEVELS\n"
                            "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,PARAMETER_TYPE_AS_TEXT,LEVEL,"
                            "LEVEL_REFERENCE_TYPE,LEVEL_REFERENCE_LIST_NUMBER,LEVEL_REFERENCE_ID\n"
                            "1,1,1,,1,Intens,45.6,,,\n"
                            "1,1,1,,1,Pan,10,3,2,12\n"
                            "1,1,1,,2,Intens,75.4,3,1,3\n"
                            "1,1,1,,2,Pan,30.4,,,\n"
                            "1,1,2,,1,Intens,10.2,,,\n"
                            "3,1,3,,2,Intens,75,,,\n"
                            "3,2,12,,1,Pan,10,,,\n"
                            "END_LEVELS\n";

enum class View { CueData, ChannelData };

struct EosViewRow {
    const char* name;
    bool round;  // "Round Intensity Values" ticked in the preferences first
    bool labels; // "Show Labels (EOS)" left ticked
    bool values; // "Display Preset Values" ticked (channel data)
    View view;
    const char* pick;  // the cue (cue data) or channel (channel data) typed
    QStringList shown; // the grid's rows: cells joined by "|", a grey cell marked "~"
};

void PrintTo(const EosViewRow& row, std::ostream* os) { *os << row.name; }

class EosImportedViews : public AppTestFixture, public ::testing::WithParamInterface<EosViewRow> {
protected:
    // A new show from the launch window, as the user starts one.
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
        windLaunch* launch = launchWindow();
        ASSERT_TRUE(launch);
        QTest::mouseClick(launch->pushNew(), Qt::LeftButton);
        window = app.mDocument;
        ASSERT_TRUE(window);
        window->resize(1400, 900);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        if (window) {
            window->SetContentsChanged(false);
            window->close();
        }
        AppTestFixture::TearDown();
    }

    // Ticks "Round Intensity Values" on the Console page of File ▸ Preferences.
    void roundIntensities()
    {
        WindowCloser closer;
        closer.answer(QStringLiteral("Preferences"), [](QWidget* dialog) {
            auto* pages = dialog->findChild<QTabWidget*>(QStringLiteral("TabPanel1"));
            ASSERT_TRUE(pages);
            QTabBar* bar = pages->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
            Tick(dialog, "chbxConsoleRoundIntensityValues");
            ClickButton(dialog, "pushOK");
        });
        ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("FilePreferences")));
    }

    void importShow()
    {
        const QString path = home.filePath(QStringLiteral("Eos show.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kEosShow);
        file.close();
        prompts.answerFile(path);
        WindowCloser closer;
        closer.answer(QStringLiteral("EOS Import Options"), [](QWidget* dialog) { ClickButton(dialog, "pushOK"); });
        closer.waitFor(QStringLiteral("Import Progress"));
        ASSERT_TRUE(MenuRoads::Choose(
            window, {QStringLiteral("&File"), QStringLiteral("Import Console Data"), QStringLiteral("EOS CSV...")}));
        ASSERT_EQ(window->GetConsoleDataFormat(), 3) << window->ImportLogText().toStdString();
    }

    void openPage(const char* button)
    {
        RibbonCanvas* ribbon = window->ribbMain();
        QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->TabRect(kConsoleDataTab).center());
        QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QString::fromLatin1(button)).center());
    }

    // Picks the sequence, types the number into the field and presses Return.
    static void choose(QWidget* view, QLineEdit* field, const char* number)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->isEnabled(); }, 10000)) << "the tracking pass never ended";
        ChoosePopupEntry(view, "popmSequence", QStringLiteral("1"));
        QTest::mouseClick(field, Qt::LeftButton);
        X11Keys::Click(field, Qt::Key_A, Qt::ControlModifier);
        X11Keys::Type(field, number);
        X11Keys::Click(field, Qt::Key_Return);
    }

    // Every row of the grid as its painting fills it.
    static QStringList shownRows(ListSheet& grid)
    {
        QStringList out;
        for (int64_t i = 0; i < grid.Rows(); ++i) {
            grid.ScrollPosition(i);
            ListRow* row = grid.Row(i);
            row->RefreshRowData = true;
            grid.grab();
            QStringList cells;
            for (int64_t c = 0; c < grid.Cols(); ++c) {
                const auto style = row->CellStyle(c);
                const bool grey = style && style->HasFontColor && style->FontColor == QColor(100, 100, 100);
                cells << (grey ? QStringLiteral("~") : QString()) + row->CellText(c);
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QPointer<windMain> window;

    static QString headings(ListSheet& grid)
    {
        QStringList out;
        for (int64_t c = 0; c < grid.Cols(); ++c)
            out << grid.Heading(c);
        return out.join(QLatin1Char('|'));
    }
};

TEST_P(EosImportedViews, ShowTheConsolesLabelsAndTheShowsRounding)
{
    const EosViewRow& row = GetParam();
    if (row.round)
        roundIntensities();
    importShow();

    QWidget* view = nullptr;
    QLineEdit* field = nullptr;
    QCheckBox* labels = nullptr;
    ListSheet* grid = nullptr;
    if (row.view == View::CueData) {
        openPage("CueData");
        cntCueData* cues = window->viewCueData();
        view = cues;
        field = cues->editCue();
        labels = cues->chbxShowLabels();
        grid = cues->listChanView();
    } else {
        openPage("ChannelData");
        cntChannelData* channels = window->viewChannelData();
        view = channels;
        field = channels->editChannel();
        labels = channels->chbxShowLabels();
        grid = channels->listChanView();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    choose(view, field, row.pick);
    // An Eos show offers the labels, ticked.
    EXPECT_TRUE(labels->isEnabled());
    EXPECT_TRUE(labels->isChecked());
    if (!row.labels)
        Tick(view, "chbxShowLabels");
    if (row.values)
        Tick(view, "chbxDisplayPresetValues");
    EXPECT_EQ(shownRows(*grid).join(QLatin1Char('\n')).toStdString(), row.shown.join(QLatin1Char('\n')).toStdString())
        << headings(*grid).toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('\n')).toStdString();
}

// A plain Eos level is stored as the cell's text with no value behind it, so
// only a level shown as the value of its reference is rounded.
const EosViewRow kEosViews[] = {
    {.name = "CueDataShowsLabelsAndPlainLevelsAsStored",
     .round = true,
     .labels = true,
     .values = false,
     .view = View::CueData,
     .pick = "1",
     .shown = {"1|Spot||45.6|Centre", "2|Spot||Bright|30.4"}},
    {.name = "CueDataShowsReferencesWithLabelsOff",
     .round = true,
     .labels = false,
     .values = false,
     .view = View::CueData,
     .pick = "1",
     .shown = {"1|Spot||45.6|FP 12", "2|Spot||IP 3|30.4"}},
    {.name = "CueDataShowsWhatACueTracksGrey",
     .round = false,
     .labels = true,
     .values = false,
     .view = View::CueData,
     .pick = "2",
     .shown = {"1|Spot||10.2|~Centre"}},
    {.name = "ChannelDataShowsLabelsAcrossTheCues",
     .round = true,
     .labels = true,
     .values = false,
     .view = View::ChannelData,
     .pick = "1",
     .shown = {"1||45.6|Centre", "2||10.2|~Centre"}},
    {.name = "ChannelDataShowsReferencesWithLabelsOff",
     .round = false,
     .labels = false,
     .values = false,
     .view = View::ChannelData,
     .pick = "2",
     .shown = {"1||IP 3|30.4"}},
    {.name = "ChannelDataRoundsTheValueOfAReferencedLevel",
     .round = true,
     .labels = true,
     .values = true,
     .view = View::ChannelData,
     .pick = "2",
     .shown = {"1||75|"}},
    {.name = "ChannelDataShowsTheValueUnroundedUnlessAsked",
     .round = false,
     .labels = true,
     .values = true,
     .view = View::ChannelData,
     .pick = "2",
     .shown = {"1||75.4|"}},
    // A plain level has no value to show: rounding leaves the cell empty
    // rather than reading it as 0.
    {.name = "ChannelDataNeverRoundsAMissingValueIntoAZero",
     .round = true,
     .labels = true,
     .values = true,
     .view = View::ChannelData,
     .pick = "1",
     .shown = {"1|||10", "2|||~"}},
};

INSTANTIATE_TEST_SUITE_P(Program, EosImportedViews, ::testing::ValuesIn(kEosViews),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

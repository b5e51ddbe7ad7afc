// A show imported from an Eos console's CSV export through File ▸ Import
// Console Data ▸ EOS CSV..., then read in the console data tab's cue data and
// channel data views as the user opens them, and in the colour moves report
// of the report preview page: the palettes' labels in place of their
// references, and intensity values rounded when the show asks for it.

#include "AppTestFixture.h"
#include "MenuRoads.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "reports/cntReportPreview.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"
#include "reports/modReportOptions.h"
#include "platform/widgets/RibbonCanvas.h"
#include "support/MenuChoice.h"
#include "support/ModalWindows.h"
#include "support/UserInput.h"
#include "support/X11Keys.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"

#include <QCheckBox>
#include <QDate>
#include <QLocale>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <map>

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

class EosImportedShow : public AppTestFixture {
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

    void importShow(const QByteArray& csv = kEosShow)
    {
        const QString path = home.filePath(QStringLiteral("Eos show.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(csv);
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
    QPointer<windMain> window;
};

class EosImportedViews : public EosImportedShow, public ::testing::WithParamInterface<EosViewRow> {
protected:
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

// ---- The colour moves report ----

constexpr int kReportPreviewTab = 5;

// Four channels of one group, each mixing its colour another way, through
// three cues of list 1, all lit; two colour palettes with labels and one
// without.
const QByteArray kEosColourShow
    = "START_CHANNELS\n"
      "CHANNEL,FIXTURE_TYPE\n"
      "1,Wash\n"
      "2,Mixer\n"
      "3,Scroll\n"
      "4,Tint\n"
      "END_CHANNELS\n"
      "START_FIXTURES\n"
      "FIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\n"
      "Wash,Intens\n"
      "Wash,Red\n"
      "Wash,Green\n"
      "Wash,Blue\n"
      "Mixer,Intens\n"
      "Mixer,Cyan\n"
      "Mixer,Magenta\n"
      "Mixer,Yellow\n"
      "Scroll,Intens\n"
      "Scroll,Scroller\n"
      "Tint,Intens\n"
      "Tint,Hue\n"
      "Tint,Saturatn\n"
      "END_FIXTURES\n"
      "START_TARGETS\n"
      "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
      "1,1,1,Open,\n"
      "1,1,2,Dusk,\n"
      "1,1,3,Night,\n"
      "3,3,1,Deep Red,\n"
      "3,3,2,Steel,\n"
      "3,3,3,,\n"
      "5,,1,Colour,1>4\n"
      "END_TARGETS\n"
      "START_LEVELS\n"
      "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,PARAMETER_TYPE_AS_TEXT,LEVEL,"
      "LEVEL_REFERENCE_TYPE,LEVEL_REFERENCE_LIST_NUMBER,LEVEL_REFERENCE_ID\n"
      // Cue 1: every mix from one labelled palette.
      "1,1,1,,1,Intens,100,,,\n"
      "1,1,1,,1,Red,100,3,3,1\n"
      "1,1,1,,1,Green,0,3,3,1\n"
      "1,1,1,,1,Blue,0,3,3,1\n"
      "1,1,1,,2,Intens,100,,,\n"
      "1,1,1,,2,Cyan,40,3,3,2\n"
      "1,1,1,,2,Magenta,20,3,3,2\n"
      "1,1,1,,2,Yellow,0,3,3,2\n"
      "1,1,1,,3,Intens,100,,,\n"
      "1,1,1,,3,Scroller,3,3,3,1\n"
      "1,1,1,,4,Intens,100,,,\n"
      "1,1,1,,4,Hue,200,3,3,2\n"
      "1,1,1,,4,Saturatn,80,3,3,2\n"
      // Cue 2: another palette, levels of their own, two palettes in one mix.
      "1,1,2,,1,Red,0,3,3,2\n"
      "1,1,2,,1,Green,40,3,3,2\n"
      "1,1,2,,1,Blue,80,3,3,2\n"
      "1,1,2,,2,Cyan,10.4,,,\n"
      "1,1,2,,2,Magenta,20.6,,,\n"
      "1,1,2,,2,Yellow,30.5,,,\n"
      "1,1,2,,3,Scroller,5.5,,,\n"
      "1,1,2,,4,Hue,10,3,3,1\n"
      "1,1,2,,4,Saturatn,80,3,3,2\n"
      // Cue 3: the palette without a label, and a mix of palettes.
      "1,1,3,,1,Red,50,3,3,3\n"
      "1,1,3,,1,Green,50,3,3,3\n"
      "1,1,3,,1,Blue,50,3,3,3\n"
      "1,1,3,,2,Cyan,100,3,3,1\n"
      "1,1,3,,2,Magenta,40,3,3,2\n"
      "1,1,3,,2,Yellow,0,3,3,2\n"
      "1,1,3,,3,Scroller,7,3,3,3\n"
      "1,1,3,,4,Hue,50,3,3,3\n"
      "1,1,3,,4,Saturatn,50,3,3,3\n"
      "3,3,1,,1,Red,100,,,\n"
      "3,3,2,,1,Blue,80,,,\n"
      "3,3,3,,1,Green,50,,,\n"
      "END_LEVELS\n";

struct ColourReportRow {
    const char* name;
    bool reopened; // the imported show saved, closed and opened again first
};

void PrintTo(const ColourReportRow& row, std::ostream* os) { *os << row.name; }

class EosColourMovesReport : public EosImportedShow, public ::testing::WithParamInterface<ColourReportRow> {
protected:
    void TearDown() override
    {
        gScrollerMoveCueList.clear();
        gScrollerMoveGroupUUIDs.clear();
        EosImportedShow::TearDown();
    }

    // File ▸ Save As..., File ▸ New Show, and the saved show opened again
    // with File ▸ Open Show.
    void saveAndOpenAgain()
    {
        const QString path = home.filePath(QStringLiteral("shows/Eos.orv"));
        prompts.answerFile(path);
        ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("FileSaveAsShow")));
        ASSERT_TRUE(QFileInfo::exists(path));
        ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("FileNewShow")));
        window = app.mDocument;
        ASSERT_TRUE(window);
        ASSERT_NE(window->GetConsoleDataFormat(), 3);
        prompts.answerFile(path);
        ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("FileOpenShow")));
        window = app.mDocument;
        ASSERT_TRUE(window);
        ASSERT_EQ(window->windowTitle(), QStringLiteral("Eos"));
        ASSERT_EQ(window->GetConsoleDataFormat(), 3);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A click on the check box of a row of the dialog's group list.
    static void tickGroup(QWidget* dialog, int row)
    {
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("listGroups"));
        ASSERT_TRUE(list && row < list->topLevelItemCount());
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(list->topLevelItem(row));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    }

    // A move cell's text with its look: "(absolute)" for italics, "(live)"
    // for the yellow box.
    static QString cellText(const RKT_Doriza::GroupItem& cell, const RKT_Doriza::TextItem& text)
    {
        if (text.Style()->TextItalic())
            return text.Text() + QStringLiteral(" (absolute)");
        if (cell.Item(0)->Style()->FillColor() == FwColor(0xFF, 0xFF, 0))
            return text.Text() + QStringLiteral(" (live)");
        return text.Text();
    }

    // The page's texts, a line per height on the page, left to right.
    static QStringList lines(const RKT_Doriza::PagePtr& page)
    {
        std::map<int, std::map<int, QString>> at;
        std::function<void(const RKT_Doriza::ItemPtr&, double, double)> walk
            = [&](const RKT_Doriza::ItemPtr& item, double dx, double dy) {
                  if (auto group = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(item)) {
                      // A move cell: its box, its text and the box under it.
                      auto text = group->Items().size() == 3 ? std::dynamic_pointer_cast<RKT_Doriza::TextItem>(group->Item(1))
                                                             : nullptr;
                      if (text) {
                          const RKT_Doriza::Rect box = text->Bounds();
                          at[int(std::lround(box.Top() + dy + group->Top()))][int(std::lround(box.Left() + dx + group->Left()))]
                              = cellText(*group, *text);
                          return;
                      }
                      for (const RKT_Doriza::ItemPtr& child : group->Items())
                          walk(child, dx + group->Left(), dy + group->Top());
                  } else if (auto text = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(item)) {
                      const RKT_Doriza::Rect box = text->Bounds();
                      at[int(std::lround(box.Top() + dy))][int(std::lround(box.Left() + dx))] = text->Text();
                  }
              };
        for (const RKT_Doriza::ItemPtr& item : page->Items())
            walk(item, 0, 0);
        QStringList out;
        for (const auto& [top, texts] : at) {
            QStringList line;
            for (const auto& [left, text] : texts)
                line << text;
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }
};

// Each cell shows its mix through the console's labels where one palette
// sets all of it, as stored where it mixes palettes, and as whole levels
// where it mixes levels; a palette without a label keeps its reference.
TEST_P(EosColourMovesReport, ShowsTheLabelsOfThePalettesAMoveIsMadeFrom)
{
    importShow(kEosColourShow);
    if (GetParam().reopened)
        saveAndOpenAgain();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsTrackedCueDataThreadRunning(); }, 10000))
        << "the tracking pass never ended";
    QTest::mouseClick(window->ribbMain(), Qt::LeftButton, {}, window->ribbMain()->TabRect(kReportPreviewTab).center());
    cntReportPreview* preview = window->viewReportPreview();
    ASSERT_EQ(window->pageMain()->currentWidget(), static_cast<QWidget*>(preview));
    {
        WindowCloser closer;
        closer.answer(QStringLiteral("Scroller Move Report Options"), [](QWidget* dialog) {
            ChoosePopupEntry(dialog, "popmCueList", QStringLiteral("1"));
            tickGroup(dialog, 0);
            ClickButton(dialog, "pushOK");
        });
        ChoosePopupEntry(preview, "popmReport", QStringLiteral("Code - QHV Colour Moves"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->prevPreview->ctlViewer->Document() != nullptr; }, 10000))
        << "the report never reached the preview";
    const RKT_Doriza::DocumentPtr document = preview->prevPreview->ctlViewer->Document();
    ASSERT_EQ(document->PageCount(), 1);
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QStringList shown = lines(document->Page(0));
    const QStringList expected = {"Colour Moves",
                                  "Show Name|",
                                  "Cue List|1|Date Printed|" + today,
                                  "Channels:|1>4",
                                  "G1: Colour",
                                  "CUE|1|2|3|4",
                                  "1|Deep Red|Steel|Deep Red|Steel",
                                  "2|Steel (live)|10/31/21 (absolute)|5.5 (absolute)|CP 1/CP 2 (live)",
                                  "3|CP 3 (live)|CP 1/CP 2/CP 2 (live)|CP 3 (live)|CP 3 (live)",
                                  "Page 1 / 1|= Live colour change"};
    EXPECT_EQ(shown.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('\n')).toStdString();
}

const ColourReportRow kColourReports[] = {
    {.name = "RightAfterTheImport", .reopened = false},
    {.name = "AfterTheShowIsSavedAndOpenedAgain", .reopened = true},
};

INSTANTIATE_TEST_SUITE_P(Program, EosColourMovesReport, ::testing::ValuesIn(kColourReports),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

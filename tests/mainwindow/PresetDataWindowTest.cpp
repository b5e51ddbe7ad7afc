/*
 * The preset data view is tested inside a main window while its update task is running or has just
 * been stopped. A view factory supplies a deliberately slow preset data view and a documentation
 * view that records the calls it gets. One test closes the window in the middle of a run and
 * checks that the row count stands still; the other stops the run, builds a grid of one row and
 * checks what the documentation page is told. The row count and the collected Qt messages are
 * static, so the closing test resets them before it starts.
 */
#include "RecordingViews.h"

#include "app/App.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "mainwindow/windMain.h"
#include "platform/widgets/FGSourceList.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/Task.h"
#include "presets/data/cntPresetData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStackedWidget>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// Qt's message handler is a plain function that can carry no state, so the messages are collected
// in this static list.
QStringList& qtWarnings()
{
    static QStringList warnings;
    return warnings;
}

void recordQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) { qtWarnings() << message; }

// A view whose run walks 2,000 rows of a preset, asking the use query of each
// against the show's data, as a long list build does.
class LongRunPresetData : public cntPresetData {
public:
    using cntPresetData::cntPresetData;
    // The run adds to the count while the test reads it, so it is atomic. It is static because the
    // test still reads it after closing the window that owns the view.
    static inline std::atomic<int> rowsDone{0};
    void TaskRun_UpdatePresetDataView() override
    {
        BuildRigCheckObjectArray();
        for (int row = 1; row <= 2000; ++row) {
            // The loop has no exit condition of its own, so an early end has to come through the
            // task's calls made for each row.
            taskViewUpdate()->Checkpoint();
            IsChannelUsedInPreset(row, 0, QStringLiteral("CP 1"), 0);
            taskViewUpdate()->UpdateUI({{QStringLiteral("NewRow"), QVariant()}});
            SetTaskRowData(1, QString::number(row), nullptr);
            taskViewUpdate()->UpdateUI({{QStringLiteral("AppendRow"), QVariant()}});
            ++rowsDone;
            // With 1 ms for each row a full run takes at least 2 seconds, which leaves time to
            // close the window halfway.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

class PresetDataWindowTest : public ::testing::Test {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QPointer<windMain> window;

    void SetUp() override
    {
        // The factory must be set before the document is created, so that the new window gets
        // these views.
        windMain::SetViewFactory([](const QString& name, QWidget* parent) -> QWidget* {
            if (name == QLatin1String("viewPresetData"))
                return new LongRunPresetData(parent);
            if (name == QLatin1String("viewPresetDocumentation"))
                return new RecordingPresetDocumentation(parent);
            return nullptr;
        });
        window = App::instance().CreateNewDocument();
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        if (window) {
            window->SetContentsChanged(false);
            window->close();
        }
    }
    static FGSourceListItemPtr item(const QString& name, const QString& tag)
    {
        auto i = std::make_shared<FGSourceListItem>();
        i->Name = name;
        i->Tag = tag;
        return i;
    }
    // Fills the source list with one type and one preset and selects the preset, which starts the
    // view's update run. Callers must therefore expect a run in progress when this returns.
    FGSourceListItemPtr pickPreset(cntPresetData& view, const QString& type, const QString& preset)
    {
        FGSourceList& list = *view.sourceListPresets();
        list.Clear();
        list.AppendSection("BY PRESET", true, false);
        list.GetSection("BY PRESET")->Tag = "BY PRESET";
        list.AppendItem(item(type, "PresetParent"), "BY PRESET", -1, -1);
        auto picked = item(preset, "Red");
        list.AppendItem(picked, "BY PRESET", 0, -1);
        list.SelectItem(picked);
        return picked;
    }
};

TEST_F(PresetDataWindowTest, ClosingTheShowDuringARunStopsItCleanly)
{
    auto* view = dynamic_cast<LongRunPresetData*>(window->viewPresetData());
    ASSERT_TRUE(view);
    LongRunPresetData::rowsDone = 0;
    qtWarnings().clear();
    QtMessageHandler previous = qInstallMessageHandler(recordQtMessage);
    pickPreset(*view, "Color", "(1) Red");
    ASSERT_TRUE(view->IsRunInProgress());
    QElapsedTimer t;
    t.start();
    // Events are handled while waiting, and the wait gives up after 3 seconds, so a run that never
    // gets going fails at the next check instead of hanging the test.
    while (LongRunPresetData::rowsDone < 20 && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(LongRunPresetData::rowsDone, 20);
    window->SetContentsChanged(false);
    window->close();
    QCoreApplication::processEvents();
    // A run still alive would add rows at up to one per millisecond during the 30 ms pause, so an
    // unchanged count shows that it has ended.
    const int stoppedAt = LongRunPresetData::rowsDone;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    QCoreApplication::processEvents();
    // The previous handler goes back only after the last events are handled, so warnings raised
    // while the window closes are still collected.
    qInstallMessageHandler(previous);
    EXPECT_LT(stoppedAt, 2000);
    EXPECT_EQ(LongRunPresetData::rowsDone, stoppedAt) << "the run ended with the window";
    EXPECT_FALSE(qtWarnings().join("\n").contains("QThread: Destroyed")) << qtWarnings().join("\n").toStdString();
}

TEST_F(PresetDataWindowTest, ShowInPresetDocumentationBringsTheDocumentationPageUp)
{
    cntPresetData* view = window->viewPresetData();
    pickPreset(*view, "Color", "(12) Red");
    // The run is ended first and its waiting notices are delivered next; otherwise a late row
    // could land in the grid after it is rebuilt below.
    view->taskViewUpdate()->KillAndWait();
    view->taskViewUpdate()->DeliverNotices();
    ListSheet* grid = view->listPresetChannel();
    // Only the row below: the update may or may not have filled the grid before it was stopped.
    grid->DeleteAllRows();
    grid->Cols(3);
    auto row = std::make_shared<ListRow>(grid);
    row->CellText(1, "12");
    row->CellText(2, "3");
    grid->AppendRow(row);
    view->mChannelGrid_ChannelColumn = 1;
    view->mChannelGrid_FixtureColumn = 2;
    view->mChannelGridClick_X = 5;
    // Two pixels below the header falls in the first row, the only one in the grid: with a header
    // of 20 pixels the click is at 22.
    view->mChannelGridClick_Y = grid->HeaderHeight() + 2;
    ViewCalls().clear();
    view->Action_ShowInPresetDoc();
    EXPECT_EQ(window->pageMain()->currentIndex(), 2);
    // The 12/3 comes from the clicked row's channel and fixture columns, while the 12 in Color/12
    // comes from the selected preset "(12) Red".
    EXPECT_TRUE(ViewCalls().contains("viewPresetDocumentation: Select Channel/Fixture | 12/3"))
        << ViewCalls().join("\n").toStdString();
    EXPECT_TRUE(ViewCalls().contains("viewPresetDocumentation: SelectPresetByTypeAndID | Color/12"))
        << ViewCalls().join("\n").toStdString();
}

} // namespace

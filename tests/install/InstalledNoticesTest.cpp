#include "InstalledFixture.h"

#include "common/progress/windDeletingSeqData.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/dlogManageConsoleData.h"
#include "platform/widgets/FwListBox.h"
#include "presets/data/windDeletingPresetData.h"
#include "rig/console/windDeletingPatchData.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <sqlite3.h>

// Every notice the show data deletions send, received as start-up installs
// the receiver and driven as the user does: Manage > Console Data..., a
// Delete box ticked, OK and the confirmation answered Delete. A row says
// which window is on screen, its label painted, when the first row goes,
// that its start line was logged by then, and that the window closes after
// the logging, also when the deletion fails.

namespace {

struct NoticeRow {
    const char* name;
    int64_t consoleFormat;
    const char* seed;     // the console data in the show
    const char* kind;     // the manager's row: "Data" column
    const char* itemName; // and "Name" column
    const char* table;
    const char* window;
    const char* label;
    const char* startLine;
    const char* failureLine; // its start; the argument and the error follow
    int64_t rowsLeft;        // in `table` after a successful deletion
    // Painted before the first row goes. The patch notice is only shown and
    // raised, its painting left to the windowing layer.
    bool painted;
    // Opens where the platform puts a new window: a step below and right of the window
    // worked in (the console data manager), not centred over it.
    bool staggered = false;
};

void PrintTo(const NoticeRow& row, std::ostream* os) { *os << row.name; }

const NoticeRow kNotices[] = {
    {"CueList", 3, "INSERT INTO CueList (SequenceID, CueNumber, SequenceIndex) VALUES ('Main', '1', 1), ('Main', '2', 1)",
     "Cue List", "Main", "CueList", "windDeletingSeqData", "Deleting Sequence Data.",
     "ShowDBTools - Deleting sequence (CueList) Main", "ShowDBTools - Deleting Cue List Sequence: Main", 0, true},
    {"CueData", 3, "INSERT INTO CueData (SequenceID, CueNumber, SequenceIndex) VALUES ('Main', '1', 1), ('Main', '2', 1)",
     "Cue Data", "Main", "CueData", "windDeletingSeqData", "Deleting Sequence Data.",
     "ShowDBTools - Deleting sequence (CueData) Main", "ShowDBTools - Deleting Cue Data Sequence: Main", 0, true},
    {"PresetData", 3,
     "INSERT INTO PresetData (PresetType, PresetID) VALUES ('Color Palette', '1'), ('Color Palette', '2'), "
     "('Focus Palette', '1')",
     "Preset Data", "Color Palette", "PresetData", "windDeletingPresetData", "Deleting Preset Data.",
     "ShowDBTools - Deleting Preset Data: Color Palette", "ShowDBTools - Deleting Preset Data: Color Palette", 1, true, true},
    {"PatchGroup", 4, "INSERT INTO Patch (DeviceGroup, Channel) VALUES ('Layer 1', 1), ('Layer 1', 2), ('Layer 2', 3)",
     "Patch Data", "Layer 1", "Patch", "windDeletingPatchData", "Deleting Patch Data.",
     "ShowDBTools - Deleting Patch Data: Layer 1", "ShowDBTools - Deleting Patch Data: Layer 1", 1, false, true},
    {"WholePatch", 3, "INSERT INTO Patch (DeviceGroup, Channel) VALUES ('', 1), ('', 2)", "Patch Data", "All Patch", "Patch",
     "windDeletingPatchData", "Deleting Patch Data.", "ShowDBTools - Deleting Patch Data: All Patch",
     "ShowDBTools - Deleting Patch Data: All Patch", 0, false, true},
};

// Lists compare as text, so a failure prints them readably.
QList<QWidget*> noticesOnScreen()
{
    QList<QWidget*> notices;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QLatin1String("Deleting Data"))
            notices << w;
    return notices;
}

QString describe(QWidget* notice)
{
    const auto* label = notice->findChild<QLabel*>(QStringLiteral("StaticText1"));
    return notice->objectName() + " / " + (label ? label->text() : QStringLiteral("no label")) + " / "
           + QString::number(notice->width()) + "x" + QString::number(notice->height());
}

// The deletion's own lines of the document's import log.
QStringList deletionLines(const windMain& window)
{
    QStringList lines;
    for (const QString& line : window.ImportLogText().split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("ShowDBTools - ")))
            lines << line;
    return lines;
}

// What the user would see while the deletion runs: the notices on screen when
// the first row is reached (through a trigger of this connection only), and
// the log when a notice closes.
class NoticeWitness : public QObject {
public:
    explicit NoticeWitness(windMain& window) : mWindow(window) { qApp->installEventFilter(this); }
    ~NoticeWitness() override { qApp->removeEventFilter(this); }

    void watch(const QString& table, bool refuse)
    {
        sqlite3* handle = mWindow.ShowDB()->Handle();
        ASSERT_EQ(sqlite3_create_function_v2(handle, "notice_witness", 0, SQLITE_UTF8, this, &NoticeWitness::atRow, nullptr,
                                             nullptr, nullptr),
                  SQLITE_OK);
        const QString body = refuse ? QStringLiteral("SELECT notice_witness(); SELECT RAISE(ABORT, 'refused');")
                                    : QStringLiteral("SELECT notice_witness();");
        ASSERT_TRUE(mWindow.ShowDB()->SQLExecute(QStringLiteral("CREATE TEMP TRIGGER witness BEFORE DELETE ON main.") + table
                                                 + QStringLiteral(" BEGIN ") + body + QStringLiteral(" END")))
            << mWindow.ShowDB()->ErrorMessage().toStdString();
    }

    QStringList atFirstRow; // the notices on screen, then the log lines so far
    QStringList atClose;    // per closing notice: its name and the log lines so far
    QList<QPoint> offsets;  // per notice at the first row: its place less that of the console data manager

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A notice mapped but never painted shows the user a blank box.
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("StaticText1")) {
            auto* w = static_cast<QWidget*>(watched)->window();
            if (w->windowTitle() == QLatin1String("Deleting Data"))
                mPainted.insert(w);
        }
        if (event->type() == QEvent::Close && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowTitle() == QLatin1String("Deleting Data"))
                atClose << w->objectName() + " : " + deletionLines(mWindow).join(" | ");
        }
        return false;
    }

private:
    static void atRow(sqlite3_context* context, int, sqlite3_value**)
    {
        auto* self = static_cast<NoticeWitness*>(sqlite3_user_data(context));
        if (self->atFirstRow.isEmpty()) {
            for (QWidget* notice : noticesOnScreen()) {
                self->atFirstRow << describe(notice) + (self->mPainted.contains(notice) ? " / painted" : " / not painted");
                for (const QWidget* w : QApplication::topLevelWidgets())
                    if (dynamic_cast<const dlogManageConsoleData*>(w) && w->isVisible())
                        self->offsets << notice->frameGeometry().topLeft() - w->frameGeometry().topLeft();
            }
            self->atFirstRow << "log: " + deletionLines(self->mWindow).join(" | ");
        }
        sqlite3_result_null(context);
    }

    windMain& mWindow;
    QSet<QWidget*> mPainted; // notices whose label was painted
};

class InstalledNotices : public InstalledFixture, public ::testing::WithParamInterface<std::tuple<NoticeRow, bool>> {
protected:
    int64_t count(windMain& window, const QString& table)
    {
        auto rs = window.ShowDB()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
};

// Ticks the Delete box of the manager's row by a click on it, then clicks OK.
void deleteThroughTheManager(const QString& kind, const QString& name)
{
    auto* dialog = dynamic_cast<dlogManageConsoleData*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog) << "the console data manager is not up";
    FwListBox* list = dialog->listData();
    int64_t row = -1;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, dlogManageConsoleData::ColData) == kind && list->Cell(r, dlogManageConsoleData::ColName) == name)
            row = r;
    ASSERT_GE(row, 0) << "no row " << kind.toStdString() << " " << name.toStdString();
    int64_t left = 0;
    for (int64_t c = 0; c < dlogManageConsoleData::ColDelete; ++c)
        left += list->WidthActual(c);
    const int x = int(left + 10);
    const int y = int(row * list->RowHeight() + list->RowHeight() / 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    ASSERT_TRUE(list->CellCheck(row, dlogManageConsoleData::ColDelete)) << "the click missed the Delete box";
    QTest::mouseClick(dialog->pushOK(), Qt::LeftButton);
}

TEST_P(InstalledNotices, ShowTheirWindowBeforeTheFirstRowAndCloseItAfterTheLogging)
{
    const auto& [row, refuse] = GetParam();
    start();
    windMain* window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    window->SetConsoleDataFormat(row.consoleFormat);
    ASSERT_TRUE(window->ShowDB()->SQLExecute(QString::fromLatin1(row.seed)));
    const int64_t before = count(*window, row.table);
    NoticeWitness witness(*window);
    witness.watch(row.table, refuse);

    prompts.answerDialog(Prompts::Button::Action);
    QTimer::singleShot(0, [&] { deleteThroughTheManager(row.kind, row.itemName); });
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("ManageConsoleData")));

    const QString size = QStringLiteral("218x64");
    const QString start = QString::fromLatin1(row.startLine);
    const QString failure = QString::fromLatin1(row.failureLine) + " Failed Error: refused";
    EXPECT_EQ(text(prompts.messages()), text({QStringLiteral("Are you sure you want to Delete the %1\n%2 ?")
                                                  .arg(QString::fromLatin1(row.kind), QString::fromLatin1(row.itemName))}));
    QStringList atFirstRow = witness.atFirstRow;
    if (!row.painted)
        atFirstRow.replaceInStrings(QRegularExpression(QStringLiteral(" / (not )?painted$")), QString());
    EXPECT_EQ(text(atFirstRow),
              text({QString::fromLatin1(row.window) + " / " + row.label + " / " + size + (row.painted ? " / painted" : ""),
                    "log: " + start}));
    EXPECT_EQ(text(witness.atClose),
              text({QString::fromLatin1(row.window) + " : " + (refuse ? start + " | " + failure : start)}));
    if (row.staggered) {
        EXPECT_EQ(witness.offsets, QList<QPoint>{QPoint(24, 24)});
    }
    EXPECT_TRUE(noticesOnScreen().isEmpty());
    EXPECT_EQ(windDeletingSeqData::OpenInstance(), nullptr);
    EXPECT_EQ(windDeletingPresetData::OpenInstance(), nullptr);
    EXPECT_EQ(windDeletingPatchData::OpenInstance(), nullptr);
    EXPECT_EQ(count(*window, row.table), refuse ? before : row.rowsLeft);
}

std::string noticeName(const ::testing::TestParamInfo<std::tuple<NoticeRow, bool>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Refused" : "_Deleted");
}

INSTANTIATE_TEST_SUITE_P(Program, InstalledNotices, ::testing::Combine(::testing::ValuesIn(kNotices), ::testing::Bool()),
                         noticeName);

} // namespace

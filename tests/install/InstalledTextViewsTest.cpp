#include "InstalledFixture.h"

#include "common/listsheet/ListSheet.h"
#include "common/progress/windImportLog.h"
#include "cues/cuelist/cntCueList.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/consoleviews/cntImportLog.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/swapout/cntSwapOut.h"
#include "production/windCountOutput.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/dialogs/winStyleEditor.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/parameters/dlgDynamicParametersSetup.h"
#include "support/ListClicks.h"
#include "support/UserInput.h"
#include "support/X11Keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QWheelEvent>

// Every text view the program fills anew while it is on show, in the program
// as main() installs it over a saved show: scrolled by the user, then
// refreshed as the program refreshes it, the view keeps the user's place, and
// at its end it follows the end.

namespace {

constexpr int kPresetDocumentationTab = 2;
constexpr int kCueListTab = 3;
constexpr int kConsoleDataTab = 4;

// Numbered lines, enough to fill several heights of any of these views.
QString lines(const QString& word, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << word + QLatin1Char(' ') + QString::number(i);
    return out.join(QLatin1Char('\n'));
}

// A text view on show and the program's own refresh of it.
struct Opened {
    QAbstractScrollArea* view = nullptr;
    std::function<void()> refresh;
    std::unique_ptr<QWidget> window; // a window the row opened of its own
};

class InstalledTextViews;

struct TextViewRow {
    const char* name;
    // A log is at its end while it shows all its lines, and opens at its end.
    bool log;
    std::function<Opened(InstalledTextViews&, windMain&)> open;
};

void PrintTo(const TextViewRow& row, std::ostream* os) { *os << row.name; }

class InstalledTextViews : public InstalledFixture, public ::testing::WithParamInterface<TextViewRow> {
public:
    ScriptedPrompts& scripted() { return prompts; }

protected:
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* log = qobject_cast<windImportLog*>(w))
                log->close();
        PAF_PrintKit::DiscardStyles();
        InstalledFixture::TearDown();
    }
};

void clickTab(windMain& w, int tab) { QTest::mouseClick(w.ribbMain(), Qt::LeftButton, {}, w.ribbMain()->TabRect(tab).center()); }

void clickRibbon(windMain& w, const char* button)
{
    const QRect at = w.ribbMain()->ButtonRect(QString::fromLatin1(button));
    ASSERT_FALSE(at.isEmpty()) << button;
    QTest::mouseClick(w.ribbMain(), Qt::LeftButton, {}, at.center());
}

// The mouse wheel over the view's text, `steps` towards its end (negative:
// back), each a third of a notch as a fine wheel sends it: one line of a
// plain text, a few pixels of a styled one.
void wheel(QAbstractScrollArea* view, int steps)
{
    QWidget* port = view->viewport();
    const QPointF at(port->width() / 2.0, port->height() / 2.0);
    QWheelEvent event(at, port->mapToGlobal(at), QPoint(), QPoint(0, -40 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(port, &event);
}

// The scroll bar's slider dragged to the bottom of its groove; a view that
// shows no bar is wheeled there.
void toTheEnd(QAbstractScrollArea* view)
{
    QScrollBar* bar = view->verticalScrollBar();
    if (!bar->isVisible()) {
        for (int i = 0; i < 500 && bar->value() < bar->maximum(); ++i)
            wheel(view, 3);
        return;
    }
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QPoint grip = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    const QPoint below(grip.x(), bar->height() + 40);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, below);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, below);
}

// A word typed at the start of a notes field, then Tab on to the next field,
// which stores the notes as an edit that Undo takes back.
void editAtTheStart(QPlainTextEdit* notes)
{
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    X11Keys::Type(notes, "Checked ");
    X11Keys::Click(notes, Qt::Key_Tab);
}

// Edit ▸ Undo, then Redo at the next call, and so on.
std::function<void()> undoThenRedo(windMain& w)
{
    return [&w, undo = true]() mutable {
        EXPECT_TRUE(ChooseFromMenuBar(w, QString::fromLatin1(undo ? "EditUndo" : "EditRedo")));
        undo = !undo;
        // The pages that follow a command rebuild on the next turn.
        QCoreApplication::processEvents();
    };
}

// Lines an import writes to the show's log.
std::function<void()> logALine(const std::function<void()>& thenShow, const QPlainTextEdit* area)
{
    return [thenShow, area, next = 201]() mutable {
        const QString line = QStringLiteral("Imported cue %1").arg(next++);
        windImportLog::LogText(line, true);
        thenShow();
        EXPECT_TRUE(area->toPlainText().endsWith(line + QLatin1Char('\n')));
    };
}

Opened importLogPage(InstalledTextViews&, windMain& w)
{
    clickTab(w, kConsoleDataTab);
    clickRibbon(w, "ImportLog");
    Opened o;
    o.view = w.viewImportLog()->editLog();
    // The page on show follows the log on the next turn.
    o.refresh = logALine([] { QCoreApplication::processEvents(); }, w.viewImportLog()->editLog());
    return o;
}

Opened importLogWindow(InstalledTextViews&, windMain&)
{
    windImportLog* log = windImportLog::ImplicitInstance();
    log->DisplayLog();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(log));
    Opened o;
    o.view = log->editLog();
    // An analysis that ends shows the window again with what it logged.
    o.refresh = logALine([log] { log->DisplayLog(); }, log->editLog());
    return o;
}

Opened styleSample(InstalledTextViews&, windMain& w)
{
    auto editor = std::make_unique<winStyleEditor>(&w);
    editor->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    // Add, then Liberation Sans, size 36 and Bold as the user picks, types and ticks them: a new style names
    // no font, and the face the system gives for none differs from machine to machine.
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("segAddEditDelete0")), Qt::LeftButton);
    QLineEdit* size = editor->tfSize();
    QTest::mouseClick(size, Qt::LeftButton);
    size->selectAll();
    X11Keys::Type(size, "36");
    auto* fonts = editor->findChild<QComboBox*>(QStringLiteral("pmFonts"));
    fonts->setCurrentIndex(fonts->findText(QStringLiteral("Liberation Sans")));
    EXPECT_EQ(fonts->currentText(), QStringLiteral("Liberation Sans"));
    Tick(editor.get(), "cbBold");
    EXPECT_EQ(editor->taSample()->font().pointSize(), 36);
    EXPECT_TRUE(editor->taSample()->font().bold());
    Opened o;
    o.view = editor->taSample();
    // Italic ticked and unticked: each refreshes the sample.
    o.refresh = [sample = editor.get()] { Tick(sample, "cbItalic"); };
    o.window = std::move(editor);
    return o;
}

Opened presetNotes(InstalledTextViews&, windMain& w)
{
    clickTab(w, kPresetDocumentationTab);
    cntPresetDocumentation& doc = *w.PresetDocumentationView();
    ClickCell(*doc.listPresets(), 0, 2);
    QPlainTextEdit* notes = doc.editNotes();
    EXPECT_TRUE(notes->toPlainText().startsWith(QStringLiteral("Note 1\n")));
    editAtTheStart(notes);
    Opened o;
    o.view = notes;
    o.refresh = undoThenRedo(w);
    return o;
}

Opened swapOutNote(InstalledTextViews& t, windMain& w)
{
    // The note, edited on the preset documentation page, then read on the swap-out page.
    presetNotes(t, w);
    clickRibbon(w, "Fixture");
    cntSwapOut& swap = *w.SwapOutView();
    auto* number = swap.findChild<QLineEdit*>(QStringLiteral("editChanFix"));
    QTest::mouseClick(number, Qt::LeftButton);
    X11Keys::Type(number, "11");
    X11Keys::Click(number, Qt::Key_Return);
    ClickCell(*swap.findChild<ListSheet*>(QStringLiteral("listPresets")), 0, 2);
    Opened o;
    o.view = swap.findChild<QPlainTextEdit*>(QStringLiteral("textNotesPresetNote"));
    EXPECT_TRUE(o.view->isVisible());
    // The page rebuilds after each command that changed a preset.
    o.refresh = undoThenRedo(w);
    return o;
}

Opened cueNotes(InstalledTextViews&, windMain& w)
{
    clickTab(w, kCueListTab);
    cntCueList& cues = *w.viewCueList();
    ClickCell(*cues.listCueList(), 0, cues.CueListColumn(QStringLiteral("CueNumber")));
    QPlainTextEdit* notes = cues.editNotes();
    EXPECT_TRUE(notes->toPlainText().startsWith(QStringLiteral("Note 1\n")));
    editAtTheStart(notes);
    Opened o;
    o.view = notes;
    o.refresh = undoThenRedo(w);
    return o;
}

Opened equipmentCount(InstalledTextViews&, windMain& w)
{
    EXPECT_TRUE(ChooseFromMenuBar(w, QStringLiteral("UtilitiesRigDataCounting")));
    windCountOutput* count = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = dynamic_cast<windCountOutput*>(top); c && c->isVisible())
            count = c;
    if (!count) {
        ADD_FAILURE() << "no count window";
        return {};
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(count));
    // The entry typed into the popup, which picks it as the letters come.
    QComboBox* field = count->popmCount();
    field->setFocus();
    X11Keys::Type(field, "Position");
    EXPECT_EQ(field->currentText(), QStringLiteral("Position"));
    ClickButton(count, "bevlCount");
    Opened o;
    o.view = count->textOutput();
    // A fixture rigged on a new pipe, then Count again.
    o.refresh = [&w, count, next = 900]() mutable {
        const QString pipe = QStringLiteral("Pipe %1").arg(next++);
        EXPECT_TRUE(w.ShowDB()->SQLExecute(
            QStringLiteral("INSERT INTO Fixtures (UUID, Position, NumDMXChans) VALUES ('%1', '%1', 1)").arg(pipe)));
        ClickButton(count, "bevlCount");
        EXPECT_TRUE(count->textOutput()->toPlainText().contains(pipe));
    };
    o.window.reset(count);
    return o;
}

Opened parameterQuery(InstalledTextViews&, windMain& w)
{
    auto condition = std::make_shared<PAF_DatabaseKit::QueryCondition>();
    condition->Field = QStringLiteral("cues.label");
    condition->Type = QStringLiteral("sqlite|String");
    condition->bIsRuntime = true;
    condition->sInterfaceType = QStringLiteral("Query");
    // Typographic quotes, which OK straightens, and no "from": the check fails and the dialog stays.
    condition->sQuery = QStringLiteral("select \u201Cname\u201D,\n") + lines(QStringLiteral("  column"), 60);
    auto dialog = std::make_unique<dlgDynamicParametersSetup>(&w);
    dialog->moQueryCondition = condition;
    dialog->Load();
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    Opened o;
    o.view = dialog->txtQuery();
    o.refresh = [d = dialog.get()] {
        QTest::mouseClick(d->ccOKCancel1()->pbLeft(), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->txtQuery()->toPlainText().contains(QChar(0x201C)));
    };
    o.window = std::move(dialog);
    return o;
}

// The saved show every row opens: a long import log, a preset and a cue
// with long notes, sixty fixtures each on a pipe of its own.
QStringList storedRows()
{
    QStringList rows;
    QStringList log;
    for (int i = 1; i <= 200; ++i)
        log << QStringLiteral("Imported cue %1\n").arg(i);
    rows << QStringLiteral("UPDATE VersionInfo SET ConsoleDataImportLog = '%1'").arg(log.join(QString()));
    const QString notes = lines(QStringLiteral("Note"), 60);
    rows << QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetIDAsNumeric, "
                           "PresetName, PresetOrder, PresetUUID, ChannelNumber, Notes) VALUES ('P1', 0, 'Color', '1', 1, "
                           "'Red', 1, '', 0, '%1'), ('C1', 1, 'Color', '1', 1, 'Red', 0, 'P1', 11, '')")
                .arg(notes);
    rows << QStringLiteral(
        "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '1', '', 'A1')");
    rows << QStringLiteral(
                "INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, UUID) VALUES ('1', '1', '', '%1', 'I1')")
                .arg(notes);
    for (int i = 1; i <= 60; ++i)
        rows << QStringLiteral("INSERT INTO Fixtures (UUID, Position, NumDMXChans) VALUES ('F%1', 'Pipe %1', 1)")
                    .arg(i, 3, 10, QLatin1Char('0'));
    return rows;
}

} // namespace

TEST_P(InstalledTextViews, KeepTheUsersPlaceThroughARefreshAndFollowTheirEnd)
{
    const TextViewRow& row = GetParam();
    start();
    windMain* window = openFromLaunchWindow(storedShow(QStringLiteral("Texts.orv"), storedRows()));
    ASSERT_TRUE(window);
    prompts.clear();
    Opened o = row.open(*this, *window);
    ASSERT_TRUE(o.view);
    QScrollBar* bar = o.view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 1) << "the text is longer than its view";
    // Opened: a text shows its first line, a log its end.
    EXPECT_EQ(bar->value(), row.log ? bar->maximum() : 0);

    // Scrolled by the user: the place stays through a refresh.
    wheel(o.view, row.log ? -1 : 1);
    const int place = bar->value();
    ASSERT_GT(place, 0);
    ASSERT_LT(place, bar->maximum());
    o.refresh();
    EXPECT_EQ(bar->value(), place);

    // At the end: the view follows the end.
    toTheEnd(o.view);
    ASSERT_EQ(bar->value(), bar->maximum());
    o.refresh();
    EXPECT_EQ(bar->value(), bar->maximum());
}

INSTANTIATE_TEST_SUITE_P(
    Views, InstalledTextViews,
    ::testing::Values(TextViewRow{"ImportLogPage", true, importLogPage}, TextViewRow{"ImportLogWindow", true, importLogWindow},
                      TextViewRow{"StyleEditorSampleAtSize36Bold", false, styleSample},
                      TextViewRow{"PresetDocumentationNotes", false, presetNotes},
                      TextViewRow{"SwapOutPresetNote", false, swapOutNote}, TextViewRow{"CueListNotes", false, cueNotes},
                      TextViewRow{"EquipmentCount", false, equipmentCount}, TextViewRow{"ParameterQuery", false, parameterQuery}),
    [](const ::testing::TestParamInfo<TextViewRow>& info) { return std::string(info.param.name); });

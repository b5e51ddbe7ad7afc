// Where a dialog or box that the user opens stands: over the window that asked
// or the show window, also in the moment after a modal dialog or a file chooser
// has closed, when this desktop without a window manager leaves no window of
// the program active.

#include "InstalledFixture.h"

#include "app/dlogAbout.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "imports/vx76/push/dlogVx76.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/widgets/RibbonCanvas.h"
#include "profiles/editor/windProfileEdit.h"
#include "profiles/library/WindProfiles.h"
#include "reports/coded/dlogReportOptionsTimecode.h"
#include "reports/cntReportPreview.h"
#include "scripting/CScript.h"
#include "scripting/dlogScriptPromptInput.h"
#include "support/MenuChoice.h"
#include "support/PopupMenus.h"
#include "support/PostedMessageBoxes.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int kReportPreviewTab = 5;
// How far a window's inside may lie from where its frame was centred: the test
// platform draws a frame of 2 pixels on each side that X11 without a window
// manager does not have.
constexpr int kFrame = 4;

// As X11 without a window manager has it: once a modal dialog or a file
// chooser closes, no window of the program is active until the user clicks one.
class NoWindowActiveOnceAModalCloses : public QObject {
public:
    NoWindowActiveOnceAModalCloses() { qApp->installEventFilter(this); }
    ~NoWindowActiveOnceAModalCloses() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->isModal())
                QApplication::setActiveWindow(nullptr);
        }
        return false;
    }
};

// Where a window stood while the user saw it.
struct Stood {
    bool shown = false;
    QString className;           // its object name, which the program's windows take from their class
    QPointer<QWidget> parent;    // its parent's window
    QPointer<QWindow> transient; // the window its window is transient for
    QRect geometry;
};

Stood standing(QWidget* w)
{
    Stood s;
    s.shown = true;
    s.className = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    s.parent = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    s.transient = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    s.geometry = w->geometry();
    return s;
}

// The place of a window of `size` centred on `centre`, as near as the screen allows.
QPoint centredOn(QPoint centre, QSize size)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(centre);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - placed.height())));
    return placed.topLeft();
}

// The modal window the row looks at, noted once it is on screen and then
// answered by `answer` as the user would.
void noteWhenModal(Stood* stood, const std::function<bool(QWidget*)>& isIt, const std::function<void(QWidget*)>& answer)
{
    WhenModal(isIt, [stood, answer](QWidget* w) {
        *stood = standing(w);
        answer(w);
    });
}

bool isBoxSaying(QWidget* w, const QString& start)
{
    auto* box = qobject_cast<QMessageBox*>(w);
    return box && box->text().startsWith(start);
}

// A file chooser answered with `path`, as the user picks it and presses the default button.
void chooseInNextFileChooser(const QString& path)
{
    WhenModal([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
              [path](QWidget* w) { TypeIntoFileChooser(static_cast<QFileDialog*>(w), path); });
}

class InstalledDialogPlacement;

enum class Over { ShowWindow, WindowThatAsked, MainScreen };

struct PlacementRow {
    const char* name;
    QStringList stored = {};
    // What the user does, until the row's window has come and gone; it answers
    // the window that asked, when that is not the show window.
    std::function<QWidget*(InstalledDialogPlacement&, windMain&, Stood&)> road;
    const char* seen; // the window looked at, by its object name (else its class)
    Over over = Over::ShowWindow;
};

void PrintTo(const PlacementRow& row, std::ostream* os) { *os << row.name; }

class InstalledDialogPlacement : public InstalledFixture, public ::testing::WithParamInterface<PlacementRow> {
public:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.filePath(QStringLiteral("files/") + name);
        QDir().mkpath(QFileInfo(path).path());
        TestFiles::Write(path, bytes);
        return path;
    }
    App& program() { return app; }
};

TEST_P(InstalledDialogPlacement, StandsOverTheWindowThatAskedOrTheShowWindow)
{
    const PlacementRow& row = GetParam();
    QDir().mkpath(app.ScriptsFolder());
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Ask.lua"), "-- TriggerType=Menu\nPromptInputDialog('Your name?')");
    start();
    windMain* window = openFromLaunchWindow(storedShow(QStringLiteral("Stored.orv"), row.stored));
    ASSERT_TRUE(window);
    for (const auto& script : app.mScriptArray)
        script->DisplayOutputWindow = false;
    // Away from the screen's middle, and with room around it for what opens over it.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    window->setGeometry(QRect(room.topLeft() + QPoint(10, 10), room.size() * 3 / 5));
    const QList<QWidget*> before = QApplication::topLevelWidgets();

    QtPrompts interactive;
    Prompts::setInstance(&interactive);
    Stood stood;
    QPointer<QWidget> asked;
    {
        NoWindowActiveOnceAModalCloses noWindowManager;
        asked = row.road(*this, *window, stood);
    }
    TakePostedMessageBoxes();
    Prompts::setInstance(&prompts);

    ASSERT_TRUE(stood.shown) << row.name;
    EXPECT_EQ(stood.className.toStdString(), row.seen);
    if (row.over == Over::MainScreen) {
        EXPECT_EQ(stood.parent, nullptr);
        EXPECT_LE((stood.geometry.topLeft() - centredOn(room.center(), stood.geometry.size())).manhattanLength(), kFrame);
    } else {
        QWidget* owner = row.over == Over::ShowWindow ? static_cast<QWidget*>(window) : asked.data();
        ASSERT_TRUE(owner);
        EXPECT_TRUE(stood.parent == owner || (!stood.parent && stood.transient == owner->windowHandle()))
            << "parent " << (stood.parent ? stood.parent->objectName().toStdString() : "none");
        EXPECT_LE((stood.geometry.topLeft() - centredOn(owner->geometry().center(), stood.geometry.size())).manhattanLength(),
                  kFrame)
            << "at " << stood.geometry.x() << "," << stood.geometry.y() << " over " << owner->geometry().x() << ","
            << owner->geometry().y();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible() && w != window)
            w->close();
}

const PlacementRow kRows[] = {
    {.name = "TheBoxAfterTheVx76PushWindowsOK",
     .road = [](InstalledDialogPlacement&, windMain& w, Stood& stood) -> QWidget* {
         WhenModal<dlogVx76>([](dlogVx76& push) { ClickButton(&push, "pushOK"); });
         noteWhenModal(
             &stood, [](QWidget* m) { return isBoxSaying(m, QStringLiteral("Vx76 Application is not running.")); },
             [](QWidget* m) { static_cast<QMessageBox*>(m)->buttons().front()->click(); });
         // The menu keeps Vx76... greyed; its command opens the push window.
         EXPECT_TRUE(w._ConsoleVx76_Action());
         return nullptr;
     },
     .seen = "QMessageBox"},
    {.name = "TheGrandMA2QuestionBeforeItsProgressWindowIsShown",
     .stored = {"INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('(1) Main', '9', 'C1')"},
     .road = [](InstalledDialogPlacement& t, windMain& w, Stood& stood) -> QWidget* {
         const QString sequence = t.writeFile(QStringLiteral("gma2/seq.xml"),
                                              "<MA><Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number number=\"2\" "
                                              "sub_number=\"0\"/><CuePart index=\"0\"/></Cue></Sequ></MA>");
         WhenModal<dlogMA2ChooseFiles>([folder = QFileInfo(sequence).path()](dlogMA2ChooseFiles& choose) {
             chooseInNextFileChooser(folder);
             ClickButton(&choose, "bevlChooseFolder");
             ClickButton(&choose, "bevlAddAll");
             ClickButton(&choose, "pushOK");
         });
         noteWhenModal(
             &stood, [](QWidget* m) { return isBoxSaying(m, QStringLiteral("Sequence '(1) Main' is already")); },
             [](QWidget* m) { static_cast<QMessageBox*>(m)->buttons().front()->click(); });
         EXPECT_TRUE(ChooseFromMenuBar(w, QStringLiteral("ImportConsoleDataGrandMA2")));
         return nullptr;
     },
     .seen = "QMessageBox"},
    {.name = "TheTimecodeOptionsAfterTheTemplateChooserCloses",
     .road = [](InstalledDialogPlacement& t, windMain& w, Stood& stood) -> QWidget* {
         const QString file = t.writeFile(QStringLiteral("Timecode.orv_report"),
                                          "{\"orv_data\":{\"report_type\":\"timecode\",\"orv_version\":1.4}}");
         QTest::mouseClick(w.ribbMain(), Qt::LeftButton, {}, w.ribbMain()->TabRect(kReportPreviewTab).center());
         chooseInNextFileChooser(file);
         noteWhenModal(
             &stood, [](QWidget* m) { return qobject_cast<dlogReportOptionsTimecode*>(m) != nullptr; },
             [](QWidget* m) { ClickButton(m, "pushOK"); });
         RibbonCanvas* ribbon = w.ribbMain();
         NextPopupMenu pick{QStringLiteral("Open report template...")};
         QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonMenuRect(QStringLiteral("ReportTemplateEditor")).center());
         EXPECT_TRUE(pick.chosen);
         cntReportPreview* preview = w.viewReportPreview();
         EXPECT_TRUE(QTest::qWaitFor([preview] { return !preview->IsPreparing(); }, 10000));
         return nullptr;
     },
     .seen = "dlogReportOptionsTimecode"},
    {.name = "AScriptsInputPrompt",
     .road = [](InstalledDialogPlacement& t, windMain& w, Stood& stood) -> QWidget* {
         noteWhenModal(
             &stood, [](QWidget* m) { return dynamic_cast<dlogScriptPromptInput*>(m) != nullptr; },
             [](QWidget* m) { ClickButton(m, "pushOK"); });
         t.runScript(w, QStringLiteral("Ask.lua"));
         const auto& scripts = t.program().mScriptArray;
         EXPECT_TRUE(QTest::qWaitFor([&] { return stood.shown && scripts.front()->IsScriptFinished(); }, 10000));
         return nullptr;
     },
     .seen = "dlogScriptPromptInput"},
    {.name = "TheProfileEditorOverTheProfileLibrary",
     .road = [](InstalledDialogPlacement&, windMain& w, Stood& stood) -> QWidget* {
         EXPECT_TRUE(ChooseFromMenuBar(w, QStringLiteral("ManageFixtureProfileLibrary")));
         QPointer<WindProfiles> library;
         for (QWidget* top : QApplication::topLevelWidgets())
             if (auto* found = dynamic_cast<WindProfiles*>(top); found && found->isVisible())
                 library = found;
         EXPECT_TRUE(library);
         if (!library)
             return nullptr;
         // Where the editor has room over it, away from the screen's middle.
         library->move(180, 120);
         library->activateWindow();
         EXPECT_TRUE(QTest::qWaitForWindowActive(library));
         noteWhenModal(
             &stood, [](QWidget* m) { return qobject_cast<windProfileEdit*>(m) != nullptr; },
             [](QWidget* m) { ClickButton(m, "pushCancel"); });
         ClickButton(library, "bevlNew");
         return library;
     },
     .seen = "windProfileEdit",
     .over = Over::WindowThatAsked},
    {.name = "TheAboutBoxOnTheMainScreen",
     .road = [](InstalledDialogPlacement&, windMain& w, Stood& stood) -> QWidget* {
         noteWhenModal(
             &stood, [](QWidget* m) { return qobject_cast<dlogAbout*>(m) != nullptr; },
             [](QWidget* m) { ClickButton(m, "pushOK"); });
         EXPECT_TRUE(ChooseFromMenuBar(w, QStringLiteral("FileAbout")));
         return nullptr;
     },
     .seen = "dlogAbout",
     .over = Over::MainScreen},
};

INSTANTIATE_TEST_SUITE_P(Program, InstalledDialogPlacement, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

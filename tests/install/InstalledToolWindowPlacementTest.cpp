// Where a tool window the user opens from the show window stands: a step from the window
// worked in, so that neither hides the other, and a script's output beside the editor it
// was run from, so that the editor's Run and Stop stay in view.

#include "InstalledFixture.h"

#include "scripting/dlogScriptEditor.h"
#include "scripting/ToolbarScripting.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>

namespace {

// The shown window of that title or object name that is not one of `earlier`.
QWidget* shownWindow(const QString& name, const QWidgetList& earlier = {})
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowTitle() == name || w->objectName() == name) && !earlier.contains(w))
            return w;
    return nullptr;
}

QString menuItemNamed(windMain& w, const QString& caption)
{
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->text().remove(QLatin1Char('&')) == caption)
            return a->objectName();
    return QString();
}

struct ToolRow {
    const char* name;
    const char* item;  // the menu item's name, or its caption when `byCaption`
    const char* title; // the window that opens, by its title or object name
    bool byCaption = false;
};

void PrintTo(const ToolRow& row, std::ostream* os) { *os << row.name; }

class InstalledToolWindowPlacement : public InstalledFixture, public ::testing::WithParamInterface<ToolRow> {};

TEST_P(InstalledToolWindowPlacement, OpensAStepFromTheShowWindow)
{
    const ToolRow& row = GetParam();
    start();
    windMain* window = openFromLaunchWindow();
    ASSERT_TRUE(window);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    window->setGeometry(QRect(room.topLeft() + QPoint(10, 10), room.size() * 3 / 5));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString item = row.byCaption ? menuItemNamed(*window, QString::fromLatin1(row.item)) : QString::fromLatin1(row.item);
    ASSERT_FALSE(item.isEmpty());
    const QWidgetList earlier = QApplication::topLevelWidgets();
    ASSERT_TRUE(ChooseFromMenuBar(*window, item));
    QWidget* tool = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (tool = shownWindow(QString::fromLatin1(row.title), earlier)) != nullptr; }, 5000));
    const QPoint step = window->frameGeometry().topLeft() + QPoint(24, 24);
    EXPECT_EQ(tool->frameGeometry().topLeft(), step);
    tool->close();
}

const ToolRow kTools[] = {
    {"TheTelnetTerminal", "ConsoleMA2Terminal", "grandMA2 Telnet Terminal"},
    {"TheFixtureProfileLibrary", "ManageFixtureProfileLibrary", "Fixture Profiles"},
    {"TheDIPSwitchCalculator", "UtilitiesDIPSwitchCalculator", "DIP Switch Calculator"},
    {"TheScriptEditor", "Script Editor...", "dlogScriptEditor", true},
    {"TheEosConsole", "ConsoleEOS", "EOS Console"},
    {"TheEquipmentCount", "UtilitiesRigDataCounting", "Equipment Count"},
};

INSTANTIATE_TEST_SUITE_P(Program, InstalledToolWindowPlacement, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

class InstalledScriptOutputPlacement : public InstalledFixture {};

TEST_F(InstalledScriptOutputPlacement, AnEditorRunsOutputOpensBesideTheEditor)
{
    start();
    windMain* window = openFromLaunchWindow();
    ASSERT_TRUE(window);
    window->setGeometry(10, 10, 300, 200);
    ASSERT_TRUE(ChooseFromMenuBar(*window, menuItemNamed(*window, QStringLiteral("Script Editor..."))));
    QPointer<dlogScriptEditor> editor = dynamic_cast<dlogScriptEditor*>(shownWindow(QStringLiteral("dlogScriptEditor")));
    ASSERT_TRUE(editor);
    // Where the output has room beside it.
    editor->move(10, 10);
    editor->resize(150, 120);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->textScript->setPlainText(QStringLiteral("print('done')"));
    editor->ckbxOutputWindow->setChecked(true);
    editor->tbarScripting->buttonRun->trigger();
    QWidget* output = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (output = shownWindow(QStringLiteral("Script Output - ScriptEditor"))) != nullptr; }, 5000));
    EXPECT_EQ(output->frameGeometry().topLeft(), QPoint(editor->frameGeometry().right() + 1, editor->frameGeometry().top()));
    EXPECT_FALSE(output->frameGeometry().intersects(editor->frameGeometry()));
    output->close();
    // Unsaved text would keep the editor open behind a question.
    editor->SetScriptDirty(false);
    editor->close();
}

} // namespace

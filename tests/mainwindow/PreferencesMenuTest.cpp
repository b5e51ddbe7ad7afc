#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/preferences/windPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/menus/MenuEnabling.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/menus/PrefsMenuItem.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/HeldRead.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PreferencesMenu : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        App::instance().RegisterMenuHandlers();
        NewShowWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The application's enabling step is set for the whole run: a later test's
        // menus must not be enabled by the handlers registered here.
        MenuHandlerTable::Application().Clear();
        MenuEnabling::SetApplicationStep({});
        NewShowWindowTest::TearDown();
    }
    // Edits the open preferences dialog once it is up, then presses a button.
    void whenDialogOpens(const QString& separator, const char* button)
    {
        QTimer::singleShot(0, [separator, button] {
            auto* dialog = dynamic_cast<windPreferences*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("editUniverseSeparator"))->setText(separator);
            dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }
    QString storedSeparator() const
    {
        auto rs = window->ShowDB()->SQLSelect(QStringLiteral("SELECT DMXFormat_UnivereseSeparator FROM ShowPreferences"));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QString();
    }
};

TEST_F(PreferencesMenu, OkSavesThePreferencesAsOneUndoableChange)
{
    whenDialogOpens(QStringLiteral("."), "pushOK");
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("FilePreferences")));
    EXPECT_EQ(window->mDocumentPreferences()->UniverseSeparator, QStringLiteral("."));
    EXPECT_EQ(storedSeparator(), QStringLiteral("."));
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Preferences"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(window->mDocumentPreferences()->UniverseSeparator, QStringLiteral("/"));
    EXPECT_EQ(storedSeparator(), QStringLiteral("/"));
}

// OK on a save that another program's read on the show file holds back keeps
// the dialog open with its values and stores nothing; OK once the file is free
// stores them as one step.
TEST_F(PreferencesMenu, ASaveTheShowRefusesKeepsTheDialogOpenForOKAgain)
{
    CommandHistory::SetErrorPresenter({});
    const QString before = storedSeparator();
    bool openWithEdit = false;
    QString storedMeanwhile;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<windPreferences*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* separator = dialog->findChild<QLineEdit*>(QStringLiteral("editUniverseSeparator"));
        separator->setText(QStringLiteral("."));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("pushOK"));
        {
            HeldRead reader(*window->ShowDB());
            ok->click();
        }
        openWithEdit = dialog->isVisible() && separator->text() == QLatin1String(".");
        storedMeanwhile = storedSeparator();
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(window->mDocumentPreferences()->UniverseSeparator, QStringLiteral("/"));
        ok->click();
    });
    window->ChooseMenuItem(QStringLiteral("FilePreferences"));
    EXPECT_TRUE(openWithEdit);
    EXPECT_EQ(storedMeanwhile, before);
    // One box, the store's own: the new show had no preferences row yet, so
    // the save was the insert, told by the database's message.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("database is locked")});
    EXPECT_EQ(storedSeparator(), QStringLiteral("."));
    CommandHistory::UndoCommand();
    EXPECT_EQ(storedSeparator(), QStringLiteral("/"));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PreferencesMenu, CancelChangesNothing)
{
    whenDialogOpens(QStringLiteral("."), "pushCancel");
    window->ChooseMenuItem(QStringLiteral("FilePreferences"));
    EXPECT_EQ(window->mDocumentPreferences()->UniverseSeparator, QStringLiteral("/"));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PreferencesMenu, ApplicationHandlersServeUndoAndNewShow)
{
    window->RefreshMenus();
    EXPECT_TRUE(window->FileNewShow()->Enabled);
    EXPECT_TRUE(window->FilePreferences()->Enabled);
    QPointer<windMain> first = window;
    EXPECT_TRUE(window->ChooseMenuItem(QStringLiteral("FileNewShow")));
    window = App::instance().mDocument;
    ASSERT_TRUE(window);
    EXPECT_NE(window.data(), first.data());
}

} // namespace

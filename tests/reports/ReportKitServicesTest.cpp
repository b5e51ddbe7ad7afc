/*
 * Checks the services around the report kit: message boxes and text input, the per-user folders,
 * and the table that maps dialog names to factories. Questions to the user go to a ScriptedPrompts
 * object put in place by ScopedPrompts, so an answer is queued before the call and the recorded
 * request is read after it. The folder test runs on the ReportKitFolders fixture, which points the
 * data folder at a temporary one.
 */
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/winInput.h"

#include "ReportKitFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(ShowMessageBoxExTest, KindsButtonsAndAnswers)
{
    ScriptedPrompts prompts;
    // Declared after prompts, so it is destroyed first and the scripted object outlives its time
    // as the active prompts.
    ScopedPrompts scoped(prompts);
    QWidget parent;

    prompts.answerDialog(Prompts::Button::Alternate);
    // The answer is a number for the button: 1 for the action, 2 for cancel and 3 for the
    // alternate, as the three answered calls in this test show.
    EXPECT_EQ(ShowMessageBoxEx(2, "M", "E", "Do", "Stop", "Other", &parent), 3);
    Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.icon, Prompts::Icon::Caution);
    EXPECT_EQ(d.message, "M");
    EXPECT_EQ(d.explanation, "E");
    EXPECT_EQ(d.actionCaption, "Do");
    EXPECT_TRUE(d.cancelVisible);
    EXPECT_EQ(d.cancelCaption, "Stop");
    EXPECT_TRUE(d.alternateVisible);
    EXPECT_EQ(d.alternateCaption, "Other");
    EXPECT_EQ(d.parent, &parent);
    EXPECT_TRUE(d.title.isEmpty());

    prompts.answerDialog(Prompts::Button::Action);
    // An empty caption hides its button, so this box offers only "Yes". Without a parent argument
    // the dialog gets a null parent.
    EXPECT_EQ(ShowMessageBoxEx(4, "Q", "", "Yes", "", ""), 1);
    d = prompts.lastDialog();
    EXPECT_EQ(d.icon, Prompts::Icon::Question);
    EXPECT_FALSE(d.cancelVisible);
    EXPECT_FALSE(d.alternateVisible);
    EXPECT_EQ(d.parent, nullptr);

    prompts.answerDialog(Prompts::Button::Cancel);
    // 7 is none of the kinds with an icon of their own, so the icon a new Prompts::Dialog starts
    // with is left in place.
    EXPECT_EQ(ShowMessageBoxEx(7, "Q", "", "Yes", "No", ""), 2);
    EXPECT_EQ(prompts.lastDialog().icon, Prompts::Dialog().icon);

    const std::pair<int, Prompts::Icon> icons[] = {{0, Prompts::Icon::Stop}, {1, Prompts::Icon::Note}, {3, Prompts::Icon::None}};
    for (const auto& [kind, icon] : icons) {
        ShowMessageBoxEx(kind, "x", "", "OK", "", "");
        EXPECT_EQ(prompts.lastDialog().icon, icon) << kind;
    }
}

TEST(winInputTest, AsksThroughTheTextPromptAndTellsCancelled)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);

    prompts.answerText(" name ");
    winInput first;
    // The blanks around the name come back untouched; a caller that wants them gone has to trim
    // the text itself.
    EXPECT_EQ(first.GetInput("Please name this image", "Store", "Cancel", "", false), " name ");
    EXPECT_FALSE(first.bCancelled);
    const Prompts::TextRequest asked = prompts.textsAsked().first();
    EXPECT_EQ(asked.prompt, "Please name this image");
    EXPECT_EQ(asked.actionCaption, "Store");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_TRUE(asked.emptyValueWarning.isEmpty());
    EXPECT_FALSE(asked.masked);

    // The warning goes under "Validation Error"; the text typed before a cancel comes back too.
    prompts.answerText("");
    // The second argument marks this answer as cancelled. The empty answer before it is used up
    // first: it sets off the warning, and the prompt is then shown again.
    prompts.answerText("typed", true);
    winInput second;
    EXPECT_EQ(second.GetInput("Key", "OK", "Cancel", "You must enter a key", true), "typed");
    EXPECT_TRUE(second.bCancelled);
    EXPECT_TRUE(prompts.textsAsked().last().masked);
    EXPECT_EQ(prompts.messages(), QStringList({"Validation Error\n\nYou must enter a key"}));
}

TEST_F(ReportKitFolders, FoldersLieInThePerUserDataFolderAndAreCreated)
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/com.kelm.orvane";
    // Confirms that the redirected XDG_DATA_HOME is in force, since the removals further down work
    // below this path.
    EXPECT_TRUE(expected.startsWith(mHome.path()));
    const FolderItem data = PreferencesModule::AppDataFolder();
    EXPECT_EQ(data.NativePath(), expected);
    EXPECT_TRUE(data.IsFolder());
    const FolderItem images = PreferencesModule::ImagesFolder();
    EXPECT_EQ(images.NativePath(), expected + "/Images");
    EXPECT_TRUE(images.IsFolder());
    // A folder that cannot be made is not reported: the child is answered as it is.
    // (A link into a plain file: even root cannot make a folder there.)
    ASSERT_TRUE(QDir(images.NativePath()).removeRecursively());
    const QString blocker = expected + "/blocker";
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(blocker + "/Images", images.NativePath()));
    FolderItem unmade;
    // The call must return an item even though no folder could be made, so a caller that needs the
    // folder has to test IsFolder() itself.
    EXPECT_NO_THROW(unmade = PreferencesModule::ImagesFolder());
    EXPECT_EQ(unmade.NativePath(), expected + "/Images");
    EXPECT_FALSE(unmade.IsFolder());
    ASSERT_TRUE(QFile::remove(images.NativePath()));
    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_FALSE(PreferencesModule::AppName().isEmpty());
    EXPECT_FALSE(PreferencesModule::AppName().endsWith(".debug"));
}

TEST(ReportKitDialogsTest, MissingEntryLogsAndCancelsInstalledEntryAnswers)
{
    // A class the program never installs.
    const QString dialog = QStringLiteral("winNotInTheKit");
    DebugLog::Capture log;
    // A name without a factory is no error for the caller: it gets an invalid variant, the same as
    // for a cancelled dialog, and the log tells which one is absent.
    EXPECT_FALSE(ReportKitDialogs::Open(dialog).isValid());
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("ReportKit: winNotInTheKit is not available yet")});

    ReportKitDialogs::SetFactory(dialog, [](QWidget*, const QVariantList& args) { return QVariant(args.value(0).toInt() + 1); });
    EXPECT_TRUE(ReportKitDialogs::HasFactory(dialog));
    EXPECT_EQ(ReportKitDialogs::Open(dialog, nullptr, {41}).toInt(), 42);
    // An empty function takes the entry out again. The table is reached through static calls and
    // outlasts this test, so an entry left behind would be seen by later ones.
    ReportKitDialogs::SetFactory(dialog, {});
    EXPECT_FALSE(ReportKitDialogs::HasFactory(dialog));
}

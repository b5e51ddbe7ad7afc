/*
 * Drives the script prompt dialogs through their real modal loops and compares what each call
 * returns. A case first queues a step with WhenModal and then makes the blocking ShowDialog call,
 * inside which the step looks up child widgets by object name, acts on them and closes the window.
 * That order is required, because nothing after ShowDialog runs until the dialog has closed. The
 * fixture at the end takes the same path from a Lua script and reads the answer back from the
 * printed output.
 */
#include "support/CaptionFit.h"
#include "ScriptCommandHarness.h"
#include "ScriptModal.h"
#include "common/controls/KEPopupMenu.h"
#include "scripting/ScriptUICommandDispatcher.h"
#include "scripting/dlogScriptPromptChoice.h"
#include "scripting/dlogScriptPromptInput.h"
#include "scripting/dlogScriptPromptPopupMenu.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The lookup result is used unchecked, so the name must match a button's object name in that
// window. The click runs its slots before this returns, so the dialog may already be closing
// afterwards.
void press(QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); }

TEST(ScriptPromptInput, OnlyOKTakesTheTypedText)
{
    enum class Close { OK, CloseBox };
    const struct {
        const char* typed;
        Close close;
        // An accepted empty text and a closed window both give "", so a caller cannot tell them
        // apart from the reply.
        const char* reply;
    } cases[] = {{"abc", Close::OK, "abc"}, {"abc", Close::CloseBox, ""}, {"", Close::OK, ""}};
    for (const auto& c : cases) {
        dlogScriptPromptInput dialog;
        QString shown;
        // The step captures the loop's locals by reference; they are still alive when it runs
        // because it runs within the ShowDialog call below.
        WhenModal([&](QWidget* w) {
            shown = w->findChild<QLabel*>("lablMessage")->text();
            EXPECT_TRUE(w->findChild<QLineEdit*>("textInput")->text().isEmpty());
            QTest::keyClicks(w->findChild<QLineEdit*>("textInput"), QString::fromLatin1(c.typed));
            EXPECT_TRUE(CaptionsFit(w));
            if (c.close == Close::OK)
                press(w, "pushOK");
            else
                w->close();
        });
        EXPECT_EQ(dialog.ShowDialog(QStringLiteral("Your name?")), QString::fromLatin1(c.reply)) << c.typed;
        // The text was copied while the dialog was up. It starts out empty, so a match also proves
        // that the step ran.
        EXPECT_EQ(shown, QStringLiteral("Your name?"));
        EXPECT_EQ(dialog.size(), QSize(422, 148));
    }
}

TEST(ScriptPromptChoice, TheDefaultButtonStandsLeftAndEscapeAnswersFalse)
{
    enum class Answer { Default, Alternate, Escape, Return };
    const struct {
        Answer answer;
        bool result;
    } cases[] = {{Answer::Default, true}, {Answer::Alternate, false}, {Answer::Escape, false}, {Answer::Return, true}};
    for (const auto& c : cases) {
        dlogScriptPromptChoice dialog;
        WhenModal([&](QWidget* w) {
            auto* yes = w->findChild<QPushButton*>("pushDefault");
            auto* no = w->findChild<QPushButton*>("pushAlternate");
            EXPECT_EQ(yes->text(), QStringLiteral("Yes"));
            EXPECT_EQ(no->text(), QStringLiteral("No"));
            EXPECT_EQ(yes->pos(), QPoint(168, 160));
            EXPECT_EQ(no->pos(), QPoint(280, 160));
            EXPECT_EQ(w->findChild<QLabel*>("lablQuestion")->text(), QStringLiteral("Q"));
            // Without a close button, the window leaves the two buttons and the keyboard as the
            // ways to answer tested here.
            EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(CaptionsFit(w));
            switch (c.answer) {
            case Answer::Default: yes->click(); break;
            case Answer::Alternate: no->click(); break;
            // The key goes to the window and not to a button, so the window itself has to turn
            // Escape into the alternate answer and Return into the default one.
            case Answer::Escape: QTest::keyClick(w, Qt::Key_Escape); break;
            case Answer::Return: QTest::keyClick(w, Qt::Key_Return); break;
            }
        });
        EXPECT_EQ(dialog.ShowDialog(QStringLiteral("Q"), QStringLiteral("Yes"), QStringLiteral("No")), c.result);
    }
}

TEST(ScriptPromptPopupMenu, ChoicesAreTheCommaSeparatedPiecesAsTheyStand)
{
    dlogScriptPromptPopupMenu dialog;
    dialog.BuildPopupMenu(QStringLiteral("Red, Green,,Blue,Red,"));
    QStringList rows;
    for (int i = 0; i < dialog.popmChoices->count(); ++i)
        rows << dialog.popmChoices->itemText(i);
    // Five commas make six rows: the space before Green stays, the empty pieces between and after
    // commas count, and the second Red is not merged with the first.
    EXPECT_EQ(rows, (QStringList{"Red", " Green", "", "Blue", "Red", ""}));
    // No row is chosen after a build, which is why OK without a choice can answer an empty text.
    EXPECT_EQ(dialog.popmChoices->currentIndex(), -1);
    // A second build replaces the earlier rows, and a null text gives no rows at all, not one
    // empty row.
    dialog.BuildPopupMenu(QString());
    EXPECT_EQ(dialog.popmChoices->count(), 0);
    EXPECT_EQ(dialog.pushOK->pos(), QPoint(230, 128));
    EXPECT_EQ(dialog.pushCancel->pos(), QPoint(322, 128));
}

TEST(ScriptPromptPopupMenu, OKAnswersTheChosenEntryAndEverythingElseNothing)
{
    enum class Close { OK, Cancel, Escape, CloseBox };
    const struct {
        // Row index to choose in "a,b,c, d", where -1 leaves the menu untouched. Index 1 answers
        // "b"; index 3 answers " d" with its leading space.
        int choose;
        Close close;
        const char* answer;
    } cases[] = {
        {1, Close::OK, "b"},    {-1, Close::OK, ""},      {1, Close::Cancel, ""},
        {1, Close::Escape, ""}, {1, Close::CloseBox, ""}, {3, Close::OK, " d"},
    };
    for (const auto& c : cases) {
        dlogScriptPromptPopupMenu dialog;
        WhenModal([&](QWidget* w) {
            EXPECT_EQ(w->findChild<QLabel*>("lablPrompt")->text(), QStringLiteral("Pick one"));
            EXPECT_TRUE(CaptionsFit(w));
            if (c.choose >= 0)
                w->findChild<KEPopupMenu*>("popmChoices")->setCurrentIndex(c.choose);
            switch (c.close) {
            case Close::OK: press(w, "pushOK"); break;
            case Close::Cancel: press(w, "pushCancel"); break;
            case Close::Escape: QTest::keyClick(w, Qt::Key_Escape); break;
            case Close::CloseBox: w->close(); break;
            }
        });
        EXPECT_EQ(dialog.ShowDialog(QStringLiteral("Pick one"), QStringLiteral("a,b,c, d")), QString::fromLatin1(c.answer))
            << c.choose;
    }
}

// A prompt with a tag in it is shown as the script wrote it.
TEST(ScriptPrompts, APromptIsShownAsItStands)
{
    // Holds both a tag and an ampersand, two things a label could interpret instead of showing.
    const QString prompt = QStringLiteral("Pick <b>one</b> & go");
    const struct {
        const char* label;
        std::function<void()> show;
    } cases[] = {
        {"lablMessage", [&] { dlogScriptPromptInput().ShowDialog(prompt); }},
        {"lablQuestion", [&] { dlogScriptPromptChoice().ShowDialog(prompt, QStringLiteral("Yes"), QStringLiteral("No")); }},
        {"lablPrompt", [&] { dlogScriptPromptPopupMenu().ShowDialog(prompt, QStringLiteral("a,b")); }},
    };
    for (const auto& c : cases) {
        WhenModal([&](QWidget* w) {
            auto* label = w->findChild<QLabel*>(c.label);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), prompt);
            // text() returns the raw string even when a label renders it as rich text, so the
            // comparison above would pass either way. The format is what proves that the tag is
            // shown literally.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.label;
            // Rejecting through QDialog closes whichever dialog is up, so one step serves all the
            // cases; their return values are ignored.
            qobject_cast<QDialog*>(w)->reject();
        });
        c.show();
    }
}

// The dispatcher shows the dialogs themselves when no stand-in is set.
class PromptsFromAScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCommandFunction();
        ScriptUICommandDispatcher::SetHost({});
    }
    void TearDown() override
    {
        // Runs are joined before the registrar is cleared and before the fixture's document and
        // output, which they were given, are destroyed.
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        CScriptRuntime::SetHostAPIRegistrar({});
    }
    QWidget document;
    QPlainTextEdit output;
};

TEST_F(PromptsFromAScript, TheScriptGetsEachDialogsAnswer)
{
    // Queued before the script starts, since the dialog opens during RunScriptText. Row 1 of
    // 'a,b,c' is "b", and print adds the newline.
    WhenModal([](QWidget* w) {
        w->findChild<KEPopupMenu*>("popmChoices")->setCurrentIndex(1);
        press(w, "pushOK");
    });
    EXPECT_EQ(
        RunScriptText(QStringLiteral("print(Cmd('CoreCommand', 'PrompPopupMenuDialog', 'Pick', 'a,b,c'))"), document, output),
        QStringLiteral("b\n"));
    WhenModal([](QWidget* w) { press(w, "pushCancel"); });
    // The length operator proves that a cancelled menu hands Lua an empty string: it gives 0 for
    // one, while a nil would raise an error.
    EXPECT_EQ(
        RunScriptText(QStringLiteral("print(#Cmd('CoreCommand', 'PrompPopupMenuDialog', 'Pick', 'a,b,c'))"), document, output),
        QStringLiteral("0\n"));
    WhenModal([](QWidget* w) {
        QTest::keyClicks(w->findChild<QLineEdit*>("textInput"), QStringLiteral("abc"));
        press(w, "pushOK");
    });
    EXPECT_EQ(RunScriptText(QStringLiteral("print(Cmd('CoreCommand', 'PrompInputDialog', 'Name?'))"), document, output),
              QStringLiteral("abc\n"));
    // Escape reaches the script as the same false that the alternate button gives.
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(RunScriptText(QStringLiteral("print(Cmd('CoreCommand', 'PrompChoiceDialog', 'Q', 'Yes', 'No'))"), document, output),
              QStringLiteral("false\n"));
}

} // namespace

/*
 * Checks the text prompt and the file choosers, first through ScriptedPrompts, which answers from
 * a prepared queue, then through QtPrompts with real modal windows. A modal call blocks, so
 * whenModal books a step beforehand; timers run it inside the window's own event loop, where it
 * inspects the fields and presses buttons. The results are checked after the call returns.
 */
#include "platform/prompts/QtPrompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include "support/CaptionFit.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// An empty warning, the default, means that a blank field is accepted.
Prompts::TextRequest request(const QString& warning = {})
{
    Prompts::TextRequest r;
    r.prompt = "Name?";
    r.initialText = "start";
    r.emptyValueWarning = warning;
    return r;
}

} // namespace

TEST(TextPromptTest, ScriptedAnswersGiveTheTextAndWhichButtonClosed)
{
    ScriptedPrompts prompts;
    // Answers are used in the order they were queued. The second argument marks one that closes
    // the prompt with Cancel, and the text comes back with its blanks untouched.
    prompts.answerText("  typed ");
    prompts.answerText("left", true);
    const Prompts::TextAnswer accepted = prompts.AskText(request());
    EXPECT_FALSE(accepted.cancelled);
    EXPECT_EQ(accepted.text, "  typed ");
    const Prompts::TextAnswer cancelled = prompts.AskText(request());
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.text, "left");
    // Unscripted: cancelled, the field as it opened.
    const Prompts::TextAnswer unscripted = prompts.AskText(request());
    EXPECT_TRUE(unscripted.cancelled);
    EXPECT_EQ(unscripted.text, "start");
    ASSERT_EQ(prompts.textsAsked().size(), 3);
    EXPECT_EQ(prompts.textsAsked().first().prompt, "Name?");
    EXPECT_EQ(prompts.shown().first().kind, ScriptedPrompts::Shown::Kind::AskText);
}

TEST(TextPromptTest, TheWarningRefusesABlankFieldAndThePromptStaysOpen)
{
    ScriptedPrompts prompts;
    prompts.answerText("   ");
    prompts.answerText("key");
    // This single call uses up both answers: the blanks are refused with the warning, and the
    // prompt then takes "key".
    const Prompts::TextAnswer answer = prompts.AskText(request("Need a key"));
    EXPECT_FALSE(answer.cancelled);
    EXPECT_EQ(answer.text, "key");
    EXPECT_EQ(prompts.messages(), QStringList({"Need a key"}));

    // Without a warning a blank field is accepted as it stands.
    prompts.clear();
    prompts.answerText("");
    EXPECT_FALSE(prompts.AskText(request()).cancelled);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Refused with nothing left to answer: the user gives up.
    prompts.answerText("");
    const Prompts::TextAnswer given = prompts.AskText(request("Need a key"));
    EXPECT_TRUE(given.cancelled);
}

namespace {

// Runs `step` on the modal window once it is up, and again until it answers
// true. The next look is booked before the step, which may open a nested modal
// box; each look is a new timer with a copy of what it needs, so no closure
// holds itself and nothing is left behind once the step is done.
void lookForModal(const std::function<bool(QWidget*)>& step, const std::shared_ptr<bool>& finished)
{
    // Ends the chain: a look booked before the last step still fires once, finds the flag set and
    // books no other.
    if (*finished)
        return;
    QTimer::singleShot(5, [step, finished] { lookForModal(step, finished); });
    if (QWidget* modal = QApplication::activeModalWidget())
        *finished = step(modal);
}

// Must be called before the prompt, which blocks until it is closed. The first look waits for an
// event loop, so it normally runs inside that prompt. Steps that capture local variables by
// reference need them to live until the step has answered true. Each call has its own flag, so one
// sequence cannot end another.
void whenModal(std::function<bool(QWidget*)> step)
{
    QTimer::singleShot(0, [step = std::move(step), finished = std::make_shared<bool>(false)] { lookForModal(step, finished); });
}

// Compares the caption exactly and returns null when no button has it, which the steps use to tell
// whether the expected window is up.
QPushButton* button(QWidget* window, const QString& caption)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace

TEST(TextPromptTest, TheInteractivePromptRefusesABlankFieldWithItsWarning)
{
    QtPrompts prompts;
    Prompts::TextRequest r = request("Validation Error\n\nNeed a key");
    r.actionCaption = "Store";
    r.masked = true;
    int step = 0;
    QString warningShown;
    bool captionsFit = false;
    whenModal([&](QWidget* modal) {
        // The warning box is the active modal window while it is open, so the same step meets it
        // between its two visits to the prompt.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            warningShown = box->text();
            box->accept();
            return false; // the prompt comes back
        }
        auto* field = modal->findChild<QLineEdit*>();
        if (!field || !button(modal, "Store"))
            return false;
        // Counted before the click, because the click can open the warning and run further looks
        // before it returns; those must already see the second stage.
        if (step++ == 0) {
            captionsFit = CaptionsFit(modal);
            EXPECT_EQ(field->text(), "start");
            EXPECT_EQ(field->echoMode(), QLineEdit::Password);
            field->setText("  ");
            button(modal, "Store")->click();
            return false;
        }
        // The blanks around the word must survive: they matter only when deciding whether the
        // field is blank.
        field->setText(" key ");
        button(modal, "Store")->click();
        return true;
    });
    const Prompts::TextAnswer answer = prompts.AskText(r);
    EXPECT_TRUE(captionsFit);
    EXPECT_EQ(warningShown, "Validation Error\n\nNeed a key");
    EXPECT_FALSE(answer.cancelled);
    EXPECT_EQ(answer.text, " key ");
}

TEST(TextPromptTest, TheInteractivePromptsCancelAndCloseBoxCancel)
{
    QtPrompts prompts;
    Prompts::TextRequest r = request();
    whenModal([&](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>();
        if (!field || !button(modal, "Cancel"))
            return false;
        // The changed text shows that a cancelled prompt returns the field as it was left, not as
        // it opened.
        field->setText("typed");
        button(modal, "Cancel")->click();
        return true;
    });
    Prompts::TextAnswer answer = prompts.AskText(r);
    EXPECT_TRUE(answer.cancelled);
    EXPECT_EQ(answer.text, "typed");

    // An empty caption removes the Cancel button, which leaves the window's close box as the way
    // to cancel.
    r.cancelCaption.clear();
    whenModal([&](QWidget* modal) {
        if (button(modal, "Cancel"))
            ADD_FAILURE() << "a cancel button without a caption";
        modal->close();
        return true;
    });
    answer = prompts.AskText(r);
    EXPECT_TRUE(answer.cancelled);
}

TEST(TextPromptTest, TheSaveDialogGivesANameTypedBareTheExtensionOfItsOnlyFileType)
{
    QtPrompts prompts;
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    struct Case {
        QList<Prompts::FileFilter> filters;
        QString typed;
        QString expected;
    };
    const QList<Case> cases{
        {{{"ReportTemplate", {"*.orv_report"}}}, "Rig Sheet", "Rig Sheet.orv_report"},
        {{{"ReportTemplate", {"*.orv_report"}}}, "Rig.orv_report", "Rig.orv_report"},
        // With a choice of types, or none, the name stays as typed.
        {{{"PDF", {"*.pdf"}}, {"All", {"*"}}}, "Rig Sheet", "Rig Sheet"},
        {{}, "Rig Sheet", "Rig Sheet"},
    };
    for (const Case& c : cases) {
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            dialog->selectFile(c.typed);
            // accept is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept(); // pressing Save
            return true;
        });
        // "MyReport" is only the suggested name; the step replaces it with the typed one before
        // saving. The second case already ends in the extension and must not get it twice.
        const QString chosen = prompts.SaveFile("Save Report", folder, "MyReport", c.filters);
        EXPECT_EQ(QFileInfo(chosen).fileName().toStdString(), c.expected.toStdString()) << c.typed.toStdString();
    }
}

// In a home without a Documents folder (or any start folder that is gone) the
// choosers open in the nearest folder that exists, with nothing in the name
// field that the user did not give.
TEST(TextPromptTest, AChooserGivenAMissingStartFolderOpensInTheNearestFolderThatExists)
{
    QTemporaryDir home;
    // The temporary folder may be reached through a symbolic link; resolving it first lets the
    // paths below be compared as plain text.
    const QString root = QDir(home.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkpath("Shows"));
    const QByteArray oldHome = qgetenv("HOME");
    // The choosers must see a home without Documents. The variable belongs to the whole process
    // and is put back at the end, so nothing in between may leave the test early.
    qputenv("HOME", root.toLocal8Bit());
    enum class Kind { Open, Save, Folder };
    struct Case {
        const char* what;
        Kind kind;
        QString start;
        QString folder; // where the chooser opens
        QString name;   // what its name field holds
    };
    // A missing folder is replaced by its nearest existing parent: Shows/Old/Older goes up two
    // levels to Shows. "/Documents" is the exception, since its only parent is the top of the
    // disk, and there the home is expected instead.
    const QList<Case> cases{
        {"open, no Documents in the home", Kind::Open, root + "/Documents", root, ""},
        {"open, no Documents at the top of the disk", Kind::Open, "/Documents", root, ""},
        {"open, a folder gone below one that exists", Kind::Open, root + "/Shows/Old/Older", root + "/Shows", ""},
        {"open, a folder that exists", Kind::Open, root + "/Shows", root + "/Shows", ""},
        {"save, no Documents in the home", Kind::Save, root + "/Documents", root, "Gala.orv"},
        {"folder, no Documents in the home", Kind::Folder, root + "/Documents", root, ""},
    };
    QtPrompts prompts;
    for (const Case& c : cases) {
        QString folder;
        // The two marker texts tell apart, in a failed comparison, a chooser that never came up
        // and one without a name field.
        QString name = "<no chooser>";
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            folder = dialog->directory().path();
            // Qt gives the name field of its own file dialog this object name.
            const auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
            name = field ? field->text() : QString("<no field>");
            // Closes the chooser so that the blocked call returns; what it returns does not matter
            // here.
            dialog->reject();
            return true;
        });
        switch (c.kind) {
        case Kind::Open: prompts.OpenFile("Select a Show Document", c.start, {{"ORV", {"*.orv"}}}); break;
        case Kind::Save: prompts.SaveFile("Save Show As.", c.start, "Gala.orv", {{"ORV", {"*.orv"}}}); break;
        case Kind::Folder: prompts.SelectFolder("Export To", c.start); break;
        }
        EXPECT_EQ(folder.toStdString(), c.folder.toStdString()) << c.what;
        EXPECT_EQ(name.toStdString(), c.name.toStdString()) << c.what;
    }
    qputenv("HOME", oldHome);
}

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
    if (*finished)
        return;
    QTimer::singleShot(5, [step, finished] { lookForModal(step, finished); });
    if (QWidget* modal = QApplication::activeModalWidget())
        *finished = step(modal);
}

void whenModal(std::function<bool(QWidget*)> step)
{
    QTimer::singleShot(0, [step = std::move(step), finished = std::make_shared<bool>(false)] { lookForModal(step, finished); });
}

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
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            warningShown = box->text();
            box->accept();
            return false; // the prompt comes back
        }
        auto* field = modal->findChild<QLineEdit*>();
        if (!field || !button(modal, "Store"))
            return false;
        if (step++ == 0) {
            captionsFit = CaptionsFit(modal);
            EXPECT_EQ(field->text(), "start");
            EXPECT_EQ(field->echoMode(), QLineEdit::Password);
            field->setText("  ");
            button(modal, "Store")->click();
            return false;
        }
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
        field->setText("typed");
        button(modal, "Cancel")->click();
        return true;
    });
    Prompts::TextAnswer answer = prompts.AskText(r);
    EXPECT_TRUE(answer.cancelled);
    EXPECT_EQ(answer.text, "typed");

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
            static_cast<QDialog*>(dialog)->accept(); // pressing Save
            return true;
        });
        const QString chosen = prompts.SaveFile("Save Report", folder, "MyReport", c.filters);
        EXPECT_EQ(QFileInfo(chosen).fileName().toStdString(), c.expected.toStdString()) << c.typed.toStdString();
    }
}

#include "reports/kit/dialogs/winInput.h"

#include "reports/dialogs/ModalRun.h"
#include "platform/graphics/RecordingGraphics.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/dialogs/SmallDialogEntries.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kKeyWarning = QStringLiteral("You must enter a key or press cancel to continue");

struct InputPrompt : ::testing::Test {
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    winInput input;

    void SetUp() override { winInput::UseOwnWindow(true); }
    void TearDown() override
    {
        winInput::UseOwnWindow(std::nullopt);
        ReportKitDialogs::ResetAll();
    }

    QLineEdit* field() { return input.findChild<QLineEdit*>("txtInput"); }
    ccOKCancel* buttons() { return input.findChild<ccOKCancel*>("ccOKCancelInstance"); }
    void type(const QString& text)
    {
        field()->clear();
        QTest::keyClicks(field(), text);
    }

    // Asks for a database key with the given steps taken while the prompt is up.
    QString ask(const std::function<void()>& steps, const QString& warning = kKeyWarning, bool masked = false,
                const QString& cancelCaption = QStringLiteral("Cancel"))
    {
        QString answer;
        RunModal(input, steps, [&] {
            answer = input.GetInput(QStringLiteral("The database appears to be encrypted.\nPlease enter the key."),
                                    QStringLiteral("OK"), cancelCaption, warning, masked);
        });
        return answer;
    }
};

} // namespace

TEST_F(InputPrompt, ABlankInputIsRefusedWithTheWarningAndTheSpacesOfAnAcceptedOneAreKept)
{
    const QString answer = ask([&] {
        type("   ");
        buttons()->pbLeft()->click();
        EXPECT_TRUE(input.isVisible());
        EXPECT_EQ(prompts.messages(), QStringList{"Validation Error\n\n" + kKeyWarning});
        EXPECT_EQ(field()->text(), "   ");
        type(" a ");
        buttons()->pbLeft()->click();
    });
    EXPECT_EQ(answer, " a ");
    EXPECT_FALSE(input.bCancelled);
}

TEST_F(InputPrompt, CancelEscapeAndTheCloseBoxReturnTheTypedTextAsCancelled)
{
    struct Case {
        const char* name;
        std::function<void(winInput&)> end;
    };
    const Case cases[] = {
        {"Cancel", [](winInput& w) { w.findChild<ccOKCancel*>("ccOKCancelInstance")->pbRight()->click(); }},
        {"Escape", [](winInput& w) { QTest::keyClick(w.findChild<QLineEdit*>("txtInput"), Qt::Key_Escape); }},
        {"close box", [](winInput& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        winInput w;
        QString answer;
        RunModal(
            w,
            [&] {
                QTest::keyClicks(w.findChild<QLineEdit*>("txtInput"), "x");
                c.end(w);
            },
            [&] { answer = w.GetInput("Name?", "OK", "Cancel", kKeyWarning, false); });
        EXPECT_EQ(answer, "x") << c.name;
        EXPECT_TRUE(w.bCancelled) << c.name;
    }
}

TEST_F(InputPrompt, WithoutAWarningAnEmptyInputIsAccepted)
{
    const QString answer = ask([&] { buttons()->pbLeft()->click(); }, QString());
    EXPECT_EQ(answer, "");
    EXPECT_FALSE(input.bCancelled);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(InputPrompt, APreFilledTextAcceptedWithReturnIsReturned)
{
    field()->setText("lx@example.org");
    const QString answer = ask([&] { QTest::keyClick(field(), Qt::Key_Return); });
    EXPECT_EQ(answer, "lx@example.org");
    EXPECT_FALSE(input.bCancelled);
}

TEST_F(InputPrompt, MaskedInputComesBackInFull)
{
    const QString answer = ask(
        [&] {
            EXPECT_EQ(field()->echoMode(), QLineEdit::Password);
            EXPECT_EQ(input.focusWidget(), field());
            QTest::keyClicks(field(), "s3cr3t key");
            buttons()->pbLeft()->click();
        },
        kKeyWarning, true);
    EXPECT_EQ(answer, "s3cr3t key");
}

TEST_F(InputPrompt, TheWindowShowsThePromptOnTwoPlainLinesAndTheCaptionsGiven)
{
    ask(
        [&] {
            const QLabel* label = input.findChild<QLabel*>("lblPrompt");
            EXPECT_EQ(label->text(), "The database appears to be encrypted.\nPlease enter the key.");
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(input.size(), QSize(458, 147));
            // Its layout gives it an empty title: the title bar shows the program's name.
            EXPECT_EQ(input.windowTitle(), "Orvane");
            EXPECT_EQ(buttons()->geometry(), QRect(266, 100, 172, 27));
            EXPECT_EQ(buttons()->pbLeft()->text(), "OK");
            EXPECT_FALSE(buttons()->pbRight()->isVisible());
            EXPECT_TRUE(CaptionsFit(&input));
            buttons()->pbLeft()->click();
        },
        QString(), false, QString());
}

TEST_F(InputPrompt, TheIconIsTheNoteIconOverTheApplicationIconAtHalfTheCanvas)
{
    RecordingGraphics g(64, 64);
    input.iconCvs_Paint(g);
    const auto pictures = g.OpsNamed("DrawPicture");
    ASSERT_FALSE(pictures.isEmpty());
    EXPECT_EQ(pictures.last().args.mid(0, 2), (QList<double>{32, 32}));
}

TEST_F(InputPrompt, UnderATestsPromptServiceTheQuestionGoesToItsTextPromptWithThePreFilledText)
{
    winInput::UseOwnWindow(std::nullopt);
    prompts.answerText("   ");
    prompts.answerText("new@example.org");
    field()->setText("old@example.org");
    const QString answer = input.GetInput("Address?", "OK", "Cancel", "An email address is required.", false);
    EXPECT_EQ(answer, "new@example.org");
    EXPECT_FALSE(input.bCancelled);
    ASSERT_EQ(prompts.textsAsked().size(), 1);
    const Prompts::TextRequest asked = prompts.textsAsked().first();
    EXPECT_EQ(asked.initialText, "old@example.org");
    EXPECT_EQ(asked.emptyValueWarning, "Validation Error\n\nAn email address is required.");
    EXPECT_EQ(prompts.messages(), QStringList{"Validation Error\n\nAn email address is required."});
}

TEST_F(InputPrompt, TheProgramsOwnPromptServiceShowsTheWindowItself)
{
    winInput::UseOwnWindow(std::nullopt);
    Prompts::setInstance(nullptr);
    QString answer;
    RunModal(
        input,
        [&] {
            EXPECT_TRUE(input.isVisible());
            QTest::keyClicks(field(), "shown");
            buttons()->pbLeft()->click();
        },
        [&] { answer = input.GetInput("Name?", "OK", "Cancel", QString(), false); });
    Prompts::setInstance(&prompts);
    EXPECT_EQ(answer, "shown");
}

TEST_F(InputPrompt, TheDialogTableEntryAnswersTheTextAndWhetherItWasCancelled)
{
    InstallSmallDialogs();
    winInput::UseOwnWindow(std::nullopt);
    prompts.answerText("typed", true);
    const QVariant answer = ReportKitDialogs::Open(
        "winInput", nullptr,
        {QStringLiteral("Name?"), QStringLiteral("OK"), QStringLiteral("Cancel"), QString(), false, QStringLiteral("start")});
    EXPECT_EQ(answer.toList(), (QVariantList{QStringLiteral("typed"), true}));
    EXPECT_EQ(prompts.textsAsked().first().initialText, "start");
}

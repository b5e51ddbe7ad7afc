/*
 * Runs the page size and margin dialogs modally and checks what they show, what they refuse and
 * what they hand back. RunModal takes two callbacks: one works the fields and buttons while the
 * dialog is up, the other calls Display and keeps its answer. Display fills the fields from the
 * caller's variables and writes to them only when OK is accepted, reading the numbers back from
 * the text. Page sizes must begin with a number above zero, whereas margins are refused only when
 * blank. Refusals are counted through the scripted prompts.
 */
#include "reports/kit/dialogs/dlgMargins.h"
#include "reports/kit/dialogs/dlgPageSize.h"

#include "reports/dialogs/ModalRun.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The prompts object is declared first because scoped refers to it and has to be destroyed before
// it.
struct Dialogs : ::testing::Test {
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};

    // Counts matching messages since the prompts were last cleared, so repeated refusals within
    // one test add up. A message counts only if it was shown without a parent window.
    int validationMessages(const QString& explanation) const
    {
        int n = 0;
        for (const ScriptedPrompts::Shown& s : prompts.shown())
            if (s.kind == ScriptedPrompts::Shown::Kind::Dialog && s.dialog.message == "Validation Error"
                && s.dialog.explanation == explanation && s.dialog.parent == nullptr)
                ++n;
        return n;
    }
};

// Both dialogs name their button pair ccOKCancel1, with OK on the left and Cancel on the right, so
// these helpers serve either one.
void clickOK(QDialog& d) { d.findChild<ccOKCancel*>("ccOKCancel1")->pbLeft()->click(); }
void clickCancel(QDialog& d) { d.findChild<ccOKCancel*>("ccOKCancel1")->pbRight()->click(); }
// Gives null when the dialog has no field of that name, which end() uses to tell the two dialogs
// apart.
QLineEdit* field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }

// The three ways to leave a dialog without accepting it; all of them must have the same effect on
// the caller's values.
enum class Ending { Cancel, Escape, CloseBox };

void end(QDialog& d, Ending how)
{
    switch (how) {
    case Ending::Cancel: clickCancel(d); break;
    case Ending::Escape:
        // The key goes to a text field rather than to the dialog, as it would for a user who is
        // typing, so the field has to let Escape through. Only the page size dialog has txtWidth;
        // for margins the key goes to txtLeft.
        QTest::keyClick(field(d, "txtWidth") ? field(d, "txtWidth") : field(d, "txtLeft"), Qt::Key_Escape);
        break;
    case Ending::CloseBox: d.close(); break;
    }
}

} // namespace

TEST_F(Dialogs, PageSizeShowsOneDecimalAndAnUneditedOKGivesTheShownValues)
{
    dlgPageSize dialog;
    double width = 595.28, height = 842;
    bool answer = false;
    RunModal(
        dialog,
        [&] {
            EXPECT_EQ(field(dialog, "txtWidth")->text(), "595.3");
            EXPECT_EQ(field(dialog, "txtHeight")->text(), "842.0");
            EXPECT_EQ(dialog.windowTitle(), "Set Page Size");
            EXPECT_EQ(dialog.size(), QSize(268, 208));
            EXPECT_EQ(dialog.findChild<ccOKCancel*>("ccOKCancel1")->geometry(), QRect(76, 161, 172, 27));
            EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Set the Page Size Below.  This value is in Points.");
            EXPECT_TRUE(CaptionsFit(&dialog));
            clickOK(dialog);
        },
        [&] { answer = dialog.Display(width, height); });
    EXPECT_TRUE(answer);
    // The result is read from the text, not kept from the input: 595.28 was shown as "595.3", and
    // that is what an unedited OK returns.
    EXPECT_DOUBLE_EQ(width, 595.3);
    EXPECT_DOUBLE_EQ(height, 842);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Dialogs, PageSizeRefusesBlankZeroNegativeAndWordsAndReadsTheLeadingNumber)
{
    // For a refused pair, w and h are unused and focus names the field that must receive the
    // cursor; for an accepted pair focus is null.
    struct Case {
        const char* width;
        const char* height;
        bool accepted;
        double w, h;
        const char* focus;
    };
    // Reading stops at the first character that cannot continue the number and skips leading
    // spaces: "12abc" gives 12, "8,5" gives 8 because the comma ends it, and "  20.25" gives
    // 20.25. There is no lower limit other than zero, so 0.1 passes.
    const Case cases[] = {
        {"abc", "100", false, 0, 0, "txtWidth"},       {"   ", "100", false, 0, 0, "txtWidth"},
        {"", "100", false, 0, 0, "txtWidth"},          {"0", "100", false, 0, 0, "txtWidth"},
        {"0.0", "100", false, 0, 0, "txtWidth"},       {"-3", "100", false, 0, 0, "txtWidth"},
        {"100", "-3", false, 0, 0, "txtHeight"},       {"100", " ", false, 0, 0, "txtHeight"},
        {"abc", "-1", false, 0, 0, "txtWidth"}, // both bad: one message, the width
        {"12abc", "100", true, 12, 100, nullptr},      {"8,5", "  20.25", true, 8, 20.25, nullptr},
        {"100000", "0.1", true, 100000, 0.1, nullptr},
    };
    for (const Case& c : cases) {
        // Without this, refusals from earlier cases would be counted too, and the check for
        // exactly one message would fail from the second case on.
        prompts.clear();
        dlgPageSize dialog;
        double width = 612, height = 792;
        bool answer = true;
        RunModal(
            dialog,
            [&] {
                field(dialog, "txtWidth")->setText(QString::fromLatin1(c.width));
                field(dialog, "txtHeight")->setText(QString::fromLatin1(c.height));
                clickOK(dialog);
                // An accepted OK has already ended the dialog, so the checks for an open dialog
                // apply to refused pairs only.
                if (c.accepted)
                    return;
                EXPECT_TRUE(dialog.isVisible()) << c.width;
                EXPECT_EQ(validationMessages("Invalid Page Size"), 1) << c.width << " / " << c.height;
                EXPECT_EQ(dialog.focusWidget(), field(dialog, c.focus)) << c.width << " / " << c.height;
                // The refused text stays for the user to correct.
                EXPECT_EQ(field(dialog, "txtWidth")->text(), QString::fromLatin1(c.width));
                // A refused OK leaves the dialog open, so it has to be cancelled for Display to
                // return.
                clickCancel(dialog);
            },
            [&] { answer = dialog.Display(width, height); });
        EXPECT_EQ(answer, c.accepted) << c.width << " / " << c.height;
        // After a refusal followed by Cancel, the variables still hold the 612 and 792 they came
        // in with.
        EXPECT_DOUBLE_EQ(width, c.accepted ? c.w : 612) << c.width;
        EXPECT_DOUBLE_EQ(height, c.accepted ? c.h : 792) << c.width;
    }
}

TEST_F(Dialogs, PageSizeEntryValuesShowAsTheyAreAndATinyOneIsRefusedUntilRetyped)
{
    dlgPageSize dialog;
    // 0.04 is above zero but rounds to "0.0" at one decimal. As OK reads the text, the dialog
    // refuses its own starting value until something larger is typed.
    double width = 0.04, height = 100000;
    bool answer = false;
    RunModal(
        dialog,
        [&] {
            EXPECT_EQ(field(dialog, "txtWidth")->text(), "0.0");
            EXPECT_EQ(field(dialog, "txtHeight")->text(), "100000.0");
            clickOK(dialog);
            EXPECT_EQ(validationMessages("Invalid Page Size"), 1);
            field(dialog, "txtWidth")->setText("0.5");
            clickOK(dialog);
        },
        [&] { answer = dialog.Display(width, height); });
    EXPECT_TRUE(answer);
    EXPECT_DOUBLE_EQ(width, 0.5);
    EXPECT_DOUBLE_EQ(height, 100000);
}

TEST_F(Dialogs, CancelEscapeAndTheCloseBoxLeaveEveryValueAsItWas)
{
    for (Ending how : {Ending::Cancel, Ending::Escape, Ending::CloseBox}) {
        {
            dlgPageSize dialog;
            double width = 612, height = 792;
            bool answer = true;
            RunModal(
                dialog,
                [&] {
                    field(dialog, "txtWidth")->setText("abc");
                    // A refused OK comes first, to show that the attempt leaves nothing behind
                    // that would turn the later cancel into a save.
                    clickOK(dialog); // refused
                    field(dialog, "txtWidth")->setText("300");
                    field(dialog, "txtHeight")->setText("300");
                    end(dialog, how);
                },
                [&] { answer = dialog.Display(width, height); });
            EXPECT_FALSE(answer) << int(how);
            // The flag is checked as well as the answer, since the earlier OK click must not have
            // left it set.
            EXPECT_FALSE(dialog.bSave) << int(how);
            EXPECT_DOUBLE_EQ(width, 612) << int(how);
            EXPECT_DOUBLE_EQ(height, 792) << int(how);
        }
        {
            dlgMargins dialog;
            // Four different numbers, so that a swap between fields would show up as well as an
            // overwrite.
            double l = 1, r = 2, t = 3, b = 4;
            bool answer = true;
            RunModal(
                dialog,
                [&] {
                    for (const char* name : {"txtLeft", "txtRight", "txtTop", "txtBottom"})
                        field(dialog, name)->setText("9");
                    end(dialog, how);
                },
                [&] { answer = dialog.Display(l, r, t, b); });
            EXPECT_FALSE(answer) << int(how);
            EXPECT_EQ(QList<double>({l, r, t, b}), QList<double>({1, 2, 3, 4})) << int(how);
        }
    }
}

TEST_F(Dialogs, MarginsShowOneDecimalAndComeBackAsTheNumberEachTextBeginsWith)
{
    dlgMargins dialog;
    // 36.26 is there for the rounding to "36.3", and 1234567 to show that large values appear in
    // full, without an exponent or group separators.
    double l = 0.5, r = 1, t = 36.26, b = 1234567;
    bool answer = false;
    RunModal(
        dialog,
        [&] {
            EXPECT_EQ(field(dialog, "txtLeft")->text(), "0.5");
            EXPECT_EQ(field(dialog, "txtRight")->text(), "1.0");
            EXPECT_EQ(field(dialog, "txtTop")->text(), "36.3");
            EXPECT_EQ(field(dialog, "txtBottom")->text(), "1234567.0");
            EXPECT_EQ(dialog.windowTitle(), "Set Margins");
            EXPECT_EQ(dialog.size(), QSize(268, 266));
            EXPECT_EQ(dialog.findChild<ccOKCancel*>("ccOKCancel1")->geometry(), QRect(76, 219, 172, 27));
            EXPECT_TRUE(CaptionsFit(&dialog));
            clickOK(dialog);
        },
        [&] { answer = dialog.Display(l, r, t, b); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(QList<double>({l, r, t, b}), QList<double>({0.5, 1, 36.3, 1234567}));

    struct Case {
        const char* text;
        double value;
    };
    // Margins are more lenient than page sizes: negative numbers and zero are accepted, and text
    // with no leading number reads as 0 instead of being refused. A comma ends the number here
    // too, so "12,5" gives 12.
    const Case cases[] = {{"-5", -5}, {"abc", 0}, {"12.5pt", 12.5}, {"12,5", 12}, {"0", 0}};
    for (const Case& c : cases) {
        dlgMargins d;
        // 7 is not among the expected results, so a margin that was never written back cannot pass
        // by accident.
        double v[4] = {7, 7, 7, 7};
        RunModal(
            d,
            [&] {
                for (const char* name : {"txtLeft", "txtRight", "txtTop", "txtBottom"})
                    field(d, name)->setText(QString::fromLatin1(c.text));
                clickOK(d);
            },
            [&] { answer = d.Display(v[0], v[1], v[2], v[3]); });
        EXPECT_TRUE(answer) << c.text;
        for (double x : v)
            EXPECT_DOUBLE_EQ(x, c.value) << c.text;
    }
    // The prompts are never cleared in this test, so this covers the first dialog and all five
    // cases.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Dialogs, MarginsRefuseOnlyBlankFieldsTheFirstInScreenOrder)
{
    dlgMargins dialog;
    double l = 1, r = 2, t = 3, b = 4;
    bool answer = false;
    RunModal(
        dialog,
        [&] {
            dialog.activateWindow();
            // Two fields are blank at once, one of them holding only spaces. A single OK reports
            // just the first, txtLeft, and txtBottom gets its turn once that is filled.
            field(dialog, "txtLeft")->setText("  ");
            field(dialog, "txtBottom")->setText("");
            clickOK(dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(validationMessages("Invalid Margin"), 1);
            EXPECT_EQ(dialog.focusWidget(), field(dialog, "txtLeft"));
            field(dialog, "txtLeft")->setText("5");
            clickOK(dialog);
            // The count runs on from the first refusal, so 2 means that this OK added one message.
            EXPECT_EQ(validationMessages("Invalid Margin"), 2);
            EXPECT_EQ(dialog.focusWidget(), field(dialog, "txtBottom"));
            field(dialog, "txtBottom")->setText("6");
            // Return acts as OK.
            QTest::keyClick(field(dialog, "txtBottom"), Qt::Key_Return);
        },
        [&] { answer = dialog.Display(l, r, t, b); });
    EXPECT_TRUE(answer);
    // The right and top margins were not touched and return as the 2 and 3 they started with.
    EXPECT_EQ(QList<double>({l, r, t, b}), QList<double>({5, 2, 3, 6}));
}

TEST_F(Dialogs, TheTabOrderRunsLeftRightTopBottom)
{
    dlgMargins dialog;
    QStringList order;
    QWidget* w = dialog.findChild<QLineEdit*>("txtLeft");
    // The focus chain is a ring, so following it alone would never end; the limit of 40 steps
    // stops the walk if four tab stops are not found. Widgets that Tab skips are passed over, but
    // a button lying between the fields would be recorded and break the expected order.
    for (int i = 0; i < 40 && w && order.size() < 4; ++i, w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
    EXPECT_EQ(order, (QStringList{"txtLeft", "txtRight", "txtTop", "txtBottom"}));
}

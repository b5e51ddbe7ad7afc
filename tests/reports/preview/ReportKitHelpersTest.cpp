/*
 * Checks three helpers of the report kit: the message box whose answer is a button number, the
 * tool bar lookup by object name, and the readable name of an object's class. Scripted prompts
 * stand in for real dialogs, and each answer is queued before the call that consumes it.
 */
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/DBWrapper.h"

#include <QAction>
#include <QToolBar>

#include <gtest/gtest.h>

TEST(ReportKitHelpersTest, ADismissalAnswersZeroOrTheEscapeAnswerAndEscapeOtherwisePressesAVisibleCancel)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    // Without an Escape answer, Escape presses the visible cancel button, and
    // the close box, or Escape with no cancel button, answers 0.
    prompts.answerDismissed();
    // The second caption is the cancel button and answers 2, the third answers 3. An empty caption
    // leaves its button out.
    EXPECT_EQ(ShowMessageBoxEx(2, "Delete?", "", "Keep", "Delete", ""), 2);
    prompts.answerClosed();
    EXPECT_EQ(ShowMessageBoxEx(2, "Delete?", "", "Keep", "Delete", ""), 0);
    prompts.answerDismissed();
    EXPECT_EQ(ShowMessageBoxEx(2, "Done", "", "OK", "", ""), 0);
    prompts.answerClosed();
    EXPECT_EQ(ShowMessageBoxEx(2, "Save?", "", "Save", "Cancel", "Don't Save"), 0);
    // With one, a dismissal answers it, and the buttons still answer as ever.
    prompts.answerDismissed();
    EXPECT_EQ(ShowMessageBoxEx(2, "Delete?", "", "Keep", "Delete", "", nullptr, 0), 0);
    prompts.answerDismissed();
    EXPECT_EQ(ShowMessageBoxEx(2, "Save?", "", "Save", "Cancel", "Don't Save", nullptr, 2), 2);
    // The answer set for Escape is 0, but a real press of the cancel button still gives 2.
    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_EQ(ShowMessageBoxEx(2, "Delete?", "", "Keep", "Delete", "", nullptr, 0), 2);
    prompts.answerDialog(Prompts::Button::Alternate);
    EXPECT_EQ(ShowMessageBoxEx(2, "Save?", "", "Save", "Cancel", "Don't Save", nullptr, 2), 3);
}

TEST(ReportKitHelpersTest, FindToolItemByNameGivesTheFirstItemOfTheName)
{
    QToolBar bar;
    QAction* first = bar.addAction("One");
    first->setObjectName("tbRun");
    QAction* second = bar.addAction("Two");
    second->setObjectName("tbRun");
    bar.addAction("Three")->setObjectName("tbSave");
    // Of two equal names the earlier action wins, and case is ignored in the match.
    EXPECT_EQ(FindToolItemByName(&bar, "tbRun"), first);
    EXPECT_EQ(FindToolItemByName(&bar, "TBSAVE"), bar.actions().at(2));
    EXPECT_EQ(FindToolItemByName(&bar, "tbMissing"), nullptr);
    EXPECT_EQ(FindToolItemByName(nullptr, "tbRun"), nullptr);
}

namespace orvtest::inner {
// Sits in nested namespaces so that the name has parts to join with dots.
struct Failure : std::exception {};
} // namespace orvtest::inner

TEST(ReportKitHelpersTest, GetClassNameGivesTheModulePathOfTheDynamicType)
{
    const std::exception* none = nullptr;
    EXPECT_EQ(GetClassName(none), "");
    const orvtest::inner::Failure failure;
    // Seen only through its base class, so the name must come from the run-time type.
    const std::exception& seen = failure;
    EXPECT_EQ(GetClassName(&seen), "orvtest.inner.Failure");
    const NilObjectException nil(QStringLiteral("x"));
    EXPECT_EQ(GetClassName(static_cast<const std::exception*>(&nil)), "NilObjectException");
}

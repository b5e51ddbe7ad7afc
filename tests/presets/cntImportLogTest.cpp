/*
 * Follows an import log from the document's text to the read-only area that shows it. LogText
 * changes the document alone and DisplayLog copies it to the area, so the tests call them in that
 * order. Clearing goes through a scripted prompt instead of a real dialog.
 */
#include "ConsoleViewsFixture.h"
#include "db/RecordSet.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/consoleviews/cntImportLog.h"
#include "support/CaptionFit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ImportLogView : public ConsoleViewsTest {
protected:
    ScriptedPrompts prompts;
    // Members are destroyed in reverse order: the view goes first, then this scope, then the
    // prompts it was given.
    ScopedPrompts scoped{prompts};
    cntImportLog view;

    QString shown() const { return view.editLog()->toPlainText(); }
};

TEST_F(ImportLogView, StartsEmptyReadOnlyAndItsCaptionsFit)
{
    view.DisplayLog();
    EXPECT_EQ(shown(), QString());
    EXPECT_TRUE(view.editLog()->isReadOnly());
    EXPECT_TRUE(view.editLog()->tabChangesFocus());
    EXPECT_TRUE(CaptionsFit(&view));
}

TEST_F(ImportLogView, OnlyErrorLinesAreKeptWhileOnlyErrorsAreLogged)
{
    doc.logOnlyErrors = true;
    view.LogText(QStringLiteral("x"), false);
    EXPECT_EQ(doc.log, QString());
    view.LogText(QStringLiteral("y"), true);
    EXPECT_EQ(doc.log, QStringLiteral("y\n"));
    doc.logOnlyErrors = false;
    // An empty text still adds its line end, so "y\n" grows to "y\n\n".
    view.LogText(QString(), false);
    EXPECT_EQ(doc.log, QStringLiteral("y\n\n"));
    // The area follows only at the next display.
    EXPECT_EQ(shown(), QString());
    view.DisplayLog();
    EXPECT_EQ(shown(), QStringLiteral("y\n\n"));
}

TEST_F(ImportLogView, AnotherLogOfTheSameLengthIsShownToo)
{
    // Both texts are six characters long, so a display that compared lengths would keep the old
    // one.
    doc.log = QStringLiteral("first\n");
    view.DisplayLog();
    doc.log = QStringLiteral("other\n");
    view.DisplayLog();
    EXPECT_EQ(shown(), QStringLiteral("other\n"));
    // Changes one character within the same string, which neither the length nor the end of the
    // text would give away.
    doc.log[0] = QLatin1Char('O');
    view.DisplayLog();
    EXPECT_EQ(shown(), QStringLiteral("Other\n"));
}

TEST_F(ImportLogView, ClearAsksAndEmptiesTheLogOnlyAfterOK)
{
    Exec(QStringLiteral("CREATE TABLE VersionInfo (rowID integer PRIMARY KEY, ConsoleDataImportLog varchar)"));
    // A stored copy of the log, there to show later that clearing leaves the database row alone.
    Exec(QStringLiteral("INSERT INTO VersionInfo (ConsoleDataImportLog) VALUES ('imported\n')"));
    doc.log = QStringLiteral("imported\n");
    view.DisplayLog();

    // The answer has to be waiting before the click, because the question is asked and answered
    // while the click is handled.
    prompts.answerDialog(Prompts::Button::Cancel);
    QTest::mouseClick(view.bevlClear(), Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, QStringLiteral("Are you sure you wish to clear the import log ?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("You will not be able to undo this action."));
    EXPECT_EQ(asked.actionCaption, QStringLiteral("OK"));
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_EQ(doc.log, QStringLiteral("imported\n"));
    EXPECT_EQ(shown(), QStringLiteral("imported\n"));
    EXPECT_FALSE(doc.dirty);

    prompts.answerDialog(Prompts::Button::Action);
    QTest::mouseClick(view.bevlClear(), Qt::LeftButton);
    EXPECT_EQ(doc.log, QString());
    EXPECT_EQ(shown(), QString());
    // Clearing marks the document as changed but writes nothing: the row read below still holds
    // the old log.
    EXPECT_TRUE(doc.dirty);
    auto rs = doc.db->SQLSelect(QStringLiteral("SELECT ConsoleDataImportLog FROM VersionInfo"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->FieldText(QStringLiteral("ConsoleDataImportLog")), QStringLiteral("imported\n"));
}

} // namespace

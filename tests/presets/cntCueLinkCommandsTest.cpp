/*
 * Runs the cue link view against a real CueList table: links are inserted, InitView collects their
 * references into the upper list, and choosing one searches the table again for the cues that hold
 * it. The search is a substring match in SQL, so the tests also fix its side effects, such as
 * wildcards and longer numbers. Prompts go to a scripted double, which lets a failed query be
 * checked by its message.
 */
#include "ConsoleViewsFixture.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/consoleviews/cntCueLinkCommands.h"
#include "support/CaptionFit.h"

namespace {

QStringList column(FwListBox* list, int64_t col)
{
    QStringList texts;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        texts << list->Cell(r, col);
    return texts;
}

class CueLinkCommandsView : public ConsoleViewsTest {
protected:
    ScriptedPrompts prompts;
    // Declared after the prompts it installs and before the view, so it is in place for the view's
    // whole life and goes away before the prompts do.
    ScopedPrompts scoped{prompts};
    cntCueLinkCommands view;

    // The number is stored both as text and as a double. Rows added after InitView do not reach
    // the item list until it is set up again.
    void AddCue(const QString& sequence, const QString& cue, const QString& link)
    {
        Exec(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Link) VALUES (?, ?, ?, ?)"),
             {sequence, cue, cue.toDouble(), link});
    }
    // Selects by the exact text shown in column 1, trailing semicolon included. Setting the index
    // is enough to fill the reference list; if nothing matches, the selection is left alone.
    void Choose(const QString& item)
    {
        for (int64_t r = 0; r < view.listLinkedItem()->ListCount(); ++r)
            if (view.listLinkedItem()->Cell(r, 1) == item)
                view.listLinkedItem()->ListIndex(r);
    }
};

TEST_F(CueLinkCommandsView, ListsTheReferencesSortedByItem)
{
    EXPECT_TRUE(CaptionsFit(&view));
    for (FwListBox* list : {static_cast<FwListBox*>(view.listLinkedItem()), static_cast<FwListBox*>(view.listReferences())}) {
        EXPECT_TRUE(list->HasBorder());
        EXPECT_TRUE(list->ColumnsResizable());
    }
    AddCue(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Exec 12"));
    AddCue(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Exec 2.1; Exec 1.10"));
    AddCue(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Exec 3 Exec 1.2"));
    view.InitView();
    // The item keeps the semicolon of its link, yet still sorts as 2 and 1, between 1.10 and 3.
    EXPECT_EQ(column(view.listLinkedItem(), 1), (QStringList{"1.2", "1.10", "2.1;", "3", "12"}));
}

TEST_F(CueLinkCommandsView, ChoosingAnItemListsTheCuesThatHoldIt)
{
    AddCue(QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("Macro 5"));
    AddCue(QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("Macro 50"));
    AddCue(QStringLiteral("B"), QStringLiteral("1.5"), QStringLiteral("Go Macro 5;"));
    AddCue(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("Macro 7"));
    view.InitView();
    Choose(QStringLiteral("5"));
    // The plain substring match also lists Macro 50.
    EXPECT_EQ(view.listReferences()->ListCount(), 3);

    // Sorting column 1 must go by number: as text, "10" would come before "2".
    view.listReferences()->SortedColumn(1);
    view.listReferences()->Sort();
    EXPECT_EQ(column(view.listReferences(), 1), (QStringList{"1.5", "2", "10"}));
}

TEST_F(CueLinkCommandsView, PercentAndUnderscoreInAnItemAreWildcards)
{
    // In LIKE an underscore stands for exactly one character and a percent sign for any run, even
    // an empty one. So "5_" needs something after the 5 and misses cue 4, while "5%" finds it as
    // well, the small "macro" included, because SQLite's LIKE ignores ASCII case.
    AddCue(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Macro 5%"));
    AddCue(QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("Macro 5x"));
    AddCue(QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("Macro 5_"));
    AddCue(QStringLiteral("A"), QStringLiteral("4"), QStringLiteral("macro 5"));
    view.InitView();
    const struct {
        const char* item;
        QStringList cues;
    } cases[] = {
        {"5_", {"1", "2", "3"}},
        {"5%", {"1", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        Choose(QString::fromUtf8(c.item));
        QStringList cues = column(view.listReferences(), 1);
        // Only the set of cues matters here, so the order the query returns is evened out first.
        cues.sort();
        EXPECT_EQ(cues, c.cues) << c.item;
    }
}

TEST_F(CueLinkCommandsView, AFailedSearchIsShownAndKeepsTheRows)
{
    AddCue(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Exec 1.1 Exec 2.2"));
    view.InitView();
    Choose(QStringLiteral("1.1"));
    ASSERT_EQ(view.listReferences()->ListCount(), 1);

    // The items are already in the list, so the second one can still be chosen; only the search
    // behind it fails.
    Exec(QStringLiteral("DROP TABLE CueList"));
    Choose(QStringLiteral("2.2"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("Cue List Database Error\nno such table")))
        << prompts.messages().first().toStdString();
    EXPECT_EQ(view.listReferences()->ListCount(), 1);
    // The item query fails too: both lists keep their rows.
    view.InitView();
    EXPECT_EQ(view.listLinkedItem()->ListCount(), 2);
}

} // namespace

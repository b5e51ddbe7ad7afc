#include "reports/kit/dialogs/winConstants.h"

#include "reports/dialogs/ModalRun.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/SmallDialogEntries.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

std::shared_ptr<Dictionary> dictionary(const Rows& rows)
{
    auto d = std::make_shared<Dictionary>();
    for (const auto& [key, value] : rows)
        d->SetValue(key, value);
    return d;
}

Rows entries(const Dictionary& d)
{
    Rows rows;
    for (qsizetype i = 0; i < d.Count(); ++i)
        rows.emplace_back(d.Key(i), d.Value(d.Key(i)).toString());
    return rows;
}

// The cell whose editor is open, found by where the editor lies; -1, -1 for none.
std::pair<int64_t, int64_t> editingCell(AlternatingList* list)
{
    QLineEdit* editor = list->ActiveCell();
    if (!editor)
        return {-1, -1};
    const QPoint at = editor->mapTo(list, editor->rect().center());
    return {list->RowFromXY(at.x(), at.y()), list->ColumnFromXY(at.x(), at.y())};
}

struct ConstantsEditor : ::testing::Test {
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    winConstants editor;

    AlternatingList* list() { return editor.findChild<AlternatingList*>("lst"); }
    void clickOK() { editor.findChild<ccOKCancel*>("ccOKCancel1")->pbLeft()->click(); }
    void fill(const Rows& rows)
    {
        for (const auto& [key, value] : rows)
            list()->AddRow({key, value});
    }
    std::pair<int64_t, int64_t> editing() { return editingCell(list()); }
    QStringList explanations() const
    {
        QStringList out;
        for (const ScriptedPrompts::Shown& s : prompts.shown())
            if (s.kind == ScriptedPrompts::Shown::Kind::Dialog && s.dialog.message == "Validation Error")
                out << s.dialog.explanation;
        return out;
    }
    // Runs the editor over `start`; `steps` act while it is shown.
    std::shared_ptr<Dictionary> display(const std::shared_ptr<Dictionary>& start, const std::function<void()>& steps)
    {
        std::shared_ptr<Dictionary> answer;
        RunModal(editor, steps, [&] { answer = editor.Display(start); });
        return answer;
    }
};

} // namespace

TEST_F(ConstantsEditor, OKBuildsANewDictionaryOfTrimmedRowsInRowOrder)
{
    const auto start = dictionary({{"b", "2"}, {"a", "1"}});
    const auto answer = display(start, [&] {
        EXPECT_EQ(list()->ListCount(), 2);
        EXPECT_EQ(list()->Cell(0, 0), "b");
        list()->Cell(0, 0, "  k  ");
        list()->Cell(0, 1, " v ");
        fill({{"####", " page "}, {"", ""}});
        list()->MoveRow(0, 2); // dragged below the built-in key's row
        clickOK();
    });
    ASSERT_TRUE(answer);
    EXPECT_NE(answer, start);
    EXPECT_EQ(entries(*answer), (Rows{{"a", "1"}, {"####", "page"}, {"k", "v"}, {"", ""}}));
    // The dictionary handed in is never changed.
    EXPECT_EQ(entries(*start), (Rows{{"b", "2"}, {"a", "1"}}));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ConstantsEditor, AMissingKeyIsReportedBeforeADuplicateAndItsKeyCellOpens)
{
    const auto start = dictionary({});
    const auto answer = display(start, [&] {
        fill({{" k ", " v "}, {"K", "w"}});
        clickOK();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(explanations(), QStringList{"You cannot have duplicate keys."});
        EXPECT_EQ(editing(), std::make_pair(int64_t(1), int64_t(0)));

        prompts.clear();
        fill({{"  ", "v"}});
        clickOK();
        EXPECT_EQ(explanations(), QStringList{"Have value but missing key."});
        EXPECT_EQ(editing(), std::make_pair(int64_t(2), int64_t(0)));

        list()->RemoveRow(2);
        list()->Cell(1, 0, "other");
        clickOK();
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(entries(*answer), (Rows{{"k", "v"}, {"other", "w"}}));
    EXPECT_EQ(start->Count(), 0);
}

TEST_F(ConstantsEditor, TwoAddsWithoutEditingFailAsDuplicatesOnTheSecond)
{
    display(dictionary({{"x", "1"}}), [&] {
        editor.findChild<QPushButton*>("btnAdd")->click();
        EXPECT_EQ(editing(), std::make_pair(int64_t(1), int64_t(0)));
        editor.findChild<QPushButton*>("btnAdd")->click();
        EXPECT_EQ(list()->Cell(2, 0), "New Key");
        EXPECT_EQ(list()->Cell(2, 1), "New Value");
        clickOK();
        EXPECT_EQ(explanations(), QStringList{"You cannot have duplicate keys."});
        EXPECT_EQ(editing(), std::make_pair(int64_t(2), int64_t(0)));
        editor.findChild<ccOKCancel*>("ccOKCancel1")->pbRight()->click();
    });
    EXPECT_EQ(list()->ListCount(), 3);
}

TEST_F(ConstantsEditor, TwoBlankRowsAreDuplicatesAndOneIsStoredWithAnEmptyKey)
{
    for (int blanks : {1, 2}) {
        prompts.clear();
        winConstants e;
        std::shared_ptr<Dictionary> answer;
        RunModal(
            e,
            [&] {
                auto* l = e.findChild<AlternatingList*>("lst");
                for (int i = 0; i < blanks; ++i)
                    l->AddRow({" ", ""});
                e.findChild<ccOKCancel*>("ccOKCancel1")->pbLeft()->click();
                if (e.isVisible())
                    e.findChild<ccOKCancel*>("ccOKCancel1")->pbRight()->click();
            },
            [&] { answer = e.Display(dictionary({})); });
        if (blanks == 1) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(entries(*answer), (Rows{{"", ""}}));
        } else {
            EXPECT_FALSE(answer);
            EXPECT_EQ(explanations(), QStringList{"You cannot have duplicate keys."});
        }
    }
}

TEST_F(ConstantsEditor, CancelAnswersNoneAndTheCloseBoxTheDictionaryHandedIn)
{
    const auto start = dictionary({{"a", "1"}});
    const auto cancelled = display(start, [&] {
        list()->Cell(0, 1, "changed");
        QTest::keyClick(list(), Qt::Key_Escape);
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(entries(*start), (Rows{{"a", "1"}}));

    winConstants closed;
    std::shared_ptr<Dictionary> answer;
    RunModal(
        closed,
        [&] {
            closed.findChild<AlternatingList*>("lst")->Cell(0, 1, "changed");
            closed.close();
        },
        [&] { answer = closed.Display(start); });
    EXPECT_EQ(answer, start);
    EXPECT_EQ(entries(*start), (Rows{{"a", "1"}}));
}

TEST_F(ConstantsEditor, AnEmptyDictionaryGivesANewEmptyOneOnOK)
{
    const auto start = dictionary({});
    const auto answer = display(start, [&] {
        EXPECT_EQ(list()->ListCount(), 0);
        clickOK();
    });
    ASSERT_TRUE(answer);
    EXPECT_NE(answer, start);
    EXPECT_EQ(answer->Count(), 0);
}

TEST_F(ConstantsEditor, RemoveTakesTheSelectedRowAndNothingWithoutOne)
{
    editor.Load();
    fill({{"a", "1"}, {"b", "2"}});
    editor.findChild<QPushButton*>("btnRemove")->click();
    EXPECT_EQ(list()->ListCount(), 2);
    list()->ListIndex(0);
    editor.findChild<QPushButton*>("btnRemove")->click();
    ASSERT_EQ(list()->ListCount(), 1);
    EXPECT_EQ(list()->Cell(0, 0), "b");
}

TEST_F(ConstantsEditor, TabAndShiftTabWalkTheCellsAndWrapAtBothEnds)
{
    struct Case {
        int rows;
        int64_t row, column;
        int key;
        Qt::KeyboardModifiers modifiers;
        int64_t toRow, toColumn;
    };
    const Case cases[] = {
        {3, 0, 0, Qt::Key_Tab, Qt::NoModifier, 0, 1},        {3, 0, 1, Qt::Key_Tab, Qt::NoModifier, 1, 0},
        {3, 2, 1, Qt::Key_Tab, Qt::NoModifier, 0, 0},        {3, 1, 1, Qt::Key_Backtab, Qt::ShiftModifier, 1, 0},
        {3, 1, 0, Qt::Key_Backtab, Qt::ShiftModifier, 0, 1}, {3, 0, 0, Qt::Key_Backtab, Qt::ShiftModifier, 2, 1},
        {3, 0, 0, Qt::Key_Tab, Qt::ShiftModifier, 2, 1},     {1, 0, 0, Qt::Key_Tab, Qt::NoModifier, 0, 1},
        {1, 0, 1, Qt::Key_Tab, Qt::NoModifier, 0, 0},        {1, 0, 0, Qt::Key_Backtab, Qt::ShiftModifier, 0, 1},
    };
    for (const Case& c : cases) {
        winConstants e;
        e.show();
        auto* l = e.findChild<AlternatingList*>("lst");
        for (int i = 0; i < c.rows; ++i)
            l->AddRow({QStringLiteral("k%1").arg(i), QStringLiteral("v%1").arg(i)});
        l->EditCell(c.row, c.column);
        QTest::keyClicks(l->ActiveCell(), "!");
        QTest::keyClick(l->ActiveCell(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(editingCell(l), std::make_pair(c.toRow, c.toColumn)) << c.row << "," << c.column << " " << c.key;
        // The text typed in the cell left is kept.
        EXPECT_TRUE(l->Cell(c.row, c.column).endsWith('!')) << c.row << "," << c.column;
    }
}

TEST_F(ConstantsEditor, TheWindowHasItsTitleHeadingsAndBuiltInKeys)
{
    EXPECT_EQ(editor.windowTitle(), "Constants Editor");
    EXPECT_EQ(editor.size(), QSize(600, 390));
    EXPECT_EQ(list()->Heading(0), "Key");
    EXPECT_EQ(list()->Heading(1), "Value");
    EXPECT_EQ(list()->ColumnType(0), FwListBox::TypeEditable);
    EXPECT_TRUE(list()->AllowRowReorder());
    EXPECT_EQ(list()->RowHeight(), 28);
    EXPECT_TRUE(list()->HasBorder());
    EXPECT_TRUE(list()->ColumnsResizable());
    EXPECT_EQ(editor.findChild<QLabel*>("lblBuiltIn")->text(),
              "        // - Current timestamp\r\n  #### - Page number\r\n%%%% - Page count");
    EXPECT_TRUE(CaptionsFit(&editor));
    editor.show();
    editor.resize(800, 500);
    EXPECT_EQ(list()->geometry(), QRect(0, 0, 800, 444));
    EXPECT_EQ(editor.findChild<QPushButton*>("btnAdd")->geometry(), QRect(20, 460, 80, 20));
    EXPECT_EQ(editor.findChild<ccOKCancel*>("ccOKCancel1")->geometry(), QRect(608, 455, 172, 27));
}

TEST_F(ConstantsEditor, TheDialogTableEntryOpensTheEditorForTheDesigner)
{
    InstallSmallDialogs();
    const auto start = dictionary({{"a", "1"}});
    QTimer::singleShot(0, [] {
        if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            shown->findChild<ccOKCancel*>("ccOKCancel1")->pbLeft()->click();
    });
    const auto answer = winConstants::Display(start, nullptr);
    ReportKitDialogs::ResetAll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(entries(*answer), (Rows{{"a", "1"}}));
    EXPECT_NE(answer, start);
    EXPECT_FALSE(winConstants::Display(start, nullptr)); // no entry: none
}

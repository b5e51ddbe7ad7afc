#include "PresetDocWindowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "support/HeldRead.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <optional>

// The preset documentation page after a step the show refuses, by a trigger
// (the statement fails) or by another program reading the file (the commit
// fails): the panel and the lists show what the show holds, and the next
// ordinary edit stores nothing that was refused.

namespace {

enum class Refusal { Trigger, HeldRead };

void PrintTo(Refusal r, std::ostream* os) { *os << (r == Refusal::Trigger ? "Trigger" : "HeldRead"); }

class PresetDocRefusedRoads : public PresetDocWindowTest, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        // The refusals reach the scripted prompts, not the command error window.
        CommandHistory::SetErrorPresenter({});
        red = preset("Color", "12", "Red", 1);
        blue = preset("Color", "13", "Blue", 2);
        red101 = channel(red, 101);
        red102 = channel(red, 102);
        refresh();
        clickCell(presets(), 0, 2);
    }

    // The show refuses `op` on the documentation table while it lives.
    class Refused {
    public:
        Refused(Refusal how, SQLiteDatabase& show, const char* op) : mShow(show)
        {
            if (how == Refusal::HeldRead) {
                mReader.emplace(show);
                return;
            }
            EXPECT_TRUE(show.SQLExecute(QStringLiteral("CREATE TRIGGER refused BEFORE %1 ON PresetData_PresetInfo BEGIN "
                                                       "SELECT RAISE(ABORT, 'refused'); END")
                                            .arg(QLatin1String(op))));
            mTrigger = true;
        }
        ~Refused()
        {
            if (mTrigger)
                mShow.SQLExecute(QStringLiteral("DROP TRIGGER refused"));
        }

    private:
        SQLiteDatabase& mShow;
        std::optional<HeldRead> mReader;
        bool mTrigger = false;
    };

    static void leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }

    QString red, blue, red101, red102;
};

TEST_P(PresetDocRefusedRoads, ARefusedUndoOfANoteLeavesTheStoredNoteInTheBoxAndLeavingTheBoxStoresNothing)
{
    QPlainTextEdit* notes = view().editNotes();
    ASSERT_TRUE(notes->isEnabled());
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("my note"));
    leave(notes);
    ASSERT_EQ(stored(red, "Notes"), "my note");
    {
        Refused refused(GetParam(), *show(), "UPDATE");
        CommandHistory::UndoCommand();
    }
    EXPECT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(stored(red, "Notes"), "my note");
    EXPECT_EQ(notes->toPlainText(), "my note");

    // A click into the box and out again: nothing typed, nothing stored.
    notes->setFocus();
    leave(notes);
    EXPECT_EQ(stored(red, "Notes"), "my note");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(red, "Notes"), "");
    EXPECT_EQ(notes->toPlainText(), "");
    EXPECT_FALSE(CommandHistory::CanUndo()) << "the note was one step";
}

TEST_P(PresetDocRefusedRoads, ARefusedSplitLeavesEveryChannelListedUnderItsPreset)
{
    clickCell(channels(), 0, 0);
    clickCell(channels(), 1, 0, Qt::ShiftModifier);
    ASSERT_EQ(selectedRows(channels()).size(), 2u);
    {
        Refused refused(GetParam(), *show(), "INSERT");
        clickEditMenu("EditSplitPreset");
    }
    EXPECT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(stored(red101, "PresetUUID"), red);
    EXPECT_EQ(stored(red102, "PresetUUID"), red);
    EXPECT_EQ(storedOrder(), (QStringList{"Red", "Blue"}));
    EXPECT_EQ(listedNames(), (QStringList{"Red", "Blue"}));
    clickCell(presets(), 0, 2);
    EXPECT_EQ(channels().Rows(), 2);

    // Once the show takes it, the same split moves them.
    clickCell(channels(), 0, 0);
    clickCell(channels(), 1, 0, Qt::ShiftModifier);
    clickEditMenu("EditSplitPreset");
    EXPECT_EQ(storedOrder(), (QStringList{"Red", "Red", "Blue"}));
    EXPECT_NE(stored(red101, "PresetUUID"), red);
    EXPECT_EQ(stored(red102, "PresetUUID"), stored(red101, "PresetUUID"));
}

// Each sort puts the three presets in another order: Preset Type Green, Red,
// Blue; Focus Cue Blue, Green, Red; Preset ID Red, Blue, Green (as stored).
TEST_P(PresetDocRefusedRoads, ARefusedOrderingPutsTheSortBackSoTheNextOrderingsUndoSelectsTheSortApplied)
{
    ASSERT_TRUE(
        show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '3', CueAsNumeric = 3 WHERE UUID = '%1'; "
                                          "UPDATE PresetData_PresetInfo SET Cue = '1', CueAsNumeric = 1 WHERE UUID = '%2'")
                               .arg(red, blue)));
    preset("Beam", "20", "Green", 3, 0, {}, "2");
    refresh();
    KEPopupMenu* sorts = view().popmPresetSort();
    // The popup's text, the sort in force and the one before it.
    auto popupAndSorts = [&] {
        return QStringList{sorts->currentText(), view().currentPresetSort(), view().previousPresetSort()}.join('|').toStdString();
    };
    ASSERT_TRUE(choose(sorts, "Preset Type"));
    const QStringList typeOrder{"Green", "Red", "Blue"};
    ASSERT_EQ(storedOrder(), typeOrder);
    ASSERT_EQ(popupAndSorts(), "Preset Type|Preset Type|Custom");

    {
        Refused refused(GetParam(), *show(), "UPDATE");
        choose(sorts, "Focus Cue");
    }
    EXPECT_FALSE(prompts.messages().isEmpty()) << "the refusal is told";
    EXPECT_EQ(storedOrder(), typeOrder);
    EXPECT_EQ(listedNames(), typeOrder);
    EXPECT_EQ(popupAndSorts(), "Preset Type|Preset Type|Custom") << "the sort in force is back";
    {
        Refused refused(GetParam(), *show(), "UPDATE");
        view().UserActionDispatch(QStringLiteral("Sort By"), QStringLiteral("Focus Cue"));
    }
    EXPECT_EQ(storedOrder(), typeOrder);
    EXPECT_EQ(popupAndSorts(), "Preset Type|Preset Type|Custom") << "a script's Sort By as well";
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Order by Preset Type");
    EXPECT_FALSE(CommandHistory::CanRedo());

    // The next ordering records the sort that was applied before it.
    ASSERT_TRUE(choose(sorts, "Preset ID"));
    const QStringList idOrder{"Red", "Blue", "Green"};
    ASSERT_EQ(storedOrder(), idOrder);
    {
        // An undo the show refuses leaves the order and the sort that goes with it.
        Refused refused(GetParam(), *show(), "UPDATE");
        CommandHistory::UndoCommand();
    }
    EXPECT_EQ(storedOrder(), idOrder);
    EXPECT_EQ(sorts->currentText(), "Preset ID");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Order by Preset ID");

    CommandHistory::UndoCommand();
    EXPECT_EQ(storedOrder(), typeOrder);
    EXPECT_EQ(sorts->currentText(), "Preset Type") << "never the refused Focus Cue";
    CommandHistory::UndoCommand();
    EXPECT_EQ(storedOrder(), idOrder) << "the numbers as stored first";
    EXPECT_EQ(sorts->currentText(), "Custom");
    EXPECT_FALSE(CommandHistory::CanUndo());
    CommandHistory::RedoCommand();
    EXPECT_EQ(storedOrder(), typeOrder);
    EXPECT_EQ(sorts->currentText(), "Preset Type");
    CommandHistory::RedoCommand();
    EXPECT_EQ(storedOrder(), idOrder);
    EXPECT_EQ(listedNames(), idOrder);
    EXPECT_EQ(sorts->currentText(), "Preset ID");
    EXPECT_FALSE(CommandHistory::CanRedo());
}

// A priority picked from a Priority cell's menu that the show refuses, with one
// preset selected and with three: every Priority cell shows the stored
// priority, also once the presets are selected again, and the same pick is
// stored once the show takes it.
TEST_P(PresetDocRefusedRoads, ARefusedPriorityPickLeavesEveryPriorityCellShowingTheStoredPriority)
{
    const QString green = preset("Beam", "20", "Green", 3, 3);
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET Priority = 2 WHERE UUID IN ('%1', '%2', "
                                                  "'%3'); UPDATE PresetData_PresetInfo SET Priority = 3 WHERE UUID = '%4'")
                                       .arg(red, red101, red102, blue)));
    refresh();
    const std::string storedCells = "Tidy Focus|Tech Focus|Tech Focus";
    auto priorityCells = [&] {
        QStringList out;
        for (int64_t r = 0; r < presets().Rows(); ++r)
            out << presets().Cell(r, 5);
        return out.join('|').toStdString();
    };
    // Red, its channel 101, Blue and Green.
    auto storedPriorities = [&] {
        return QStringList{stored(red, "Priority"), stored(red101, "Priority"), stored(blue, "Priority"),
                           stored(green, "Priority")}
            .join(',')
            .toStdString();
    };
    auto select = [&](int rows) {
        // Each press past the double-click time, so that none opens an editor.
        for (int r = 0; r < rows; ++r) {
            QTest::qWait(600);
            clickCell(presets(), r, 2, r == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
        }
        QTest::qWait(700);
        ASSERT_EQ(selectedRows(presets()).size(), size_t(rows));
    };
    auto pickCoreFocus = [&] {
        auto seen = ChooseInNextMenu(QStringLiteral("Core Focus"));
        QTest::mouseClick(presets().viewport(), Qt::LeftButton, {}, cellPoint(presets(), 0, 5, 6));
        ASSERT_TRUE(seen->chosen) << seen->offered.join(',').toStdString();
    };

    for (const int rows : {1, 3}) {
        SCOPED_TRACE(rows);
        select(rows);
        prompts.clear();
        {
            Refused refused(GetParam(), *show(), "UPDATE");
            pickCoreFocus();
        }
        EXPECT_EQ(prompts.messages().size(), 1) << prompts.messages().join('|').toStdString();
        EXPECT_EQ(storedPriorities(), "2,2,3,3");
        EXPECT_EQ(priorityCells(), storedCells) << "the picked row's cell too";
        select(rows);
        EXPECT_EQ(priorityCells(), storedCells);
        EXPECT_FALSE(CommandHistory::CanUndo());
    }

    // The show takes the same pick now.
    pickCoreFocus();
    EXPECT_EQ(storedPriorities(), "5,5,5,5");
    EXPECT_EQ(priorityCells(), "Core Focus|Core Focus|Core Focus");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Priority (Multiple)");
}

INSTANTIATE_TEST_SUITE_P(Refusals, PresetDocRefusedRoads, ::testing::Values(Refusal::Trigger, Refusal::HeldRead),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

using PresetDocStaleCells = PresetDocWindowTest;

// Letter case alone is no change, for one preset and for several: the cell
// shows again what the show holds.
TEST_F(PresetDocStaleCells, ACaseOnlyCellEditIsNotStoredAndTheCellShowsTheStoredText)
{
    preset("led", "12", "Red", 1);
    preset("led", "13", "Blue", 2);
    refresh();
    clickCell(presets(), 0, 2);
    typeIntoCell(presets(), 0, 0, QStringLiteral("LED"));
    EXPECT_EQ(presets().Cell(0, 0), "led");
    EXPECT_FALSE(CommandHistory::CanUndo());

    QTest::qWait(600); // past the double-click time: the next press is a click of its own
    clickCell(presets(), 1, 2, Qt::ControlModifier);
    ASSERT_EQ(selectedRows(presets()).size(), 2u);
    typeIntoCell(presets(), 1, 0, QStringLiteral("LED"));
    EXPECT_EQ(presets().Cell(0, 0), "led");
    EXPECT_EQ(presets().Cell(1, 0), "led");
    EXPECT_FALSE(CommandHistory::CanUndo()) << CommandHistory::UndoMenuText().toStdString();
}

// A plain click on one of several selected presets shows that preset alone,
// so the next cell edit is no multiple edit; a double click edits them all.
TEST_F(PresetDocStaleCells, APlainClickOnOneOfSeveralSelectedPresetsSelectsItAlone)
{
    preset("Color", "12", "Red", 1);
    preset("Color", "13", "Blue", 2);
    refresh();
    clickCell(presets(), 0, 2);
    QTest::qWait(600);
    clickCell(presets(), 1, 2, Qt::ControlModifier);
    ASSERT_EQ(selectedRows(presets()), (std::vector<int64_t>{0, 1}));
    EXPECT_FALSE(view().editNotes()->isEnabled());
    QTest::qWait(600);
    clickCell(presets(), 0, 2);
    EXPECT_EQ(selectedRows(presets()), (std::vector<int64_t>{0, 1})) << "kept until the double-click time is over";
    QTest::qWait(700);
    EXPECT_EQ(selectedRows(presets()), std::vector<int64_t>{0});
    EXPECT_TRUE(view().editNotes()->isEnabled()) << "the one preset is shown";

    clickCell(presets(), 1, 2, Qt::ControlModifier);
    QTest::qWait(600);
    typeIntoCell(presets(), 1, 2, QStringLiteral("Amber"));
    EXPECT_EQ(listedNames(), (QStringList{"Amber", "Amber"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preset Name (Multiple)");
}

} // namespace

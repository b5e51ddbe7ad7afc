/*
 * Stores a few presets, opens the manual sort dialog on them and checks four things: the ORDER BY
 * text built from the sort keys, the rows listed, the numbers OK writes back, and the layout after
 * a resize. Presets are saved before the dialog lists them, and results are read back by UUID
 * through stored(), so the checks are on saved records rather than on what the list displays. Row
 * order in the list is what OK turns into PresetOrder, which is why the tests move rows before
 * they click it.
 */
#include "ReconciliationFixture.h"

#include "platform/widgets/FwListBox.h"
#include "presets/documentation/dlogPresetManualSort.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

class ManualSortTest : public ReconciliationFixture {
protected:
    // Builds a preset of type CP named "P" plus its ID and saves it at once, so it is in the show
    // by the time a dialog lists it. The returned pointer serves mainly for its UUID; later values
    // are read through stored().
    std::shared_ptr<CPresetData_PresetInfo> add(const QString& id, int64_t order, int64_t priority, const QString& cue,
                                                bool unused = false)
    {
        auto p = preset("CP", id, "P" + id);
        p->PresetOrder = order;
        p->Priority = priority;
        p->Cue = cue;
        p->PresetUnused = unused;
        p->Save();
        return p;
    }
    // Collects one column from the top row down, so comparing the result with a list of IDs checks
    // the sort order as well as the content. In these tests column 1 holds the preset ID, 4 the
    // cue and 5 the priority's name.
    QStringList column(dlogPresetManualSort& d, int c) const
    {
        QStringList out;
        for (int64_t r = 0; r < d.listPresets()->ListCount(); ++r)
            out << d.listPresets()->Cell(r, c);
        return out;
    }
};

TEST_F(ManualSortTest, OrderingTermsComeFromTheKeyTable)
{
    struct Case {
        QString sortBy, sub1, sub2;
        bool down0, down1, down2, reverse;
        QString orderBy;
    };
    // Reverse flips the direction of Priority: down false with reverse true gives "Priority DESC",
    // and down true with reverse true gives plain "Priority". "None" and the empty string add no
    // term and do not end the list, so "Set", "None", "Cue" still gets its Cue term. A key with no
    // column of its own falls back to PresetOrder, and an unknown key's text does not reach the
    // result.
    for (const Case& c :
         {Case{"Set", "Priority", "Preset ID", false, true, false, false, "Scenery,Priority DESC,PresetIDAsNumeric"},
          Case{"Priority", "None", "None", false, true, false, true, "Priority DESC"},
          Case{"Priority", "", "", true, false, false, true, "Priority"},
          Case{"Set", "None", "Cue", false, false, false, false, "Scenery,REPLACE(Cue, '/', '')+0"},
          Case{"Focus Cue", "", "", false, false, false, false, "PresetOrder"},
          Case{"Custom", "", "", false, false, false, false, "PresetOrder"},
          Case{"Current Sort", "Current Sort", "", false, false, false, false, "PresetOrder"},
          Case{"x'; DROP TABLE PresetData_PresetInfo; --", "", "", false, false, false, false, "PresetOrder"}}) {
        const bool down[3] = {c.down0, c.down1, c.down2};
        EXPECT_EQ(dlogPresetManualSort::OrderByFor(c.sortBy, c.sub1, c.sub2, down, c.reverse), c.orderBy)
            << c.sortBy.toStdString();
    }
}

TEST_F(ManualSortTest, TheListShowsPrioritiesCuesAndUnusedPresets)
{
    // PresetOrder runs 3, 1, 2 for IDs 1, 2, 3, so ordering by it must list 2, 3, 1, which differs
    // from the order of creation.
    add("1", 3, 0, "12");
    add("2", 1, 6, "1/5", true);
    add("3", 2, 7, "3");
    dlogPresetManualSort d;
    EXPECT_TRUE(CaptionsFit(&d));
    auto* list = d.findChild<FwListBox*>("listPresets");
    EXPECT_TRUE(list->HasBorder());
    EXPECT_TRUE(list->ColumnsResizable());
    EXPECT_EQ(list->GridLinesHorizontal(), FwListBox::GridThinSolid);
    EXPECT_EQ(list->GridLinesVertical(), FwListBox::GridThinSolid);
    d.PopulatePresetList("Focus Cue", "", "");
    EXPECT_EQ(column(d, 1), (QStringList{"2", "3", "1"}));
    d.findChild<QComboBox*>("popmSortBy")->setCurrentText("Cue");
    // Cues are compared as numbers once the slash is taken out: "1/5" counts as 15 and so comes
    // after 12, where a text sort would put it first.
    EXPECT_EQ(column(d, 4), (QStringList{"3", "12", "1/5"}));
    // The rows are now presets 3, 1, 2 with priorities 7, 0 and 6. Zero reads as Unassigned, 7 as
    // Undefined, and 6 takes its name from the preferences.
    EXPECT_EQ(column(d, 5), (QStringList{"Undefined", "Unassigned", window.prefs->GetPriorityName(6)}));
    // Row 2 is preset 2 at this point, the one saved as unused.
    EXPECT_FALSE(d.listPresets()->CellTag(2, 0).toBool());
    EXPECT_TRUE(d.listPresets()->CellTag(0, 5).toBool());
    // Set before the sort key changes, because changing the key is what lists the presets again.
    // With the preference on, priority 7 comes first and 6 second.
    window.prefs->PresetDoc_PriorityReverse = true;
    d.findChild<QComboBox*>("popmSortBy")->setCurrentText("Priority");
    EXPECT_EQ(column(d, 1).first(), QStringLiteral("3"));
    EXPECT_EQ(column(d, 1).at(1), QStringLiteral("2"));
}

TEST_F(ManualSortTest, OKNumbersTheRowsAsShownInOneUndoStep)
{
    const auto a = add("1", 5, 1, "");
    const auto b = add("2", 9, 1, "");
    const auto c = add("3", 2, 1, "");
    ASSERT_TRUE(show.db->SQLExecute("UPDATE PresetData_PresetInfo SET PresetOrder = 2 WHERE PresetID = '3'"));
    {
        // The first dialog lives in its own scope and is left with Escape after a row was moved.
        // Preset 3 must keep its 2, which shows that moving a row stores nothing until OK.
        dlogPresetManualSort d;
        d.PopulatePresetList("Preset ID", "", "");
        d.listPresets()->MoveRow(2, 0);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_EQ(stored(c->GetUUID()).PresetOrder, 2);
    }
    dlogPresetManualSort d;
    d.PopulatePresetList("Preset ID", "", "");
    // Sorted by ID the rows are 1, 2, 3; moving row 2 to the top makes them 3, 1, 2. OK then
    // numbers them from 1, giving preset 3 the 1, preset 1 the 2 and preset 2 the 3.
    d.listPresets()->MoveRow(2, 0);
    d.findChild<QPushButton*>("pushOK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(stored(c->GetUUID()).PresetOrder, 1);
    EXPECT_EQ(stored(a->GetUUID()).PresetOrder, 2);
    EXPECT_EQ(stored(b->GetUUID()).PresetOrder, 3);
    // Numbering must leave the rest of the record alone, so a field the dialog does not edit is
    // checked too.
    EXPECT_EQ(stored(a->GetUUID()).Notes, QStringLiteral("note"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Custom Order"));
    // A single undo has to bring back all three old numbers, 5, 9 and 2, not just the last row
    // written.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(a->GetUUID()).PresetOrder, 5);
    EXPECT_EQ(stored(b->GetUUID()).PresetOrder, 9);
    EXPECT_EQ(stored(c->GetUUID()).PresetOrder, 2);
}

} // namespace

TEST_F(ManualSortTest, ARowTheShowRefusesIsShownAndOKStillClosesTheDialog)
{
    const auto a = add("1", 5, 1, "");
    const auto b = add("2", 9, 1, "");
    const auto c = add("3", 2, 1, "");
    // The trigger aborts updates of preset 2 alone, so one row in the middle fails while its
    // neighbours can still be written.
    ASSERT_TRUE(show.db->SQLExecute("CREATE TRIGGER refuse BEFORE UPDATE ON PresetData_PresetInfo WHEN OLD.PresetID = '2' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    dlogPresetManualSort d;
    d.PopulatePresetList("Preset ID", "", "");
    d.findChild<QPushButton*>("pushOK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("refused")) << errors.first().toStdString();
    errors.clear();
    // The refused row keeps its 9 and still uses up its place: preset 3 gets 3, its row number,
    // and not 2. The rows that did go through remain one undoable step.
    EXPECT_EQ(stored(a->GetUUID()).PresetOrder, 1);
    EXPECT_EQ(stored(b->GetUUID()).PresetOrder, 9);
    EXPECT_EQ(stored(c->GetUUID()).PresetOrder, 3);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Custom Order"));
}

TEST_F(ManualSortTest, ResizingKeepsTheButtonsRightBottomAndStretchesTheList)
{
    dlogPresetManualSort d;
    d.show();
    d.resize(800, 610); // 200 wider, 100 taller than designed
    struct Case {
        const char* name;
        QRect geometry;
    };
    // Expected places at the larger size. The list takes up the growth, from 560 by 372 to 760 by
    // 472, while the buttons keep their 80 by 20 and their 20 pixel margin to the right edge (700
    // + 80 = 780 of 800).
    const Case cases[] = {
        {"pushOK", {608, 570, 80, 20}}, // left of Cancel since the swap
        {"pushCancel", {700, 570, 80, 20}},
        {"listPresets", {20, 20, 760, 472}},
        {"lablSortBy", {23, 504, 55, 20}},
        {"popmSortBy", {87, 503, 125, 20}},
        {"Label1", {20, 570, 376, 20}},
        {"lablThen2", {408, 504, 40, 20}},
        {"popmSubSortDirection2", {458, 537, 125, 20}},
    };
    for (const Case& c : cases) {
        QWidget* w = d.findChild<QWidget*>(QLatin1String(c.name));
        // Stops the test on a missing name, since the next line dereferences the pointer.
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    }
    // Shrinking again must give the design geometry exactly, so a resize may not leave an offset
    // that adds up over time.
    d.resize(600, 510);
    EXPECT_EQ(d.findChild<QWidget*>("listPresets")->geometry(), QRect(20, 20, 560, 372)) << "back at the design size";
}

/*
 * Exercises two analysis dialogs that share one layout of two tick lists: one finds redundant
 * moves, the other unused presets. The fixture writes a few cue and preset rows from which the
 * lists are filled. The tests replace the search with a starter callback through SetStarter and
 * check which ticked texts it receives, or that it is not called. A closed dialog is destroyed
 * through a deferred delete, so the tests flush that event before relying on a new instance.
 */
#include "ConsoleViewsFixture.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/analysis/dlogAnalysisSelection.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Reads column 1, as column 0 holds the tick boxes.
QStringList texts(const FwListBox* list)
{
    QStringList t;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        t << list->Cell(r, 1);
    return t;
}

class AnalysisSelection : public ConsoleViewsTest {
protected:
    ScriptedPrompts prompts;
    // Declared after prompts because it is built from it; members are destroyed in reverse order,
    // so the redirection ends first.
    ScopedPrompts scoped{prompts};

    void SetUp() override
    {
        ConsoleViewsTest::SetUp();
        ASSERT_TRUE(doc.db->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("PresetData")))));
        // Chosen to show the filtering: channel 0 is left out, channel 2 occurs twice but is
        // listed once, and 2 comes before 10, which a text sort would reverse. Sequence A is
        // listed once as well.
        for (const auto& [seq, channel] : {std::pair{"A", 10}, {"B", 2}, {"A", 0}, {"C", 2}})
            Exec(QStringLiteral("INSERT INTO CueData (SequenceID, Channel) VALUES (?, ?)"), {QLatin1String(seq), channel});
        for (const char* type : {"CP", "FP"})
            Exec(QStringLiteral("INSERT INTO PresetData (PresetType) VALUES (?)"), {QLatin1String(type)});
    }
};

TEST_F(AnalysisSelection, RedundantMovesShowsTheChannelsDimmedAndTheSequences)
{
    QPointer<dlogRedundantMoves> dialog = dlogRedundantMoves::ImplicitInstance();
    EXPECT_EQ(dlogRedundantMoves::ImplicitInstance(), dialog.data());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find Redundant Moves"));
    EXPECT_EQ(dialog->StaticText1()->text(), QStringLiteral("Channels to Search"));
    EXPECT_EQ(dialog->size(), QSize(410, 376));
    // This dialog shows channels in the list that otherwise holds preset types, and they are for
    // information only, so the list and its check button are disabled.
    EXPECT_FALSE(dialog->listPresetTypes()->isEnabled());
    EXPECT_FALSE(dialog->bevlPresetCheck()->isEnabled());
    EXPECT_EQ(texts(dialog->listPresetTypes()), (QStringList{"2", "10"}));
    EXPECT_EQ(texts(dialog->listSequences()), (QStringList{"A", "B", "C"}));
    for (FwListBox* list : {dialog->listPresetTypes(), dialog->listSequences()}) {
        EXPECT_TRUE(list->HasBorder());
        EXPECT_FALSE(list->ColumnsResizable());
    }
    EXPECT_TRUE(CaptionsFit(dialog.data()));
    dialog->close();
    // close() only schedules the deletion. Sending the event by hand carries it out now, and the
    // QPointer proves that the dialog is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(AnalysisSelection, SearchHandsOverTheCheckedRowsInListOrderAndCloses)
{
    QPointer<dlogPresetUse> dialog = dlogPresetUse::ImplicitInstance();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find Unused Presets"));
    EXPECT_EQ(dialog->StaticText1()->text(), QStringLiteral("Preset Types to Search"));
    EXPECT_TRUE(CaptionsFit(dialog.data()));
    QStringList gotTypes, gotSequences;
    int starts = 0;
    // Returning true reports that the search has started, after which the dialog closes.
    dialog->SetStarter([&](const QStringList& types, const QStringList& sequences) {
        ++starts;
        gotTypes = types;
        gotSequences = sequences;
        return true;
    });
    dialog->show();
    // "Check All" under the right list leaves the left one alone.
    QTest::mouseClick(dialog->bevlSeqCheck(), Qt::LeftButton);
    EXPECT_EQ(dlogAnalysisSelection::CheckedTexts(dialog->listSequences()), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(dlogAnalysisSelection::CheckedTexts(dialog->listPresetTypes()).isEmpty());
    // Rows count from 0: clearing row 1 takes B out of the three ticked sequences, and ticking row
    // 1 on the left selects FP.
    dialog->listSequences()->CellCheck(1, 0, false);
    dialog->listPresetTypes()->CellCheck(1, 0, true);
    // Return has to trigger the search just as its button would.
    QTest::keyClick(dialog.data(), Qt::Key_Return);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(gotTypes, (QStringList{"FP"}));
    EXPECT_EQ(gotSequences, (QStringList{"A", "C"}));
    EXPECT_FALSE(dialog && dialog->isVisible());
}

TEST_F(AnalysisSelection, EachCheckButtonTicksOrClearsItsOwnListOnly)
{
    // A dialog an earlier test closed is gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<dlogPresetUse> dialog = dlogPresetUse::ImplicitInstance();
    dialog->show();
    FwListBox* types = dialog->listPresetTypes();
    FwListBox* sequences = dialog->listSequences();
    struct Step {
        QPushButton* button;
        QStringList types, sequences;
    };
    // The steps build on each other: each one lists the expected state of both lists after its
    // click, so they cannot be reordered on their own.
    const Step steps[] = {
        {dialog->bevlPresetCheck(), {"CP", "FP"}, {}},
        {dialog->bevlSeqCheck(), {"CP", "FP"}, {"A", "B", "C"}},
        {dialog->bevlPresetUncheck(), {}, {"A", "B", "C"}},
        {dialog->bevlSeqUncheck(), {}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button->objectName().toStdString());
        QTest::mouseClick(s.button, Qt::LeftButton);
        EXPECT_EQ(dlogAnalysisSelection::CheckedTexts(types), s.types);
        EXPECT_EQ(dlogAnalysisSelection::CheckedTexts(sequences), s.sequences);
    }
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AnalysisSelection, CancelAndEscapeStartNothing)
{
    int starts = 0;
    // Counts its calls and returns true on each of them, so a search started by mistake would show
    // in starts.
    auto starter = [&](const QStringList&, const QStringList&) { return ++starts > 0; };
    dlogPresetUse* dialog = dlogPresetUse::ImplicitInstance();
    dialog->SetStarter(starter);
    dialog->show();
    QTest::mouseClick(dialog->pushCancel(), Qt::LeftButton);
    // Destroys the cancelled dialog before the next one opens. The plain pointer must not be used
    // after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<dlogRedundantMoves> second = dlogRedundantMoves::ImplicitInstance();
    second->SetStarter(starter);
    second->show();
    // Escape has to act like Cancel and leave the starter uncalled.
    QTest::keyClick(second.data(), Qt::Key_Escape);
    EXPECT_FALSE(second && second->isVisible());
    EXPECT_EQ(starts, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

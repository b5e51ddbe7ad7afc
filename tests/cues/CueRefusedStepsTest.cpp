/*
 * Describes six cue commands as data and crosses each with every sequence of refusals that
 * RefusedSteps supplies. The fixture seeds a small show in which some commands find a row to
 * update and others must insert the first one, so both kinds of undo are covered. A last test
 * follows one refused undo through the view itself. The command history and its error presenter
 * belong to the whole process, so the fixture swaps the presenter for one that collects messages,
 * and puts the old one back at the end.
 */
#include "CueListViewFixture.h"

#include "commands/CommandHistory.h"
#include "cues/CCueList_AutoPhoto.h"
#include "cues/CCueList_Cue.h"
#include "cues/commands/CmdCueListRows.h"
#include "cues/commands/CmdEditCueAutoPhoto.h"
#include "cues/commands/CmdEditCueInfo.h"
#include "cues/cuelist/CueInfoLookup.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "records/cues/CCueList_CueInfo.h"
#include "support/RefusedSteps.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <ostream>

// The cue commands run through the history against a write the show refuses,
// a commit it refuses, and a step rolled back and then refused: after each
// undo and redo the table holds what it held before the command or after it.

namespace {

using RefusedSteps::Refusal;

// The using lines make the document and view public, because the step builders are free lambdas
// outside the class and reach both through a CueSteps reference.
class CueSteps : public CueListViewTest {
public:
    using CueListViewTest::doc;
    using CueListViewTest::view;

    // The presenter in place is saved before the body replaces it. The new one captures this
    // fixture, so it must not stay installed once the fixture is gone.
    CueSteps() : mPresenter(CommandHistory::ErrorPresenter())
    {
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
        CommandHistory::ClearCommandHistory();
        addCues("1", {"1,", "2,", "3,"});
        // Only cue 2 gets a documentation row and an auto photo row. Cues 1 and 3 have neither,
        // which is what makes the "First" steps below insert. The fixed UUIDs let the steps name
        // these rows directly.
        doc.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, Image1, UUID) "
                 "VALUES ('1', '2', '', 'two', X'FFD8FF02', 'INFO2')");
        doc.exec(
            "INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES ('1', '2', '', 0, 'AUTO2')");
        // Every row as its record stores it, so that a whole-row write of unchanged
        // values changes nothing a dump shows.
        for (const char* n : {"1", "2", "3"})
            CCueList_Cue(cueUUID(n), doc.db, "CueList").Save();
        CueInfoLookup::ByUUID(doc.db, "INFO2", true)->Save();
        CCueList_AutoPhoto("AUTO2", doc.db, CCueList_AutoPhoto::kTableName).Save();
        view.UpdateCueList(QStringLiteral("1"));
    }
    ~CueSteps() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter(mPresenter);
    }

    // The cues were added with random UUIDs, so a step has to look them up by cue number. An
    // unknown cue gives an empty string.
    QString cueUUID(const char* cue)
    {
        auto rs = doc.db->SQLSelect(QStringLiteral("SELECT UUID FROM CueList WHERE CueNumber = '%1'").arg(cue));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QString();
    }
    // Returns the first column of the first row as text, so a count comes back as "1" and is
    // compared with a string.
    QString column(const QString& sql)
    {
        auto rs = doc.db->SQLSelect(sql);
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }

    QStringList errors;

private:
    const std::function<void(const QString&)> mPresenter;
};

// A new record under a UUID of the test's, so that every run compares alike;
// still new, as the record the view makes is.
template <class Record>
void fixUUID(Record& r, const QString& uuid)
{
    r.SetUUID(uuid);
    r.UUID = uuid;
    // A row id of -1 marks the record as not yet stored, so its command inserts a row instead of
    // updating one.
    r.SetRowID(-1);
}

// One command as its view or import builds it, built afresh for each run.
struct CueStep {
    // Holds the step's name, the table it writes, the statement the command runs there and the
    // statement its undo runs.
    RefusedSteps::Step step;
    std::function<CommandPtr(CueSteps&)> make;
};
// googletest finds this by its name and argument type when it prints a parameter, so it has to
// stay in the same namespace as CueStep.
void PrintTo(const CueStep& s, std::ostream* os) { *os << s.step.name; }

// The list is built when the tests are registered, before any fixture exists. That is why each
// entry holds a function taking the fixture, and no record or command is made until a test runs
// it.
std::vector<CueStep> cueSteps()
{
    const QString cues = QStringLiteral("CueList");
    const QString info = CCueList_CueInfo::kTableName;
    const QString auto_ = CCueList_AutoPhoto::kTableName;
    return {
        {{"ImportChangesCues", cues, "UPDATE", "UPDATE"},
         [](CueSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpModifyCueList>("Cue List Text Import");
             // Two cues in one group: if the group stopped halfway, the table would match neither
             // the state before the command nor the state after it.
             for (const char* n : {"1", "2"}) {
                 auto cue = std::make_shared<CCueList_Cue>(t.cueUUID(n), t.doc.db, "CueList");
                 cue->FadeTime = "7";
                 group->AppendCommand(std::make_shared<CmdModifyCueList_Cue>(cue));
             }
             return group;
         }},
        {{"ImportAddsCues", cues, "INSERT", "DELETE"},
         [](CueSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpModifyCueList>("Cue List Text Import");
             auto cue = std::make_shared<CCueList_Cue>(t.doc.db, "CueList");
             // List 1 holds cues 1 to 3, so cue 9 is new and undoing the import means deleting its
             // row.
             fixUUID(*cue, "CUE-9");
             cue->SequenceID = "1";
             cue->CueNumber = "9";
             group->AppendCommand(std::make_shared<CmdAddCueList_Cue>(cue));
             return group;
         }},
        {{"EditCueNotes", info, "UPDATE", "UPDATE"},
         [](CueSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditCueInfo>("Edit Cue Notes");
             auto edited = CueInfoLookup::ByUUID(t.doc.db, "INFO2", false);
             edited->Notes = "typed";
             group->AppendCommand(std::make_shared<CmdEditCueInfo>(*edited, &t.view));
             return group;
         }},
        {{"FirstCueNotes", info, "INSERT", "DELETE"},
         [](CueSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditCueInfo>("Edit Cue Notes");
             // Cue 1 has no documentation row, so typing its first notes inserts one and the undo
             // deletes it, unlike the edit of INFO2 above.
             auto edited = CueInfoLookup::New(t.doc.db, "1", "1", "");
             fixUUID(*edited, "INFO1");
             edited->Notes = "typed";
             group->AppendCommand(std::make_shared<CmdEditCueInfo>(*edited, &t.view));
             return group;
         }},
        {{"AutoPhotoOn", auto_, "UPDATE", "UPDATE"},
         [](CueSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditAutoPhoto>("Auto Photo On");
             CCueList_AutoPhoto wanted("AUTO2", t.doc.db, CCueList_AutoPhoto::kTableName);
             // The seeded row holds 0, so switching it on is a real change that a comparison of
             // the table can see.
             wanted.AutoPhoto = true;
             group->AppendCommand(std::make_shared<CmdEditCueAutoPhoto>(wanted, &t.view));
             return group;
         }},
        {{"FirstAutoPhoto", auto_, "INSERT", "DELETE"},
         [](CueSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpEditAutoPhoto>("Auto Photo On");
             CCueList_AutoPhoto wanted(t.doc.db, CCueList_AutoPhoto::kTableName);
             fixUUID(wanted, "AUTO3");
             wanted.SequenceID = "1";
             // Cue 3 has no auto photo row, so this switch inserts one.
             wanted.CueNumber = "3";
             wanted.AutoPhoto = true;
             group->AppendCommand(std::make_shared<CmdEditCueAutoPhoto>(wanted, &t.view));
             return group;
         }},
    };
}

// One parameter pairs a command with a sequence. Each pair is a test of its own and starts from a
// freshly seeded show.
class CueRefusedSteps : public CueSteps, public ::testing::WithParamInterface<std::tuple<CueStep, RefusedSteps::Seq>> {};

TEST_P(CueRefusedSteps, UndoAndRedoLeaveTheStoreAsBeforeOrAfterTheCommand)
{
    const auto& [c, seq] = GetParam();
    // The command is passed as a function and not as a finished object, so that Check can build a
    // new one for each run it makes. The collected messages go along so that it can see which
    // refusals were reported.
    RefusedSteps::Check(
        *doc.db, c.step, seq, [&] { return c.make(*this); }, errors);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CueRefusedSteps,
                         ::testing::Combine(::testing::ValuesIn(cueSteps()), ::testing::ValuesIn(RefusedSteps::Sequences())),
                         [](const auto& info) {
                             // Command and sequence both go into the test's name, which keeps the
                             // names unique as googletest requires.
                             return RefusedSteps::Name(std::get<0>(info.param).step, std::get<1>(info.param));
                         });

// The user's road: notes typed for a cue without documentation, the Edit
// menu's undo refused by the show, then Redo, Undo and Redo once it is not.
TEST_F(CueSteps, ACueDocumentedOnceIsStoredOnceThoughItsUndoWasRefused)
{
    auto rowsOfCueOne = [&] { return column("SELECT count(*) FROM CueList_CueInfo WHERE CueNumber = '1'"); };
    grid().SelectRow(0);
    QTest::keyClicks(view.editNotes(), QStringLiteral("four"));
    QFocusEvent out(QEvent::FocusOut);
    // Notes are stored when the field loses focus. The event is sent directly, so the row is
    // written before the next line and the test does not depend on the window being active.
    QApplication::sendEvent(view.editNotes(), &out);
    ASSERT_EQ(rowsOfCueOne(), "1");
    ASSERT_TRUE(CommandHistory::CanUndo());

    // Only DELETE on this table is refused, so the undo fails while the redo may still write. The
    // refusal stays in force until Lift.
    RefusedSteps::Refuse(*doc.db, Refusal::Write, CCueList_CueInfo::kTableName, "DELETE");
    CommandHistory::UndoCommand();
    // The refused undo reports once and leaves the row. The redo that follows therefore meets a
    // row that already exists, and inserting again would make the count 2.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(rowsOfCueOne(), "1");
    CommandHistory::RedoCommand();
    EXPECT_EQ(rowsOfCueOne(), "1") << "the row the show kept is written over, not stored again";
    EXPECT_EQ(column("SELECT Notes FROM CueList_CueInfo WHERE CueNumber = '1'"), "four");
    RefusedSteps::Lift(*doc.db);

    CommandHistory::UndoCommand();
    EXPECT_EQ(rowsOfCueOne(), "0");
    // With the refusal lifted, undo and redo must reach the notes field as well as the table, so
    // both are checked after each step.
    EXPECT_EQ(view.editNotes()->toPlainText(), QString());
    CommandHistory::RedoCommand();
    EXPECT_EQ(rowsOfCueOne(), "1");
    EXPECT_EQ(view.editNotes()->toPlainText(), QStringLiteral("four"));
}

} // namespace

/*
 * Checks how the grid is filled from the show. A fill brings together the rows of one list from
 * CueList, their documentation from CueList_CueInfo and their tick marks from CueList_AutoPhoto; a
 * refresh rewrites the documentation cells of a single row. The fixture stores a small show with a
 * second list beside the shown one, and the tests change the tables or the columns and then fill
 * again with UpdateCueList(). The last tests take a table or the console away and check what is
 * left in the grid.
 */
#include "CueListViewFixture.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "records/cues/CCueList_CueInfo.h"
#include "support/PictureChecks.h"

namespace {

class CueListFill : public CueListViewTest {
protected:
    // The column string and the enum Column below have to keep the same order, since the tests use
    // the enum values as column indexes: "Has Info" is 0 and "Name" is 6.
    CueListFill()
    {
        view.SetCurrentColumnsFromString(QStringLiteral("Has Info,Has Photo,Auto,Cue Number,Loop,Info Notes,Name"));
        view.SetNumColumns(false);
        // The three loop fields hold different letters, so the text of the one Loop cell tells
        // which field it was read from.
        addCue("1", "5", "", "Name, Loop, LoopDestination, LoopCount", "'Five', 'L', 'D', 'C'");
        addCue("1", "5", "1", "Name", "'Five part'");
        addCue("1", "6", "0", "Name", "'Six'");
        // The same cue number in another list; a fill that forgot the list name would show four
        // rows instead of three.
        addCue("2", "5", "", "Name", "'other list'");
        // Cue 5 has two documentation rows, and the first one is to win. The picture for cue 6
        // belongs to list 2, so cue 6 of list 1 must stay without a camera.
        doc.exec(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, Image1, UUID) VALUES "
                                "('1', '5', '', 'first', x'FFD8FF', 'I1'), ('1', '5', '', 'second', NULL, 'I2'), "
                                "('1', '6', '0', 'no photo', NULL, 'I3'), ('2', '6', '0', 'other list', x'FF', 'I4')"));
        // Three flags, of which one shows: cue 6 is ticked, the flag of "5,1" lies on a part row
        // without a check box, and the flag of cue 5 belongs to list 2.
        doc.exec(QStringLiteral("INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES "
                                "('1', '6', '0', 1, 'A1'), ('1', '5', '1', 1, 'A2'), ('2', '5', '', 1, 'A3')"));
    }
    // Column indexes in the order of the string set in the constructor.
    enum Column { HasInfo, HasPhoto, Auto, Cue, Loop, Notes, Name };
};

TEST_F(CueListFill, RowsCarryTheirTagsIndicatorsAndTexts)
{
    view.UpdateCueList(QStringLiteral("1"));
    ASSERT_EQ(tags(), QStringList({"5,", "5,1", "6,0"}));
    // Cue 5: information and a photo in slot 1, from its first documentation row.
    ASSERT_TRUE(grid().CellIcon(0, HasInfo));
    ASSERT_TRUE(grid().CellIcon(0, HasPhoto));
    EXPECT_TRUE(SamePixels(*grid().CellIcon(0, HasInfo), ShippedFile("Icon_Info")));
    EXPECT_TRUE(SamePixels(*grid().CellIcon(0, HasPhoto), ShippedFile("Icon_Camera")));
    EXPECT_EQ(grid().CellText(0, Notes), QStringLiteral("first"));
    EXPECT_EQ(grid().CellText(0, Name), QStringLiteral("Five"));
    EXPECT_EQ(grid().CellText(0, Cue), QStringLiteral("5"));
    EXPECT_EQ(grid().CellType(0, Auto), ListSheet::TypeCheckbox);
    // The check box is there but empty: the one flag stored for cue 5 itself belongs to the other
    // list.
    EXPECT_EQ(grid().CellCheckState(0, Auto), ListSheet::Unchecked);
    // The part row: no documentation, and no check box whatever its flag says.
    EXPECT_FALSE(grid().CellIcon(1, HasInfo));
    EXPECT_FALSE(grid().CellIcon(1, HasPhoto));
    EXPECT_EQ(grid().CellText(1, Notes), QString());
    EXPECT_EQ(grid().CellType(1, Auto), ListSheet::TypeNormal);
    // Cue 6 (part "0" is the cue itself): information without a photo, ticked.
    EXPECT_TRUE(grid().CellIcon(2, HasInfo));
    EXPECT_FALSE(grid().CellIcon(2, HasPhoto));
    EXPECT_EQ(grid().CellText(2, Notes), QStringLiteral("no photo"));
    EXPECT_EQ(grid().CellType(2, Auto), ListSheet::TypeCheckbox);
    EXPECT_EQ(grid().CellCheckState(2, Auto), ListSheet::Checked);
    // A fill locks the drawing of the grid while it works; a lock left behind would keep the grid
    // from being painted.
    EXPECT_FALSE(grid().LockDrawing());
}

// The rows come in the order the cues were stored, whatever their numbers.
TEST_F(CueListFill, RowsComeInStorageOrder)
{
    doc.exec(QStringLiteral("DELETE FROM CueList"));
    addCues("1", {"10,", "2,"});
    // Stored between the rows of list 1, to show that rows of another list are skipped without
    // disturbing the order.
    addCues("2", {"1,"});
    addCues("1", {"1.5,", "2,1"});
    view.UpdateCueList(QStringLiteral("1"));
    // Sorted by number, 1.5 would come first and 10 last.
    EXPECT_EQ(tags(), QStringList({"10,", "2,", "1.5,", "2,1"}));
}

// The console format decides which stored field the Loop column shows: 4 and 1 take
// LoopDestination, 3 takes LoopCount, 7 and 0 take Loop. The format is changed between fills
// without setting the columns again, so each fill has to ask for it.
TEST_F(CueListFill, TheLoopColumnShowsTheFieldTheConsoleFillsIt)
{
    struct Case {
        int64_t format;
        const char* loop;
    };
    const Case cases[] = {{4, "D"}, {1, "D"}, {3, "C"}, {7, "L"}, {0, "L"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        host.format = c.format;
        view.UpdateCueList(QStringLiteral("1"));
        EXPECT_EQ(grid().CellText(0, Loop), QString::fromLatin1(c.loop));
    }
}

// With "Name" as the only column it sits at index 0, where "Has Info" is in the fixture's layout.
// An icon in that cell would mean that a hidden column was written to a wrong place.
TEST_F(CueListFill, HiddenColumnsAreNeverFilledAndANullSetEmptiesTheGrid)
{
    view.SetCurrentColumnsFromString(QStringLiteral("Name"));
    view.SetNumColumns(false);
    view.UpdateCueList(QStringLiteral("1"));
    ASSERT_EQ(grid().Cols(), 1);
    EXPECT_EQ(grid().CellText(0, 0), QStringLiteral("Five"));
    EXPECT_FALSE(grid().CellIcon(0, 0));
    // A null set is handled as one without rows: the old rows go, and the drawing lock is released
    // on this path too.
    view.PopulateListSheet(nullptr);
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_FALSE(grid().LockDrawing());
}

TEST_F(CueListFill, ACueWithoutAPartFindsDocumentationStoredUnderPartZeroButPartZeroFindsOnlyItself)
{
    // Selecting a cue without a part and ticking its box find rows stored
    // under part "0" too; a row of part "0" looks up part "0" alone.
    struct Case {
        const char* rowPart;
        const char* storedPart;
        bool found;
    };
    // The lookup is not symmetric. A row without a part accepts "0" as well, while a row with part
    // 0 does not accept a record stored without a part, and part 1 never falls back to the cue's
    // own record.
    const Case cases[] = {{"", "", true}, {"", "0", true}, {"0", "0", true}, {"0", "", false}, {"1", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("row part '") + c.rowPart + "', stored part '" + c.storedPart + "'");
        doc.exec(QStringLiteral("DELETE FROM CueList; DELETE FROM CueList_CueInfo; DELETE FROM CueList_AutoPhoto"));
        addCue("1", "8", QString::fromLatin1(c.rowPart));
        doc.exec(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, UUID) VALUES "
                                "('1', '8', '%1', 'noted', 'I8')")
                     .arg(QString::fromLatin1(c.storedPart)));
        doc.exec(QStringLiteral("INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES "
                                "('1', '8', '%1', 1, 'A8')")
                     .arg(QString::fromLatin1(c.storedPart)));
        view.UpdateCueList(QStringLiteral("1"));
        ASSERT_EQ(grid().Rows(), 1);
        EXPECT_EQ(bool(grid().CellIcon(0, HasInfo)), c.found);
        EXPECT_EQ(grid().CellText(0, Notes), c.found ? QStringLiteral("noted") : QString());
        // A row with a real part has no check box, so there is no tick to compare.
        if (std::string(c.rowPart) != "1") {
            EXPECT_EQ(grid().CellCheckState(0, Auto), c.found ? ListSheet::Checked : ListSheet::Unchecked);
        }
    }
}

TEST_F(CueListFill, ARefreshedRowShowsWhatAFillWouldShowInTheFirstRowOfItsCueAndShownSequence)
{
    doc.exec(QStringLiteral("DELETE FROM CueList; DELETE FROM CueList_CueInfo; DELETE FROM CueList_AutoPhoto"));
    // Two rows with the same tag, so that a refresh has to choose one; the checks below expect row
    // 0 to change and row 1 to stay empty.
    addCues("1", {"a1,0", "a1,0", "7,"});
    view.UpdateCueList(QStringLiteral("1"));
    // Builds a record in memory without storing it. The test keeps the ownership and passes a bare
    // pointer; the temporary in the first call lives until that statement ends.
    auto record = [&](const char* list, const char* cue, const char* part) {
        auto info = std::make_unique<CCueList_CueInfo>(doc.db, CCueList_CueInfo::kTableName);
        info->SequenceID = list;
        info->CueNumber = cue;
        info->Part = part;
        info->Notes = "noted";
        return info;
    };
    // Another sequence: nothing.
    view.RefreshListCueInfo(record("2", "A1", "0").get(), {}, {}, {});
    EXPECT_FALSE(grid().CellIcon(0, HasInfo));
    // Letter case aside, the first row of the cue; a photo held only in slot 2 is no camera.
    auto second = record("1", "A1", "0");
    second->Image2 = FwPicture::fromBytes(QByteArray("\xFF\xD8\xFF", 3));
    view.RefreshListCueInfo(second.get(), {}, {}, {});
    EXPECT_TRUE(grid().CellIcon(0, HasInfo));
    EXPECT_FALSE(grid().CellIcon(0, HasPhoto));
    EXPECT_EQ(grid().CellText(0, Notes), QStringLiteral("noted"));
    EXPECT_FALSE(grid().CellIcon(1, HasInfo));
    // A record that left its photos stored is asked about the stored slot 1.
    doc.exec(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Image1, UUID) VALUES "
                            "('1', '7', '', x'FFD8FF', 'I7')"));
    auto stored = record("1", "7", "");
    stored->UUID = QStringLiteral("I7");
    stored->SetUUID(QStringLiteral("I7"));
    // The record itself carries no picture here, so the camera icon can only come from the stored
    // row with UUID I7.
    stored->mPhotosLeftStored = true;
    view.RefreshListCueInfo(stored.get(), {}, {}, {});
    EXPECT_TRUE(grid().CellIcon(2, HasPhoto));
    // Without a record the named row is emptied.
    view.RefreshListCueInfo(nullptr, QStringLiteral("1"), QStringLiteral("7"), QString());
    EXPECT_FALSE(grid().CellIcon(2, HasInfo));
    EXPECT_FALSE(grid().CellIcon(2, HasPhoto));
    EXPECT_EQ(grid().CellText(2, Notes), QString());
}

TEST_F(CueListFill, ATableTheShowCannotReadCountsAsNoRowsAndIsNotReported)
{
    struct Case {
        const char* table;
        QStringList tags; // empty: the empty state
        bool info, ticked;
    };
    const Case cases[] = {
        {"CueList_CueInfo", {"5,", "5,1", "6,0"}, false, true},
        {"CueList_AutoPhoto", {"5,", "5,1", "6,0"}, true, false},
        {"CueList", {}, false, false},
    };
    // Renaming the table makes the queries on it fail, and the rename at the end of the loop gives
    // the next case a complete show again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        doc.exec(QStringLiteral("ALTER TABLE %1 RENAME TO Gone").arg(table));
        // Has to exist before the fill, since it collects the lines written during its lifetime.
        DebugLog::Capture log;
        view.UpdateCueList(QStringLiteral("1"));
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(tags(), c.tags);
        if (c.tags.isEmpty()) {
            EXPECT_EQ(view.textListTitle()->text(), QStringLiteral("No Cue List Selected"));
        } else {
            // Row 2 is cue 6, which has both documentation and a tick. Losing one table must
            // remove its own mark and leave the other.
            EXPECT_EQ(bool(grid().CellIcon(2, HasInfo)), c.info);
            EXPECT_EQ(grid().CellCheckState(2, Auto), c.ticked ? ListSheet::Checked : ListSheet::Unchecked);
        }
        doc.exec(QStringLiteral("ALTER TABLE Gone RENAME TO %1").arg(table));
    }
}

TEST_F(CueListFill, AFillThatCannotReadTheConsoleFailsUnderTheLoadersName)
{
    cntCueList orphan; // no show window to read the console from
    orphan.SetCurrentColumnsFromString(QStringLiteral("Name,Loop"));
    // The format source is there only while the columns are laid out. It is removed before the
    // fill, which then has to ask the missing show window and fails.
    orphan.SetConsoleDataFormatSource([] { return int64_t(3); });
    orphan.SetNumColumns(false);
    orphan.SetConsoleDataFormatSource({});
    try {
        orphan.UpdateCueList(QStringLiteral("1"));
        FAIL() << "no failure";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("cntCueList.UpdateCueList"));
    }
    // The failure must not leave the grid locked, so the lock is released when the exception
    // passes as well.
    EXPECT_FALSE(orphan.listCueList()->LockDrawing());
}

} // namespace

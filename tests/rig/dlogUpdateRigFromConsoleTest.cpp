// The direct update of the rig from the grandMA1 patch rows and its dialog.

#include "RigShowFixture.h"

#include "db/RecordSet.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"
#include "rig/console/dlogUpdateRigFromConsole.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

// A table's rows as text, so that a failure prints them readably.
using Rows = std::vector<std::string>;

namespace {

// A test seeds the rig and the Patch table, sets the console data format on the window, goes
// through the menu command with its modal dialog, and compares the Fixtures rows as text before
// and after.
class UpdateRigFromConsoleTest : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
    }
    void TearDown() override
    {
        // The observer is set through a static call and would outlast this test, so it is cleared
        // before the base fixture is torn down.
        ShowDBTools::SetShowDataDeleteObserver(nullptr);
        RigShowTest::TearDown();
    }
    // Adds one console patch row. The UUIDs P1, P2 and so on come from mRows, which keeps counting
    // when a test empties the Patch table, so they stay unique within a test. A failed ASSERT
    // leaves only this helper, not the calling test.
    void patch(qint64 channel, qint64 number, const QString& type, const QString& dmx)
    {
        auto insert
            = show().Prepare(QStringLiteral("INSERT INTO Patch (UUID, Channel, Fixture, Type, DMXAddress) VALUES (?,?,?,?,?)"));
        ASSERT_TRUE(insert);
        ASSERT_TRUE(insert->SQLExecute({QStringLiteral("P%1").arg(++mRows), channel, number, type, dmx}));
    }
    // Returns each fixture as its fields joined by blanks, in rowid order, so an added fixture is
    // listed after the one it was matched against. If the select fails, the expectation reports it
    // and the result is empty.
    Rows dump(const QString& columns)
    {
        Rows out;
        auto rs = show().SQLSelect(QStringLiteral("SELECT %1 FROM Fixtures ORDER BY rowid").arg(columns));
        EXPECT_TRUE(rs);
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList row;
            // RecordSet columns count from 1, so the last index is ColumnCount() itself.
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                row << rs->FieldText(rs->ColumnName(c));
            out.push_back(row.join(' ').toStdString());
        }
        return out;
    }
    // Opens the dialog through the show window, ticks the boxes and presses OK.
    void runDialog(bool add, bool types, bool dmx)
    {
        // The menu call blocks inside the modal dialog, so the clicks must be queued before it.
        // The zero timer fires once the dialog's own event loop runs, when activeModalWidget() can
        // find it.
        QTimer::singleShot(0, [=] {
            auto* dialog = dynamic_cast<dlogUpdateRigFromConsole*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->ckbxAddChannels->setChecked(add);
            dialog->ckbxUpdateFixtureTypes->setChecked(types);
            dialog->ckbxUpdateDMXAddress->setChecked(dmx);
            dialog->pushOK->click();
        });
        // Cleared before the run so that ContentsChanged() afterwards tells only what this update
        // did.
        window->SetContentsChanged(false);
        window->Menu_UpdateRigDataFromConsolePatch();
    }
    static QString columns()
    {
        // The expected texts depend on this order: in "1 1 Spot Spot 1 1 2 10" the intensity
        // address is 1/1 and the DMX address is 2/10.
        return QStringLiteral("Channel, FixtureNumber, FixtureType, ConsoleFixtureProfile, IntensityDMXUniverse, "
                              "IntensityDMXAddress, DMXUniverse, DMXAddress");
    }
    int mRows = 0;
};

// The first half builds the dialog directly with a callback that only notes its call. The second
// half opens it through the window and leaves it with Escape.
TEST_F(UpdateRigFromConsoleTest, TheDialogsLayoutAndItsEscape)
{
    bool ran = false;
    dlogUpdateRigFromConsole dialog(
        [&](const CRigUpdateFromPatch::RowOptions&) {
            ran = true;
            return true;
        },
        window);
    EXPECT_EQ(dialog.windowTitle(), "Update Rig Data from Console Patch");
    EXPECT_EQ(dialog.size(), QSize(247, 281));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(), 5);
    EXPECT_EQ(dialog.pushOK->geometry(), QRect(55, 241, 80, 20));
    EXPECT_EQ(dialog.pushCancel->geometry(), QRect(147, 241, 80, 20));
    EXPECT_TRUE(CaptionsFit(&dialog));
    // An action name the dialog does not know must not reach the update callback.
    dialog.UserActionDispatch("Something else");
    EXPECT_FALSE(ran);

    fixture({"UUID", "Channel", "FixtureNumber", "ChangedFields"}, {"F1", 1, 1, QString()});
    patch(1, 1, "Spot", "1.001");
    // Format 1 is one the update acts on, as the later tests show, so unchanged rows here are owed
    // to Escape and not to the format.
    window->SetLoadedConsoleDataFormat(1);
    // Selecting every column also catches a write outside the eight that columns() names.
    const Rows before = dump("*");
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    window->Menu_UpdateRigDataFromConsolePatch();
    EXPECT_EQ(dump("*"), before);
}

// Patch row 1/1 matches F1, and its two points fill intensity 1/1 and DMX 2/10. Row 2/2 has no
// match and is added; its single point goes to the DMX address and leaves the intensity at 0/0.
TEST_F(UpdateRigFromConsoleTest, OkUpdatesMatchedAndAddsNewFixturesWithoutUndo)
{
    window->SetLoadedConsoleDataFormat(1);
    fixture({"UUID", "Channel", "FixtureNumber", "ChangedFields"}, {"F1", 1, 1, QString()});
    patch(1, 1, "Spot", "1.001 2.010");
    patch(2, 2, "Wash", "1.001");
    runDialog(true, true, true);
    EXPECT_EQ(dump(columns()), (Rows{"1 1 Spot Spot 1 1 2 10", "2 2 Wash Wash 0 0 1 1"}));
    // The update writes to the show directly and leaves no step in the command history.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Each case starts from the same Spot fixture with 9 in all four address fields, so a 9 in the
// result marks a field the update left alone.
TEST_F(UpdateRigFromConsoleTest, DummyRowsAndAddressTexts)
{
    struct Case {
        const char* what;
        bool add;
        QString type;
        QString dmx;
        Rows expected;
    };
    const std::string matched = "1 1 Spot Spot 9 9 9 9";
    // A leading blank makes an empty first point, so " 2.005" has two points and sets the
    // intensity to 0/0, while "1.001 " has one and leaves it at 9/9. "1.600" is past address 512
    // and gives 0/0. "A12" gives universe 1, address 12.
    const std::vector<Case> cases = {
        {"a dummy row adds a fixture of the matched type", true, "Multipatch Dummy", "2.005", {matched, "1 1 Spot Spot 0 0 2 5"}},
        {"without Add Channels the dummy retypes the match",
         false,
         "Multipatch Dummy",
         "2.005",
         {"1 1 Multipatch Dummy Multipatch Dummy 9 9 2 5"}},
        {"a third point is ignored", false, "Spot", "1.001 2.010 3.020", {"1 1 Spot Spot 1 1 2 10"}},
        {"one trailing blank is one point", false, "Spot", "1.001 ", {"1 1 Spot Spot 9 9 1 1"}},
        {"an address above 512 gives 0/0", false, "Spot", "1.600", {"1 1 Spot Spot 9 9 0 0"}},
        {"an empty first part", false, "Spot", " 2.005", {"1 1 Spot Spot 0 0 2 5"}},
        {"letters and digits", false, "Spot", "A12", {"1 1 Spot Spot 9 9 1 12"}},
    };
    window->SetLoadedConsoleDataFormat(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the fixture added by the first case would still be in the rig for the next
        // one.
        sql("DELETE FROM Fixtures");
        sql("DELETE FROM Patch");
        fixture({"UUID", "Channel", "FixtureNumber", "FixtureType", "ConsoleFixtureProfile", "IntensityDMXUniverse",
                 "IntensityDMXAddress", "DMXUniverse", "DMXAddress", "ChangedFields"},
                {"F1", 1, 1, "Spot", "Spot", 9, 9, 9, 9, QString()});
        patch(1, 1, c.type, c.dmx);
        runDialog(c.add, true, true);
        EXPECT_EQ(dump(columns()), c.expected);
    }
}

TEST_F(UpdateRigFromConsoleTest, OtherConsolesKeepTheRigAndARefusedSaveKeepsTheOthers)
{
    fixture({"UUID", "Channel", "FixtureNumber", "FixtureType", "ChangedFields"}, {"F1", 1, 1, "Old", QString()});
    patch(1, 1, "Spot", "1.001");
    patch(2, 2, "Wash", "1.001");
    patch(3, 3, "Beam", "1.010");
    const Rows before = dump("*");

    // With format 4 even OK with these three boxes ticked writes nothing and leaves the show
    // unchanged.
    window->SetLoadedConsoleDataFormat(4);
    runDialog(true, true, true);
    EXPECT_EQ(dump("*"), before);
    EXPECT_FALSE(window->ContentsChanged());

    // The second row's insert is refused: it is listed, the rows before and
    // after it are saved.
    window->SetLoadedConsoleDataFormat(1);
    // RAISE(ABORT) undoes only the insert that fired the trigger and keeps an open transaction
    // alive, so the rows around it can still be saved.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Fixtures WHEN NEW.Channel = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    runDialog(true, true, true);
    sql("DROP TRIGGER refuse");
    EXPECT_EQ(dump("Channel, FixtureType, DMXUniverse, DMXAddress"), (Rows{"1 Spot 1 1", "3 Beam 1 10"}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains("Fixture 2/2 : ")) << prompts.messages().first().toStdString();
    EXPECT_TRUE(prompts.messages().first().contains("refused")) << prompts.messages().first().toStdString();
    EXPECT_TRUE(window->ContentsChanged());
    // The refused row must not leave a transaction open on the show.
    EXPECT_EQ(show().TransactionDepth(), 0);
}

// A failure raised on the way (here the rig cannot be read) is shown, and the
// dialog stays open until the user leaves it.
TEST_F(UpdateRigFromConsoleTest, AFailureOnTheWayLeavesTheDialogOpen)
{
    window->SetLoadedConsoleDataFormat(1);
    patch(1, 1, "Spot", "1.001");
    // With the table renamed, any statement on Fixtures fails. It gets its name back below before
    // dump() reads it.
    sql("ALTER TABLE Fixtures RENAME TO Hidden");
    bool openAfterOK = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<dlogUpdateRigFromConsole*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->ckbxAddChannels->setChecked(true);
        dialog->pushOK->click();
        // This must be read between the two clicks: click() runs its handler before it returns,
        // and Cancel then closes the dialog so that the menu call can end.
        openAfterOK = dialog->isVisible();
        dialog->pushCancel->click();
    });
    window->SetContentsChanged(false);
    window->Menu_UpdateRigDataFromConsolePatch();
    sql("ALTER TABLE Hidden RENAME TO Fixtures");
    EXPECT_TRUE(openAfterOK);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("DB error : ")) << prompts.messages().first().toStdString();
    EXPECT_TRUE(dump("*").empty());
    EXPECT_FALSE(window->ContentsChanged());
}

} // namespace

/*
 * Works the table relations window through its own controls, on a small database, and checks what
 * it shows and what reaches the wrapper's key list. A modal runner must be set before Display: it
 * receives the open window, so the clicks of a test sit in a lambda and the lines after Display
 * check the outcome. The window edits copies of the keys. OK hands those copies to the wrapper,
 * and Cancel leaves the wrapper's list as it was.
 */
#include "DataSourceFixture.h"

#include "reports/datasource/DataSourceDialogs.h"
#include "reports/datasource/winDBRelations.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using dstest::DataSourceTest;
using PAF_DatabaseKit::ForeignKeyList;

namespace {

class RelationsWindow : public DataSourceTest {
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        // One key is declared, from Cues to Lists. Parts has none, which lets a test add a
        // relation that the schema does not already hold.
        const QString path = dstest::MakeDatabase(mDir, "show.db",
                                                  {"CREATE TABLE Lists (ID INTEGER, Name TEXT)",
                                                   "CREATE TABLE Cues (ID INTEGER, ListID INTEGER REFERENCES Lists(ID))",
                                                   "CREATE TABLE Parts (CueID INTEGER, Label TEXT)"});
        mWrapper = dstest::Connect(path);
        mWrapper->LoadSchema({}, false);
        // This copies the list but not the keys in it, so later comparisons can tell the original
        // key objects from the window's copies.
        mOriginal = *mWrapper->ForeignKeys();
    }
    void TearDown() override
    {
        // The runner is static and would outlast the test, so it is cleared here along with the
        // dialog table.
        winDBRelations::SetModalRunner({});
        ReportKitDialogs::ResetAll();
        DataSourceTest::TearDown();
    }
    // An unknown text gives index -1 from findText, which clears the selection.
    static void Choose(QComboBox* popup, const QString& text) { popup->setCurrentIndex(popup->findText(text)); }
    // If no row matches, the selection stays as it was. ListIndex with an argument selects a row;
    // without one it reads the selection.
    static void Pick(AlternatingList* list, const QString& text)
    {
        for (int64_t row = 0; row < list->ListCount(); ++row)
            if (list->Cell(row, 0) == text)
                list->ListIndex(row);
    }
    // Each table is chosen before its field, because a change of table refills that side's field
    // list and drops the selection. A click on a disabled Add button does nothing, so a wrong name
    // adds no relation.
    static void AddRelation(winDBRelations& w, const QString& t1, const QString& f1, const QString& t2, const QString& f2)
    {
        Choose(w.pmTable1(), t1);
        Pick(w.lbFields1(), f1);
        Choose(w.pmTable2(), t2);
        Pick(w.lbFields2(), f2);
        w.btnAdd()->click();
    }
    static QStringList Rows(const winDBRelations& w)
    {
        QStringList rows;
        for (int64_t row = 0; row < w.lbRelations()->ListCount(); ++row)
            rows << QStringList{w.lbRelations()->Cell(row, 0), w.lbRelations()->Cell(row, 1), w.lbRelations()->Cell(row, 2),
                                w.lbRelations()->Cell(row, 3)}
                        .join(' ');
        return rows;
    }

    std::shared_ptr<PAF_DatabaseKit::DBWrapper> mWrapper;
    ForeignKeyList mOriginal;
};

} // namespace

TEST_F(RelationsWindow, OpensLimitedToTheReportsTables)
{
    winDBRelations::SetModalRunner([](winDBRelations& w) {
        EXPECT_EQ(w.windowTitle(), "Table Relations");
        EXPECT_TRUE(w.cbLimit()->isChecked());
        EXPECT_FALSE(w.btnAdd()->isEnabled());
        EXPECT_FALSE(w.btnDelete()->isEnabled());
        EXPECT_TRUE(w.btnFilter()->isEnabled());
        // A failed ASSERT here leaves the lambda, not the test function around it.
        ASSERT_EQ(w.pmTable1()->count(), 1);
        EXPECT_EQ(w.pmTable1()->itemText(0), "Cues");
        // No table is chosen at first, even when there is just one to choose, so Add stays
        // disabled.
        EXPECT_EQ(w.pmTable1()->currentIndex(), -1);
        EXPECT_EQ(w.pmTable2()->count(), 1);
        EXPECT_EQ(w.lbRelations()->Heading(2), "Related Table");
        // All three lists are framed, and none lets the user drag a column wider.
        for (const AlternatingList* list : {w.lbRelations(), w.lbFields1(), w.lbFields2()}) {
            EXPECT_TRUE(list->HasBorder()) << list->objectName().toStdString();
            EXPECT_FALSE(list->ColumnsResizable()) << list->objectName().toStdString();
        }
        // A relation from a report table to one outside the report is listed.
        EXPECT_EQ(Rows(w), QStringList{"Cues ListID Lists ID"});
        EXPECT_TRUE(CaptionsFit(&w));

        // Without the limit every table is offered; the filter then narrows the list.
        w.cbLimit()->click();
        EXPECT_EQ(w.pmTable1()->count(), 3);
        // The filter ignores letter case: "LIST" finds the row with ListID and Lists.
        w.txtFilter()->setText("LIST");
        w.btnFilter()->click();
        EXPECT_EQ(Rows(w).size(), 1);
        w.txtFilter()->setText("zzz");
        w.btnFilter()->click();
        EXPECT_TRUE(Rows(w).isEmpty());
        // A filter of nothing but spaces counts as no filter and brings the row back.
        w.txtFilter()->setText("   ");
        w.btnFilter()->click();
        EXPECT_EQ(Rows(w).size(), 1);

        // Growing the window stretches the list and keeps the corners.
        w.show();
        w.resize(927, 694);
        // The width is 927 less a margin of 20 on each side, 887. The list ends at 353 + 289 =
        // 642, which leaves 12 above the Delete button at 654.
        EXPECT_EQ(w.lbRelations()->geometry(), QRect(20, 353, 887, 289));
        EXPECT_EQ(w.btnDelete()->pos(), QPoint(20, 654));
        EXPECT_EQ(w.GroupBox2()->pos(), QPoint(667, 20));
        // QRect's bottomRight lies one pixel inside the edge, hence the extra 1: the corner is at
        // 906, 680.
        EXPECT_EQ(w.ccOKCancel1()->geometry().bottomRight(), QPoint(927 - 20 - 1, 694 - 13 - 1));
        w.ccOKCancel1()->pbRight()->click();
    });
    winDBRelations window;
    window.Display(mWrapper, {"Cues"});
    EXPECT_FALSE(window.Saved);
}

TEST_F(RelationsWindow, AddingSelectsAnIdenticalRelationAndOKWritesTheWorkingList)
{
    winDBRelations::SetModalRunner([](winDBRelations& w) {
        // Parts is not among the report's tables, so it can be chosen only with the limit off.
        w.cbLimit()->click();
        AddRelation(w, "Parts", "CueID", "Cues", "ID");
        EXPECT_EQ(Rows(w), (QStringList{"Cues ListID Lists ID", "Parts CueID Cues ID"}));
        EXPECT_EQ(w.lbRelations()->ListIndex(), 1);
        EXPECT_TRUE(w.btnDelete()->isEnabled());
        // Clearing the selection first makes the later index 1 proof that the second add selected
        // the existing row.
        w.lbRelations()->ListIndex(-1);
        AddRelation(w, "Parts", "CueID", "Cues", "ID");
        EXPECT_EQ(Rows(w).size(), 2);
        EXPECT_EQ(w.lbRelations()->ListIndex(), 1);
        AddRelation(w, "Cues", "ID", "Parts", "CueID"); // the sides swapped: another relation
        EXPECT_EQ(Rows(w).size(), 3);
        ASSERT_TRUE(w.RelationAt(1));
        // ManualEntry tells a relation added in the window from one that came with the schema, and
        // it survives OK.
        EXPECT_TRUE(w.RelationAt(1)->ManualEntry);
        EXPECT_FALSE(w.RelationAt(0)->ManualEntry);
        // Choosing another table empties that side's fields and disables Add.
        Choose(w.pmTable1(), "Lists");
        EXPECT_FALSE(w.btnAdd()->isEnabled());
        EXPECT_EQ(w.lbFields1()->ListCount(), 2);
        w.ccOKCancel1()->pbLeft()->click();
    });
    winDBRelations window;
    window.Display(mWrapper, {"Cues"});
    EXPECT_TRUE(window.Saved);
    const auto keys = mWrapper->ForeignKeys();
    ASSERT_EQ(keys->size(), 3u);
    EXPECT_EQ((*keys)[1]->Name, "Parts.CueID = Cues.ID");
    EXPECT_TRUE((*keys)[1]->ManualEntry);
    EXPECT_TRUE(mWrapper->HasForeignKeys);
    EXPECT_NE((*keys)[0], mOriginal[0]); // the window's copies replace the originals
}

TEST_F(RelationsWindow, CancelKeepsTheDataSourcesKeysAndAnEmptyListClearsThem)
{
    winDBRelations::SetModalRunner([](winDBRelations& w) {
        w.lbRelations()->ListIndex(0);
        w.btnDelete()->click();
        EXPECT_TRUE(Rows(w).isEmpty());
        w.ccOKCancel1()->pbRight()->click();
    });
    {
        // The inner scope destroys this window before the second one opens on the same wrapper.
        winDBRelations window;
        window.Display(mWrapper, {"Cues"});
    }
    // The same key objects are still in place, so Cancel left even their identity untouched.
    EXPECT_EQ(*mWrapper->ForeignKeys(), mOriginal);

    // The same deletion now ends with OK. The wrapper still has its key because the first run was
    // cancelled, and HasForeignKeys turns false together with the emptied list.
    winDBRelations::SetModalRunner([](winDBRelations& w) {
        w.lbRelations()->ListIndex(0);
        w.btnDelete()->click();
        w.ccOKCancel1()->pbLeft()->click();
    });
    winDBRelations window;
    window.Display(mWrapper, {"Cues"});
    EXPECT_TRUE(mWrapper->ForeignKeys()->empty());
    EXPECT_FALSE(mWrapper->HasForeignKeys);
}

TEST_F(RelationsWindow, AFilteredOutRelationIsNotAddedTwice)
{
    winDBRelations::SetModalRunner([](winDBRelations& w) {
        w.cbLimit()->click();
        // The filter hides the only relation, so the rows cannot show whether the add below made a
        // duplicate. The size of the working list does, and it stays 1 because the search for an
        // identical relation covers hidden entries too.
        w.txtFilter()->setText("Parts");
        w.btnFilter()->click();
        EXPECT_TRUE(Rows(w).isEmpty());
        AddRelation(w, "Cues", "ListID", "Lists", "ID");
        EXPECT_TRUE(Rows(w).isEmpty());
        EXPECT_EQ(w.aroLocalForeignKeys.size(), 1u);
        w.ccOKCancel1()->pbRight()->click();
    });
    winDBRelations window;
    window.Display(mWrapper, {"Cues"});
}

TEST_F(RelationsWindow, TheDesignerReachesItThroughTheDialogTable)
{
    // RequestRelations goes through the dialog table, so the entries must be installed before it
    // is called.
    InstallDataSourceDialogs();
    winDBRelations::SetModalRunner([](winDBRelations& w) { w.ccOKCancel1()->pbLeft()->click(); });
    // The result tells whether the window was left with OK, even if nothing was changed; closing
    // it by other means, as below, counts as Cancel.
    EXPECT_TRUE(RequestRelations(nullptr, mWrapper, {"Cues"}));
    winDBRelations::SetModalRunner([](winDBRelations& w) { w.close(); });
    EXPECT_FALSE(RequestRelations(nullptr, mWrapper, {"Cues"}));
}

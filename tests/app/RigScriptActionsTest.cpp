#include "AppTestFixture.h"

#include "common/listsheet/ListSheet.h"
#include "db/SQLiteDatabase.h"
#include "rig/view/cntRigData.h"
#include "scripting/CScript.h"

#include <QTest>

namespace {

// A script run from the program's own list moves the rig grid's selection through the
// view's action strings, as start-up connects the scripts to the show window.
class RigScriptActions : public AppShowWindowFixture {
protected:
    void TearDown() override
    {
        closeShowWindow();
        app.mScriptArray.clear();
        AppTestFixture::TearDown();
    }
    // Runs the script text to its end, and lets the window carry out what it sent.
    void runScript(const QString& text)
    {
        auto script = std::make_shared<CScript>();
        script->Name = QStringLiteral("rig");
        script->ScriptText = text;
        app.mScriptArray = {script};
        app.RunScriptByIndex(0, true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 5000)) << text.toStdString();
        QTest::qWait(50);
    }
    QString selectedRows()
    {
        ListSheet& grid = *window->RigDataView()->listFixture();
        QStringList rows;
        for (int64_t r = 0; r < grid.Rows(); ++r) {
            bool selected = false;
            for (int64_t c = 0; c < grid.Cols(); ++c)
                selected = selected || grid.CellSelected(r, c);
            if (selected)
                rows << QString::number(r);
        }
        return rows.join(',');
    }
};

TEST_F(RigScriptActions, TheSelectionActionsMoveTheRigGridsSelection)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(
            window->ShowDB()->SQLExecute(QStringLiteral("INSERT INTO Fixtures (UUID, Channel) VALUES ('F%1', %1)").arg(i)));
    cntRigData& rig = *window->RigDataView();
    rig.UpdateFixtureList();
    ASSERT_EQ(rig.listFixture()->Rows(), 3);

    struct Step {
        const char* script;
        const char* selected;
    } const steps[] = {
        {"RigDataView:DispatchAction('Select Last Fixture')", "2"},
        {"RigDataView:DispatchAction('Select Previous Fixture')", "1"},
        {"orv.rigdataview.dispatchaction('Select First Fixture')", "0"},
        {"RigDataView:DispatchAction('Select Next Fixture', 'x')", "1"},
        // Without the keyboard focus in the grid, Deselect All leaves the selection.
        {"RigDataView:DispatchAction('Deselect All Fixtures')", "1"},
    };
    for (const Step& s : steps) {
        runScript(QString::fromLatin1(s.script));
        EXPECT_EQ(selectedRows(), s.selected) << s.script;
    }
    rig.listFixture()->setFocus();
    ASSERT_TRUE(rig.DoesFixtureGridHaveFocus());
    runScript(QStringLiteral("RigDataView:DispatchAction('Deselect All')"));
    EXPECT_EQ(selectedRows(), "");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

} // namespace

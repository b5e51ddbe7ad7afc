/*
 * Checks that actions sent to the view or the main window open dialogs by class name through
 * MainWindowDialogs. A factory registered under the name receives the main window and an argument
 * list; a name without one gives a log line instead of a window.
 */
#include "RigShowFixture.h"

#include "platform/runtime/DebugLog.h"

namespace {

using RigDialogs = RigShowTest;

TEST_F(RigDialogs, ActionsOpenTheirWindowsThroughTheShowWindow)
{
    struct Case {
        const char* action;
        const char* dialogClass;
        QVariantList args;
    };
    // Both add actions open the same window and differ in its one argument, true for restoring the
    // previous entries. Case in the action name does not matter.
    const Case cases[] = {
        {"Add Fixtures", "windAddFixtures", {false}},
        {"add fixtures restore previous", "windAddFixtures", {true}},
        {"Patch Fixtures", "dlogPatch", {}},
        {"SET COLUMNS", "dlogRigDataColumnSelect", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QStringList opened;
        QVariantList passed;
        // All three names get a factory in each pass, so opening the wrong window, or a second
        // one, shows up in the list.
        for (const char* name : {"windAddFixtures", "dlogPatch", "dlogRigDataColumnSelect"})
            MainWindowDialogs::SetFactory(QLatin1String(name),
                                          [&opened, &passed, name, this](windMain& w, const QVariantList& args) {
                                              EXPECT_EQ(&w, window.data());
                                              opened << QLatin1String(name);
                                              passed = args;
                                              return QVariant();
                                          });
        view().UserActionDispatch(QLatin1String(c.action));
        EXPECT_EQ(opened, QStringList{QLatin1String(c.dialogClass)});
        EXPECT_EQ(passed, c.args);
    }
}

TEST_F(RigDialogs, AWindowNotBuiltYetIsLoggedAndTheToolbarReachesIt)
{
    DebugLog::Capture log;
    // The toolbar action goes in through the window, the other through the view; both must end in
    // the same kind of log line.
    window->UserActionDispatch(QStringLiteral("Toolbutton Patch"));
    view().UserActionDispatch(QStringLiteral("Set Columns"));
    EXPECT_EQ(log.lines(), (QStringList{MainWindowDialogs::NotAvailableLogLine(QStringLiteral("dlogPatch")),
                                        MainWindowDialogs::NotAvailableLogLine(QStringLiteral("dlogRigDataColumnSelect"))}));
}

} // namespace

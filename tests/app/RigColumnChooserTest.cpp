// The rig data column chooser as the show window opens it, and its custom
// selections across a quit and the next start.

#include "AppTestFixture.h"

#include "platform/widgets/FwListBox.h"
#include "rig/view/cntRigData.h"
#include "rig/view/dlogMainNameCustomColumnSelection.h"
#include "rig/view/dlogRigDataColumnSelect.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

class RigColumnChooserApp : public AppShowWindowFixture {
protected:
    // Presses the ribbon's rig columns button; `whileOpen` gets the chooser
    // once its modal loop runs and must close it.
    void setColumns(const std::function<void(dlogRigDataColumnSelect*)>& whileOpen)
    {
        // Stays false if the dispatch returns without a modal loop having run, which the check
        // after it reports.
        bool ran = false;
        // The dispatch does not return until the chooser is closed, so the work is queued
        // beforehand and the chooser's own event loop picks it up. Capturing locals by reference
        // holds for the same reason.
        QTimer::singleShot(0, window, [&] {
            ran = true;
            auto* d = dynamic_cast<dlogRigDataColumnSelect*>(QApplication::activeModalWidget());
            EXPECT_NE(d, nullptr);
            if (d)
                whileOpen(d);
        });
        window->UserActionDispatch(QStringLiteral("Toolbutton RigColumns"));
        EXPECT_TRUE(ran);
    }
    // Names a selection of the chooser's displayed columns through "+".
    static void storeWithPlus(dlogRigDataColumnSelect* d, const QString& name)
    {
        // The naming dialog does not block this click. It appears as a child of the chooser, and
        // the visible one is taken because an earlier, already closed one may still be among the
        // children.
        d->bevlAddCustom()->click();
        for (auto* n : d->findChildren<dlogMainNameCustomColumnSelection*>())
            if (n->isVisible()) {
                n->editName()->setText(name);
                n->pushOK()->click();
                return;
            }
        ADD_FAILURE() << "no naming dialog for " << name.toStdString();
    }
};

TEST_F(RigColumnChooserApp, StoredSelectionsReachThePreferencesFileAtQuitAndComeBackAtTheNextStart)
{
    window->RigDataView()->SetCurrentColumnsFromString(QStringLiteral("Channel,Label,Address"));
    window->RigDataView()->SetNumColumns(false);
    // Slots 1, 2 and 4 are taken, so the first "+" has to fill slot 3 and the second slot 5.
    modPreferences::pMainWinColSelectionNameUser1 = QStringLiteral("one");
    modPreferences::pMainWinColSelectionNameUser2 = QStringLiteral("two");
    modPreferences::pMainWinColSelectionNameUser4 = QStringLiteral("four");
    QString widths;
    setColumns([&](dlogRigDataColumnSelect* d) {
        cntRigData* v = window->RigDataView();
        // The widths are read from the grid in the order of the stored columns. The middle one
        // belongs to the column listed as Label, which the grid knows as Name.
        widths = QStringLiteral("%1,%2,%3")
                     .arg(v->MainColumnWidth(QStringLiteral("Channel")))
                     .arg(v->MainColumnWidth(QStringLiteral("Name")))
                     .arg(v->MainColumnWidth(QStringLiteral("Address")));
        storeWithPlus(d, QStringLiteral("Mine"));
        d->SetListsFromString(QStringLiteral("Lamp"));
        // The ampersand and angle brackets must be escaped in the preferences file and come back
        // unchanged.
        storeWithPlus(d, QStringLiteral("R&D <x>"));
        // Leaving with Cancel shows that a stored selection does not depend on the chooser being
        // confirmed.
        d->pushCancel()->click();
    });
    window->SetContentsChanged(false);
    ASSERT_TRUE(app.Quit());

    QFile file(modPreferences::PreferencesFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(xml.contains("<pMainWinColSelectionNameUser3>Mine</pMainWinColSelectionNameUser3>"));
    EXPECT_TRUE(xml.contains("<pMainWinColSelectionUser3>Channel,Label,Address</pMainWinColSelectionUser3>"));
    EXPECT_TRUE(xml.contains("<pMainWinColWidthsUser3>" + widths + "</pMainWinColWidthsUser3>")) << widths.toStdString();
    // The expected text stops before the closing bracket, which XML allows both raw and escaped.
    EXPECT_TRUE(xml.contains("<pMainWinColSelectionNameUser5>R&amp;D &lt;x"));

    // The next start reads them back.
    app.ResetForTests();
    app.SetQuitHandler([this] { ++quits; });
    // Clears the values still in memory, so what is compared below can only have come from the
    // file.
    modPreferences::ResetToDefaults();
    app.Event_Open();
    EXPECT_EQ(modPreferences::pMainWinColSelectionNameUser3, QStringLiteral("Mine"));
    EXPECT_EQ(modPreferences::pMainWinColSelectionNameUser5, QStringLiteral("R&D <x>"));
    EXPECT_EQ(modPreferences::pMainWinColSelectionUser5, QStringLiteral("Lamp"));
    // setColumns works on this pointer, so it has to name the new window before the chooser is
    // opened again.
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    setColumns([&](dlogRigDataColumnSelect* d) {
        const QList<QAction*> entries = d->bevlCustom()->menu()->actions();
        ASSERT_EQ(entries.size(), 5);
        // Entries follow the slots from 1, so index 2 is slot 3 and index 4 is slot 5. Unless set
        // separately, iconText is the action's text without its mnemonic ampersands, so a bare
        // ampersand in the menu text would be lost from "R&D".
        EXPECT_EQ(entries[2]->iconText(), QStringLiteral("Mine"));
        EXPECT_EQ(entries[4]->iconText(), QStringLiteral("R&D <x>"));
        entries[2]->trigger();
        QStringList shown;
        for (int64_t r = 0; r < d->listDisplayedColumns()->ListCount(); ++r)
            shown << d->listDisplayedColumns()->Cell(r, 0);
        EXPECT_EQ(shown, (QStringList{"Channel", "Label", "Address"}));
        d->pushCancel()->click();
    });
}

} // namespace

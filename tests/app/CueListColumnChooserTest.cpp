// The cue list column chooser as the show window opens it.

#include "AppTestFixture.h"

#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "cues/cuelist/dlogNameCustomColumnSelection.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/ModalWorkGuard.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>

namespace {

class CueListColumnChooserApp : public AppShowWindowFixture {
protected:
    // Calls AppTestFixture::SetUp directly, past AppShowWindowFixture, and then starts the program
    // and opens the show here. A step added to AppShowWindowFixture::SetUp therefore does not
    // reach these tests.
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
        openFromLaunchWindow();
    }
    // Runs "Set Columns" on the show's cue list view; `whileOpen` gets the
    // chooser once its modal loop runs and must close it.
    void setColumns(const std::function<void(dlogCueListColumnSelect*)>& whileOpen)
    {
        bool ran = false;
        // Queued before the dispatch, because UserActionDispatch does not return while the
        // chooser's modal loop runs; the zero timer fires inside that loop. The references it
        // captures stay valid as long as whileOpen closes the chooser and the dispatch returns
        // only afterwards.
        QTimer::singleShot(0, window, [&] {
            ran = true;
            auto* d = dynamic_cast<dlogCueListColumnSelect*>(QApplication::activeModalWidget());
            EXPECT_NE(d, nullptr);
            if (d)
                whileOpen(d);
        });
        window->viewCueList()->UserActionDispatch(QStringLiteral("Set Columns"), QString());
        // Catches a dispatch that came back with no event loop run, where none of the checks in
        // whileOpen would have been made.
        EXPECT_TRUE(ran);
    }

    // Names a selection of the chooser's displayed columns through "+".
    static void storeWithPlus(dlogCueListColumnSelect* d, const QString& name)
    {
        d->bevlAddCustom()->click();
        // One chooser can be asked for several names, and a naming dialog already closed may still
        // be its child, so visibility picks the one just opened.
        for (auto* n : d->findChildren<dlogNameCustomColumnSelection*>())
            if (n->isVisible()) {
                n->editName()->setText(name);
                n->pushOK()->click();
                return;
            }
        ADD_FAILURE() << "no naming dialog for " << name.toStdString();
    }
};

TEST_F(CueListColumnChooserApp, SetColumnsOpensTheChooserModalToTheShowWindowAndHoldsTheShow)
{
    setColumns([&](dlogCueListColumnSelect* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Cue List Columns"));
        EXPECT_EQ(d->windowModality(), Qt::WindowModal);
        EXPECT_EQ(d->parentWidget(), window.data());
        EXPECT_EQ(d->size(), QSize(705, 648));
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
        // Nothing takes the show away while the chooser works on it.
        EXPECT_EQ(app.CreateNewDocument(), nullptr);
        EXPECT_FALSE(window->close());
        EXPECT_EQ(app.mDocument, window);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_TRUE(window);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CueListColumnChooserApp, StoredSelectionsReachThePreferencesFileAtQuitAndComeBackAtTheNextStart)
{
    setColumns([&](dlogCueListColumnSelect* d) {
        d->SetDisplayedColumns({"Cue Number", "Name", "Wait"});
        cntCueList* v = window->viewCueList();
        // Widths are set under "CueNumber", while the chooser lists the column as "Cue Number".
        // The stored lists run in parallel: Cue Number 60, Name 200, Wait 40.
        v->SetCueListColumnWidth(QStringLiteral("CueNumber"), 60);
        v->SetCueListColumnWidth(QStringLiteral("Name"), 200);
        v->SetCueListColumnWidth(QStringLiteral("Wait"), 40);
        storeWithPlus(d, QStringLiteral("Eos basic"));
        // A control character pasted into a name.
        storeWithPlus(d, QStringLiteral("Pasted") + QChar(1) + QStringLiteral("name"));
        // Cancel does not take back what was stored with "+": both selections are expected in the
        // preferences afterwards.
        d->pushCancel()->click();
    });
    modPreferences::pMainWinColSelectionNameUser1 = QStringLiteral("Rig plot");
    window->SetContentsChanged(false);
    ASSERT_TRUE(app.Quit());

    QFile file(modPreferences::PreferencesFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(xml.contains("<pCueListColSelectionNameUser1>Eos basic</pCueListColSelectionNameUser1>"));
    EXPECT_TRUE(xml.contains("<pCueListColSelectionUser1>Cue Number,Name,Wait</pCueListColSelectionUser1>"));
    EXPECT_TRUE(xml.contains("<pCueListColWidthsUser1>60,200,40</pCueListColWidthsUser1>"));
    // The thirty elements stand slot by slot right after the cue list's widths.
    QStringList order{"pCueListColWidths"};
    for (int n = 1; n <= 10; ++n)
        order << QStringLiteral("pCueListColSelectionNameUser%1").arg(n) << QStringLiteral("pCueListColSelectionUser%1").arg(n)
              << QStringLiteral("pCueListColWidthsUser%1").arg(n);
    qsizetype at = -1;
    for (const QString& element : order) {
        // The search text includes the closing bracket, so slot User1 is not found in User10. An
        // element in neither form leaves found at -1, which is never greater than at.
        const qsizetype next = xml.indexOf(QLatin1Char('<') + element + QLatin1Char('>'));
        const qsizetype empty = xml.indexOf(QLatin1Char('<') + element + QStringLiteral("/>"));
        const qsizetype found = next >= 0 ? next : empty;
        ASSERT_GT(found, at) << element.toStdString();
        // Nothing else between one element and the next.
        if (at >= 0) {
            // The stretch starts at one opening tag and stops before the next, so it holds two
            // '<': that of the element and that of its closing tag. A third would belong to a
            // foreign element.
            EXPECT_EQ(xml.mid(at, found - at).count(QLatin1Char('<')), 2) << element.toStdString();
        }
        at = found;
    }

    // The next start reads them, and every other preference with them.
    app.ResetForTests();
    app.SetQuitHandler([this] { ++quits; });
    // Clears the values held in memory, so the ones checked below can only come from the file that
    // Event_Open reads.
    modPreferences::ResetToDefaults();
    app.Event_Open();
    EXPECT_EQ(modPreferences::pCueListColSelectionNameUser1, QStringLiteral("Eos basic"));
    // XML 1.0 does not allow U+0001, so the name comes back without it; that the other values are
    // read too shows the file stayed readable.
    EXPECT_EQ(modPreferences::pCueListColSelectionNameUser2, QStringLiteral("Pastedname"));
    EXPECT_EQ(modPreferences::pMainWinColSelectionNameUser1, QStringLiteral("Rig plot"));
    EXPECT_EQ(modPreferences::pEULAVersion, 4);
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    setColumns([&](dlogCueListColumnSelect* d) {
        // Ten slots exist but two were filled, and the empty ones are not offered.
        ASSERT_EQ(d->CustomMenu()->Count(), 2);
        EXPECT_EQ(d->CustomMenu()->Item(0)->Text, QStringLiteral("Eos basic"));
        d->bevlCustom()->menu()->actions().at(0)->trigger();
        QStringList shown;
        for (int64_t r = 0; r < d->listDisplayedColumns()->ListCount(); ++r)
            shown << d->listDisplayedColumns()->RowTag(r).toString();
        EXPECT_EQ(shown, (QStringList{"Cue Number", "Name", "Wait"}));
        d->pushCancel()->click();
    });
}

} // namespace

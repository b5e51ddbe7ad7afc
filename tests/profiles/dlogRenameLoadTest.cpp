/*
 * Checks the rename dialog by what it returns: the accepted name, or an empty string when it is
 * cancelled. The fixture fills a show with the loads "Spot" and "Wash" and registers itself as the
 * current document. Its Rename helper opens the dialog on "Spot", types names from inside the
 * dialog's event loop and hands back what it saw. The tests cover refused names, names that are
 * accepted although they resemble a taken one, and the ways of leaving without a name.
 */
#include "db/TestShowDocument.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "profiles/wheelloads/dlogRenameLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A show with two loads, its wheel load view registered as the current document's.
struct RenameLoadDialog : ::testing::Test, IWheelLoadDocument {
    TestShowDocument show;
    cntWheelLoad view;
    ScriptedPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed before them.
    ScopedPrompts scoped{prompts};

    void SetUp() override
    {
        for (const QString& name : {QString("Spot"), QString("Wash")}) {
            CWheelLoad load(show.db, "WheelLoad");
            load.WheelLoad_Name = name;
            load.Save();
            ASSERT_FALSE(load.Error());
        }
        IWheelLoadDocument::SetCurrent(this);
    }
    void TearDown() override
    {
        IWheelLoadDocument::SetCurrent(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    cntWheelLoad* viewWheelLoad() const override { return const_cast<cntWheelLoad*>(&view); }
    void UpdateGoboInShowDB(const QString&, const QString&) override {}

    // Opens the dialog on "Spot", types each name in turn and presses OK, then runs `last`
    // (which closes it); answers what the dialog returned and what it looked like at first.
    struct Run {
        QString result;
        QString shownText, selectedText;
        bool focused = false;
        // One entry for each typed name: true means that OK refused it and the dialog stayed up.
        std::vector<bool> openAfterOK;
    };
    // The dialog has to be closed by the last typed name or by `last`, otherwise the blocking call
    // below never returns.
    Run Rename(const QStringList& typed, const std::function<void(dlogRenameLoad&)>& last)
    {
        Run run;
        QPointer<dlogRenameLoad> dlg = dlogRenameLoad::ImplicitInstance();
        // Capturing the result by reference works because this frame waits in ShowRenameLoadDialog
        // while the callback runs.
        QTimer::singleShot(0, dlg, [&run, dlg, typed, last] {
            run.shownText = dlg->editName->text();
            run.selectedText = dlg->editName->selectedText();
            run.focused = dlg->focusWidget() == dlg->editName;
            EXPECT_TRUE(CaptionsFit(dlg));
            for (const QString& name : typed) {
                dlg->editName->setText(name);
                dlg->pushOK->click();
                // After an accepted name the dialog is hidden but not yet deleted, so it can still
                // be asked.
                run.openAfterOK.push_back(dlg->isVisible());
            }
            // An empty function is allowed and means that a typed name has already closed the
            // dialog.
            if (last)
                last(*dlg);
        });
        run.result = dlg->ShowRenameLoadDialog(nullptr, "Spot");
        // The closed dialog goes now, so the next showing makes a fresh one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dlg.isNull());
        return run;
    }
};

TEST_F(RenameLoadDialog, RefusesEmptyAndTakenNamesAndReturnsTheAcceptedOne)
{
    const Run run = Rename({"", "Wash", "Wash 2"}, {});
    EXPECT_EQ(run.shownText, "Spot");
    EXPECT_EQ(run.selectedText, "Spot");
    EXPECT_TRUE(run.focused);
    // "" and "Wash" are refused and "Wash 2" is accepted, all in one showing, so a refusal leaves
    // the dialog usable.
    EXPECT_EQ(run.openAfterOK, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(prompts.messages(),
              (QStringList{"Please provide a name.", "Wheel load name already exists.\nPlease try another name."}));
    EXPECT_EQ(run.result, "Wash 2");
}

TEST_F(RenameLoadDialog, AcceptsWithoutTheTakenTest)
{
    // Case of the load's own name, another load's name in other case, and blanks kept.
    for (const QString& name : {QString("Spot"), QString("SPOT"), QString("wash"), QString("  "), QString(" Wash ")}) {
        const Run run = Rename({name}, {});
        EXPECT_EQ(run.result, name) << name.toStdString();
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(RenameLoadDialog, CancelEscapeAndTheCloseBoxReturnNothing)
{
    const std::vector<std::function<void(dlogRenameLoad&)>> closers = {
        [](dlogRenameLoad& d) { d.pushCancel->click(); },
        [](dlogRenameLoad& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](dlogRenameLoad& d) { d.close(); },
    };
    for (const auto& close : closers)
        EXPECT_EQ(Rename({},
                         [&](dlogRenameLoad& d) {
                             // Text is typed first, so an empty result comes from the way of
                             // closing and not from an empty field. As an empty name is refused on
                             // OK, "" cannot be mistaken for an accepted one.
                             d.editName->setText("Typed");
                             close(d);
                         })
                      .result,
                  "");
}

} // namespace

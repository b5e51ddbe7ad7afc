/*
 * Checks the shared import progress dialog, which is created on demand and replaced after it is
 * closed. Setters store the texts and figures, and UpdateDialogUI, run by the timer or called
 * directly, copies them to the controls, so a worker thread can report while the GUI thread draws.
 * Cancel only raises the abort flags supplied by a query; closing is left to others. Each test
 * closes and deletes its dialog so that the next one starts with a new instance.
 */
#include "common/progress/dlogImportProgress.h"
#include "platform/widgets/FwProgressBar.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <thread>

namespace {

// Closing only schedules the deletion. Sending the deferred-delete events here carries it out at
// once, without waiting for an event loop.
void closeAndDelete(dlogImportProgress* dialog)
{
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ImportProgressDialog, TheSharedDialogIsOneUntilClosedAndThenStartsAfresh)
{
    QPointer<dlogImportProgress> dialog = dlogImportProgress::ImplicitInstance();
    EXPECT_EQ(dlogImportProgress::ImplicitInstance(), dialog.data());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import Progess"));
    EXPECT_EQ(dialog->size(), QSize(458, 214));
    EXPECT_TRUE(CaptionsFit(dialog.data()));
    // These changes leave marks on the old dialog, so state carried over into the next instance
    // would show up below.
    dialog->textLine2()->setText(QStringLiteral("Cue 5"));
    dialog->progProgressBar()->SetMaximum(0);
    dialog->pushCancel()->setEnabled(true);
    dialog->timrUIUpdate()->start();
    dialog->close();
    // Closed is no longer the open one, even before it is deleted.
    QPointer<dlogImportProgress> fresh = dlogImportProgress::ImplicitInstance();
    // Both objects still exist at this point, so different addresses prove that a second dialog
    // was made.
    EXPECT_NE(fresh.data(), dialog.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    ASSERT_FALSE(fresh.isNull());
    for (QLabel* line : {fresh->textLine1(), fresh->textLine2(), fresh->textLine3()})
        EXPECT_EQ(line->text(), QString());
    for (FwProgressBar* bar : {fresh->progTotalProgressBar(), fresh->progProgressBar()}) {
        EXPECT_EQ(bar->Maximum(), 100);
        EXPECT_EQ(bar->Value(), 0);
    }
    EXPECT_FALSE(fresh->pushCancel()->isEnabled());
    EXPECT_FALSE(fresh->timrUIUpdate()->isActive());
    EXPECT_EQ(fresh->timrUIUpdate()->interval(), 200);

    // Before any setter, the copy makes both bars busy and empties the lines.
    fresh->textLine1()->setText(QStringLiteral("Old"));
    // The stored maximum starts at 0 while the new bars start at 100. Copying without a setter
    // call therefore overwrites 100 with 0, and Qt draws a range of 0 to 0 as busy.
    fresh->UpdateDialogUI();
    EXPECT_EQ(fresh->progTotalProgressBar()->Maximum(), 0);
    EXPECT_EQ(fresh->progProgressBar()->Maximum(), 0);
    EXPECT_EQ(fresh->progProgressBar()->maximum(), 0); // drawn as activity
    EXPECT_EQ(fresh->textLine1()->text(), QString());
    closeAndDelete(fresh);
}

TEST(ImportProgressDialog, AWorkersLastValuesReachTheControlsWhileTheTimerTicks)
{
    QPointer<dlogImportProgress> dialog = dlogImportProgress::ImplicitInstance();
    // A 1 ms tick makes copies overlap the worker's writes as often as possible.
    dialog->timrUIUpdate()->setInterval(1);
    dialog->timrUIUpdate()->start();
    constexpr int64_t kCalls = 100000;
    std::atomic<bool> done{false};
    // The worker calls only the setters; Qt allows widgets to be touched only from the GUI thread,
    // where the timer does the copying.
    std::thread worker([&] {
        for (int64_t i = 1; i <= kCalls; ++i) {
            dialog->SetLine1(QStringLiteral("Searching %1").arg(i));
            dialog->SetLine2(QStringLiteral("Sequence %1").arg(i));
            dialog->SetLine3(QStringLiteral("Cue %1").arg(i));
            dialog->SetProgressMaximum(kCalls);
            dialog->SetProgressValue(i);
            dialog->SetTotalProgressMaximum(2 * kCalls);
            dialog->SetTotalProgressValue(2 * i);
        }
        done.store(true);
    });
    // qWait runs the event loop, so the timer can fire during the writes. Going straight to join()
    // would block this thread and no copy would happen.
    while (!done.load())
        QTest::qWait(2);
    worker.join();
    // The last values may have been stored after the latest tick, so the loop runs a little longer
    // to let one more copy through.
    QTest::qWait(20);
    EXPECT_EQ(dialog->textLine1()->text(), QStringLiteral("Searching 100000"));
    EXPECT_EQ(dialog->textLine2()->text(), QStringLiteral("Sequence 100000"));
    EXPECT_EQ(dialog->textLine3()->text(), QStringLiteral("Cue 100000"));
    EXPECT_EQ(dialog->progProgressBar()->Maximum(), kCalls);
    EXPECT_EQ(dialog->progProgressBar()->Value(), double(kCalls));
    EXPECT_EQ(dialog->progTotalProgressBar()->Maximum(), 2 * kCalls);
    EXPECT_EQ(dialog->progTotalProgressBar()->Value(), double(2 * kCalls));
    closeAndDelete(dialog);
}

TEST(ImportProgressDialog, ValuesReachTheBarsUnclampedAndWideOnesAreDrawnToScale)
{
    QPointer<dlogImportProgress> dialog = dlogImportProgress::ImplicitInstance();
    dialog->SetProgressMaximum(10);
    dialog->SetProgressValue(25);
    // 2^40 does not fit the int range of QProgressBar, so the bar must keep the wide figure in
    // Maximum() and draw a scaled one. 2^39 of 2^40 is drawn at one half.
    dialog->SetTotalProgressMaximum(int64_t(1) << 40);
    dialog->SetTotalProgressValue(int64_t(1) << 39);
    dialog->UpdateDialogUI();
    // Value() returns the figure as it was set, 25, while Qt's value() is the drawn position, held
    // to the maximum of 10. Below, -3 is likewise kept but drawn at 0.
    EXPECT_EQ(dialog->progProgressBar()->Value(), 25);
    EXPECT_EQ(dialog->progProgressBar()->value(), 10);
    EXPECT_EQ(dialog->progTotalProgressBar()->Maximum(), int64_t(1) << 40);
    const QProgressBar* total = dialog->progTotalProgressBar();
    EXPECT_NEAR(double(total->value()) / total->maximum(), 0.5, 1e-6);
    dialog->SetProgressValue(-3);
    dialog->UpdateDialogUI();
    EXPECT_EQ(dialog->progProgressBar()->Value(), -3);
    EXPECT_EQ(dialog->progProgressBar()->value(), 0);
    closeAndDelete(dialog);
}

TEST(ImportProgressDialog, CancelRaisesEveryAbortFlagOfTheCurrentShowAndNothingElse)
{
    auto unused = std::make_shared<std::atomic<bool>>(false);
    auto redundant = std::make_shared<std::atomic<bool>>(false);
    dlogImportProgress::AbortFlags current{unused, redundant};
    // The query reads current by reference each time it is asked, so clearing the list later acts
    // like a search that has ended.
    dlogImportProgress::SetSearchAbortFlagsQuery([&] { return current; });
    QPointer<dlogImportProgress> dialog = dlogImportProgress::ImplicitInstance();
    // The button starts disabled, and a disabled button ignores clicks.
    dialog->pushCancel()->setEnabled(true);
    QTest::mouseClick(dialog->pushCancel(), Qt::LeftButton);
    EXPECT_TRUE(unused->load());
    EXPECT_TRUE(redundant->load());
    // The search closes the dialog; Cancel leaves it as it was.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->pushCancel()->isEnabled());
    EXPECT_FALSE(dialog->timrUIUpdate()->isActive());

    // No search, and no show (no query at all): nothing changes, twice.
    current.clear();
    dialog->pushCancel_Action();
    // An empty query stands for no show. It also drops the lambda, whose reference to current
    // would dangle once this test returns.
    dlogImportProgress::SetSearchAbortFlagsQuery({});
    dialog->pushCancel_Action();
    dialog->pushCancel_Action();
    EXPECT_TRUE(dialog->isVisible());
    closeAndDelete(dialog);
}

} // namespace

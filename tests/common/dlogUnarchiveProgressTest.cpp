#include "common/progress/dlogUnarchiveProgress.h"
#include "platform/widgets/FwProgressBar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(UnarchiveProgressDialog, ItsOwnTimerCopiesTheOpenersFiguresFromItsCreation)
{
    QPointer<dlogUnarchiveProgress> d = new dlogUnarchiveProgress;
    EXPECT_FALSE(d->isVisible()); // the opener shows it
    EXPECT_TRUE(d->timrUIUpdate()->isActive());
    EXPECT_FALSE(d->timrUIUpdate()->isSingleShot());
    EXPECT_EQ(d->timrUIUpdate()->interval(), 200);
    EXPECT_EQ(d->textActionText()->text(), QStringLiteral("Decompressing..."));
    EXPECT_EQ(d->progProgressBar()->Maximum(), 0);

    // A first announcement before the archive is counted: maximum 0, a busy bar.
    d->mActionText = QStringLiteral("Unarchiving file : show.tar.gz");
    d->show();
    EXPECT_EQ(d->textActionText()->text(), QStringLiteral("Decompressing..."));
    static_cast<void>(
        QTest::qWaitFor([&] { return d->textActionText()->text() == QStringLiteral("Unarchiving file : show.tar.gz"); }, 2000));
    EXPECT_EQ(d->textActionText()->text(), QStringLiteral("Unarchiving file : show.tar.gz"));
    EXPECT_EQ(d->progProgressBar()->maximum(), 0);

    // Copied as they are, the maximum before the value.
    d->mProgressMaximum = 10;
    d->mProgress = 25;
    d->Timer_Action();
    EXPECT_EQ(d->progProgressBar()->Maximum(), 10);
    EXPECT_EQ(d->progProgressBar()->Value(), 25);

    // The close box only hides it: the opener still writes to it and closes it.
    d->close();
    EXPECT_FALSE(d->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(d.isNull());
    d->mProgress = 30;
    d->Timer_Action();
    EXPECT_EQ(d->progProgressBar()->Value(), 30);
    d->close();
    delete d.data();
}

TEST(UnarchiveProgressDialog, ASecondArchiveStartsFromZero)
{
    dlogUnarchiveProgress first;
    first.mProgressMaximum = 5;
    first.mProgress = 5;
    first.Timer_Action();
    dlogUnarchiveProgress second;
    second.Timer_Action();
    EXPECT_EQ(second.progProgressBar()->Maximum(), 0);
    EXPECT_EQ(second.progProgressBar()->Value(), 0);
    EXPECT_EQ(second.textActionText()->text(), QString());
}

} // namespace

#include "common/dlogImportProgress.h"
#include "platform/FwProgressBar.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <thread>

namespace {

TEST(ImportProgressDialog, ValuesSetOnAWorkerReachTheControlsAtTheNextUpdate)
{
    QPointer<dlogImportProgress> dialog = dlogImportProgress::ImplicitInstance();
    EXPECT_EQ(dlogImportProgress::ImplicitInstance(), dialog.data());
    EXPECT_FALSE(dialog->pushCancel()->isEnabled());
    EXPECT_TRUE(CaptionsFit(dialog.data()));
    std::thread worker([&] {
        dialog->SetLine1(QStringLiteral("Searching"));
        dialog->SetLine3(QStringLiteral("Sequence : 1"));
        dialog->SetProgressMaximum(-1);
        dialog->SetTotalProgressMaximum(4);
        dialog->SetTotalProgressValue(2);
    });
    worker.join();
    EXPECT_EQ(dialog->textLine1()->text(), QString());
    dialog->UpdateDialogUI();
    EXPECT_EQ(dialog->textLine1()->text(), QStringLiteral("Searching"));
    EXPECT_EQ(dialog->textLine3()->text(), QStringLiteral("Sequence : 1"));
    EXPECT_EQ(dialog->progTotalProgressBar()->Maximum(), 4);
    EXPECT_EQ(dialog->progTotalProgressBar()->Value(), 2);
    EXPECT_EQ(dialog->progProgressBar()->Maximum(), 0);

    int cancels = 0;
    dialog->SetCancelAction([&] { ++cancels; });
    dialog->pushCancel()->setEnabled(true);
    QTest::mouseClick(dialog->pushCancel(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(dialog.isNull()); // the stopping work closes it
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace

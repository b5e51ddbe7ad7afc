/*
 * Puts three notice windows, each with at most one open instance, through the same check of their
 * life cycle. A template function opens a notice, compares its text, size and label place with the
 * figures given, closes it, and then goes through a second round in which the notice must be
 * painted before the call returns. Each test supplies only a type and its figures. The open
 * instance is shared by all users of a type, so a check must start and end with none open.
 */
#include "common/progress/windDeletingSeqData.h"
#include "common/progress/windRebuildingShowDocument.h"
#include "presets/data/windDeletingPresetData.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

template <class Notice>
void expectNoticeProtocol(const QString& text, QSize size, QRect labelPlace)
{
    // A notice left open earlier would be handed back by the next call as if new, so the rest is
    // skipped.
    ASSERT_EQ(Notice::OpenInstance(), nullptr);
    QPointer<Notice> first = Notice::ImplicitInstance();
    EXPECT_TRUE(first->isVisible()); // on screen as soon as it is made
    EXPECT_EQ(Notice::ImplicitInstance(), first.data());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Deleting Data"));
    EXPECT_EQ(first->size(), size);
    EXPECT_EQ(first->minimumSize(), QSize(64, 64));
    EXPECT_EQ(first->StaticText1()->text(), text);
    EXPECT_EQ(first->StaticText1()->geometry(), labelPlace);
    EXPECT_TRUE(CaptionsFit(first.data()));
    Notice::CloseInstance();
    EXPECT_EQ(Notice::OpenInstance(), nullptr);

    // A second job gets a fresh notice, painted before the job starts.
    bool shownDuringJob = false;
    // A zero timer fires only when events are processed. The flag can therefore turn true only if
    // ShowPainted runs events while the notice is already up.
    QTimer::singleShot(0, [&] { shownDuringJob = Notice::OpenInstance() && Notice::OpenInstance()->isVisible(); });
    QPointer<Notice> second = Notice::ShowPainted();
    EXPECT_TRUE(shownDuringJob);
    // This holds whether the first window still awaits deletion or is already gone, which makes
    // its QPointer null.
    EXPECT_NE(second.data(), first.data());
    Notice::CloseInstance();
    Notice::CloseInstance(); // closing with none open does nothing
    // Deferred deletions wait for an event loop, and none runs here, so they are delivered by hand
    // before the pointers are tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(Notice::OpenInstance(), nullptr);
}

TEST(BusyNotices, TheSequenceDeletionNoticeComesAndGoesWithEachJob)
{
    expectNoticeProtocol<windDeletingSeqData>(QStringLiteral("Deleting Sequence Data."), QSize(218, 64), QRect(20, 14, 178, 20));
}

TEST(BusyNotices, ThePresetDeletionNoticeComesAndGoesWithEachJob)
{
    expectNoticeProtocol<windDeletingPresetData>(QStringLiteral("Deleting Preset Data."), QSize(218, 64), QRect(20, 14, 178, 20));
}

TEST(BusyNotices, TheRebuildNoticeComesAndGoesWithEachJob)
{
    expectNoticeProtocol<windRebuildingShowDocument>(QStringLiteral("Rebuilding Show Document\nThis may take a few moments."),
                                                     QSize(239, 64), QRect(20, 14, 199, 36));
}

} // namespace

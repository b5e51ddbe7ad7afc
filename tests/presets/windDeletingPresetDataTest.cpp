/*
 * Checks the notice window shown while preset data is deleted: calls share one window while it is
 * open, and it is up during the deletion and gone afterwards. NoticeObserver passes the routine's
 * show and close requests on to the window and notes at each log call what was on screen, so the
 * sequence can be compared later.
 */
#include "presets/data/windDeletingPresetData.h"

#include "db/IShowDataDeleteObserver.h"
#include "db/ShowDBToolsCueData.h"
#include "db/TestShowDocument.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {

// Shows the notice as the deletion routine asks, and records what was on
// screen while the routine logged.
struct NoticeObserver : IShowDataDeleteObserver {
    QStringList seen;
    void ShowNotice(Notice) override { windDeletingPresetData::ShowPainted(); }
    void CloseNotice(Notice) override { windDeletingPresetData::CloseInstance(); }
    void LogImportText(const QString& text, bool) override
    {
        windDeletingPresetData* w = windDeletingPresetData::OpenInstance();
        // Builds "title / text : prefix", or "hidden : prefix" when no window is visible. The
        // prefix is the logged text up to its first colon, so details after it do not matter.
        seen << (w && w->isVisible() ? w->windowTitle() + " / " + w->StaticText1()->text() : QStringLiteral("hidden")) + " : "
                    + text.section(':', 0, 0);
    }
};

TEST(windDeletingPresetDataTest, OneWindowWhileOpenAndAFreshOneAfterClosing)
{
    QPointer<windDeletingPresetData> first = windDeletingPresetData::ShowPainted();
    EXPECT_EQ(windDeletingPresetData::ImplicitInstance(), first.data());
    EXPECT_EQ(first->size(), QSize(218, 64));
    EXPECT_TRUE(CaptionsFit(first));
    windDeletingPresetData::CloseInstance();
    // No event loop runs here, so a deferred delete would stay queued; delivering such events by
    // hand lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    windDeletingPresetData* second = windDeletingPresetData::ImplicitInstance();
    EXPECT_TRUE(second->isVisible()) << "on screen as soon as it is made";
    windDeletingPresetData::CloseInstance();
}

TEST(windDeletingPresetDataTest, IsOnScreenDuringTheDeletionAndClosesAfterAlsoOnFailure)
{
    TestShowDocument show;
    NoticeObserver observer;
    ShowDBTools::SetShowDataDeleteObserver(&observer);
    show.exec("INSERT INTO PresetData (PresetType, PresetID) VALUES ('Focus Palette', '1')");
    EXPECT_TRUE(ShowDBTools::DeletePresetDataOfType("Focus Palette"));
    EXPECT_EQ(windDeletingPresetData::OpenInstance(), nullptr);

    // The trigger fires per deleted row, so a new row is needed: the first deletion removed the
    // other, and an empty DELETE would succeed.
    show.exec("INSERT INTO PresetData (PresetType, PresetID) VALUES ('Focus Palette', '2')");
    show.exec("CREATE TRIGGER refuse BEFORE DELETE ON PresetData BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(ShowDBTools::DeletePresetDataOfType("Focus Palette"));
    EXPECT_EQ(windDeletingPresetData::OpenInstance(), nullptr);
    // The observer is a local object, so it is unregistered before it goes out of scope.
    ShowDBTools::SetShowDataDeleteObserver(nullptr);

    const QString shown = "Deleting Data / Deleting Preset Data. : ShowDBTools - Deleting Preset Data";
    EXPECT_EQ(observer.seen, (QStringList{shown, shown, shown}));
}

} // namespace

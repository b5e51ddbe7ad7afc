#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "ConsoleImportRoads.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "support/HeldRead.h"
#include "support/HookedPrompts.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <optional>

// The time a grandMA import logs that it took is the import's: a box that
// tells a file of it the show took none of stays open as long as the user
// reads it, and that time is not counted.
namespace {

using ConsoleImportRoads::Road;

// Longer than a run of one small file, and than a whole second more.
constexpr int kBoxOpenMs = 2100;

class GrandMAImportTime : public ImportShowFileTest, public ::testing::WithParamInterface<Road> {
protected:
    ConsoleHoldingHost host;
    HookedPrompts hooked;
    std::optional<HookedPromptsInUse> hookedInUse;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        hookedInUse.emplace(hooked);
        hooked.onMessage = [](const QString&) { QThread::msleep(kBoxOpenMs); };
    }
    // The start dialog of the import, on a folder holding that one file.
    void import(Road road, const QString& folder, const QString& path)
    {
        if (road == Road::GrandMA1) {
            dlogImportGrandMA dialog(host, ctx);
            dialog.show();
            dialog.findChild<QRadioButton*>(QStringLiteral("radoSingleFile"))->click();
            hooked.answerFile(path);
            dialog.findChild<QPushButton*>(QStringLiteral("bevlFileChoose"))->click();
            dialog.Action_DoImport();
            return;
        }
        auto choose = [&](auto& dialog) {
            hooked.answerFile(folder);
            dialog.template findChild<QPushButton*>(QStringLiteral("bevlChooseFolder"))->click();
            dialog.template findChild<QPushButton*>(QStringLiteral("bevlAddAll"))->click();
            dialog.template findChild<QPushButton*>(QStringLiteral("pushOK"))->click();
        };
        if (road == Road::GrandMA2) {
            dlogMA2ChooseFiles dialog(host, ctx, [] {});
            choose(dialog);
        } else {
            dlogMA3ChooseFiles dialog(host, ctx, [] {});
            choose(dialog);
        }
    }
};

TEST_P(GrandMAImportTime, LeavesOutTheTimeTheBoxWasOpen)
{
    const Road road = GetParam();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("export")));
    const ConsoleImportRoads::Export file = ConsoleImportRoads::SmallExport(road);
    const QString path = writeFile(QStringLiteral("export/") + QLatin1String(file.name), file.bytes);
    {
        HeldRead reader(*show);
        import(road, dir.filePath(QStringLiteral("export")), path);
    }
    ASSERT_EQ(hooked.messages().filter(ConsoleDataOps::NothingStoredText()).size(), 1)
        << hooked.messages().join('\n').toStdString();
    const QStringList took = ctx.log->Text().split(QLatin1Char('\n')).filter(QStringLiteral("Import took : "));
    ASSERT_EQ(took.size(), 1) << ctx.log->Text().toStdString();
    bool number = false;
    const double seconds = took.first().section(QStringLiteral(" : "), 1).section(QLatin1Char(' '), 0, 0).toDouble(&number);
    EXPECT_TRUE(number) << took.first().toStdString();
    EXPECT_LT(seconds, 2.0) << took.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Imports, GrandMAImportTime, ::testing::Values(Road::GrandMA1, Road::GrandMA2, Road::GrandMA3),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return std::string(ConsoleImportRoads::Name(info.param));
                         });

} // namespace

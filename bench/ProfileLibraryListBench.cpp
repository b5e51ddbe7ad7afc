// The profile library window's list on a library of 3,000 profiles, 500 of
// them with three 50 KB pictures, offscreen:
//   the list of one manufacturer (30 profiles; target < 20 ms),
//   the list of every profile (target < 100 ms).

#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "profiles/library/WindProfiles.h"

#include "BenchWindowMain.h"

#include <QComboBox>
#include <QPointer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProfiles = 3000;
constexpr int kWithPictures = 500;
// Dealt out by i % 100, so every maker gets 3000 / 100 = 30 profiles. Pictures go to i < 500,
// which puts 5 profiles with pictures into each maker's 30.
constexpr int kManufacturers = 100;
constexpr int kPictureBytes = 50 * 1024;

// The folder is declared first, so it is removed last, after the database object in it has been
// let go. The QPointer does not own the window: it turns null when the window is deleted.
struct Library {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    ScriptedPrompts prompts;
    QPointer<WindProfiles> window;
};

// Stays empty until a benchmark calls Shared(), so the clean-up in main can tell whether there is
// anything to close.
std::unique_ptr<Library>& SharedSlot()
{
    static std::unique_ptr<Library> library;
    return library;
}

Library& Shared()
{
    auto& slot = SharedSlot();
    if (slot)
        return *slot;
    slot = std::make_unique<Library>();
    // Set before the database and the window are made, so a prompt raised by either goes to the
    // scripted one.
    Prompts::setInstance(&slot->prompts);
    slot->db = SQLiteDatabase::create(slot->dir.filePath("FixtureProfiles.plib"));
    ProfileDBTools::SetProfileDB(slot->db);
    ProfileDBTools::CreateProfileDatabase();
    const QByteArray picture(kPictureBytes, 'p');
    {
        // One transaction for all 3,000 inserts spares a commit per row.
        SQLiteTransaction transaction(slot->db);
        for (int i = 0; i < kProfiles; ++i) {
            DatabaseRecord r;
            r.Column("Name", QStringLiteral("Profile %1").arg(i, 4, 10, QLatin1Char('0')));
            r.Column("Manufacturer", QStringLiteral("Maker %1").arg(i % kManufacturers, 3, 10, QLatin1Char('0')));
            r.Column("Type", QStringLiteral("LED"));
            r.Column("UUID", QStringLiteral("UUID%1").arg(i));
            if (i < kWithPictures)
                for (const char* column : {"Gobo_WheelImage1", "Colour_WheelImage1", "Effect_WheelImage1"})
                    r.BlobColumn(column, picture);
            slot->db->InsertRecord("FixtureProfiles", r);
        }
        transaction.Commit();
    }
    slot->window = WindProfiles::ImplicitInstance();
    return *slot;
}

void BM_ListOneManufacturer(benchmark::State& state)
{
    Library& library = Shared();
    // Set ahead of the loop, so work started by the change of index is not timed.
    library.window->popmManufacturer->setCurrentIndex(0);
    for (auto _ : state)
        library.window->UpdateProfileList();
    state.counters["rows"] = double(library.window->listProfiles->ListCount());
}
BENCHMARK(BM_ListOneManufacturer)->Unit(benchmark::kMillisecond);

void BM_ListEveryProfile(benchmark::State& state)
{
    Library& library = Shared();
    // An index of -1 leaves the combo box with no selection.
    library.window->popmManufacturer->setCurrentIndex(-1);
    for (auto _ : state)
        library.window->UpdateProfileList();
    state.counters["rows"] = double(library.window->listProfiles->ListCount());
}
BENCHMARK(BM_ListEveryProfile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        if (auto& slot = SharedSlot()) {
            WindProfiles::CloseIfOpen();
            // Runs the deletions queued with deleteLater now, while the database is still open.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ProfileDBTools::SetProfileDB(nullptr);
            slot->db->Close();
            // The scripted prompts live inside the slot, so the global pointer must go before the
            // reset destroys them.
            Prompts::setInstance(nullptr);
            slot.reset();
        }
    });
}

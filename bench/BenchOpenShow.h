#pragma once

#include "BenchShowFile.h"

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "commands/CDocumentPreferences.h"
#include "platform/graphics/FwPicture.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

// A real photo of noise (which compresses badly) of at least `bytes` bytes,
// growing from `startWidth` pixels wide in steps of `step`.
inline QByteArray NoisePhoto(int bytes, int startWidth, int step)
{
    QRandomGenerator gen{quint32(bytes)};
    for (int w = startWidth;; w += step) {
        QImage img(w, w * 3 / 4, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = gen.generate();
        }
        QByteArray b = FwPicture::fromImage(img, 92).bytes();
        if (b.size() >= bytes)
            return b;
    }
}

// A new show file as the program's show connection, without a show window.
struct BenchShowConnection : IShowDBProvider {
    BenchShowConnection()
    {
        db = SQLiteDatabase::create(dir.filePath(QStringLiteral("Bench")));
        ShowDBTools::SetShowDBProvider(this);
        ShowDBTools::CreateShowDatabaseFile();
    }
    ~BenchShowConnection() override
    {
        ShowDBTools::SetShowDBProvider(nullptr);
        db->Close();
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
};

// How the bench show's file is made: as the program makes a new show, or
// with the indexes a saved show has.
enum class BenchSchema { NewShow, SavedShow };

// A show file opened as the current show, so that commands and views write
// into it; the undo history is emptied and the show closed at the end.
// Command errors are written to stderr, so a bench that measures a failing
// road says so.
struct BenchOpenShow : IShowDBProvider, IDocumentWindow {
    explicit BenchOpenShow(BenchSchema schema = BenchSchema::NewShow)
    {
        if (schema == BenchSchema::SavedShow) {
            db = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")), true);
            ShowDBTools::SetShowDBProvider(this);
        } else {
            db = SQLiteDatabase::create(dir.filePath(QStringLiteral("Bench")));
            ShowDBTools::SetShowDBProvider(this);
            ShowDBTools::CreateShowDatabaseFile();
        }
        IDocumentWindow::SetCurrent(this);
        CommandHistory::SetErrorPresenter([](const QString& t) { fprintf(stderr, "command error: %s\n", qPrintable(t)); });
        CommandHistory::SetMakeDocumentDirtyHandler([] {});
    }
    ~BenchOpenShow() override
    {
        CommandHistory::ClearCommandHistory();
        IDocumentWindow::SetCurrent(nullptr);
        ShowDBTools::SetShowDBProvider(nullptr);
        db->Close();
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
    CDocumentPreferencesPtr mDocumentPreferences() const override { return prefs; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { prefs = p; }
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return view; }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    CDocumentPreferencesPtr prefs = std::make_shared<CDocumentPreferences>();
    IPresetDocumentationView* view = nullptr;
};

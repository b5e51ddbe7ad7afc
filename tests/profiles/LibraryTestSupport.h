#pragma once

#include "commands/CommandHistory.h"
#include "db/DatabaseRecord.h"
#include "db/GoboDBTools.h"
#include "db/ILibraryExchangeDocument.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/TestShowDocument.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/DebugLog.h"
#include "profiles/exchange/ILibraryConflictDialogs.h"
#include "support/HeldRead.h"

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Conflict dialogs answered from a script; each question is recorded as
// "<kind>:<library row's Title or Name>|<other row's Title or Name>".
class ScriptedConflictDialogs : public ILibraryConflictDialogs {
public:
    ScriptedConflictDialogs() { ILibraryConflictDialogs::setInstance(this); }
    ~ScriptedConflictDialogs() override { ILibraryConflictDialogs::setInstance(nullptr); }

    std::deque<int> answers; // an unscripted question answers Cancel (0)
    QStringList asked;

    int ShowProfileConflictDialog(RecordSet& l, RecordSet& s) override { return answer("profile", l, s, "Name"); }
    int ShowImportGoboConflictDialog(RecordSet& l, RecordSet& s) override { return answer("import", l, s, "Title"); }
    int ShowShowGoboConflictDialog(RecordSet& l, RecordSet& s) override { return answer("show", l, s, "Title"); }

private:
    int answer(const char* kind, RecordSet& l, RecordSet& s, const char* column)
    {
        asked << QString::fromLatin1(kind) + ":" + l.Field(column)->StringValue() + "|" + s.Field(column)->StringValue();
        if (answers.empty())
            return 0;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The three library files in a private folder and a new show whose window is faked.
class LibraryExchangeFixture : public ::testing::Test, public ILibraryExchangeDocument {
protected:
    void SetUp() override
    {
        ScriptedPrompts quiet;
        ScopedPrompts scoped(quiet);
        ASSERT_TRUE(LibraryFiles::OpenLibraryFiles(dir.filePath("Library Files")));
        ASSERT_TRUE(quiet.shown().isEmpty());
        library = GoboDBTools::GoboDB();
        profiles = ProfileDBTools::ProfileDB();
    }
    void TearDown() override { LibraryFiles::CloseLibraryFiles(); }

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show.db; }
    void MakeShowDocumentDirty() override { ++dirty; }

    struct Gobo {
        Gobo(QString t, QString m, QStringList r, double ts, QString cat = {}, QByteArray img = {})
            : title(std::move(t)), manufacturer(std::move(m)), refs(std::move(r)), timeStamp(ts), category(std::move(cat)),
              image(std::move(img))
        {}
        QString title, manufacturer;
        QStringList refs; // Reference1, Reference2, ...
        double timeStamp = 0;
        QString category;
        QByteArray image;
    };

    static void add(SQLiteDatabase& db, const QString& table, const Gobo& g, const QString& uuid = QString())
    {
        DatabaseRecord r;
        r.Column("Title", g.title);
        r.Column("Manufacturer", g.manufacturer);
        r.Column("Catagory", g.category);
        for (int n = 0; n < g.refs.size(); ++n) {
            r.Column("Reference" + QString::number(n + 1), g.refs[n]);
            r.Column("Size" + QString::number(n + 1), "S" + QString::number(n + 1));
        }
        r.DoubleColumn("TimeStamp", g.timeStamp);
        r.BlobColumn("Image", g.image);
        r.Column("UUID", uuid.isEmpty() ? g.title + "-" + table : uuid);
        ASSERT_TRUE(db.InsertRecord(table, r)) << db.ErrorMessage().toStdString();
    }
    void addLibraryGobo(const Gobo& g) { add(*library, "GoboLib", g); }
    void addShowGobo(const Gobo& g) { add(*show.db, "Gobo_GoboLib", g); }

    // "Title:Manufacturer:TimeStamp" of every row, in rowID order.
    static QStringList gobos(SQLiteDatabase& db, const QString& table)
    {
        QStringList out;
        auto rs = db.SQLSelect("SELECT Title, Manufacturer, TimeStamp FROM " + table + " ORDER BY rowID");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue() + ":" + rs->IdxField(2)->StringValue() + ":"
                       + QString::number(rs->IdxField(3)->DoubleValue());
        return out;
    }
    QStringList libraryGobos() { return gobos(*library, "GoboLib"); }
    QStringList showGobos() { return gobos(*show.db, "Gobo_GoboLib"); }

    // Every row of a table, each as all its columns but the row identifier (a row put
    // back may take a new one), in UUID order: two rows of one UUID both show.
    static QStringList rowsByUUID(SQLiteDatabase& db, const QString& table)
    {
        QStringList out;
        auto rs = db.SQLSelect("SELECT * FROM \"" + table + "\" ORDER BY UUID, rowID");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList row;
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                if (rs->ColumnName(c).compare("rowID", Qt::CaseInsensitive) != 0)
                    row << rs->ColumnName(c) + "=" + QString::fromLatin1(rs->IdxField(c)->BlobValue().toHex());
            out << table + ": " + row.join("|");
        }
        return out;
    }

    // A step of an exchange that another program's read of the file it writes
    // (the library's or the show's) holds back past the busy wait, and what it
    // leaves there; the same step once the read is over, and what it leaves then.
    struct HeldReadStep {
        const char* what;
        bool readOnLibrary; // else on the show
        std::function<void()> setUp;
        std::function<void()> step;
        QStringList boxes;                  // of the refused step
        QStringList lines;                  // its log lines
        std::function<QStringList()> files; // what the written side holds
        QStringList before, after;
    };
    // Runs each step on tables emptied by `clear`, in `libraryFile` or the show.
    // `watch`, called once a step is set up, gives what to check more after the
    // refused step.
    using Watch = std::function<std::function<void()>(const HeldReadStep&)>;
    void RunHeldReadSteps(const QList<HeldReadStep>& steps, SQLiteDatabase& libraryFile, const std::function<void()>& clear,
                          const Watch& watch = {})
    {
        ScopedPrompts scoped(prompts);
        for (const HeldReadStep& c : steps) {
            SCOPED_TRACE(c.what);
            clear();
            c.setUp();
            const std::function<void()> alsoWhenRefused = watch ? watch(c) : std::function<void()>();
            SQLiteDatabase& written = c.readOnLibrary ? libraryFile : *show.db;
            prompts.clear();
            dirty = 0;
            DebugLog::Capture log;
            {
                HeldRead read(written);
                c.step();
                EXPECT_GE(read.Refusals(), 1);
            }
            EXPECT_EQ(prompts.messages(), c.boxes);
            EXPECT_EQ(log.lines(), c.lines);
            EXPECT_EQ(c.files(), c.before);
            EXPECT_EQ(written.TransactionDepth(), 0);
            if (alsoWhenRefused)
                alsoWhenRefused();

            prompts.clear();
            c.step();
            EXPECT_EQ(c.files(), c.after);
        }
    }

    static QString value(SQLiteDatabase& db, const QString& sql)
    {
        auto rs = db.SQLSelect(sql);
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }

    QTemporaryDir dir;
    TestShowDocument show;
    std::shared_ptr<SQLiteDatabase> library;
    std::shared_ptr<SQLiteDatabase> profiles;
    ScriptedPrompts prompts;
    ScriptedConflictDialogs dialogs;
    int dirty = 0;
};

// The same, with an empty undo history whose shown command errors are kept.
struct LibraryCommandFixture : LibraryExchangeFixture {
    QStringList shownErrors;

    void SetUp() override
    {
        LibraryExchangeFixture::SetUp();
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        LibraryExchangeFixture::TearDown();
    }
};

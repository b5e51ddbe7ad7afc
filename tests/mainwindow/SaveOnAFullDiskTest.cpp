#include "NewShowWindowTest.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "records/rig/CPosition.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A save whose own writes into the working copy (the import log of the
// session, the positions, the show preferences) meet a disk that fills: none
// of them is stored beside a refused one, and the save stops before the copy,
// told once in the show's words, the user's file as it was and the show still
// marked changed.
class SaveOnAFullDisk : public NewShowWindowTest {
protected:
    QTemporaryDir folder;

    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The import log and the position names a show file holds.
    static QString heldBy(const std::shared_ptr<SQLiteDatabase>& db)
    {
        QString out;
        auto log = db->SQLSelect(QStringLiteral("SELECT ConsoleDataImportLog FROM VersionInfo WHERE rowid = 1"));
        if (log && log->RecordCount() > 0)
            out = log->IdxField(1)->StringValue();
        auto names = db->SQLSelect(QStringLiteral("SELECT PositionName FROM Positions ORDER BY ListOrderNumber"));
        for (; names && !names->AfterLastRow(); names->MoveNext())
            out += QLatin1Char('|') + names->IdxField(1)->StringValue();
        return out;
    }
    static QString heldByFile(const QString& path)
    {
        auto db = SQLiteDatabase::create(path);
        if (!db->ConnectReadOnly())
            return QStringLiteral("(unreadable)");
        const QString held = heldBy(db);
        db->Close();
        return held;
    }
    void addPosition(const QString& name)
    {
        auto p = std::make_shared<CPosition>(window->ShowDB(), QStringLiteral("Positions"));
        p->PositionName = name;
        p->ListOrderNumber = int64_t(window->mPositionsArray().size());
        window->mPositionsArray().push_back(p);
    }
};

TEST_F(SaveOnAFullDisk, ASaveWhoseWritesTheDiskRefusesKeepsTheFileAndTheMark)
{
    const QString path = folder.filePath(QStringLiteral("Show.orv"));
    prompts.answerFile(path);
    window->BuildPositionsArray();
    addPosition(QStringLiteral("Truss 1"));
    addPosition(QStringLiteral("Boom"));
    window->SetImportLogText(QStringLiteral("first import"));
    ASSERT_TRUE(window->DoFileSaveAs());
    ASSERT_EQ(heldByFile(path).toStdString(), "first import|Truss 1|Boom");

    // Room for none of the journal, for some of it, and for more of it.
    for (const int64_t room : {int64_t(0), int64_t(3000), int64_t(6000), int64_t(9000)}) {
        SCOPED_TRACE(testing::Message() << room << " bytes free");
        const QByteArray before = bytesOf(path);
        const QString stored = heldBy(window->ShowDB());
        window->SetImportLogText(QStringLiteral("import at ") + QString::number(room));
        addPosition(QStringLiteral("Pipe ") + QString::number(room));
        window->MakeShowDocumentDirty();
        prompts.clear();
        {
            FullDisk full(room);
            EXPECT_FALSE(window->DoFileSave());
        }
        EXPECT_EQ(window->ShowDB()->TransactionDepth(), 0);
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Save File error : database or disk is full")});
        EXPECT_EQ(bytesOf(path), before) << "the user's file is replaced";
        EXPECT_EQ(heldBy(window->ShowDB()).toStdString(), stored.toStdString())
            << "a write of the save is stored beside a refused one";
        EXPECT_TRUE(window->ContentsChanged());
    }

    // With room again the same save stores all the window holds.
    prompts.clear();
    EXPECT_TRUE(window->DoFileSave());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(heldByFile(path).toStdString(), "import at 9000|Truss 1|Boom|Pipe 0|Pipe 3000|Pipe 6000|Pipe 9000");
    EXPECT_FALSE(window->ContentsChanged());
}

} // namespace

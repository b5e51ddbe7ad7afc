/*
 * Checks that saving a show while another thread has a transaction open on its database fails with
 * one message, leaves the file's bytes alone and keeps the show marked changed. The fixture's
 * thread begins the transaction and then waits on a future, so the test decides when it ends. Once
 * it has rolled back, the same save must succeed.
 */
#include "NewShowWindowTest.h"

#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString kBusy = QStringLiteral("The show is busy with another task. Please save again when it has finished.");

// Another thread holds a transaction open on the show until the test ends.
class SaveWhileBusy : public NewShowWindowTest {
protected:
    QTemporaryDir folder;
    std::promise<void> began;
    std::promise<void> release;
    std::thread other;

    void holdTransaction()
    {
        other = std::thread([db = window->ShowDB(), this] {
            db->BeginTransaction();
            db->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (7, 'Half')"));
            began.set_value();
            release.get_future().wait();
            db->Rollback();
        });
        // Returning before the insert has run would let the save slip in ahead of the transaction.
        began.get_future().wait();
    }
    void TearDown() override
    {
        // Destroying a joinable std::thread ends the process, so a thread the test has not joined
        // is released here. After a join the promise must not be set again: that would throw.
        if (other.joinable()) {
            release.set_value();
            other.join();
        }
        NewShowWindowTest::TearDown();
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SaveWhileBusy, ABusyShowGivesOneMessageAndKeepsTheFile)
{
    const QString path = folder.filePath(QStringLiteral("Show.orv"));
    prompts.answerFile(path);
    ASSERT_TRUE(window->DoFileSaveAs());
    const QByteArray before = bytesOf(path);
    window->SetImportLogText(QStringLiteral("changed"));
    window->MakeShowDocumentDirty();

    holdTransaction();
    prompts.clear();
    EXPECT_FALSE(window->DoFileSave());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Save File error : ") + kBusy});
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_TRUE(window->ContentsChanged());

    // Once the other task has finished, the same save goes through.
    release.set_value();
    // Waiting for the join means the rollback is done before the save starts.
    other.join();
    prompts.clear();
    EXPECT_TRUE(window->DoFileSave());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    EXPECT_FALSE(window->ContentsChanged());
}

} // namespace

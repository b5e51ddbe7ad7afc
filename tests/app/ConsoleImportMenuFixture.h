#pragma once

#include "AppTestFixture.h"
#include "MenuRoads.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

// A show window of the started program whose File ▸ Import Console Data
// entries are chosen with the mouse; files the imports read are written to a
// folder of the test's own.
class ConsoleImportMenu : public AppShowWindowFixture {
protected:
    void SetUp() override
    {
        AppShowWindowFixture::SetUp();
        QDir().mkpath(home.filePath(QStringLiteral("files")));
    }

    bool importEntry(const QString& caption, Qt::KeyboardModifiers keys = {})
    {
        return MenuRoads::Choose(window, {QStringLiteral("&File"), QStringLiteral("Import Console Data"), caption}, keys);
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.filePath(QStringLiteral("files/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
        return path;
    }
    void sql(const QString& statement) { ASSERT_TRUE(window->ShowDB()->SQLExecute(statement)) << statement.toStdString(); }
    // Each row's fields joined by "|".
    QStringList rows(const QString& query)
    {
        QStringList out;
        auto rs = window->ShowDB()->SQLSelect(query);
        if (!rs)
            return {QStringLiteral("<refused>")};
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList fields;
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                fields << rs->IdxField(i)->StringValue();
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // The rows as lines, for a readable failure.
    std::string table(const QString& query) { return rows(query).join(QLatin1Char('\n')).toStdString(); }
};

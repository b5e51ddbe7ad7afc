#pragma once

// A temporary show with the whole schema, a template folder of the test's own,
// scripted prompts, a captured debug log and a count of how often the show was
// marked changed, for the report template tests.

#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBSchema.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/CReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

struct TemplateRow {
    QString name;
    QString type;
    QString data;
    QString uuid;
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        show = SQLiteDatabase::create(dir.filePath("show.orv"));
        ASSERT_TRUE(show->CreateDatabase());
        for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
            ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(table))) << show->ErrorMessage().toStdString();
        folder = dir.filePath("program/Report Layout Templates");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override { show->Close(); }

    std::function<void()> markChanged()
    {
        return [this] { ++changes; };
    }

    // A file under the template folder (sub-folders made on the way).
    QString WriteFile(const QString& relative, const QByteArray& bytes)
    {
        const QString path = QDir(folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    // A template stored in the show as the manager stores one; its UUID.
    QString AddTemplate(const QString& name, const QString& data = QStringLiteral("{\"orv_data\":{}}"))
    {
        CReportTemplate t(show, QStringLiteral("ReportTemplates"));
        t.Template_Name = name;
        t.Template_Data = data;
        t.Save();
        EXPECT_FALSE(t.Error()) << t.ErrorMessage().toStdString();
        return t.UUID;
    }

    // Every row of the table in rowID order.
    QList<TemplateRow> Rows() const
    {
        QList<TemplateRow> rows;
        show->SelectEach(
            QStringLiteral("SELECT Template_Name, Template_Type, Template_Data, UUID FROM ReportTemplates ORDER BY rowID"), {},
            [&rows](const SQLiteRow& r) {
                rows.append({r.Text(0), r.Text(1), r.Text(2), r.Text(3)});
                return true;
            });
        return rows;
    }
    QStringList Names() const
    {
        QStringList names;
        for (const TemplateRow& r : Rows())
            names << r.name;
        return names;
    }

    // Makes every change of the table fail with the message "refused".
    void RefuseChanges()
    {
        for (const char* when : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(show->SQLExecute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON ReportTemplates "
                                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                             .arg(QString::fromLatin1(when))))
                << show->ErrorMessage().toStdString();
    }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> show;
    QString folder;
    int changes = 0;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    DebugLog::Capture log;
};

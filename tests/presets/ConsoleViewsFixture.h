/*
 * Stands in for the open show document and gives each test a fresh database with the tables the
 * views read. Views reach the rig checks, import log and dirty flag through the interface
 * overrides, while tests seed and inspect the same public members directly. SetUp has to run
 * before Exec, because Exec prepares its statements on the database that SetUp stores in doc.db.
 */
#pragma once

// A show window for the console effect, group, import log and cue link views:
// the console data fake plus rig-check ranges and an import log, with an
// in-memory show holding the tables those views read.

#include "cues/CRigCheck.h"
#include "cues/FakeConsoleDocument.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "platform/text/FwText.h"
#include "presets/consoleviews/IConsoleViewsDocument.h"

#include <gtest/gtest.h>
#include <vector>

class FakeConsoleViewsDocument : public FakeConsoleDocument, public IConsoleViewsDocument {
public:
    std::shared_ptr<CRigCheck> IsSequenceInRigCheck(const QString& sequence) const override
    {
        // Ranges are tried in the order they were added, so the first wins when two share a
        // sequence. FromCue and ToCue play no part in the match.
        for (const auto& range : rigChecks)
            if (fw::TextEquals(range->SequenceID, sequence))
                return range;
        return nullptr;
    }
    QString ImportLogText() const override { return log; }
    void SetImportLogText(const QString& text) override { log = text; }
    void LogImportText(const QString& text, bool always) override
    {
        // Errors-only mode drops a text unless the caller passes always; with logOnlyErrors false
        // both kinds are appended.
        if (!always && logOnlyErrors)
            return;
        log += text + fw::EndOfLine();
    }
    void MakeShowDocumentDirty() override { dirty = true; }

    void AddRigCheck(const QString& sequence, double from, double to)
    {
        auto range = std::make_shared<CRigCheck>();
        range->SequenceID = sequence;
        range->FromCue = from;
        range->ToCue = to;
        rigChecks.push_back(range);
    }

    std::vector<std::shared_ptr<CRigCheck>> rigChecks;
    QString log;
    bool logOnlyErrors = false;
    bool dirty = false;
};

class ConsoleViewsTest : public ::testing::Test {
protected:
    FakeConsoleViewsDocument doc;

    void SetUp() override
    {
        doc.db = SQLiteDatabase::create();
        ASSERT_TRUE(doc.db->CreateDatabase());
        for (const char* table : {"CueData", "CueList", "MA2_Effect", "MA2_EffectLine", "MA2_EffectData", "MA2_Form", "Groups"})
            ASSERT_TRUE(doc.db->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table)))))
                << table;
    }

    void Exec(const QString& sql, const QVariantList& values = {})
    {
        auto stmt = doc.db->Prepare(sql);
        // ASSERT_TRUE leaves just this helper, so the calling test carries on after a failed
        // statement.
        ASSERT_TRUE(stmt) << sql.toStdString() << " " << doc.db->ErrorMessage().toStdString();
        ASSERT_TRUE(stmt->SQLExecute(values)) << sql.toStdString() << " " << doc.db->ErrorMessage().toStdString();
    }
};

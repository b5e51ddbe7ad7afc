#pragma once

#include "RigRecordTestValues.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/TestShowDocument.h"

#include <gtest/gtest.h>
#include <memory>

// Round trips of the rig records through a new show file: every stored field
// gets a value of its own, the record is saved, and a second connection to the
// file reads it back.
namespace RigRecordRoundTrip {

inline std::shared_ptr<SQLiteDatabase> Reopen(const QString& path)
{
    auto db = SQLiteDatabase::create(path);
    EXPECT_TRUE(db->Connect()) << path.toStdString();
    return db;
}

inline QVariant Column(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    auto rs = db->SQLSelect(sql);
    if (!rs || rs->AfterLastRow())
        return QVariant();
    DatabaseField* f = rs->IdxField(1);
    return f->IsNull() ? QVariant() : QVariant(f->StringValue());
}

// A UUID-keyed record: saved new, reloaded by its key, all stored fields equal;
// then changed and saved again, which updates the same row.
template <class Record>
void CheckUUIDRoundTrip(const std::shared_ptr<SQLiteDatabase>& db, const QString& path, const QString& table)
{
    Record record(db, table);
    ASSERT_EQ(record.UUID.size(), 32);
    ASSERT_EQ(record.UUID, record.GetUUID());
    RigRecordTestValues::FillAll(record);
    record.Save();
    ASSERT_FALSE(record.Error()) << record.ErrorMessage().toStdString();
    ASSERT_FALSE(record.IsNew());
    ASSERT_GT(record.GetRowID(), 0);

    auto other = Reopen(path);
    Record back(record.GetUUID(), other, table);
    ASSERT_FALSE(back.Error()) << back.ErrorMessage().toStdString();
    EXPECT_FALSE(back.IsNew());
    EXPECT_EQ(back.GetUUID(), record.GetUUID());
    EXPECT_EQ(RigRecordTestValues::Snapshot(back, true), RigRecordTestValues::Snapshot(record, true));

    // Every stored field back at its empty value, saved over the same row.
    Record cleared(db, table);
    cleared.SetUUID(record.GetUUID());
    cleared.UUID = record.GetUUID();
    cleared.Save();
    ASSERT_FALSE(cleared.Error()) << cleared.ErrorMessage().toStdString();
    Record empty(record.GetUUID(), Reopen(path), table);
    EXPECT_EQ(RigRecordTestValues::Snapshot(empty, true), RigRecordTestValues::Snapshot(cleared, true));
    auto count = other->SQLSelect(QStringLiteral("SELECT count(*) FROM ") + table);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->IdxField(1)->IntegerValue(), 1);
}

// A row-keyed record: saved new, reloaded by its row id.
template <class Record>
void CheckRowIDRoundTrip(const std::shared_ptr<SQLiteDatabase>& db, const QString& path, const QString& table)
{
    Record record(db, table);
    RigRecordTestValues::FillAll(record, {});
    record.Save();
    ASSERT_FALSE(record.Error()) << record.ErrorMessage().toStdString();
    ASSERT_FALSE(record.IsNew());
    Record back(record.GetRowID(), Reopen(path), table);
    EXPECT_FALSE(back.IsNew());
    EXPECT_EQ(RigRecordTestValues::Snapshot(back, true), RigRecordTestValues::Snapshot(record, true));
}

} // namespace RigRecordRoundTrip

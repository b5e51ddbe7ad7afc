#pragma once

// The engine's own view of the data its band walk goes through; included by
// the engine's sources only.

#include "reports/kit/engine/DataArrayRKT.h"
#include "reports/kit/engine/RecordSetRKT.h"
#include "reports/kit/engine/ReportRKT.h"

// The records as the walk reads them: the end test, the move to the next
// record, one field's value by name and the current record.
class ReportRKT::WalkData {
public:
    virtual ~WalkData() = default;
    virtual bool AtEnd() const = 0;
    virtual void MoveNext() = 0;
    virtual QVariant FieldValue(const QString& name) const = 0;
    virtual Record Current() = 0;
};

// A data array: a field the current record lacks reads as nothing; at the end
// of the data Field raises NilObjectException.
class ReportRKT::ArrayWalk : public ReportRKT::WalkData {
public:
    explicit ArrayWalk(DataArrayRKT& data) : mData(data) {}
    bool AtEnd() const override { return mData.IsEOF(); }
    void MoveNext() override { mData.MoveNext(); }
    QVariant FieldValue(const QString& name) const override { return mData.Field(name).Value(); }
    Record Current() override
    {
        mCurrent = mData.CurrentRecord();
        return Record{mCurrent.get(), nullptr};
    }
    DataArrayRKT& Data() { return mData; }

private:
    DataArrayRKT& mData;
    std::shared_ptr<Dictionary> mCurrent;
};

// The query's record set.
class ReportRKT::QueryWalk : public ReportRKT::WalkData {
public:
    explicit QueryWalk(RecordSetRKT& records) : mRecords(records) {}
    bool AtEnd() const override { return mRecords.AfterLastRow(); }
    void MoveNext() override { mRecords.MoveNext(); }
    QVariant FieldValue(const QString& name) const override { return mRecords.Field(name); }
    Record Current() override { return Record{nullptr, &mRecords}; }
    RecordSetRKT& Records() { return mRecords; }

private:
    RecordSetRKT& mRecords;
};

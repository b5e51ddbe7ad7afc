#include "cues/dataviews/RecordSetRowSource.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"

int64_t RecordSetRowSource::RecordCount() const { return mRecords ? mRecords->RecordCount() : 0; }

bool RecordSetRowSource::ReadRow(int64_t n)
{
    if (!mRecords || n < 0 || n >= mRecords->RecordCount())
        return false;
    if (mRecords->AfterLastRow() || n < mRecords->CurrentRow() / 2)
        mRecords->MoveFirst();
    while (mRecords->CurrentRow() < n)
        mRecords->MoveNext();
    while (mRecords->CurrentRow() > n)
        mRecords->MovePrevious();
    return true;
}

int64_t RecordSetRowSource::FieldCount() const { return mRecords ? mRecords->ColumnCount() : 0; }

QVariant RecordSetRowSource::Field(int64_t column) const
{
    if (!mRecords || column < 0 || column >= mRecords->ColumnCount())
        return {};
    DatabaseField* f = mRecords->IdxField(int(column) + 1);
    return f ? f->Value() : QVariant();
}

/*
 * Passes the sheet's row walk on to the record set's own cursor, treating a missing set as one
 * without rows.
 */
#include "cues/dataviews/RecordSetRowSource.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"

int64_t RecordSetRowSource::RecordCount() const { return mRecords ? mRecords->RecordCount() : 0; }

void RecordSetRowSource::MoveFirst()
{
    if (mRecords)
        mRecords->MoveFirst();
}

void RecordSetRowSource::MoveNext()
{
    if (mRecords)
        mRecords->MoveNext();
}

bool RecordSetRowSource::EndOfRows() const { return !mRecords || mRecords->AfterLastRow(); }

int64_t RecordSetRowSource::FieldCount() const { return mRecords ? mRecords->ColumnCount() : 0; }

QVariant RecordSetRowSource::Field(int64_t column) const
{
    // EndOfRows comes first because it also catches a null set, which ColumnCount below could not
    // take. The sheet counts columns from 0 and IdxField from 1, so column 0 reads field 1.
    if (EndOfRows() || column < 0 || column >= mRecords->ColumnCount())
        return {};
    DatabaseField* f = mRecords->IdxField(int(column) + 1);
    return f ? f->Value() : QVariant();
}

#pragma once

#include "platform/text/Dictionary.h"
#include "reports/kit/engine/DataArrayFieldRKT.h"

#include <cstdint>
#include <memory>
#include <vector>

// An in-memory record set for reports without a database: the caller's rows,
// each a Dictionary of column name to value, and a current position (-1
// stands before the first row). The rows are the caller's own array, held by
// reference: rows the caller adds or removes later are seen here, and Append
// and DeleteRecord change the caller's array. Columns are those of the
// current row. Nothing is locked: during a report run only the report
// thread reads it.
//
// Failures: Field, FieldCount and IdxField without a current row (or with a
// null row there) raise NilObjectException; at a position below -1 the row
// reads raise OutOfBoundsException, as do DeleteRecord outside the rows and
// IdxField past the row's keys. Holding a null array, every operation that
// touches the rows raises NilObjectException.
class DataArrayRKT {
public:
    using Rows = std::vector<std::shared_ptr<Dictionary>>;

    // No rows; position -1.
    DataArrayRKT();
    // The caller's rows; position 0.
    explicit DataArrayRKT(std::shared_ptr<Rows> rows);
    virtual ~DataArrayRKT() = default;

    // A copy for a report run: a new array of copies of the rows, at the same
    // position, so a caller that goes on changing its rows never races the run.
    // A null array copies as a null array.
    std::shared_ptr<DataArrayRKT> CopyForRun() const;

    // Empties the array held so far, then holds the given array (the caller's,
    // not a copy) and moves to position 0, also for an empty array.
    virtual void SetDataSource(std::shared_ptr<Rows> rows);

    // Adds the row at the end; before the first row, moves onto the first row.
    void Append(std::shared_ptr<Dictionary> row);
    bool BOF() const { return miCurrentDictionary == -1; }
    // The framework's EOF (a C macro name): before the first row or past the last.
    bool IsEOF() const;
    uint64_t RecordCount() const;
    void MoveFirst() { miCurrentDictionary = 0; }
    void MoveLast();
    void MoveNext() { ++miCurrentDictionary; }
    void MovePrevious() { --miCurrentDictionary; }
    // The row at the position, the object the array holds; none before the
    // first and past the last row.
    std::shared_ptr<Dictionary> CurrentRecord() const;
    // Removes the row at the position; the next row moves into its place.
    void DeleteRecord();
    // A new field: the name as given and the current row's value under it
    // (nothing when the row has no such column).
    DataArrayFieldRKT Field(const QString& name) const;
    uint32_t FieldCount() const;
    // The field of the current row's key at the 0-based index; none when that
    // key's text is empty.
    std::optional<DataArrayFieldRKT> IdxField(uint32_t index) const;
    int ColumnType(uint32_t index) const
    {
        (void)index;
        return 0;
    }
    void Close() {}
    void Edit() {}
    void Update() {}

    int64_t Position() const { return miCurrentDictionary; }

private:
    Rows& rows() const;
    // The row at the position, failing as the class comment says.
    const Dictionary& currentRow() const;

    std::shared_ptr<Rows> mardictRecords;
    int64_t miCurrentDictionary = -1;
};

#pragma once

#include <QVariant>
#include <cstdint>

// Rows that a ListSheet shows on demand, walked as a record set is: from its
// first row forward, the fields read of the row it stands on.
class IListRowSource {
public:
    virtual ~IListRowSource() = default;

    virtual int64_t RecordCount() const = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    // True once the walk has passed the last row (at once when there is none).
    virtual bool EndOfRows() const = 0;
    // Values of the row the walk stands on, by column from 0 (invalid when out
    // of range or past the last row).
    virtual int64_t FieldCount() const = 0;
    virtual QVariant Field(int64_t column) const = 0;
};

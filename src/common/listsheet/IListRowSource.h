#pragma once

#include <QVariant>
#include <cstdint>

// Rows that a ListSheet shows on demand. A record set implements it with a
// positioned read, so showing row n costs the same for every n.
class IListRowSource {
public:
    virtual ~IListRowSource() = default;

    virtual int64_t RecordCount() const = 0;
    // Positions on row n (from 0); false when there is no such row.
    virtual bool ReadRow(int64_t n) = 0;
    // Values of the row last read, by column from 0 (invalid when out of range).
    virtual int64_t FieldCount() const = 0;
    virtual QVariant Field(int64_t column) const = 0;
};

#pragma once

#include "common/listsheet/IListRowSource.h"

#include <memory>

class RecordSet;

// A record set as a ListSheet's row source: reading row n moves the set to
// it from where it stands, so the grid's usual top-to-bottom draws cost a
// step each. The row handler reads fields through Records().
class RecordSetRowSource : public IListRowSource {
public:
    explicit RecordSetRowSource(std::shared_ptr<RecordSet> records) : mRecords(std::move(records)) {}

    RecordSet* Records() const { return mRecords.get(); }

    int64_t RecordCount() const override;
    bool ReadRow(int64_t n) override;
    int64_t FieldCount() const override;
    QVariant Field(int64_t column) const override;

private:
    std::shared_ptr<RecordSet> mRecords;
};

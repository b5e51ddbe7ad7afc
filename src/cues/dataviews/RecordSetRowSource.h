#pragma once

#include "common/listsheet/IListRowSource.h"

#include <memory>

class RecordSet;

// A record set as a ListSheet's row source: the sheet's walk moves the set
// itself. The row handler reads fields through Records().
class RecordSetRowSource : public IListRowSource {
public:
    explicit RecordSetRowSource(std::shared_ptr<RecordSet> records) : mRecords(std::move(records)) {}

    RecordSet* Records() const { return mRecords.get(); }

    int64_t RecordCount() const override;
    void MoveFirst() override;
    void MoveNext() override;
    bool EndOfRows() const override;
    int64_t FieldCount() const override;
    QVariant Field(int64_t column) const override;

private:
    std::shared_ptr<RecordSet> mRecords;
};

/*
 * Walks a shared vector of rows with one signed index, which the move methods change without
 * checking it. The bounds are tested when a row is read: CurrentRecord answers null at -1 or past
 * the end, and currentRow turns that null, or a null row, into an exception for the field methods.
 * The rows are reached through rows(), which raises on a null array; CopyForRun tests the pointer
 * itself instead.
 */
#include "reports/kit/engine/DataArrayRKT.h"

#include "platform/runtime/OrvException.h"

DataArrayRKT::DataArrayRKT() : mardictRecords(std::make_shared<Rows>()) {}

// Delegating first gives SetDataSource an empty array to clear; without it rows() would raise on a
// null pointer.
DataArrayRKT::DataArrayRKT(std::shared_ptr<Rows> rows) : DataArrayRKT() { SetDataSource(std::move(rows)); }

void DataArrayRKT::SetDataSource(std::shared_ptr<Rows> rows)
{
    // The array held so far is emptied, even when it is the one given again.
    this->rows().clear();
    mardictRecords = std::move(rows);
    miCurrentDictionary = 0;
}

DataArrayRKT::Rows& DataArrayRKT::rows() const
{
    if (!mardictRecords)
        throw NilObjectException(QStringLiteral("DataArrayRKT"));
    return *mardictRecords;
}

void DataArrayRKT::Append(std::shared_ptr<Dictionary> row)
{
    rows().push_back(std::move(row));
    if (miCurrentDictionary == -1)
        miCurrentDictionary = 0;
}

// The size becomes signed before 1 is taken off, so an empty array gives -1 and position 0 already
// counts as past the end.
bool DataArrayRKT::IsEOF() const { return miCurrentDictionary == -1 || miCurrentDictionary > int64_t(rows().size()) - 1; }

uint64_t DataArrayRKT::RecordCount() const { return rows().size(); }

void DataArrayRKT::MoveLast() { miCurrentDictionary = int64_t(rows().size()) - 1; }

std::shared_ptr<Dictionary> DataArrayRKT::CurrentRecord() const
{
    if (IsEOF())
        return nullptr;
    // IsEOF has dealt with -1, so this catches -2 and lower, which MovePrevious can reach.
    if (miCurrentDictionary < 0)
        throw OutOfBoundsException(QStringLiteral("DataArrayRKT.CurrentRecord"));
    return rows()[size_t(miCurrentDictionary)];
}

const Dictionary& DataArrayRKT::currentRow() const
{
    const auto row = CurrentRecord();
    if (!row)
        throw NilObjectException(QStringLiteral("DataArrayRKT.Field"));
    return *row;
}

void DataArrayRKT::DeleteRecord()
{
    Rows& all = rows();
    if (miCurrentDictionary < 0 || miCurrentDictionary >= int64_t(all.size()))
        throw OutOfBoundsException(QStringLiteral("DataArrayRKT.DeleteRecord"));
    // The position stays: deleting the last of three rows leaves it at 2 with two rows left, which
    // IsEOF reports as the end.
    all.erase(all.begin() + miCurrentDictionary);
}

DataArrayFieldRKT DataArrayRKT::Field(const QString& name) const { return DataArrayFieldRKT(name, currentRow().Lookup(name)); }

uint32_t DataArrayRKT::FieldCount() const { return uint32_t(currentRow().Count()); }

std::optional<DataArrayFieldRKT> DataArrayRKT::IdxField(uint32_t index) const
{
    const Dictionary& row = currentRow();
    const QString key = row.Key(qsizetype(index));
    if (key.isEmpty())
        return std::nullopt;
    return Field(key);
}

std::shared_ptr<DataArrayRKT> DataArrayRKT::CopyForRun() const
{
    auto copy = std::make_shared<DataArrayRKT>();
    if (mardictRecords) {
        auto rows = std::make_shared<Rows>();
        rows->reserve(mardictRecords->size());
        // A null row is copied as null, so the indexes of the copy match the copied position.
        for (const auto& row : *mardictRecords)
            rows->push_back(row ? std::make_shared<Dictionary>(*row) : nullptr);
        copy->mardictRecords = std::move(rows);
    } else {
        copy->mardictRecords = nullptr;
    }
    copy->miCurrentDictionary = miCurrentDictionary;
    return copy;
}

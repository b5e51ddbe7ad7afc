/*
 * Runs one record operation, turns the record's error state into the command's error text and a
 * bool, and calls the refresh chosen at construction.
 */
#include "profiles/wheelloads/RecordCommand.h"

#include "records/activerecord/KE_ActiveRecord_Base.h"

RecordCommand::RecordCommand(const QString& actionText, Refresh refresh, Refresh ownRefresh)
    : CommandBase(actionText), mRefresh(refresh ? std::move(refresh) : std::move(ownRefresh))
{}

bool RecordCommand::RunRecord(KE_ActiveRecord_Base& record, Operation operation)
{
    switch (operation) {
    case Operation::Load: record.Load(); break;
    case Operation::Save: record.Save(); break;
    case Operation::Delete: record.Delete(); break;
    }
    if (!record.Error())
        return true;
    ErrorMsg(record.ErrorMessage());
    return false;
}

void RecordCommand::RefreshView() const
{
    // Both refreshes handed in may be empty, and calling an empty std::function throws.
    if (mRefresh)
        mRefresh();
}

/*
 * Answers grid lookups as an empty grid would, while changed-field recording still works through
 * CFixture.
 */
#include "commands/IRigDataView.h"

#include "records/rig/CFixture.h"

// 0 is the empty grid's row count, so here it means not found.
int64_t IRigDataView::GetFixturesListRowForDB_UUID(const QString&, ListRow*&) { return 0; }

int64_t IRigDataView::GetFixturesListColumnByName(const QString&) { return -1; }

void IRigDataView::FieldChanged(const QString& fieldName, QString& changedFields, int64_t changedBy)
{
    CFixture::RecordChangedField(changedFields, fieldName, changedBy);
}

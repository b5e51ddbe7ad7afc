#pragma once

#include <QString>
#include <cstdint>

class ListRow;

// What commands and windows below the rig data view ask of it. The view
// implements it; tests pass recording fakes. The operations with a body do
// what a view that shows no grid would do, so implementers add only what they
// draw.
class IRigDataView {
public:
    virtual ~IRigDataView() = default;
    virtual void UserActionDispatch(const QString& action) = 0;
    // Reloads the fixture grid.
    virtual void UpdateFixtureList() = 0;
    // Repaints the rows already in the grid and re-runs the selection handling;
    // reads nothing from the database.
    virtual void RefreshFixtureList() {}
    // Re-marks overlapping DMX addresses from the document's patch occupancy.
    virtual void UpdateDMXAddressColumn() {}
    // Shows the rig's status: "No Errors." or the number of overlapping DMX
    // addresses.
    virtual void DisplayStatus() {}
    // Rewrites the "Fixture Options" cells from the show's option states.
    virtual void UpdateFixtureOptionsColumn() {}

    // The index of the first grid row whose tag is the fixture UUID, with `row`
    // set to it. When no row has it, `row` is left as it was and the result is
    // the number of rows.
    virtual int64_t GetFixturesListRowForDB_UUID(const QString& uuid, ListRow*& row);
    // The index of the first shown column with that heading (a user column name
    // stands for its "User N" heading); -1 when no shown column has it.
    virtual int64_t GetFixturesListColumnByName(const QString& heading);
    // Records `fieldName` with the changed-by code in a changed-field list
    // ("Field:code" items separated by ","), replacing the field's item or
    // appending one; touches nothing else.
    virtual void FieldChanged(const QString& fieldName, QString& changedFields, int64_t changedBy);
};

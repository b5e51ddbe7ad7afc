/*
 * Writes one text into a fixture's row through FixtureFieldEdit and rewrites what the grid shows
 * for it. Execute takes the old state from ApplyFieldEdit and the fixture type from the row it
 * returns; Unexecute selects the row again, writes the old state back and passes on the same two
 * things. UpdateCell then picks the cells to change by column heading and handles the marker. The
 * old state in the members is replaced only while no refused undo is pending.
 */
#include "commands/CmdEditStringField.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/files/AppResources.h"
#include "platform/text/FwText.h"
#include "records/rig/CFixture.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QImage>

namespace {

const QString kWho = QStringLiteral("CmdEditStringField");

// The icon image of each mounting text; empty for a text without one.
QString MountingIconName(const QString& mounting)
{
    // The first text that matches decides, and two texts may share an icon: "Floor" and "Over
    // Rigged" both give Icon_Hang_Floor.
    static const std::pair<const char*, const char*> kIcons[] = {
        {"Hanging", "Icon_Hang_Down"},
        {"Floor", "Icon_Hang_Floor"},
        {"Over Rigged", "Icon_Hang_Floor"},
        {"Vertical Left", "Icon_Hang_Vertical_L"},
        {"Vertical Right", "Icon_Hang_Vertical_R"},
        {"Vertical Front", "Icon_Hang_VFront"},
        {"Vertical Back", "Icon_Hang_VRear"},
    };
    for (const auto& [text, icon] : kIcons)
        if (fw::TextEquals(mounting, QString::fromLatin1(text)))
            return QString::fromLatin1(icon);
    return QString();
}

} // namespace

CmdEditStringField::CmdEditStringField(const QString& uuid, const QString& newValue, const QString& fieldName,
                                       const QString& columnName, int64_t fieldChangedBy)
    : CommandBase(QStringLiteral("Edit ") + columnName + QStringLiteral(" cell")), mUUID(uuid), mNewValue(newValue),
      mFieldName(fieldName), mColumnName(columnName), mFieldChangedBy(fieldChangedBy)
{}

void CmdEditStringField::Execute()
{
    ClearErrorState();
    std::optional<QVariant> old;
    QString oldChangedFields = mOldChangedFields;
    FixtureFieldEdit::StoredNulls oldNulls;
    auto row = FixtureFieldEdit::ApplyFieldEdit(*this, kWho, mUUID, mFieldName, mFieldChangedBy, mNewValue, true, old,
                                                oldChangedFields, oldNulls);
    // The members change only when an old value was read. If "A" became "B" and the undo was
    // refused, the row now reads "B", and taking that over would lose the "A" that undo has to
    // restore.
    if (old && !mUndoRefused) {
        mOldValue = old->toString();
        mOldChangedFields = oldChangedFields;
        mOldNulls = oldNulls;
    }
    if (row)
        UpdateCell(mNewValue, row->Field(QStringLiteral("FixtureType"))->StringValue(), false);
}

void CmdEditStringField::Unexecute()
{
    ClearErrorState();
    auto rs = FixtureFieldEdit::SelectFixtureRow(mFieldName, mUUID, true);
    if (!rs || rs->RecordCount() < 1) {
        ErrorMsg(QStringLiteral("Could not find database entry - DB UUID : ") + mUUID + QStringLiteral(" Field : ") + mFieldName);
        return;
    }
    const int64_t rowID = rs->Field(QStringLiteral("rowID"))->IntegerValue();
    // The type is needed after the write, when a lamp edit is undone: the lamp power text is
    // looked up by fixture type and lamp together.
    const QString fixtureType = rs->Field(QStringLiteral("FixtureType"))->StringValue();
    QString dbError;
    // On a refusal the method returns before the grid is touched, so the cell goes on showing the
    // edit that the row still holds.
    mUndoRefused = !FixtureFieldEdit::WriteFieldBack(rowID, mFieldName, mOldValue, mOldChangedFields, mOldNulls, dbError);
    if (mUndoRefused) {
        ErrorMsg(QStringLiteral("Unable to set ") + mFieldName + QStringLiteral(" for fixtures. DB Error : ") + dbError);
        return;
    }
    UpdateCell(mOldValue, fixtureType, true);
}

void CmdEditStringField::UpdateCell(const QString& value, const QString& fixtureType, bool restoreMarker)
{
    IRigDataView* rig = IDocumentWindow::Require(kWho).viewRigData();
    if (!rig)
        return;
    ListRow* row = nullptr;
    rig->GetFixturesListRowForDB_UUID(mUUID, row);
    if (!row)
        return; // a fixture filtered out of the grid has no cell to rewrite
    // A negative index means the grid has no such column; the row in the database is already
    // written by then, so only the display is skipped.
    const int64_t col = rig->GetFixturesListColumnByName(mColumnName);
    if (col < 0)
        return;

    if (fw::TextEquals(mColumnName, QStringLiteral("Mounting"))) {
        // The mounting cell finds its column itself, as the method is public and can be called
        // without UpdateCell; the marker is still set below.
        SetListMountingCell(row, value);
    } else if (fw::TextEquals(mColumnName, modRigDataLanguageStrings::kRigDataColumnHeading_Lamp())) {
        row->CellText(col, value);
        // The power cell follows the lamp in both directions, since undo passes the old lamp as
        // value. It gets new text only: the marker goes to the lamp cell, and a missing power
        // column is passed over.
        const int64_t powerCol = rig->GetFixturesListColumnByName(modRigDataLanguageStrings::kRigDataColumnHeading_LampPower());
        if (powerCol >= 0)
            row->CellText(powerCol, ProfileCacheTools::GetLampPowerText(fixtureType, value));
    } else {
        row->CellText(col, value);
    }

    if (restoreMarker) {
        row->CellMarker(col, mOldListMarker);
    } else {
        // Reading the marker comes before setting the new one, or undo would put back the
        // changed-field marker instead of the one found.
        if (!mUndoRefused)
            mOldListMarker = row->CellMarker(col);
        row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
    }
}

void CmdEditStringField::SetListMountingCell(ListRow* row, const QString& mounting)
{
    if (!row)
        return;
    IRigDataView* rig = IDocumentWindow::Require(kWho).viewRigData();
    // Without a rig data view the column counts as missing, so one test covers both cases.
    const int64_t col = rig ? rig->GetFixturesListColumnByName(QStringLiteral("Mounting")) : -1;
    if (col < 0)
        return;
    row->CellText(col, mounting);
    // A text without an icon leaves the cell's icon as it was.
    const QString icon = MountingIconName(mounting);
    if (!icon.isEmpty())
        row->CellIcon(col, std::make_shared<QImage>(AppResources::Picture(icon, true)));
}

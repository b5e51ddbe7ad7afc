/*
 * Puts resized photos into one cue row and puts the former ones back on undo. Create turns the set
 * slots of the resize result into column names and keeps two byte lists beside them, the new bytes
 * and those the row holds at that moment. Both directions then go through write, which differs
 * only in the list it binds. The group runs such commands as one step and passes a single photo
 * view refresh along with them.
 */
#include "photos/resize/CmdResizeCuePhoto.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "records/cues/CCueList_CueInfo.h"

namespace {

const QString kWho = QStringLiteral("CmdResizeCuePhoto");

void refreshPhotoViews()
{
    if (IPhotoViewsRefresh* views = IPhotoViewsRefresh::Current())
        views->RefreshCuePhotoRecords();
}

} // namespace

std::shared_ptr<CmdResizeCuePhoto> CmdResizeCuePhoto::Create(const QString& uuid, const ResizeImages::ChangedPhotos& changed,
                                                             std::shared_ptr<SQLiteDatabase> db, QString& error)
{
    // Clearing the error first lets a caller tell the null results apart: empty text means no slot
    // changed, any other text means the row could not be read.
    error.clear();
    if (!ResizeImages::AnyChanged(changed))
        return nullptr;
    std::shared_ptr<CmdResizeCuePhoto> command(new CmdResizeCuePhoto);
    command->mDb = db;
    command->mUUID = uuid;
    // Columns, new bytes and old bytes share one index, so unchanged slots are skipped in all
    // three. With slots 2 and 4 set, index 0 is Image2 and index 1 is Image4.
    for (size_t i = 0; i < changed.size(); ++i)
        if (changed[i]) {
            command->mColumns << QStringLiteral("Image%1").arg(i + 1);
            command->mNewBytes.push_back(std::make_unique<KeptPhotoBytes>(*changed[i]));
        }
    if (!db) {
        error = kWho + QStringLiteral(" - the cue ") + uuid + QStringLiteral(" could not be read: no show database");
        return nullptr;
    }
    const QString sql = QStringLiteral("SELECT ") + command->mColumns.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM CueList_CueInfo WHERE UUID = ?");
    auto stmt = db->Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect({uuid}) : nullptr;
    if (!rs || rs->RecordCount() < 1) {
        error = kWho + QStringLiteral(" - the cue ") + uuid + QStringLiteral(" could not be read: ")
                + (rs ? QStringLiteral("no such row") : db->ErrorMessage());
        return nullptr;
    }
    for (int i = 0; i < command->mColumns.size(); ++i) {
        // Record fields count from 1, the column list from 0.
        const DatabaseField* stored = rs->IdxField(i + 1);
        command->mOldBytes.push_back(
            std::make_unique<KeptPhotoBytes>(stored->Value().isNull() ? QByteArray() : stored->BlobValue()));
    }
    return command;
}

bool CmdResizeCuePhoto::write(bool undo)
{
    if (!mDb) {
        ErrorMsg(kWho + QStringLiteral(" - no show database is open."));
        return false;
    }
    QString sql = QStringLiteral("UPDATE CueList_CueInfo SET ");
    for (int i = 0; i < mColumns.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + mColumns[i] + QStringLiteral(" = ?");
    sql += QStringLiteral(" WHERE UUID = ?");
    // An UPDATE that matches no row still succeeds in SQLite, so a removed cue has to be looked
    // for first to be reported.
    auto find = mDb->Prepare(QStringLiteral("SELECT rowID FROM CueList_CueInfo WHERE UUID = ?"));
    auto rs = find ? find->SQLSelect({mUUID}) : nullptr;
    if (!rs) {
        ErrorMsg(mDb->ErrorMessage());
        return false;
    }
    if (rs->RecordCount() < 1) {
        ErrorMsg(kWho + QStringLiteral(" - the cue ") + mUUID + QStringLiteral(" is no longer in the show, so ")
                 + (undo ? QStringLiteral("its photos are not restored.") : QStringLiteral("its photos are not written.")));
        return false;
    }
    // All kept bytes are fetched before the update is prepared, so one unreadable photo ends the
    // step with the row untouched.
    std::vector<QByteArray> bytes;
    for (const auto& kept : undo ? mOldBytes : mNewBytes) {
        std::optional<QByteArray> b = kept->Bytes();
        if (!b) {
            ErrorMsg(kWho + QStringLiteral(" - the kept photos of the cue ") + mUUID
                     + QStringLiteral(" could not be read back."));
            return false;
        }
        bytes.push_back(std::move(*b));
    }
    auto stmt = mDb->Prepare(sql);
    const bool ok = stmt && stmt->Execute([&](SQLiteBinder& b) {
        for (int i = 0; i < mColumns.size(); ++i) {
            // A slot that held no photo goes back to no photo, not to an empty blob.
            if (bytes[size_t(i)].isNull())
                b.Null(i);
            else
                b.Blob(i, bytes[size_t(i)]);
        }
        // Binding counts from 0, so the UUID follows the photos: for Image2 and Image4 they take 0
        // and 1, the UUID takes 2.
        b.Text(int(mColumns.size()), mUUID);
    });
    if (!ok) {
        ErrorMsg(mDb->ErrorMessage());
        return false;
    }
    return true;
}

// A command's errors stay with it: every later run reports them again, its
// own texts added after them.
void CmdResizeCuePhoto::Execute() { write(false); }

void CmdResizeCuePhoto::Unexecute() { write(true); }

void CmdGrpResizeCuePhoto::Execute()
{
    RunChildrenThen(true, [] { refreshPhotoViews(); });
}

void CmdGrpResizeCuePhoto::Unexecute()
{
    RunChildrenThen(false, [] { refreshPhotoViews(); });
}

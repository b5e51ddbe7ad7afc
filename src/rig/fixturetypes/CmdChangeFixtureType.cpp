#include "rig/fixturetypes/CmdChangeFixtureType.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPatchCache.h"
#include "commands/IPatchSystem.h"
#include "db/ShowDBTools.h"
#include "records/rig/CFixture.h"

namespace {

const QString kWho = QStringLiteral("CmdChangeFixtureType");

} // namespace

CmdChangeFixtureType::CmdChangeFixtureType(std::unique_ptr<CFixture> fixture)
    : CommandBase(QStringLiteral("Change Fixture Type")), mFixture(std::move(fixture))
{}

CmdChangeFixtureType::~CmdChangeFixtureType() = default;

const QStringList& CmdChangeFixtureType::ChangedColumns()
{
    static const QStringList columns
        = {QStringLiteral("FixtureType"),       QStringLiteral("NumDMXChans"), QStringLiteral("DMXProfile"),
           QStringLiteral("DeviceType"),        QStringLiteral("Lamp"),        QStringLiteral("FrontLens"),
           QStringLiteral("InternalLens"),      QStringLiteral("Bay1Option"),  QStringLiteral("Bay2Option"),
           QStringLiteral("FixtureOptionState")};
    return columns;
}

bool CmdChangeFixtureType::write(const CFixture& fixture)
{
    QList<QPair<QString, QVariant>> values;
    for (const QString& column : ChangedColumns())
        values.append({column, fixture.GetSavedFieldValue(column)});
    QString dbError;
    if (!FixtureFieldEdit::WriteFixtureColumns(fixture.UUID, values, fixture.GetSavedFieldValue(QStringLiteral("ChangedFields")),
                                               dbError)) {
        // The database's own message is the whole report: the history names the command.
        ErrorMsg(dbError);
        return false;
    }
    return true;
}

void CmdChangeFixtureType::Execute()
{
    if (!mFixture)
        return;
    // After a refused undo the row and the footprint are still the new ones.
    mApplied = mUndoRefused;
    auto old = std::make_unique<CFixture>(mFixture->UUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    // Read again keeping the row's NULLs: the undo gives them back as NULL.
    old->KeepStoredNulls();
    old->Load();
    if (old->IsNew() || old->Error()) {
        mOldFixture.reset();
        ErrorMsg(QStringLiteral("Could not find database entry - DB UUID : ") + mFixture->UUID);
        return;
    }
    const int64_t storedChans = old->NumDMXChans;
    if (!mOldFixture || !mUndoRefused)
        mOldFixture = std::move(old);
    if (!write(*mFixture))
        return;
    mApplied = true;
    repatch(*mFixture, storedChans, mFixture->NumDMXChans);
}

void CmdChangeFixtureType::Unexecute()
{
    if (!mOldFixture)
        return;
    mUndoRefused = !write(*mOldFixture);
    if (mUndoRefused)
        return;
    // After a failed Execute the copy still goes back, but the footprint stays:
    // that Execute never moved it, and releasing the new one would free slots
    // another fixture holds.
    if (!mApplied)
        return;
    mApplied = false;
    repatch(*mOldFixture, mFixture->NumDMXChans, mOldFixture->NumDMXChans);
}

void CmdChangeFixtureType::repatch(const CFixture& fixture, int64_t fromCount, int64_t toCount)
{
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    // The stored patch is the one the fixture had: the type change moves no address.
    const CFixture& patch = mOldFixture ? *mOldFixture : fixture;
    if (IPatchSystem* system = doc.GetPatchSystem(patch.DMXSystem)) {
        system->Unpatch(patch.DMXUniverse, patch.DMXAddress, fromCount);
        system->Patch(patch.DMXUniverse, patch.DMXAddress, toCount);
    }
    if (IPatchCache* cache = doc.GetPatchCache())
        cache->PatchInCache(fixture);
}

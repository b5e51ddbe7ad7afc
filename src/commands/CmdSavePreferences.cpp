#include "commands/CmdSavePreferences.h"

#include "commands/IDocumentWindow.h"
#include "commands/IPresetDocumentationView.h"
#include "commands/IRigDataView.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"

#include <utility>

namespace {

IDocumentWindow& document()
{
    IDocumentWindow* w = IDocumentWindow::Current();
    if (!w)
        throw NilObjectException(QStringLiteral("CmdSavePreferences - no show is open"));
    return *w;
}

// Installs and stores `record`. A store the show refuses (a table that takes
// no writes) leaves the show holding the record the window had, so the window
// takes that one back: it never uses, nor later stores, what was refused.
void install(IDocumentWindow& doc, const CDocumentPreferencesPtr& record, QString& refusal)
{
    const CDocumentPreferencesPtr held = doc.mDocumentPreferences();
    const SQLiteDatabase::WriteTally before = SQLiteDatabase::ThreadWriteTally();
    doc.SetDocumentPreferences(record);
    refusal.clear();
    doc.SaveShowPreferencesInStep(refusal);
    if (SQLiteDatabase::ThreadWriteTally().refused > before.refused)
        doc.SetDocumentPreferences(held);
}

} // namespace

CmdSavePreferences::CmdSavePreferences(CDocumentPreferencesPtr newObject)
    : CommandBase(QStringLiteral("Change Preferences")), mNewObject(std::move(newObject))
{}

void CmdSavePreferences::refreshViews()
{
    IDocumentWindow& doc = document();
    if (IRigDataView* rig = doc.viewRigData()) {
        const bool formatChanged = mPreviousObject
                                   && (mNewObject->UniverseFormat != mPreviousObject->UniverseFormat
                                       || mNewObject->UniverseStartAtZero != mPreviousObject->UniverseStartAtZero);
        if (formatChanged)
            rig->UserActionDispatch(QStringLiteral("Rebuild Filter"));
        rig->UpdateFixtureList();
    }
}

void CmdSavePreferences::Execute()
{
    IDocumentWindow& doc = document();
    // The window holds the new record already only when the show rolled this
    // redo back by itself after the record was installed (a full disk at the
    // commit): the record to go back to is then still the one kept before.
    if (!mPreviousObject || !mNewObject || doc.mDocumentPreferences() != mNewObject)
        mPreviousObject = doc.mDocumentPreferences();
    if (mNewObject) {
        install(doc, mNewObject, mRefusal);
        refreshViews();
    }
    if (IPresetDocumentationView* presets = doc.viewPresetDocumentation())
        presets->RefreshPresetList_PriorityColumn();
}

bool CmdSavePreferences::TellRefusedStep()
{
    if (mRefusal.isEmpty())
        return false;
    IDocumentWindow* doc = IDocumentWindow::Current();
    const QString refusal = std::exchange(mRefusal, QString());
    return doc && doc->TellShowPreferencesRefused(refusal);
}

bool CmdSavePreferences::TellRefusedCommit(const QString& databaseMessage)
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    return doc && doc->TellShowPreferencesRefused(databaseMessage);
}

void CmdSavePreferences::Unexecute()
{
    IDocumentWindow& doc = document();
    if (mNewObject) {
        install(doc, mPreviousObject, mRefusal);
        refreshViews();
    }
    if (IPresetDocumentationView* presets = doc.viewPresetDocumentation())
        presets->RefreshPresetList_PriorityColumn();
}

#include "commands/CmdSavePreferences.h"

#include "commands/IDocumentWindow.h"
#include "commands/IPresetDocumentationView.h"
#include "commands/IRigDataView.h"
#include "platform/runtime/OrvException.h"

namespace {

IDocumentWindow& document()
{
    IDocumentWindow* w = IDocumentWindow::Current();
    if (!w)
        throw NilObjectException(QStringLiteral("CmdSavePreferences - no show is open"));
    return *w;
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
        doc.SetDocumentPreferences(mNewObject);
        doc.SaveShowPreferences();
        refreshViews();
    }
    if (IPresetDocumentationView* presets = doc.viewPresetDocumentation())
        presets->RefreshPresetList_PriorityColumn();
}

void CmdSavePreferences::Unexecute()
{
    IDocumentWindow& doc = document();
    if (mNewObject) {
        doc.SetDocumentPreferences(mPreviousObject);
        doc.SaveShowPreferences();
        refreshViews();
    }
    if (IPresetDocumentationView* presets = doc.viewPresetDocumentation())
        presets->RefreshPresetList_PriorityColumn();
}

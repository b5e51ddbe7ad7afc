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

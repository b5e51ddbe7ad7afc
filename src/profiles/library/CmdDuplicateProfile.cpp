/*
 * Saves a copied profile and its wheel loads, and deletes them on undo, each direction in one
 * transaction of the base class. A failed write does not stop the step: its text is noted, the
 * remaining records are still tried, and the base then rolls all back. The loops do without
 * saveLoads and deleteLoads, whose shared prefix cannot name the failing load.
 */
#include "profiles/library/CmdDuplicateProfile.h"

namespace {

// For a profile Spot and the message "disk full", a failed save reads "Cmd Duplicate - Profile
// Save : Spot Error : disk full".
QString failure(const char* what, const QString& name, const QString& message)
{
    return QString::fromLatin1(what) + name + QStringLiteral(" Error : ") + message;
}

QString failure(const char* what, const QString& name, const KE_ActiveRecord_Base& record)
{
    return failure(what, name, record.ErrorMessage());
}

const char* const kProfileSave = "Cmd Duplicate - Profile Save : ";
const char* const kProfileDelete = "Cmd Duplicate - Profile Delete : ";

} // namespace

CmdDuplicateProfile::CmdDuplicateProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads)
    : CmdProfileBase(QStringLiteral("Duplicate Profile"), std::move(profile), std::move(loads))
{}

void CmdDuplicateProfile::Execute()
{
    runStep(
        "CmdDuplicateProfile.Execute", true,
        [this] {
            mProfile->Save();
            if (mProfile->Error())
                ErrorMsg(failure(kProfileSave, mProfile->Name, *mProfile));
            for (CWheelLoad& load : mLoadArray) {
                if (!load.Database())
                    load.ChangeDatabase(mProfile->Database(), QStringLiteral("WheelLoad"));
                load.WheelLoad_ProfileName = mProfile->Name;
                // A new copy has a row only once the profile is saved, so the loads come second.
                load.WheelLoad_ProfileRowID = mProfile->GetRowID();
                load.Save();
                if (load.Error())
                    ErrorMsg(failure("Cmd Duplicate - Load Save : ", load.WheelLoad_Name, load));
            }
        },
        [] { refreshView(QString(), true); });
}

void CmdDuplicateProfile::Unexecute()
{
    runStep(
        "CmdDuplicateProfile.Unexecute", false,
        [this] {
            mProfile->Delete();
            if (mProfile->Error())
                ErrorMsg(failure(kProfileDelete, mProfile->Name, *mProfile));
            for (CWheelLoad& load : mLoadArray) {
                load.Delete();
                if (load.Error())
                    ErrorMsg(failure("Cmd Duplicate - Load Delete : ", load.WheelLoad_Name, load));
            }
        },
        [] { refreshView(QString(), false); });
}

// Used when the begin or commit is refused: no single record failed, so the profile's name stands
// for the step.
QString CmdDuplicateProfile::refusedCommitText(bool executes, const QString& message) const
{
    return failure(executes ? kProfileSave : kProfileDelete, mProfile ? mProfile->Name : QString(), message);
}

#include "profiles/library/CmdDuplicateProfile.h"

namespace {

QString failure(const char* what, const QString& name, const KE_ActiveRecord_Base& record)
{
    return QString::fromLatin1(what) + name + QStringLiteral(" Error : ") + record.ErrorMessage();
}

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
                ErrorMsg(failure("Cmd Duplicate - Profile Save : ", mProfile->Name, *mProfile));
            for (CWheelLoad& load : mLoadArray) {
                if (!load.Database())
                    load.ChangeDatabase(mProfile->Database(), QStringLiteral("WheelLoad"));
                load.WheelLoad_ProfileName = mProfile->Name;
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
                ErrorMsg(failure("Cmd Duplicate - Profile Delete : ", mProfile->Name, *mProfile));
            for (CWheelLoad& load : mLoadArray) {
                load.Delete();
                if (load.Error())
                    ErrorMsg(failure("Cmd Duplicate - Load Delete : ", load.WheelLoad_Name, load));
            }
        },
        [] { refreshView(QString(), false); });
}

#pragma once

#include "db/upgrade/IUpgradeHost.h"

// The program's IUpgradeHost: the upgrade steps' progress windows are
// dlogGenericProgress windows, and the options text of old option rows is the
// one CProfileOption builds from options filled field by field, and a profile row
// is a CFixtureProfileRowID. App installs it
// at start-up, before the libraries open; tests install the same one. Main thread.
class UpgradeHost : public IUpgradeHost {
public:
    std::unique_ptr<Progress> ShowProgress(const QString& title) override;
    QString OptionsText(const QList<OptionRow>& rows) override;
    std::unique_ptr<ProfileRow> LoadProfileRow(int64_t rowID, std::shared_ptr<SQLiteDatabase> db, const QString& table) override;

    static UpgradeHost& Instance();
    // Installs Instance() as the upgrade steps' host.
    static void Install();
};

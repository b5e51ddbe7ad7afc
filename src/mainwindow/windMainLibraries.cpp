// Fixture profiles, wheel loads and gobos between the libraries and the
// window's show.
#include "mainwindow/windMain.h"

#include "mainwindow/ExchangeDocument.h"
#include "profiles/exchange/GoboLibraryExchange.h"
#include "profiles/exchange/ProfileLibraryExchange.h"
#include "rig/view/cntRigData.h"

// Passes the window's requests for wheel loads, gobos and fixture profiles on to the two library
// exchange classes, which do the copying, updating and clearing out. Each method wraps this window
// in an ExchangeDocument that lives just for the one call, so nothing is carried from one request
// to the next. Answers that the exchange gives are dropped, except for the load copy, which
// returns its result, and the processing of the show's profiles, which uses it to decide whether
// the patch and rig view are refreshed.
bool windMain::CopyLoadFromProfileToShow(const QString& libraryLoadUUID, const QString& loadName, bool unused)
{
    ExchangeDocument doc(*this);
    return GoboLibraryExchange::CopyLoadFromProfileToShow(doc, libraryLoadUUID, loadName, unused);
}

void windMain::CopyGobosForLoadToShowDB(const CWheelLoad* load)
{
    ExchangeDocument doc(*this);
    GoboLibraryExchange::CopyGobosForLoadToShowDB(doc, load);
}

void windMain::AddGoboToShowDB(const QString& manufacturer, const QString& reference, bool rewrite)
{
    ExchangeDocument doc(*this);
    GoboLibraryExchange::AddGoboToShowDB(doc, manufacturer, reference, rewrite);
}

void windMain::UpdateGoboInShowDB(const QString& manufacturer, const QString& reference)
{
    ExchangeDocument doc(*this);
    GoboLibraryExchange::UpdateGoboInShowDB(doc, manufacturer, reference);
}

void windMain::ProcessShowGoboDatabase()
{
    ExchangeDocument doc(*this);
    GoboLibraryExchange::ProcessShowGoboDatabase(doc);
}

void windMain::CopyProfileToShow(const QString& profileName)
{
    ExchangeDocument doc(*this);
    ProfileLibraryExchange::CopyProfileToShow(doc, profileName);
}

void windMain::CopyProfileToLibrary(const QString& profileName)
{
    ExchangeDocument doc(*this);
    ProfileLibraryExchange::CopyProfileToLibrary(doc, profileName);
}

void windMain::ProcessShowProfileDatabase()
{
    ExchangeDocument doc(*this);
    // The exchange runs before the view is tested, so the show's profiles are processed even when
    // no rig view exists.
    if (!ProfileLibraryExchange::ProcessShowProfileDatabase(doc) || !mViewRigData)
        return;
    // Occupancy is read anew from the show first, so that the address column is redrawn from
    // current data.
    LoadPatchedUniverseArray();
    mViewRigData->UpdateFixtureList();
    mViewRigData->UpdateDMXAddressColumn();
    mViewRigData->DisplayStatus();
}

void windMain::AddProfileToShow(const QString& profileName)
{
    ExchangeDocument doc(*this);
    ProfileLibraryExchange::AddProfileToShow(doc, profileName);
}

void windMain::UpdateProfileInShow(const QString& profileName)
{
    ExchangeDocument doc(*this);
    ProfileLibraryExchange::UpdateProfileInShow(doc, profileName);
}

void windMain::RemoveUnusedGobosFromShowGoboDatabase()
{
    ExchangeDocument doc(*this);
    GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(doc);
}

void windMain::RemoveUnusedProfilesFromShowProfileDatabase()
{
    ExchangeDocument doc(*this);
    ProfileLibraryExchange::RemoveUnusedProfilesFromShowProfileDatabase(doc);
}

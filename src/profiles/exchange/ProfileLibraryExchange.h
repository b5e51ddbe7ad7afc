#pragma once

#include <QString>
#include <cstdint>

class ILibraryExchangeDocument;

// Fixture profiles, always with their wheel loads, between the profile library
// (ProfileDBTools) and a show's Profile_FixtureProfiles and Profile_WheelLoad. A
// profile is the same profile on both sides by its exact Name; its TimeStamp marks
// the version. Each copy replaces the target's old copy in one transaction: when
// the new copy cannot be written, the old one is kept.
namespace ProfileLibraryExchange {

// The show's copy of the profile becomes the library's version (nothing when the
// library lacks it).
void CopyProfileToShow(ILibraryExchangeDocument& doc, const QString& name);
// The library's version becomes the show's copy (nothing when the show lacks it).
void CopyProfileToLibrary(ILibraryExchangeDocument& doc, const QString& name);
// Reconciles every profile of the show with the library (once per opened show):
// missing ones go to the library, differing versions are settled by the conflict
// dialog, and the number added is reported. True when a profile was copied
// either way, so that what shows profile values can be filled again.
bool ProcessShowProfileDatabase(ILibraryExchangeDocument& doc);
// Copies the profile into the show only when the show lacks it.
void AddProfileToShow(ILibraryExchangeDocument& doc, const QString& name);
// Refreshes the show's copy only when the show has one.
void UpdateProfileInShow(ILibraryExchangeDocument& doc, const QString& name);
// Deletes the show's profiles that no fixture uses, with their wheel loads.
void RemoveUnusedProfilesFromShowProfileDatabase(ILibraryExchangeDocument& doc);
// ProfileDatabaseVersion of the show's VersionInfo row 1; 0 when there is none.
int64_t GetShowProfileDatabaseVersion(ILibraryExchangeDocument& doc);

} // namespace ProfileLibraryExchange

#include "db/ProfileDBTools.h"

#include "common/modTextMeasure.h"
#include "db/LibraryDBSchema.h"
#include "db/LibraryFiles.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "records/CFixtureProfile.h"
#include "records/CProfileCache.h"
#include "records/CWheelLoad.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <mutex>

namespace ProfileDBTools {

namespace {

std::mutex gMutex;
std::shared_ptr<SQLiteDatabase> gProfileDB;
std::shared_ptr<CProfileCache> gProfileCache; // under gMutex; callers work on their own reference

std::shared_ptr<CProfileCache> cache()
{
    std::lock_guard lock(gMutex);
    return gProfileCache;
}

const QString kVersionColumn = QStringLiteral("ProfileDatabaseVersion");

std::shared_ptr<SQLiteDatabase> requireDB(const char* where)
{
    auto db = ProfileDB();
    if (!db)
        throw NilObjectException(QString::fromLatin1(where));
    return db;
}

RecordSetPtr selectBound(const QString& sql, const QVariantList& values)
{
    auto db = requireDB("ProfileDBTools");
    auto stmt = db->Prepare(sql);
    if (!stmt)
        return nullptr;
    return stmt->SQLSelect(values);
}

QString text(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f ? f->StringValue() : QString();
}

bool flag(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f && f->BooleanValue();
}

QString numbered(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

// The rows are added with the popup's signals held back, so that only the final
// selection reaches its change handler, as a user's choice would.
class PopupFill {
public:
    explicit PopupFill(QComboBox* popup) : mPopup(popup)
    {
        mPopup->clear();
        mPopup->blockSignals(true);
    }
    ~PopupFill()
    {
        mPopup->setCurrentIndex(-1);
        mPopup->blockSignals(false);
        if (mSelected >= 0)
            mPopup->setCurrentIndex(mSelected);
    }
    int add(const QString& rowText)
    {
        mPopup->addItem(rowText);
        return mPopup->count() - 1;
    }
    void setTag(int row, const QVariant& tag) { mPopup->setItemData(row, tag); }
    void select(int row) { mSelected = row; }
    int count() const { return mPopup->count(); }

private:
    QComboBox* mPopup;
    int mSelected = -1;
};

// Lens and DMX mode popups: entries 1 to 20 with a non-empty name.
void fillNumbered(const QString& profileName, QComboBox* popup, const QString& toSelect, const char* namePrefix,
                  const char* defaultPrefix, bool escapeAndTag)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = SelectProfileByName(profileName);
    if (!rs || rs->RecordCount() < 1)
        return;
    for (int n = 1; n <= 20; ++n) {
        const QString name = text(*rs, numbered(namePrefix, n));
        if (name.isEmpty())
            continue;
        const int row = fill.add(escapeAndTag ? EscapeAmpersands(name) : name);
        if (escapeAndTag)
            fill.setTag(row, QVariant::fromValue<qint64>(n));
        if (!toSelect.isEmpty()) {
            if (fw::TextEquals(name, toSelect))
                fill.select(row);
        } else if (flag(*rs, numbered(defaultPrefix, n))) {
            fill.select(row);
        }
    }
    rs->Close();
}

void fillBay(const QString& profileName, QComboBox* popup, const QString& toSelect, int bay)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = SelectProfileByName(profileName);
    if (!rs || rs->RecordCount() < 1)
        return;
    const QString suffix = QString::number(bay);
    const QString defaultItem = text(*rs, QStringLiteral("Bay_DefaultItem") + suffix);
    QStringList items;
    if (!defaultItem.isEmpty())
        items << defaultItem;
    for (const char* letter : {"A", "B", "C", "D"}) {
        const QString item = text(*rs, QStringLiteral("Bay_OptionalItem") + QLatin1String(letter) + suffix);
        if (!item.isEmpty())
            items << item;
    }
    for (const QString& item : items)
        fill.add(item);
    if (!toSelect.isEmpty()) {
        for (int i = 0; i < items.size(); ++i)
            if (fw::TextEquals(items.at(i), toSelect))
                fill.select(i);
    } else if (!defaultItem.isEmpty()) {
        fill.select(0);
    }
    rs->Close();
}

} // namespace

std::shared_ptr<SQLiteDatabase> ProfileDB()
{
    std::lock_guard lock(gMutex);
    return gProfileDB;
}

void SetProfileDB(std::shared_ptr<SQLiteDatabase> db)
{
    std::lock_guard lock(gMutex);
    gProfileDB = std::move(db);
}

bool CreateProfileDatabase()
{
    auto db = requireDB("ProfileDBTools.CreateProfileDatabase");
    const QString versionTitle = QStringLiteral("Profile VersionInfo Database Error");
    return LibraryFiles::CreateLibraryFile(
        *db, QStringLiteral("Profile Database Error"),
        {{ShowDBSchema::CreateTableSQL(LibraryDBSchema::ProfileVersionInfo()), versionTitle},
         {LibraryDBSchema::VersionRowInsertSQL(kVersionColumn, LibraryDBSchema::kProfileDatabaseVersion), versionTitle},
         {ShowDBSchema::CreateTableSQL(LibraryDBSchema::FixtureProfiles()), QStringLiteral("Profile Database Error")},
         {ShowDBSchema::CreateTableSQL(LibraryDBSchema::WheelLoad()), QStringLiteral("Profile Wheel Load Database Error")}});
}

int64_t GetProfileDatabaseVersion()
{
    return LibraryFiles::ReadVersion(ProfileDB(), kVersionColumn);
}

void DisplayProfileDatabaseError(bool rollback)
{
    auto db = requireDB("ProfileDBTools.DisplayProfileDatabaseError");
    const QString eol = fw::EndOfLine();
    Prompts::instance().MsgBox(QStringLiteral("Profile Database Error: ") + QString::number(db->ErrorCode()) + eol + eol +
                               db->ErrorMessage());
    if (rollback)
        db->Rollback();
}

void UpdateProfileDatabaseSchema()
{
    Prompts::instance().MsgBox(QStringLiteral("Profile Database created with an earlier software version.") +
                               fw::EndOfLine() + QStringLiteral("Database will be updated."));
    // The steps from the older layouts (1 to 4) are not part of this build yet; a
    // file that no step can take is left exactly as it is.
    bool upgraded = GetProfileDatabaseVersion() >= LibraryDBSchema::kProfileDatabaseVersion;
    if (upgraded)
        Prompts::instance().MsgBox(QStringLiteral("Fixture Profile database updated to v") +
                                   QString::number(LibraryDBSchema::kProfileDatabaseVersion));
    else
        Prompts::instance().MsgBox(QStringLiteral("An error occured while attempting to upgrade the database."));
}

std::shared_ptr<RecordSet> SelectProfileByName(const QString& name)
{
    return selectBound(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"), {name});
}

bool IsProfileNameInLibrary(const QString& name)
{
    if (name.isEmpty())
        return false;
    RecordSetPtr rs = SelectProfileByName(name);
    if (!rs || rs->RecordCount() < 1)
        return false;
    rs->Close();
    return true;
}

QStringList GetProfileWheelLoadUUIDs(const QString& name)
{
    QStringList uuids;
    RecordSetPtr rs = selectBound(QStringLiteral("SELECT UUID FROM WheelLoad WHERE WheelLoad_ProfileName = ?"), {name});
    if (!rs)
        return uuids;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        uuids << rs->IdxField(1)->StringValue();
    rs->Close();
    return uuids;
}

QString PackParameters(const QStringList& parameters)
{
    return parameters.join(QLatin1Char(';'));
}

QStringList UnpackParameters(const QString& packed)
{
    if (packed.isEmpty())
        return {};
    return packed.split(QLatin1Char(';'));
}

void FillProfileNamePopup(const QString& manufacturer, QComboBox* popup, const QString& profileName)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = selectBound(QStringLiteral("SELECT Name FROM FixtureProfiles WHERE Manufacturer = ? ORDER BY Name"),
                                  {manufacturer});
    if (!rs)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString name = rs->IdxField(1)->StringValue();
        const int row = fill.add(name);
        if (fw::TextEquals(name, profileName))
            fill.select(row);
    }
    rs->Close();
}

void FillManufacturerPopup(QComboBox* popup, const QString& manufacturer)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = requireDB("ProfileDBTools.FillManufacturerPopup")
                          ->SQLSelect(QStringLiteral("SELECT DISTINCT Manufacturer FROM FixtureProfiles ORDER BY Manufacturer"));
    if (!rs)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString stored = rs->IdxField(1)->StringValue();
        const int row = fill.add(EscapeAmpersands(stored));
        fill.setTag(row, stored);
        if (!manufacturer.isEmpty() && fw::TextEquals(stored, manufacturer))
            fill.select(row);
    }
    rs->Close();
}

void FillFrontLensPopup(const QString& profileName, QComboBox* popup, const QString& lens)
{
    fillNumbered(profileName, popup, lens, "Optical_FrontLensName", "Optical_FrontLensDefault", false);
}

void FillInternalLensPopup(const QString& profileName, QComboBox* popup, const QString& lens)
{
    fillNumbered(profileName, popup, lens, "Optical_InternalLensName", "Optical_InternalLensDefault", false);
}

void FillDMXModePopup(const QString& profileName, QComboBox* popup, const QString& modeName)
{
    fillNumbered(profileName, popup, modeName, "Control_DMXModeName", "Control_DMXModeDefault", true);
}

void FillBay1ItemPopup(const QString& profileName, QComboBox* popup, const QString& item)
{
    fillBay(profileName, popup, item, 1);
}

void FillBay2ItemPopup(const QString& profileName, QComboBox* popup, const QString& item)
{
    fillBay(profileName, popup, item, 2);
}

int64_t GetDMXModeNumber(const QString& profileName, const QString& modeName)
{
    RecordSetPtr rs = SelectProfileByName(profileName);
    if (!rs || rs->RecordCount() < 1)
        return 0;
    int64_t result = 0;
    for (int n = 1; n <= 20; ++n)
        if (fw::TextEquals(text(*rs, numbered("Control_DMXModeName", n)), modeName))
            result = n;
    rs->Close();
    return result;
}

bool GetDefaultLoadItem(const QString& profileName, int64_t kind, int64_t wheel, int64_t position,
                        const QString& manufacturer, const QString& catalogueID)
{
    QString loadName;
    if (RecordSetPtr profile = SelectProfileByName(profileName); profile && profile->RecordCount() > 0) {
        loadName = text(*profile, QStringLiteral("Wheel_DefaultLoad"));
        profile->Close();
    }
    RecordSetPtr rs = selectBound(
        QStringLiteral("SELECT * FROM WheelLoad WHERE WheelLoad_ProfileName = ? AND WheelLoad_Name = ?"),
        {profileName, loadName});
    if (!rs || rs->RecordCount() < 1)
        return false;
    QString prefix;
    switch (kind) {
    case 1: prefix = QStringLiteral("GoboLoad_Wh"); break;
    case 2: prefix = QStringLiteral("ColourLoad_Wh"); break;
    case 3: prefix = QStringLiteral("EffectLoad_Wh"); break;
    default: rs->Close(); return false;
    }
    const QString slot = prefix + QString::number(wheel) + QStringLiteral("_Pos") + QString::number(position);
    const bool same = fw::TextEquals(text(*rs, slot + QStringLiteral("_Man")), manufacturer) &&
                      fw::TextEquals(text(*rs, slot + QStringLiteral("_ID")), catalogueID);
    rs->Close();
    return same;
}

static std::unique_ptr<CFixtureProfile> loadProfileFrom(RecordSetPtr rs)
{
    if (!rs || rs->RecordCount() < 1)
        return nullptr;
    const QString uuid = text(*rs, QStringLiteral("UUID"));
    rs->Close();
    // A load error is kept in the record; callers see it through Error().
    return std::make_unique<CFixtureProfile>(uuid, requireDB("ProfileDBTools"), QStringLiteral("FixtureProfiles"));
}

std::unique_ptr<CFixtureProfile> GetProfileForName(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    return loadProfileFrom(SelectProfileByName(name));
}

std::unique_ptr<CFixtureProfile> GetProfileForManufacturerName(const QString& manufacturer, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    return loadProfileFrom(
        selectBound(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Manufacturer = ? AND Name = ?"), {manufacturer, name}));
}

std::vector<std::unique_ptr<CWheelLoad>> GetProfileWheelLoads(const QString& name)
{
    std::vector<std::unique_ptr<CWheelLoad>> loads;
    auto db = requireDB("ProfileDBTools.GetProfileWheelLoads");
    for (const QString& uuid : GetProfileWheelLoadUUIDs(name))
        loads.push_back(std::make_unique<CWheelLoad>(uuid, db, QStringLiteral("WheelLoad")));
    return loads;
}

void CreateProfileCache()
{
    try {
        auto fresh = std::make_shared<CProfileCache>([](const QString& name) -> CachedProfile {
            return CachedProfile(GetProfileForName(name));
        });
        std::lock_guard lock(gMutex);
        gProfileCache = std::move(fresh);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ProfileDBTools.CreateProfileCache"));
        throw;
    }
}

CachedProfile GetCachedProfile(const QString& name)
{
    auto c = cache();
    if (!c)
        return nullptr;
    return c->GetFixtureProfile(name);
}

void ResetProfileCache()
{
    if (auto c = cache())
        c->ClearCache();
}

void ClearProfileCache()
{
    std::lock_guard lock(gMutex);
    gProfileCache.reset();
}

namespace {

CachedProfile cached(const QString& name)
{
    return name.isEmpty() ? nullptr : GetCachedProfile(name);
}

QVariant field(const CFixtureProfile& p, const QString& column)
{
    return p.GetFieldValue(column);
}

} // namespace

bool GetProfileHasExternalBeam(const QString& name)
{
    auto p = cached(name);
    return p && p->Control_HasExternalBeam;
}

bool GetProfileHasExternalColour(const QString& name)
{
    auto p = cached(name);
    return p && p->Control_HasExternalColour;
}

bool GetProfileHasExternalDimmer(const QString& name)
{
    auto p = cached(name);
    return p && p->Control_HasExternalDimmer;
}

int64_t GetProfileNumExternalBeamChans(const QString& name)
{
    auto p = cached(name);
    return p ? p->Control_NumExternalBeamChans : 0;
}

int64_t GetProfileNumExternalColourChans(const QString& name)
{
    auto p = cached(name);
    return p ? p->Control_NumExternalColourChans : 0;
}

int64_t GetProfileNumExternalDimmerChans(const QString& name)
{
    auto p = cached(name);
    return p ? p->Control_NumExternalDimmerChans : 0;
}

double GetProfileWeight(const QString& name, bool imperial)
{
    auto p = cached(name);
    if (!p)
        return 0.0;
    return imperial ? p->Physical_Weight_Imperial : p->Physical_Weight_Metric;
}

QString GetProfileWeightText(const QString& name, bool unitsAreMeters)
{
    auto p = cached(name);
    if (!p)
        return QString();
    if (unitsAreMeters)
        return fw::Str(p->Physical_Weight_Metric) + QStringLiteral(" kg");
    return fw::Str(p->Physical_Weight_Imperial) + QStringLiteral(" lbs");
}

QString GetProfileManufacturer(const QString& name)
{
    auto p = cached(name);
    return p ? p->Manufacturer : QString();
}

QString GetProfileFixturePowerText(const QString& name)
{
    auto p = cached(name);
    return p ? QString::number(p->Electrical_FixturePower) : QString();
}

int64_t GetDMXModeChannelCount(const QString& name, const QString& modeName)
{
    auto p = cached(name);
    if (!p)
        return 0;
    for (int n = 1; n <= 20; ++n)
        if (fw::TextEquals(field(*p, numbered("Control_DMXModeName", n)).toString(), modeName))
            return field(*p, numbered("Control_DMXModeChans", n)).toLongLong();
    return 0;
}

QString GetLampPowerText(const QString& name, const QString& lampName)
{
    auto p = cached(name);
    if (!p)
        return QString();
    if (p->Electrical_UseRemoteBallastDimmer)
        return QString::number(p->Electrical_LampPower);
    if (!p->Electrical_DeriveLampPowerFromLampChoice)
        return QString();
    for (int n = 1; n <= 20; ++n)
        if (fw::TextEquals(field(*p, numbered("Optical_LampName", n)).toString(), lampName))
            return QString::number(field(*p, numbered("Optical_LampWatts", n)).toLongLong());
    return QString();
}

std::unique_ptr<CWheelLoad> GetDefaultWheelLoad(const QString& profileName)
{
    auto p = GetCachedProfile(profileName);
    if (!p)
        return nullptr;
    RecordSetPtr rs = selectBound(
        QStringLiteral("SELECT * FROM WheelLoad WHERE WheelLoad_ProfileName = ? AND WheelLoad_Name = ?"),
        {profileName, p->Wheel_DefaultLoad});
    if (!rs || rs->RecordCount() < 1)
        return nullptr;
    const QString uuid = text(*rs, QStringLiteral("UUID"));
    rs->Close();
    return std::make_unique<CWheelLoad>(uuid, requireDB("ProfileDBTools.GetDefaultWheelLoad"), QStringLiteral("WheelLoad"));
}

int64_t GetLoadPositionDefaultState(const CWheelLoad* load, const CWheelLoad* defaultLoad, int64_t kind, int64_t wheel,
                                    int64_t position, const QString& manufacturer, const QString& catalogueID)
{
    if (!load || !defaultLoad)
        return 1;
    using Getter = QString (CWheelLoad::*)(int64_t, int64_t) const;
    Getter man = nullptr;
    Getter id = nullptr;
    int positions = 0;
    switch (kind) {
    case 1: man = &CWheelLoad::GetGoboManufacturer; id = &CWheelLoad::GetGoboID; positions = 20; break;
    case 2: man = &CWheelLoad::GetColourManufacturer; id = &CWheelLoad::GetColourID; positions = 32; break;
    case 3: man = &CWheelLoad::GetEffectManufacturer; id = &CWheelLoad::GetEffectID; positions = 20; break;
    default: return 1;
    }
    auto same = [&](const CWheelLoad& l, int64_t pos) {
        return fw::TextEquals((l.*man)(pos, wheel), manufacturer) && fw::TextEquals((l.*id)(pos, wheel), catalogueID);
    };
    if (same(*defaultLoad, position))
        return 0;
    if (kind == 3 && wheel == 3)
        return 1;
    bool found = false;
    int count = 0;
    for (int j = 1; j <= positions; ++j) {
        if (same(*defaultLoad, j))
            found = true;
        if (j <= position && same(*load, j))
            ++count;
    }
    return found && count == 1 ? 2 : 1;
}

} // namespace ProfileDBTools

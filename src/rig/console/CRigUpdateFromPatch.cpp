#include "rig/console/CRigUpdateFromPatch.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CmdModifyFixtures.h"
#include "common/text/modDMXAddress.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/console/CConsoleFixtureProfileCache.h"
#include "records/console/CConsolePatch.h"
#include "records/console/CConsolePatch1.h"
#include "records/rig/CFixture.h"
#include "records/console/ConsolePatchNotation.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

namespace {

constexpr int64_t kConsoleChange = 4;

using PatchPtr = std::shared_ptr<CConsolePatch>;
using ProfilePtr = CConsoleFixtureProfileCache::ProfilePtr;

// One address set of a fixture, and the profile field that names the part
// (or the compound position) carrying it.
struct AddressSet {
    int64_t CConsoleFixtureProfile::*position;
    const char* universeField;
    const char* addressField;
    int64_t CFixture::*universe;
    int64_t CFixture::*address;
    bool setsSystem;
};

// In this order: the first field that names a part wins.
const AddressSet kAddressSets[] = {
    {&CConsoleFixtureProfile::CompoundFixture, "DMXUniverse", "DMXAddress", &CFixture::DMXUniverse, &CFixture::DMXAddress, true},
    {&CConsoleFixtureProfile::CompoundIntensity, "IntensityDMXUniverse", "IntensityDMXAddress", &CFixture::IntensityDMXUniverse,
     &CFixture::IntensityDMXAddress, false},
    {&CConsoleFixtureProfile::CompoundColour, "ColourDMXUniverse", "ColourDMXAddress", &CFixture::ColourDMXUniverse,
     &CFixture::ColourDMXAddress, false},
    {&CConsoleFixtureProfile::CompoundBeam, "BeamDMXUniverse", "BeamDMXAddress", &CFixture::BeamDMXUniverse,
     &CFixture::BeamDMXAddress, false},
    {&CConsoleFixtureProfile::CompoundSupply, "SupplyDMXUniverse", "SupplyDMXAddress", &CFixture::SupplyDMXUniverse,
     &CFixture::SupplyDMXAddress, false},
};
constexpr const AddressSet& kMainSet = kAddressSets[0];
constexpr const AddressSet& kIntensitySet = kAddressSets[1];

const AddressSet* setAt(const ProfilePtr& profile, int64_t n)
{
    if (!profile)
        return nullptr;
    for (const AddressSet& set : kAddressSets)
        if (*profile.*set.position == n)
            return &set;
    return nullptr;
}

struct Point {
    bool ok = false;
    int64_t universe = 0;
    int64_t address = 0;
};

// The fixture being updated and whether any field of it was set.
struct Work {
    std::shared_ptr<CFixture> fixture;
    bool changed = false;

    void set(const char* field, const QVariant& value)
    {
        fixture->SetField(QString::fromLatin1(field), value, kConsoleChange);
        changed = true;
    }
    // A pair is compared and written as a pair, the universe first. Most
    // consoles rewrite it when either half differs; one only when both do.
    void writeSet(const AddressSet& pair, const Point& point, bool whenBothDiffer = false)
    {
        writeSet(pair, point, whenBothDiffer, pair.setsSystem);
    }
    void writeSet(const AddressSet& pair, const Point& point, bool whenBothDiffer, bool setsSystem)
    {
        const bool universeDiffers = (*fixture).*pair.universe != point.universe;
        const bool addressDiffers = (*fixture).*pair.address != point.address;
        if (whenBothDiffer ? !(universeDiffers && addressDiffers) : !(universeDiffers || addressDiffers))
            return;
        set(pair.universeField, qint64(point.universe));
        set(pair.addressField, qint64(point.address));
        if (setsSystem)
            set("DMXSystem", qint64(1));
    }
};

// The stored patch and rig of one run, each read once.
class Snapshot {
public:
    explicit Snapshot(const RigUpdateContext& context) : mDb(context.db) {}

    bool readPatch(QString& error, bool byRowID)
    {
        if (byRowID)
            return readPatchByRowID(error);
        auto rs = mDb->SQLSelect(QStringLiteral("SELECT * FROM Patch ORDER BY rowid"));
        if (!rs) {
            error = QStringLiteral("DB error : ") + mDb->ErrorMessage();
            return false;
        }
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            auto row = std::make_shared<CConsolePatch>(mDb, QStringLiteral("Patch"));
            row->LoadFromRecordSet(rs.get());
            patch.push_back(row);
        }
        return true;
    }

    // The earlier updates read each row as the short record keyed by its row
    // identifier, loaded once more: they see its first twenty columns only.
    bool readPatchByRowID(QString& error)
    {
        auto rs = mDb->SQLSelect(QStringLiteral("SELECT rowID FROM Patch ORDER BY rowid"));
        if (!rs) {
            error = QStringLiteral("DB error : ") + mDb->ErrorMessage();
            return false;
        }
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            CConsolePatch1 record(rs->IdxField(1)->IntegerValue(), mDb, QStringLiteral("Patch"));
            record.Load();
            auto row = std::make_shared<CConsolePatch>(mDb, QStringLiteral("Patch"));
#define ORV_COPY_SHORT_FIELD(kind, name) row->name = record.name;
            CONSOLE_PATCH_SHORT_COLUMNS(ORV_COPY_SHORT_FIELD)
#undef ORV_COPY_SHORT_FIELD
            patch.push_back(row);
        }
        return true;
    }

    void readRig()
    {
        auto rs = mDb->SQLSelect(QStringLiteral("SELECT * FROM Fixtures ORDER BY rowid"));
        if (!rs)
            throw DatabaseException(QStringLiteral("DB error : ") + mDb->ErrorMessage());
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            auto row = std::make_shared<CFixture>(mDb, QStringLiteral("Fixtures"));
            row->LoadFromRecordSet(rs.get());
            if (row->Error())
                throw DatabaseException(QStringLiteral("DB error : ") + row->ErrorMessage());
            const int index = int(mRig.size());
            mRig.push_back(row);
            if (!mByChannel.contains(row->Channel))
                mByChannel.insert(row->Channel, index);
            const auto key = qMakePair(row->Channel, row->FixtureNumber);
            if (!mByChannelAndNumber.contains(key))
                mByChannelAndNumber.insert(key, index);
        }
    }

    // A copy of the stored fixture, so that two matches of one row both start
    // from what is stored, as two separate loads would.
    std::shared_ptr<CFixture> byChannel(int64_t channel) const { return copyOf(mByChannel.value(channel, -1)); }
    std::shared_ptr<CFixture> byChannelAndNumber(int64_t channel, int64_t number) const
    {
        return copyOf(mByChannelAndNumber.value(qMakePair(channel, number), -1));
    }
    std::shared_ptr<CFixture> newFixture() const { return std::make_shared<CFixture>(mDb, QStringLiteral("Fixtures")); }
    // After a save that later rows must see: the stored copy of that fixture
    // is replaced, and a new fixture becomes matchable where none was.
    void remember(const CFixture& saved)
    {
        const auto copy = std::make_shared<CFixture>(saved);
        for (auto& row : mRig)
            if (row->UUID == copy->UUID) {
                row = copy;
                return;
            }
        const int index = int(mRig.size());
        mRig.push_back(copy);
        if (!mByChannel.contains(copy->Channel))
            mByChannel.insert(copy->Channel, index);
        const auto key = qMakePair(copy->Channel, copy->FixtureNumber);
        if (!mByChannelAndNumber.contains(key))
            mByChannelAndNumber.insert(key, index);
    }

    std::vector<PatchPtr> patch;

private:
    std::shared_ptr<CFixture> copyOf(int index) const
    {
        if (index < 0)
            return nullptr;
        return std::make_shared<CFixture>(*mRig[size_t(index)]);
    }

    std::shared_ptr<SQLiteDatabase> mDb;
    std::vector<std::shared_ptr<CFixture>> mRig;
    QHash<int64_t, int> mByChannel;
    QHash<QPair<int64_t, int64_t>, int> mByChannelAndNumber;
};

bool inRange(const CPatchUpdateDlogState& options, const CConsolePatch& row)
{
    if (options.RangeFrom == 0 && options.RangeTo == 0)
        return true;
    const int64_t n = options.IsChannel ? row.Channel : row.Fixture;
    return options.RangeFrom <= n && n <= options.RangeTo;
}

// The field rules of a run, switched per variant.
struct FieldRules {
    // The console type maps to the rig type only when the entry has as many
    // parts as the profile's parameters.
    bool mapNeedsParameterCount = false;
    // The mapped rig type's profile is copied into the show.
    bool copyProfile = false;
    // Whether, and where among the rules, location and rotation come over
    // from the patch texts.
    enum class Location { None, AfterName, BeforeType } location = Location::None;
};

void locationAndRotation(Work& work, const CConsolePatch& row)
{
    const struct {
        const char* field;
        QString CConsolePatch::*text;
        double CFixture::*value;
    } fields[] = {
        {"LocationX", &CConsolePatch::LocationX, &CFixture::LocationX},
        {"LocationY", &CConsolePatch::LocationY, &CFixture::LocationY},
        {"LocationZ", &CConsolePatch::LocationZ, &CFixture::LocationZ},
        {"RotationX", &CConsolePatch::RotationX, &CFixture::RotationX},
        {"RotationY", &CConsolePatch::RotationY, &CFixture::RotationY},
        {"RotationZ", &CConsolePatch::RotationZ, &CFixture::RotationZ},
    };
    for (const auto& f : fields) {
        const double v = fw::Val(row.*f.text);
        if (v != (*work.fixture).*f.value)
            work.set(f.field, v);
    }
}

class RunState {
public:
    RunState(const RigUpdateContext& context, const CPatchUpdateDlogState& options)
        : mContext(context), mOptions(options), mProfiles(context.db),
          mGroup(std::make_shared<CmdGrpModifyFixturesTable>(CRigUpdateFromPatch::ActionName(), true))
    {}

    std::shared_ptr<CmdGrpModifyFixturesTable> group() const { return mGroup; }

    void fields(Work& work, const CConsolePatch& part, const ProfilePtr& profile, int64_t parts, const FieldRules& rules)
    {
        CFixture& f = *work.fixture;
        if (f.Channel != part.Channel)
            work.set("Channel", qint64(part.Channel));
        if (f.FixtureNumber != part.Fixture)
            work.set("FixtureNumber", qint64(part.Fixture));
        if (rules.location == FieldRules::Location::BeforeType)
            locationAndRotation(work, part);
        const bool mapped = profile && !profile->RigDataFixtureType.isEmpty()
                            && (!rules.mapNeedsParameterCount || parts == profile->NumberOfParameters);
        if (mapped) {
            work.set("FixtureType", profile->RigDataFixtureType);
            work.set("DMXProfile", profile->RigDataFixtureMode);
            // A mode the library lacks keeps the fixture's count: 0 would empty its patch footprint.
            const int64_t count
                = mContext.channelCount ? mContext.channelCount(profile->RigDataFixtureType, profile->RigDataFixtureMode) : 0;
            if (count > 0)
                work.set("NumDMXChans", qint64(count));
            work.set("ConsoleFixtureProfile", part.Type);
            work.set("DMXSystem", qint64(1));
            // Once per run and type: every later copy would find it in the show.
            if (rules.copyProfile && mContext.copyProfile && !mCopied.contains(profile->RigDataFixtureType)) {
                mCopied.insert(profile->RigDataFixtureType);
                mContext.copyProfile(profile->RigDataFixtureType);
            }
        } else if (!fw::TextEquals(f.ConsoleFixtureProfile, part.Type)) {
            work.set("FixtureType", part.Type);
            work.set("ConsoleFixtureProfile", part.Type);
            work.set("DMXSystem", qint64(1));
        }
        if (!fw::TextEquals(f.Name, part.Name))
            work.set("Name", part.Name);
        if (rules.location == FieldRules::Location::AfterName)
            locationAndRotation(work, part);
    }

    void finish(Work& work)
    {
        if (!work.changed)
            return;
        if (work.fixture->IsNew())
            mGroup->AppendCommand(std::make_shared<CmdAddFixtures>(work.fixture));
        else
            mGroup->AppendCommand(std::make_shared<CmdModifyFixtures>(work.fixture));
    }

    Point read(const QString& text, const QString& separator, bool absolute) const
    {
        Point p;
        p.ok = modDMXAddress::ParseDMXAddress(text, p.universe, p.address, separator, absolute, mContext.UniverseStartAtZero);
        return p;
    }

    const RigUpdateContext& mContext;
    const CPatchUpdateDlogState& mOptions;
    CConsoleFixtureProfileCache mProfiles;

private:
    std::shared_ptr<CmdGrpModifyFixturesTable> mGroup;
    QSet<QString> mCopied;
};

using AddressReader = Point (*)(const RunState& run, const QString& text);

// A compound fixture's address text: its parts joined by the console's
// separator (one blank, or one comma), each part at its position (from 1; an empty part keeps its place) going to the
// first address set whose profile field names that position. When no part was
// read into a set, the whole text is the main set's address.
void compoundAddresses(Work& work, const QString& address, const ProfilePtr& profile, const RunState& run, AddressReader reader,
                       QChar separator)
{
    bool compound = false;
    QString whole = address;
    if (profile && profile->IsCompound) {
        const QString text = fw::RTrim(address);
        whole = text;
        if (text.contains(separator)) {
            const QStringList parts = text.split(separator);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const AddressSet* set = setAt(profile, int64_t(i) + 1);
                if (!set)
                    continue;
                const Point p = reader(run, parts[i]);
                if (!p.ok)
                    continue;
                work.writeSet(*set, p);
                compound = true;
            }
        }
    }
    if (compound)
        return;
    const Point p = reader(run, whole);
    if (p.ok)
        work.writeSet(kMainSet, p);
}

// grandMA1 and grandMA3: "universe.address", the universe a number or letters.
Point dottedAddress(const RunState& run, const QString& text) { return run.read(text, QStringLiteral("."), false); }

// grandMA2: absolute slots ("1025", "1025-1040"), taken as the file gives
// them: "0" unpatches, a slot past the last universe stays past it.
Point grandMA2Address(const RunState& run, const QString& text) { return run.read(text, QStringLiteral("."), true); }

using RowAddresses = std::function<void(const RunState&, Work&, const CConsolePatch&, const ProfilePtr&)>;

// The per-row walk: a fixture per patch row, matched by channel and fixture number.
void byRow(RunState& run, Snapshot& snapshot, const FieldRules& rules, const RowAddresses& addresses)
{
    for (const PatchPtr& row : snapshot.patch) {
        if (!inRange(run.mOptions, *row))
            continue;
        Work work;
        work.fixture = snapshot.byChannelAndNumber(row->Channel, row->Fixture);
        if (!work.fixture && !run.mOptions.DoNotAddFixtures)
            work.fixture = snapshot.newFixture();
        if (!work.fixture)
            continue;
        const ProfilePtr profile = run.mProfiles.GetConsoleFixtureProfile(row->Type);
        if (!run.mOptions.UpdateOnlyDMXAddress)
            run.fields(work, *row, profile, 1, rules);
        addresses(run, work, *row, profile);
        run.finish(work);
    }
}

// The addresses are taken over only for the console whose notation the reader knows.
RowAddresses compoundFor(int64_t format, AddressReader reader, QChar separator)
{
    return [format, reader, separator](const RunState& run, Work& work, const CConsolePatch& row, const ProfilePtr& profile) {
        if (run.mContext.consoleFormat == format)
            compoundAddresses(work, row.DMXAddress, profile, run, reader, separator);
    };
}

// The earlier general update: grandMA1 texts as the general one reads them;
// Eos "universe/address" texts give the main set only, without the system.
void earlierAddresses(const RunState& run, Work& work, const CConsolePatch& row, const ProfilePtr& profile)
{
    if (run.mContext.consoleFormat == ConsolePatchNotation::kGrandMA1) {
        compoundAddresses(work, row.DMXAddress, profile, run, dottedAddress, QLatin1Char(' '));
    } else if (run.mContext.consoleFormat == ConsolePatchNotation::kEos) {
        const Point p = run.read(row.DMXAddress, QStringLiteral("/"), false);
        if (p.ok)
            work.writeSet(kMainSet, p, false, false);
    }
}

using PartReader = Point (*)(const RunState& run, const CConsolePatch& part);

// Eos texts: "universe/address", else one absolute slot number.
Point eosAddress(const RunState& run, const CConsolePatch& part)
{
    if (part.DMXAddress.contains(QLatin1Char('/')))
        return run.read(part.DMXAddress, QStringLiteral("/"), false);
    return run.read(part.DMXAddress, QString(), true);
}

// The earlier Eos update: "universe/address" only, never an absolute slot.
Point eosSlashAddress(const RunState& run, const CConsolePatch& part)
{
    return run.read(part.DMXAddress, QStringLiteral("/"), false);
}

// Hog 4: separate universe and address texts; a row gives a patch point
// whenever both are given.
Point hog4Address(const RunState&, const CConsolePatch& part)
{
    if (part.ControlDMXUniverse.isEmpty() || part.ControlDMXAddress.isEmpty())
        return {};
    return Point{true, fw::ValInt(part.ControlDMXUniverse), fw::ValInt(part.ControlDMXAddress)};
}

struct ChannelWalk {
    FieldRules rules;
    PartReader reader = nullptr;
    // Rows without a channel would merge every channel-less fixture into one.
    bool skipChannelZero = false;
};

// The per-channel walk: the first part gives the fields, every part an
// address, routed to a set by its position when a profile names it.
void byChannel(RunState& run, Snapshot& snapshot, const ChannelWalk& walk,
               void (*addresses)(RunState&, Work&, const std::vector<PatchPtr>&, const ProfilePtr&, PartReader))
{
    // Channels in the order they first appear; parts in rowid order.
    std::vector<int64_t> channels;
    QHash<int64_t, std::vector<PatchPtr>> parts;
    for (const PatchPtr& row : snapshot.patch) {
        if (walk.skipChannelZero && row->Channel == 0)
            continue;
        auto it = parts.find(row->Channel);
        if (it == parts.end()) {
            channels.push_back(row->Channel);
            it = parts.insert(row->Channel, {});
        }
        it->push_back(row);
    }
    for (int64_t channel : channels) {
        const std::vector<PatchPtr>& list = parts[channel];
        const CConsolePatch& first = *list.front();
        if (!inRange(run.mOptions, first))
            continue;
        Work work;
        work.fixture = snapshot.byChannel(channel);
        if (!work.fixture && !run.mOptions.DoNotAddFixtures)
            work.fixture = snapshot.newFixture();
        if (!work.fixture)
            continue;
        const ProfilePtr profile = run.mProfiles.GetConsoleFixtureProfile(first.Type);
        if (!run.mOptions.UpdateOnlyDMXAddress)
            run.fields(work, first, profile, int64_t(list.size()), walk.rules);
        addresses(run, work, list, profile, walk.reader);
        run.finish(work);
    }
}

void partsByPosition(RunState& run, Work& work, const std::vector<PatchPtr>& list, const ProfilePtr& profile, PartReader reader)
{
    bool assigned = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const Point p = reader(run, *list[i]);
        if (!p.ok)
            continue;
        if (const AddressSet* set = setAt(profile, int64_t(i) + 1)) {
            work.writeSet(*set, p);
            assigned = true;
        } else if (!assigned) {
            work.writeSet(kMainSet, p);
            assigned = true;
        }
    }
}

// Vx76: one row per channel; universes count from 0 in the patch. A set is
// rewritten only when universe and address both differ, and either sets the system.
void vx76Addresses(RunState&, Work& work, const std::vector<PatchPtr>& list, const ProfilePtr&, PartReader)
{
    const CConsolePatch& row = *list.front();
    // An empty universe text reads as 0, the console's first; an empty address as 0.
    const auto read = [](const QString& universe, const QString& address) {
        return Point{true, int64_t(fw::Val(universe) + 1), int64_t(fw::Val(address))};
    };
    work.writeSet(kMainSet, read(row.ControlDMXUniverse, row.ControlDMXAddress), true, true);
    work.writeSet(kIntensitySet, read(row.IntensityDMXUniverse, row.IntensityDMXAddress), true, true);
}

} // namespace

CRigUpdateFromPatch::Result CRigUpdateFromPatch::Run(Variant variant, const RigUpdateContext& context,
                                                     const CPatchUpdateDlogState& options)
{
    if (!context.db)
        throw NilObjectException(QStringLiteral("CRigUpdateFromPatch.Run"));
    Result result;
    Snapshot snapshot(context);
    const bool earlier = variant == Variant::EarlierGeneral || variant == Variant::EarlierEos;
    if (!snapshot.readPatch(result.error, earlier)) {
        // The grandMA3 update still hands on its empty group after a failed read.
        if (variant == Variant::GrandMA3)
            result.group = std::make_shared<CmdGrpModifyFixturesTable>(ActionName(), true);
        return result;
    }
    snapshot.readRig();
    // The earlier updates know no range: every row takes part.
    CPatchUpdateDlogState taken = options;
    if (earlier)
        taken.RangeFrom = taken.RangeTo = 0;
    RunState run(context, taken);
    switch (variant) {
    case Variant::General:
        byRow(run, snapshot, FieldRules{false, true, FieldRules::Location::None},
              compoundFor(ConsolePatchNotation::kGrandMA1, dottedAddress, QLatin1Char(' ')));
        break;
    case Variant::GrandMA2:
        byRow(run, snapshot, FieldRules{false, true, FieldRules::Location::AfterName},
              compoundFor(ConsolePatchNotation::kGrandMA2, grandMA2Address, QLatin1Char(' ')));
        break;
    case Variant::GrandMA3:
        byRow(run, snapshot, FieldRules{false, true, FieldRules::Location::AfterName},
              compoundFor(ConsolePatchNotation::kGrandMA3, dottedAddress, QLatin1Char(',')));
        break;
    case Variant::EarlierGeneral:
        byRow(run, snapshot, FieldRules{false, true, FieldRules::Location::None}, earlierAddresses);
        break;
    case Variant::EarlierEos:
        byChannel(run, snapshot, ChannelWalk{FieldRules{true, false, FieldRules::Location::None}, eosSlashAddress, true},
                  partsByPosition);
        break;
    case Variant::Eos:
        byChannel(run, snapshot, ChannelWalk{FieldRules{true, false, FieldRules::Location::None}, eosAddress, false},
                  partsByPosition);
        break;
    case Variant::Hog4:
        byChannel(run, snapshot, ChannelWalk{FieldRules{true, false, FieldRules::Location::None}, hog4Address, true},
                  partsByPosition);
        break;
    case Variant::Vx76:
        byChannel(run, snapshot, ChannelWalk{FieldRules{false, false, FieldRules::Location::BeforeType}, nullptr, true},
                  vx76Addresses);
        break;
    }
    result.group = run.group();
    return result;
}

namespace {

// "universe.address" patch points joined by blanks: one point is the main
// set; of two or more the first is the intensity set and the second the main
// set. A point that does not read gives 0 and 0.
void rowAddresses(CFixture& fixture, const QString& address, bool startAtZero)
{
    const auto write = [startAtZero](const QString& text, int64_t& universe, int64_t& slot) {
        if (!modDMXAddress::ParseDMXAddress(text, universe, slot, QStringLiteral("."), false, startAtZero)) {
            universe = 0;
            slot = 0;
        }
    };
    const QString text = fw::RTrim(address);
    if (text.contains(QLatin1Char(' '))) {
        const QStringList parts = text.split(QLatin1Char(' '));
        write(parts[0], fixture.IntensityDMXUniverse, fixture.IntensityDMXAddress);
        write(parts[1], fixture.DMXUniverse, fixture.DMXAddress);
    } else {
        write(text, fixture.DMXUniverse, fixture.DMXAddress);
    }
}

} // namespace

CRigUpdateFromPatch::RowResult CRigUpdateFromPatch::UpdateFromPatchRows(const RigUpdateContext& context,
                                                                        const RowOptions& options)
{
    if (!context.db)
        throw NilObjectException(QStringLiteral("CRigUpdateFromPatch.UpdateFromPatchRows"));
    RowResult result;
    if (context.consoleFormat != ConsolePatchNotation::kGrandMA1)
        return result;
    Snapshot snapshot(context);
    QString error;
    if (!snapshot.readPatch(error, false)) {
        result.failures << error;
        return result;
    }
    const QString dummy = QStringLiteral("Multipatch Dummy");
    // Each fixture is saved on its own as its row is handled: a save the show
    // refuses is listed and the walk goes on; a failure raised on the way
    // ends it, with the saves before it kept.
    try {
        snapshot.readRig();
        for (const PatchPtr& row : snapshot.patch) {
            std::shared_ptr<CFixture> target = snapshot.byChannelAndNumber(row->Channel, row->Fixture);
            QString type = row->Type;
            if (target && row->Type == dummy && options.AddChannels) {
                // A further patch point of the matched fixture: a fixture of its own, of the matched type.
                type = target->FixtureType;
                target = snapshot.newFixture();
            } else if (!target && options.AddChannels) {
                target = snapshot.newFixture();
            }
            if (!target)
                continue;
            target->Channel = row->Channel;
            target->FixtureNumber = row->Fixture;
            if (options.UpdateFixtureTypes) {
                target->FixtureType = type;
                target->ConsoleFixtureProfile = type;
            }
            if (options.UpdateDMXAddress)
                rowAddresses(*target, row->DMXAddress, context.UniverseStartAtZero);
            target->Save();
            if (target->Error()) {
                result.failures
                    << QStringLiteral("Fixture %1/%2 : %3").arg(row->Channel).arg(row->Fixture).arg(target->ErrorMessage());
                continue;
            }
            snapshot.remember(*target);
            result.saved = true;
        }
    } catch (const std::exception& e) {
        result.raised = ExceptionMessage(e);
    }
    return result;
}

/*
 * Turns a record class's declared fields into lookup indexes and answers queries from them. The
 * indexes hold positions in mFields or pointers into it, so finish() has to run after the last
 * add, swap or reordering, and no field may move afterwards. From then on the table is only read,
 * except for the column maps, which ColumnMap() caches under a mutex.
 */
#include "records/activerecord/KE_FieldTable.h"

#include "db/SQLiteStatementEntry.h"

#include <algorithm>

KE_FieldTable::~KE_FieldTable() = default;

QStringList KE_FieldTable::Names() const
{
    QStringList names;
    names.reserve(qsizetype(mFields.size()));
    for (const auto& f : mFields)
        names << f.name;
    return names;
}

const KE_FieldInfo* KE_FieldTable::Find(const QString& name) const
{
    auto declared = mByDeclaredName.constFind(name);
    if (declared != mByDeclaredName.constEnd())
        return &mFields[size_t(declared.value())];
    auto it = mByName.constFind(name.toLower());
    return it == mByName.constEnd() ? nullptr : &mFields[size_t(it.value())];
}

void KE_FieldTable::swapFields(const QString& a, const QString& b)
{
    int ia = -1, ib = -1;
    for (int i = 0; i < int(mFields.size()); ++i) {
        if (mFields[size_t(i)].name == a)
            ia = i;
        if (mFields[size_t(i)].name == b)
            ib = i;
    }
    if (ia >= 0 && ib >= 0)
        std::swap(mFields[size_t(ia)], mFields[size_t(ib)]);
}

void KE_FieldTable::orderFields(const QStringList& names)
{
    QHash<QString, int> place;
    for (int i = 0; i < int(names.size()); ++i)
        place.insert(names[i], i);
    const int unnamed = int(names.size());
    // Unnamed fields all share the place names.size(), so the sort must be stable to keep their
    // order: A, B, C, D with names C, A get places 1, 2, 0, 2 and end as C, A, B, D.
    std::stable_sort(mFields.begin(), mFields.end(), [&](const KE_FieldInfo& a, const KE_FieldInfo& b) {
        return place.value(a.name, unnamed) < place.value(b.name, unnamed);
    });
}

const std::vector<int>& KE_FieldTable::SlotFields(int family, int slot) const
{
    static const std::vector<int> none;
    if (family < 0 || family >= int(mSlotFields.size()))
        return none;
    const auto& slots = mSlotFields[size_t(family)];
    const int i = slot - mFamilies[size_t(family)].from;
    return i >= 0 && i < int(slots.size()) ? slots[size_t(i)] : none;
}

void KE_FieldTable::finish()
{
    mByName.clear();
    mByDeclaredName.clear();
    mPlainStored.clear();
    mStored.clear();
    mFieldPointers.clear();
    mUUIDField = -1;
    mSlotFields.assign(mFamilies.size(), {});
    mFamilySlotBase.assign(mFamilies.size(), 0);
    mSlotPlaces = 0;
    for (size_t f = 0; f < mFamilies.size(); ++f) {
        // A reversed range counts as zero slots. Families 1-100 and 1-4 get bases 0 and 100, so
        // slot 3 of the second has place 102.
        const int span = std::max(0, mFamilies[f].to - mFamilies[f].from + 1);
        mSlotFields[f].resize(size_t(span));
        mFamilySlotBase[f] = mSlotPlaces;
        mSlotPlaces += span;
    }
    for (int i = 0; i < int(mFields.size()); ++i) {
        KE_FieldInfo& f = mFields[size_t(i)];
        f.index = i;
        mFieldPointers.push_back(&f);
        // The bases' own fields and the classes' never-stored fields are told by name.
        f.stored = !f.name.contains(QLatin1String("mBase"), Qt::CaseInsensitive)
                   && !f.name.contains(QLatin1String("mNonDB_"), Qt::CaseInsensitive);
        // When names differ only in case, the first field wins: a later one enters neither index,
        // so Find() falls back to the lower-case name and returns the earlier field.
        if (!mByName.contains(f.name.toLower())) {
            mByName.insert(f.name.toLower(), i);
            mByDeclaredName.insert(f.name, i);
        }
        if (f.isSlot())
            f.slotPlace = mFamilySlotBase[size_t(f.family)] + f.slot - mFamilies[size_t(f.family)].from;
        if (!f.stored)
            continue;
        mStored.push_back(&f);
        if (mUUIDField < 0 && !f.isSlot() && f.kind == KE_FieldKind::String && f.name == QLatin1String("UUID"))
            mUUIDField = i;
        if (f.isSlot())
            mSlotFields[size_t(f.family)][size_t(f.slot - mFamilies[size_t(f.family)].from)].push_back(i);
        else
            mPlainStored.push_back(i);
    }
}

std::shared_ptr<const std::vector<int>> KE_FieldTable::ColumnMap(const std::shared_ptr<const RecordSetColumns>& columns) const
{
    std::lock_guard g(mMapMutex);
    // Matches the layout object itself, not its names; the weak reference keeps a new layout at a
    // freed one's address from matching.
    for (const auto& m : mMaps)
        if (m.first.lock() == columns)
            return m.second;
    QHash<QString, int> byName;
    // Runs backwards because insert() overwrites: of columns ID, Name, id, the leftmost, 0, stays.
    for (int i = int(columns->names.size()) - 1; i >= 0; --i)
        byName.insert(columns->names[i].toLower(), i);
    auto map = std::make_shared<std::vector<int>>(mFields.size(), -1);
    for (size_t i = 0; i < mFields.size(); ++i)
        (*map)[i] = byName.value(mFields[i].name.toLower(), -1);
    // Dead layouts go first; if 32 live ones remain, the oldest entry goes, while callers holding
    // its map keep it.
    std::erase_if(mMaps, [](const auto& m) { return m.first.expired(); });
    if (mMaps.size() >= 32)
        mMaps.erase(mMaps.begin());
    mMaps.emplace_back(columns, map);
    return map;
}

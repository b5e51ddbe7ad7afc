#pragma once

#include "records/activerecord/KE_FieldInfo.h"
#include "records/activerecord/KE_SlotFamily.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

struct RecordSetColumns;

// The static, ordered list of a record class's fields (name, kind, where the value
// lives), in the order of the table's columns. The record bases, the XML form and the
// by-name access walk it. Built once per class:
//
//     KE_FIELD_TABLE(CCueData)
//     {
//         f.int64("Channel", &CCueData::Channel);
//         f.family(1, 100, &CCueData::Slots, {{"ParameterName%1", &CueSlot::Name},
//                                             {"ParameterValue%1", &CueSlot::Value}});
//         f.uuid();
//     }
class KE_FieldTable {
public:
    template <class R>
    class Builder;

    template <class R, class Fill>
    KE_FieldTable(std::type_identity<R>, Fill fill)
    {
        Builder<R> b(*this);
        fill(b);
        finish();
    }
    KE_FieldTable() { finish(); }
    KE_FieldTable(const KE_FieldTable&) = delete;
    KE_FieldTable& operator=(const KE_FieldTable&) = delete;
    ~KE_FieldTable();

    const std::vector<KE_FieldInfo>& Fields() const { return mFields; }
    int Count() const { return int(mFields.size()); }
    QStringList Names() const;
    // The field of that name, letter case ignored; null when none.
    const KE_FieldInfo* Find(const QString& name) const;

    // The stored text field "UUID", or null.
    const KE_FieldInfo* UUIDField() const { return mUUIDField < 0 ? nullptr : &mFields[size_t(mUUIDField)]; }
    // Stored plain fields in table order.
    const std::vector<int>& PlainStored() const { return mPlainStored; }
    // Every stored field, in table order: the columns a whole save writes.
    const std::vector<const KE_FieldInfo*>& StoredFields() const { return mStored; }
    // How many slots the families have between them: a slot field's slotPlace is
    // below this.
    int SlotPlaces() const { return mSlotPlaces; }
    // Where family `i`'s slot `from` stands among the slot places.
    int FamilySlotBase(int i) const { return mFamilySlotBase[size_t(i)]; }
    // Every field's address in table order: the whole list a trimming delegate starts from.
    const std::vector<const KE_FieldInfo*>& FieldPointers() const { return mFieldPointers; }
    int FamilyCount() const { return int(mFamilies.size()); }
    const KE_FamilyAccess& Family(int i) const { return mFamilies[size_t(i)]; }
    // Stored fields of one slot of one family, in table order.
    const std::vector<int>& SlotFields(int family, int slot) const;

    // For each field, the column of a result layout holding it (-1: none). Worked out
    // once per statement layout.
    std::shared_ptr<const std::vector<int>> ColumnMap(const std::shared_ptr<const RecordSetColumns>& columns) const;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class R, class Slot>
    struct FamilyHolder : HolderBase {
        KE_SlotFamily<Slot> R::*member;
        static KE_SlotFamilyBase& get(KE_FieldHost& host, const void* holder)
        {
            return static_cast<R&>(host).*(static_cast<const FamilyHolder*>(holder)->member);
        }
    };

    void add(KE_FieldInfo f) { mFields.push_back(std::move(f)); }
    void swapFields(const QString& a, const QString& b);
    void orderFields(const QStringList& names);
    void finish();

    std::vector<KE_FieldInfo> mFields;
    std::deque<KE_FamilyAccess> mFamilies;
    std::vector<std::unique_ptr<HolderBase>> mHolders;
    QHash<QString, int> mByName; // lower-case name
    // The name as declared, for the fields that answer their lower-case name: callers
    // mostly spell a name as it is declared, and need no lower-case copy then.
    QHash<QString, int> mByDeclaredName;
    std::vector<int> mPlainStored;
    std::vector<const KE_FieldInfo*> mStored;
    std::vector<int> mFamilySlotBase;
    int mSlotPlaces = 0;
    std::vector<const KE_FieldInfo*> mFieldPointers;
    int mUUIDField = -1;
    std::vector<std::vector<std::vector<int>>> mSlotFields; // [family][slot - from]
    mutable std::mutex mMapMutex;
    mutable std::vector<std::pair<std::weak_ptr<const RecordSetColumns>, std::shared_ptr<const std::vector<int>>>> mMaps;
};

// One column of a slot family: its name pattern ("%1" stands for the slot number) and
// the member of the slot structure that holds it.
template <class Slot>
struct KE_SlotColumn {
    QString pattern;
    KE_FieldKind kind;
    uint32_t offset;

    // Patterns made at run time (one family line per wheel, say).
    template <class T>
    KE_SlotColumn(const QString& p, T Slot::*m) : KE_SlotColumn(p.toLatin1().constData(), m)
    {}
    KE_SlotColumn(const char* p, QString Slot::*m)
        : pattern(QString::fromLatin1(p)), kind(KE_FieldKind::String), offset(offsetOf(m))
    {}
    KE_SlotColumn(const char* p, int32_t Slot::*m)
        : pattern(QString::fromLatin1(p)), kind(KE_FieldKind::Int32), offset(offsetOf(m))
    {}
    KE_SlotColumn(const char* p, int64_t Slot::*m)
        : pattern(QString::fromLatin1(p)), kind(KE_FieldKind::Int64), offset(offsetOf(m))
    {}
    KE_SlotColumn(const char* p, double Slot::*m)
        : pattern(QString::fromLatin1(p)), kind(KE_FieldKind::Double), offset(offsetOf(m))
    {}
    KE_SlotColumn(const char* p, bool Slot::*m)
        : pattern(QString::fromLatin1(p)), kind(KE_FieldKind::Boolean), offset(offsetOf(m))
    {}
    KE_SlotColumn(const char* p, FwPicture Slot::*m)
        : pattern(QString::fromLatin1(p)), kind(KE_FieldKind::Picture), offset(offsetOf(m))
    {}

private:
    template <class T>
    static uint32_t offsetOf(T Slot::*m)
    {
        static const Slot probe{};
        return uint32_t(reinterpret_cast<const char*>(&(probe.*m)) - reinterpret_cast<const char*>(&probe));
    }
};

template <class R>
class KE_FieldTable::Builder {
public:
    using Record = R;

    explicit Builder(KE_FieldTable& table) : mTable(table) {}

    void text(const char* name, QString R::*m)
    {
        plain(name, KE_FieldKind::String).member.text = static_cast<QString KE_FieldHost::*>(m);
    }
    void int32(const char* name, int32_t R::*m)
    {
        plain(name, KE_FieldKind::Int32).member.i32 = static_cast<int32_t KE_FieldHost::*>(m);
    }
    void int64(const char* name, int64_t R::*m)
    {
        plain(name, KE_FieldKind::Int64).member.i64 = static_cast<int64_t KE_FieldHost::*>(m);
    }
    void real(const char* name, double R::*m)
    {
        plain(name, KE_FieldKind::Double).member.real = static_cast<double KE_FieldHost::*>(m);
    }
    void boolean(const char* name, bool R::*m)
    {
        plain(name, KE_FieldKind::Boolean).member.boolean = static_cast<bool KE_FieldHost::*>(m);
    }
    void picture(const char* name, FwPicture R::*m)
    {
        plain(name, KE_FieldKind::Picture).member.picture = static_cast<FwPicture KE_FieldHost::*>(m);
    }
    // Names made at run time.
    template <class T>
    void field(const QString& name, T R::*m)
    {
        add(name.toLatin1().constData(), m);
    }

    // The key column "UUID", held by the UUID-keyed base.
    void uuid() { text("UUID", &R::UUID); }

    // Slots `from` to `to` of a family, each slot's columns in the order given:
    // slot 1's columns, then slot 2's, and so on.
    template <class Slot>
    void family(int from, int to, KE_SlotFamily<Slot> R::*m, std::initializer_list<KE_SlotColumn<Slot>> columns)
    {
        auto holder = std::make_unique<FamilyHolder<R, Slot>>();
        holder->member = m;
        KE_FamilyAccess& access = mTable.mFamilies.emplace_back();
        access.get = &FamilyHolder<R, Slot>::get;
        access.member = holder.get();
        access.from = from;
        access.to = to;
        mTable.mHolders.push_back(std::move(holder));
        const int family = int(mTable.mFamilies.size()) - 1;
        for (int n = from; n <= to; ++n)
            for (const auto& c : columns) {
                KE_FieldInfo f;
                f.name = QString(c.pattern).replace(QLatin1String("%1"), QString::number(n));
                f.kind = c.kind;
                f.family = family;
                f.slot = n;
                f.slotOffset = c.offset;
                f.access = &access;
                mTable.add(std::move(f));
            }
    }
    // Exchanges the places of two fields (a family whose columns break the pattern once).
    void swap(const char* a, const char* b) { mTable.swapFields(QString::fromLatin1(a), QString::fromLatin1(b)); }
    // Puts the fields declared so far in the order of `names` (a table's columns); fields
    // it does not name follow, in their own order.
    void orderAs(const QStringList& names) { mTable.orderFields(names); }

private:
    void add(const char* n, QString R::*m) { text(n, m); }
    void add(const char* n, int32_t R::*m) { int32(n, m); }
    void add(const char* n, int64_t R::*m) { int64(n, m); }
    void add(const char* n, double R::*m) { real(n, m); }
    void add(const char* n, bool R::*m) { boolean(n, m); }
    void add(const char* n, FwPicture R::*m) { picture(n, m); }
    KE_FieldInfo& plain(const char* name, KE_FieldKind kind)
    {
        KE_FieldInfo f;
        f.name = QString::fromLatin1(name);
        f.kind = kind;
        mTable.add(std::move(f));
        return mTable.mFields.back();
    }
    KE_FieldTable& mTable;
};

// Defines a record class's field table; the body that follows fills it through `f`.
#define KE_FIELD_TABLE(Class) \
    const KE_FieldTable& Class::Fields() \
    { \
        static const KE_FieldTable table(std::type_identity<Class>{}, &Class::DeclareFields); \
        return table; \
    } \
    const KE_FieldTable& Class::FieldTable() const { return Class::Fields(); } \
    void Class::DeclareFields(KE_FieldTable::Builder<Class>& f)

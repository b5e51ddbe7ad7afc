#pragma once

#include <QString>
#include <cstdint>

class DatabaseField;
class KE_FieldHost;
class KE_SlotFamilyBase;
class FwPicture;
class QVariant;

// The six kinds of value a record stores.
enum class KE_FieldKind : uint8_t { String, Int32, Int64, Double, Boolean, Picture };

// "String", "Int32", "Int64", "Double", "Boolean", "Picture".
QString KE_FieldKindName(KE_FieldKind kind);
// The kind of such a name (letter case ignored); false when it names none.
bool KE_FieldKindFromName(const QString& name, KE_FieldKind& kind);

// How the record class reaches one family of numbered slots (KE_SlotFamily member).
struct KE_FamilyAccess {
    KE_SlotFamilyBase& (*get)(KE_FieldHost& host, const void* member);
    const void* member; // the pointer-to-member, kept by the table that made this
    int from = 1;
    int to = 0;
};

// One entry of a record class's field table: a column name, its kind, and where the
// value lives — a plain member, or one value of slot `slot` of a slot family.
struct KE_FieldInfo {
    QString name;
    KE_FieldKind kind = KE_FieldKind::String;
    bool stored = true; // false when the name holds "mBase" or "mNonDB_" (any case)
    int index = 0;      // position in the table
    // plain member
    union Member {
        QString KE_FieldHost::*text;
        int32_t KE_FieldHost::*i32;
        int64_t KE_FieldHost::*i64;
        double KE_FieldHost::*real;
        bool KE_FieldHost::*boolean;
        FwPicture KE_FieldHost::*picture;
    } member{};
    // slot family member (family >= 0)
    int family = -1;
    int slot = 0;
    uint32_t slotOffset = 0; // the value's offset inside the slot structure
    const KE_FamilyAccess* access = nullptr;
    int slotPlace = -1; // the slot's place among every family's slots, counted by the table

    bool isSlot() const { return family >= 0; }

    // Typed access; an absent slot reads as the empty value of its kind.
    const QString& text(const KE_FieldHost& host) const;
    int64_t integer(const KE_FieldHost& host) const; // Int32 and Int64
    double real(const KE_FieldHost& host) const;
    bool boolean(const KE_FieldHost& host) const;
    const FwPicture& picture(const KE_FieldHost& host) const;

    // Setting the empty value on an absent slot leaves the slot absent, so a record's
    // memory grows only with the slots it really uses.
    void setText(KE_FieldHost& host, const QString& v) const;
    void setInteger(KE_FieldHost& host, int64_t v) const;
    void setReal(KE_FieldHost& host, double v) const;
    void setBoolean(KE_FieldHost& host, bool v) const;
    void setPicture(KE_FieldHost& host, const FwPicture& v) const;

    // The value by its kind, as commands compare, copy and write single
    // columns: booleans as 0 or 1, pictures as their stored bytes.
    QVariant value(const KE_FieldHost& host) const;
    bool sameValue(const KE_FieldHost& a, const KE_FieldHost& b) const;
    bool sameAsStored(const KE_FieldHost& host, const DatabaseField& stored) const;
    void setFromStored(KE_FieldHost& host, const DatabaseField& stored) const;

private:
    const char* slotData(const KE_FieldHost& host) const; // null when absent
    char* slotDataForWrite(KE_FieldHost& host) const;     // creates the slot
};

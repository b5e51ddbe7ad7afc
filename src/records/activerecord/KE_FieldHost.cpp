#include "records/activerecord/KE_FieldHost.h"

#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/graphics/FwPicture.h"
#include "platform/runtime/OrvException.h"
#include "records/activerecord/KE_FieldTable.h"

namespace {

// One value to bind: the field, and for a slot value the slot's data (null: absent).
struct BoundField {
    const KE_FieldInfo* field;
    const char* slotData;
};

void bindValue(SQLiteBinder& b, int i, const KE_FieldHost& host, const KE_FieldInfo& f, const char* slotData)
{
    if (host.SavesAsNull(f)) {
        b.Null(i);
        return;
    }
    if (f.isSlot() && !slotData) {
        // A slot the record holds nothing in is written as its kind's empty value.
        switch (f.kind) {
        case KE_FieldKind::String: b.Text(i, QString()); return;
        case KE_FieldKind::Int32:
        case KE_FieldKind::Int64: b.Integer(i, 0); return;
        case KE_FieldKind::Double: b.Double(i, 0.0); return;
        case KE_FieldKind::Boolean: b.Boolean(i, false); return;
        case KE_FieldKind::Picture: b.Blob(i, QByteArray()); return;
        }
    }
    const char* d = slotData ? slotData + f.slotOffset : nullptr;
    switch (f.kind) {
    case KE_FieldKind::String: b.Text(i, d ? *reinterpret_cast<const QString*>(d) : f.text(host)); return;
    case KE_FieldKind::Int32: b.Integer(i, d ? *reinterpret_cast<const int32_t*>(d) : f.integer(host)); return;
    case KE_FieldKind::Int64: b.Integer(i, d ? *reinterpret_cast<const int64_t*>(d) : f.integer(host)); return;
    case KE_FieldKind::Double: b.Double(i, d ? *reinterpret_cast<const double*>(d) : f.real(host)); return;
    case KE_FieldKind::Boolean: b.Boolean(i, d ? *reinterpret_cast<const bool*>(d) : f.boolean(host)); return;
    case KE_FieldKind::Picture:
        // No picture is an empty value, never NULL; bytes always go as a blob.
        b.Blob(i, (d ? *reinterpret_cast<const FwPicture*>(d) : f.picture(host)).bytes());
        return;
    }
}

// The data of every slot the record holds, by the slot's place in the table (null:
// absent). Gathered from the held slots once per save, so that no column of a wide
// row has to look its slot up. The calling thread's list, filled anew by each call.
const std::vector<const char*>& heldSlots(const KE_FieldHost& host, const KE_FieldTable& t)
{
    thread_local std::vector<const char*> held;
    held.assign(size_t(t.SlotPlaces()), nullptr);
    for (int fi = 0; fi < t.FamilyCount(); ++fi) {
        const KE_FamilyAccess& access = t.Family(fi);
        const KE_SlotFamilyBase& fam = access.get(const_cast<KE_FieldHost&>(host), access.member);
        const int base = t.FamilySlotBase(fi);
        const int span = access.to - access.from + 1;
        for (int s = 0; s < fam.SlotCount(); ++s) {
            const int n = fam.SlotAt(s) - access.from;
            if (n >= 0 && n < span)
                held[size_t(base + n)] = static_cast<const char*>(fam.DataAt(s));
        }
    }
    return held;
}

const char* slotDataOf(const KE_FieldInfo& f, const std::vector<const char*>& held)
{
    return f.isSlot() ? held[size_t(f.slotPlace)] : nullptr;
}

// Binds every stored field of the record, in table order, from position 0.
void bindStoredFields(SQLiteBinder& b, const KE_FieldHost& host, const KE_FieldTable& t)
{
    const std::vector<const char*>& held = heldSlots(host, t);
    const std::vector<const KE_FieldInfo*>& stored = t.StoredFields();
    for (size_t i = 0; i < stored.size(); ++i)
        bindValue(b, int(i), host, *stored[i], slotDataOf(*stored[i], held));
}

void appendPointer(QByteArray& key, const void* p) { key.append(reinterpret_cast<const char*>(&p), sizeof p); }

} // namespace

KE_FieldHost::~KE_FieldHost() = default;

const KE_FieldTable& KE_FieldHost::FieldTable() const
{
    static const KE_FieldTable empty;
    return empty;
}

QVariant KE_FieldHost::GetFieldValue(const QString& name) const
{
    const KE_FieldInfo* f = FieldTable().Find(name);
    if (!f)
        return {};
    switch (f->kind) {
    case KE_FieldKind::String: return f->text(*this);
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return QVariant::fromValue<qint64>(f->integer(*this));
    case KE_FieldKind::Double: return f->real(*this);
    case KE_FieldKind::Boolean: return f->boolean(*this);
    case KE_FieldKind::Picture: return f->picture(*this).bytes();
    }
    return {};
}

bool KE_FieldHost::SetFieldValue(const QString& name, const QVariant& value)
{
    const KE_FieldInfo* f = FieldTable().Find(name);
    if (!f)
        return false;
    switch (f->kind) {
    case KE_FieldKind::String: f->setText(*this, value.toString()); break;
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: f->setInteger(*this, value.toLongLong()); break;
    case KE_FieldKind::Double: f->setReal(*this, value.toDouble()); break;
    case KE_FieldKind::Boolean: f->setBoolean(*this, value.toBool()); break;
    case KE_FieldKind::Picture: f->setPicture(*this, FwPicture::fromBytes(value.toByteArray())); break;
    }
    return true;
}

void KE_FieldHost::KeepStoredNulls()
{
    if (!mStoredNulls)
        mStoredNulls = StoredNulls{};
}

bool KE_FieldHost::keptNullStillEmpty(const KE_FieldInfo& f) const
{
    const std::vector<bool>& nulls = mStoredNulls.get().byIndex;
    if (f.index < 0 || size_t(f.index) >= nulls.size() || !nulls[size_t(f.index)])
        return false;
    switch (f.kind) {
    case KE_FieldKind::String: return f.text(*this).isEmpty();
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return f.integer(*this) == 0;
    case KE_FieldKind::Double: return f.real(*this) == 0.0;
    case KE_FieldKind::Boolean: return !f.boolean(*this);
    case KE_FieldKind::Picture: return f.picture(*this).isNull();
    }
    return false;
}

QVariant KE_FieldHost::GetSavedFieldValue(const QString& name) const
{
    const KE_FieldInfo* f = FieldTable().Find(name);
    return f && SavesAsNull(*f) ? QVariant() : GetFieldValue(name);
}

void KE_FieldHost::clearFamilies()
{
    const KE_FieldTable& t = FieldTable();
    for (int i = 0; i < t.FamilyCount(); ++i)
        t.Family(i).get(*this, t.Family(i).member).Clear();
}

void KE_FieldHost::requireStoredColumns(RecordSet& rs) const
{
    const KE_FieldTable& t = FieldTable();
    auto map = t.ColumnMap(rs.Columns());
    for (const auto& f : t.Fields())
        if (f.stored && (*map)[size_t(f.index)] < 0)
            throw NilObjectException(QStringLiteral("The table has no column ") + f.name);
}

void KE_FieldHost::loadStoredFields(RecordSet& rs)
{
    const KE_FieldTable& t = FieldTable();
    auto map = t.ColumnMap(rs.Columns());
    clearFamilies();
    const bool keepNulls = bool(mStoredNulls);
    std::vector<bool> nulls;
    if (keepNulls)
        nulls.assign(t.Fields().size(), false);
    for (const auto& f : t.Fields()) {
        if (!f.stored)
            continue;
        const int col = (*map)[size_t(f.index)];
        DatabaseField* field = col < 0 ? nullptr : rs.IdxField(col + 1);
        if (!field)
            throw NilObjectException(QStringLiteral("The table has no column ") + f.name);
        if (keepNulls && field->IsNull())
            nulls[size_t(f.index)] = true;
        if (f.isSlot() && field->IsNull())
            continue; // an unused slot stays absent
        switch (f.kind) {
        case KE_FieldKind::String: f.setText(*this, field->StringValue()); break;
        case KE_FieldKind::Int32:
        case KE_FieldKind::Int64: f.setInteger(*this, field->IntegerValue()); break;
        case KE_FieldKind::Double: f.setReal(*this, field->DoubleValue()); break;
        case KE_FieldKind::Boolean: f.setBoolean(*this, field->BooleanValue()); break;
        case KE_FieldKind::Picture:
            // Bytes that do not decode load as they are and show as no picture: a
            // load that failed on them would end the program wherever a view reads
            // the record, and a later save writes them back unchanged.
            f.setPicture(*this, FwPicture::fromBytes(field->BlobValue()));
            break;
        }
    }
    for (int i = 0; i < t.FamilyCount(); ++i)
        t.Family(i).get(*this, t.Family(i).member).Compact();
    if (keepNulls)
        mStoredNulls = StoredNulls{std::move(nulls)};
}

bool KE_FieldHost::insertStoredFields(SQLiteDatabase& db, const QString& table, const OptimisePropertiesDelegate* delegate)
{
    const KE_FieldTable& t = FieldTable();
    const bool trimming = delegate && *delegate;
    // The delegate runs first: it may save other records, which reuse `fields`. It
    // starts from the table's whole list, copied into the thread's spare list (a save
    // inside the delegate, which finds the spare taken, uses a list of its own).
    thread_local std::vector<const KE_FieldInfo*> spare;
    thread_local bool spareTaken = false;
    std::vector<const KE_FieldInfo*> own;
    std::vector<const KE_FieldInfo*>& trimmed = spareTaken ? own : spare;
    struct Release {
        bool* taken;
        ~Release()
        {
            if (taken)
                *taken = false;
        }
    } release{spareTaken ? nullptr : &spareTaken};
    spareTaken = true;
    if (trimming) {
        trimmed = t.FieldPointers();
        (*delegate)(trimmed);
    }
    thread_local std::vector<BoundField> fields;
    fields.clear();
    // Reused from save to save, so a hit in the statement cache allocates nothing.
    thread_local QByteArray key;
    const auto startKey = [&] {
        key.resize(0);
        key.append('I');
        appendPointer(key, &t);
        key.append(reinterpret_cast<const char*>(table.constData()), table.size() * qsizetype(sizeof(QChar)));
        key.append("\0\0", 2);
    };

    if (trimming) {
        // A bulk save trims every row of one table to the same list: the statement key
        // of the last trimmed insert of this thread is kept with what made it.
        struct LastShape {
            const KE_FieldTable* table = nullptr;
            QString tableName;
            std::vector<const KE_FieldInfo*> trimmed;
            QByteArray key;
        };
        thread_local LastShape last;
        const bool sameShape = last.table == &t && last.tableName == table && last.trimmed == trimmed;
        if (!sameShape) {
            startKey();
        }
        const std::vector<const char*>& held = heldSlots(*this, t);
        for (const KE_FieldInfo* f : trimmed) {
            if (!f || !f->stored)
                continue;
            fields.push_back({f, slotDataOf(*f, held)});
            if (!sameShape) {
                const uint16_t idx = uint16_t(f->index);
                key.append(reinterpret_cast<const char*>(&idx), sizeof idx);
            }
        }
        if (sameShape) {
            key = last.key;
        } else {
            last.table = &t;
            last.tableName = table;
            last.trimmed = trimmed;
            last.key = key;
        }
    } else {
        // Every stored field, each slot column included: one statement per table,
        // whose key no trimmed list gives.
        startKey();
        key.append("\xff\xff", 2);
    }

    auto stmt = db.PrepareKeyed(key, [&] {
        QString sql = QStringLiteral("INSERT INTO ") + SQLiteDatabase::QuoteIdentifier(table);
        const size_t count = trimming ? fields.size() : t.StoredFields().size();
        if (count == 0)
            return sql + QStringLiteral(" DEFAULT VALUES");
        QString names, marks;
        for (size_t i = 0; i < count; ++i) {
            if (i) {
                names += QLatin1Char(',');
                marks += QLatin1Char(',');
            }
            names += SQLiteDatabase::QuoteIdentifier((trimming ? fields[i].field : t.StoredFields()[i])->name);
            marks += QLatin1Char('?');
        }
        return sql + QStringLiteral(" (") + names + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
    });
    if (!stmt)
        return false;
    if (!trimming)
        return stmt->Execute([this, &t](SQLiteBinder& b) { bindStoredFields(b, *this, t); });
    return stmt->Execute([this](SQLiteBinder& b) {
        for (size_t i = 0; i < fields.size(); ++i)
            bindValue(b, int(i), *this, *fields[i].field, fields[i].slotData);
    });
}

bool KE_FieldHost::updateStoredFields(SQLiteDatabase& db, const QString& table, const QString& keyColumn, int64_t key)
{
    const KE_FieldTable& t = FieldTable();
    const std::vector<const KE_FieldInfo*>& stored = t.StoredFields();
    QByteArray cacheKey;
    cacheKey.append('U');
    appendPointer(cacheKey, &t);
    cacheKey.append(table.toUtf8());
    cacheKey.append('\0');
    cacheKey.append(keyColumn.toUtf8());
    auto stmt = db.PrepareKeyed(cacheKey, [&] {
        QString sql = QStringLiteral("UPDATE ") + SQLiteDatabase::QuoteIdentifier(table) + QStringLiteral(" SET ");
        for (size_t i = 0; i < stored.size(); ++i) {
            if (i)
                sql += QLatin1Char(',');
            sql += SQLiteDatabase::QuoteIdentifier(stored[i]->name) + QStringLiteral(" = ?");
        }
        return sql + QStringLiteral(" WHERE ") + SQLiteDatabase::QuoteIdentifier(keyColumn) + QStringLiteral(" = ?");
    });
    if (!stmt)
        return false;
    return stmt->Execute([&](SQLiteBinder& b) {
        bindStoredFields(b, *this, t);
        b.Integer(int(stored.size()), key);
    });
}

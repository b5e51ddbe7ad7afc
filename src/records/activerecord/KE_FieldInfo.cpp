#include "records/activerecord/KE_FieldInfo.h"

#include "db/DatabaseField.h"
#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_FieldHost.h"
#include "records/activerecord/KE_SlotFamily.h"

#include <QVariant>

namespace {
const QString& emptyText()
{
    static const QString s;
    return s;
}
const FwPicture& emptyPicture()
{
    static const FwPicture p;
    return p;
}
} // namespace

QString KE_FieldKindName(KE_FieldKind kind)
{
    switch (kind) {
    case KE_FieldKind::String: return QStringLiteral("String");
    case KE_FieldKind::Int32: return QStringLiteral("Int32");
    case KE_FieldKind::Int64: return QStringLiteral("Int64");
    case KE_FieldKind::Double: return QStringLiteral("Double");
    case KE_FieldKind::Boolean: return QStringLiteral("Boolean");
    case KE_FieldKind::Picture: return QStringLiteral("Picture");
    }
    return {};
}

bool KE_FieldKindFromName(const QString& name, KE_FieldKind& kind)
{
    for (KE_FieldKind k : {KE_FieldKind::String, KE_FieldKind::Int32, KE_FieldKind::Int64, KE_FieldKind::Double,
                           KE_FieldKind::Boolean, KE_FieldKind::Picture})
        if (KE_FieldKindName(k).compare(name, Qt::CaseInsensitive) == 0) {
            kind = k;
            return true;
        }
    return false;
}

const char* KE_FieldInfo::slotData(const KE_FieldHost& host) const
{
    const KE_SlotFamilyBase& fam = access->get(const_cast<KE_FieldHost&>(host), access->member);
    return static_cast<const char*>(fam.findData(slot));
}

char* KE_FieldInfo::slotDataForWrite(KE_FieldHost& host) const
{
    return static_cast<char*>(access->get(host, access->member).obtainData(slot));
}

const QString& KE_FieldInfo::text(const KE_FieldHost& host) const
{
    if (!isSlot())
        return host.*(member.text);
    const char* d = slotData(host);
    return d ? *reinterpret_cast<const QString*>(d + slotOffset) : emptyText();
}

int64_t KE_FieldInfo::integer(const KE_FieldHost& host) const
{
    if (!isSlot())
        return kind == KE_FieldKind::Int32 ? host.*(member.i32) : host.*(member.i64);
    const char* d = slotData(host);
    if (!d)
        return 0;
    return kind == KE_FieldKind::Int32 ? *reinterpret_cast<const int32_t*>(d + slotOffset)
                                       : *reinterpret_cast<const int64_t*>(d + slotOffset);
}

double KE_FieldInfo::real(const KE_FieldHost& host) const
{
    if (!isSlot())
        return host.*(member.real);
    const char* d = slotData(host);
    return d ? *reinterpret_cast<const double*>(d + slotOffset) : 0.0;
}

bool KE_FieldInfo::boolean(const KE_FieldHost& host) const
{
    if (!isSlot())
        return host.*(member.boolean);
    const char* d = slotData(host);
    return d ? *reinterpret_cast<const bool*>(d + slotOffset) : false;
}

const FwPicture& KE_FieldInfo::picture(const KE_FieldHost& host) const
{
    if (!isSlot())
        return host.*(member.picture);
    const char* d = slotData(host);
    return d ? *reinterpret_cast<const FwPicture*>(d + slotOffset) : emptyPicture();
}

void KE_FieldInfo::setText(KE_FieldHost& host, const QString& v) const
{
    if (!isSlot()) {
        host.*(member.text) = v;
        return;
    }
    if (v.isEmpty() && !slotData(host))
        return;
    *reinterpret_cast<QString*>(slotDataForWrite(host) + slotOffset) = v;
}

void KE_FieldInfo::setInteger(KE_FieldHost& host, int64_t v) const
{
    if (!isSlot()) {
        if (kind == KE_FieldKind::Int32)
            host.*(member.i32) = int32_t(v);
        else
            host.*(member.i64) = v;
        return;
    }
    if (v == 0 && !slotData(host))
        return;
    char* d = slotDataForWrite(host) + slotOffset;
    if (kind == KE_FieldKind::Int32)
        *reinterpret_cast<int32_t*>(d) = int32_t(v);
    else
        *reinterpret_cast<int64_t*>(d) = v;
}

void KE_FieldInfo::setReal(KE_FieldHost& host, double v) const
{
    if (!isSlot()) {
        host.*(member.real) = v;
        return;
    }
    if (v == 0.0 && !slotData(host))
        return;
    *reinterpret_cast<double*>(slotDataForWrite(host) + slotOffset) = v;
}

void KE_FieldInfo::setBoolean(KE_FieldHost& host, bool v) const
{
    if (!isSlot()) {
        host.*(member.boolean) = v;
        return;
    }
    if (!v && !slotData(host))
        return;
    *reinterpret_cast<bool*>(slotDataForWrite(host) + slotOffset) = v;
}

void KE_FieldInfo::setPicture(KE_FieldHost& host, const FwPicture& v) const
{
    if (!isSlot()) {
        host.*(member.picture) = v;
        return;
    }
    if (v.isNull() && !slotData(host))
        return;
    *reinterpret_cast<FwPicture*>(slotDataForWrite(host) + slotOffset) = v;
}

QVariant KE_FieldInfo::value(const KE_FieldHost& host) const
{
    switch (kind) {
    case KE_FieldKind::String: return text(host);
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return QVariant::fromValue<qint64>(integer(host));
    case KE_FieldKind::Double: return real(host);
    case KE_FieldKind::Boolean: return QVariant::fromValue<qint64>(boolean(host) ? 1 : 0);
    case KE_FieldKind::Picture: return picture(host).bytes();
    }
    return {};
}

bool KE_FieldInfo::sameValue(const KE_FieldHost& a, const KE_FieldHost& b) const
{
    switch (kind) {
    case KE_FieldKind::String: return text(a) == text(b);
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return integer(a) == integer(b);
    case KE_FieldKind::Double: return real(a) == real(b);
    case KE_FieldKind::Boolean: return boolean(a) == boolean(b);
    case KE_FieldKind::Picture: return picture(a).bytes() == picture(b).bytes();
    }
    return false;
}

bool KE_FieldInfo::sameAsStored(const KE_FieldHost& host, const DatabaseField& stored) const
{
    switch (kind) {
    case KE_FieldKind::String: return text(host) == stored.StringValue();
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return integer(host) == stored.IntegerValue();
    case KE_FieldKind::Double: return real(host) == stored.DoubleValue();
    case KE_FieldKind::Boolean: return boolean(host) == stored.BooleanValue();
    case KE_FieldKind::Picture: return picture(host).bytes() == stored.BlobValue();
    }
    return false;
}

void KE_FieldInfo::setFromStored(KE_FieldHost& host, const DatabaseField& stored) const
{
    switch (kind) {
    case KE_FieldKind::String: setText(host, stored.StringValue()); break;
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: setInteger(host, stored.IntegerValue()); break;
    case KE_FieldKind::Double: setReal(host, stored.DoubleValue()); break;
    case KE_FieldKind::Boolean: setBoolean(host, stored.BooleanValue()); break;
    case KE_FieldKind::Picture: setPicture(host, FwPicture::fromBytes(stored.BlobValue())); break;
    }
}

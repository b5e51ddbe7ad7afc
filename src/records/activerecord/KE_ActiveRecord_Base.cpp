#include "records/activerecord/KE_ActiveRecord_Base.h"

#include "common/KE_UUID.h"

#include "common/modAppGlobals.h"
#include "common/text/modTextParsing.h"
#include "db/RecordSet.h"
#include "platform/graphics/FwPicture.h"

#include <QXmlStreamReader>
#include <cmath>
#include <limits>

namespace {

QString newUUID() { return KE_UUID::GetUUID(); }

// The serialiser's escaping of element text: what XML needs, plus CR, LF and TAB as
// character references so no parser normalises them away. The other control
// characters XML cannot carry at all, not even as references, so they are left out.
void appendText(QString& out, const QString& s)
{
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        case '\n': out += QLatin1String("&#10;"); break;
        case '\t': out += QLatin1String("&#9;"); break;
        default:
            if (c.unicode() >= 0x20)
                out += c;
        }
    }
}

// An integer element's number, read as a double: beyond 2^53 it is the nearest
// double's value; one outside the 64-bit range gives that range's end.
int64_t wholeOf(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

bool validElementName(const QString& n)
{
    if (n.isEmpty() || !(n[0].isLetter() || n[0] == QLatin1Char('_')))
        return false;
    for (QChar c : n)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    return true;
}

} // namespace

KE_ActiveRecord_Base::KE_ActiveRecord_Base() = default;

KE_ActiveRecord_Base::KE_ActiveRecord_Base(std::shared_ptr<SQLiteDatabase> database, const QString& table)
    : KE_ActiveRecord(std::move(database), table)
{
    // The key and the UUID column start alike; no virtual call reaches a derived class here.
    mBaseUUID = newUUID();
    UUID = mBaseUUID;
}

KE_ActiveRecord_Base::KE_ActiveRecord_Base(const QString& uuid, std::shared_ptr<SQLiteDatabase> database, const QString& table,
                                           DeferLoad)
    : KE_ActiveRecord(uuid, std::move(database), table, DeferLoad{})
{}

KE_ActiveRecord_Base::~KE_ActiveRecord_Base() = default;

std::unique_ptr<KE_ActiveRecord_Base> KE_ActiveRecord_Base::Clone() const { return cloneAs<KE_ActiveRecord_Base>(); }

void KE_ActiveRecord_Base::SetUUID(const QString& uuid)
{
    mBaseUUID = uuid;
    mBaseIsNewRecord = uuid.isEmpty();
}

void KE_ActiveRecord_Base::AssignNewUUID()
{
    renamed("AssignNewUUID", [&] {
        mBaseUUID = newUUID();
        for (const auto& f : FieldTable().Fields())
            if (f.kind == KE_FieldKind::String && f.name == QLatin1String("UUID") && f.stored)
                f.setText(*this, mBaseUUID);
        UUID = mBaseUUID;
    });
}

void KE_ActiveRecord_Base::SetUUIDFromClass()
{
    renamed("SetUUIDFromClass", [&] {
        for (const auto& f : FieldTable().Fields())
            if (f.name == QLatin1String("UUID")) {
                mBaseUUID = f.kind == KE_FieldKind::String ? f.text(*this) : QString::number(f.integer(*this));
                return;
            }
    });
}

void KE_ActiveRecord_Base::MakeNew()
{
    KE_ActiveRecord::MakeNew();
    AssignNewUUID();
}

void KE_ActiveRecord_Base::InstallDelegate(OptimisePropertiesDelegate delegate)
{
    mBaseOptimisePropertyDelegate = std::move(delegate);
}

void KE_ActiveRecord_Base::LoadFromRecordSet(RecordSet* rs)
{
    renamed("LoadFromRecordSet", [&] {
        if (!mBaseDatabase)
            return; // a record without a database stays untouched
        if (rs && rs->RecordCount() > 0 && !rs->AfterLastRow()) {
            loadStoredFields(*rs);
            mBaseIsNewRecord = false;
            SetUUIDFromClass();
        }
        copyErrorState();
    });
}

// ---- XML text form -------------------------------------------------------------------

QString KE_ActiveRecord_Base::ToXMLString() const
{
    QString out;
    renamed("ToXMLString", [&] {
        const QString root = validElementName(mBaseDatabaseTable) ? mBaseDatabaseTable : QStringLiteral("record");
        out.reserve(256);
        out += QLatin1Char('<') + root + QStringLiteral("><instance>");
        for (const auto& f : FieldTable().Fields()) {
            // Every stored field, an unused slot with its kind's empty value.
            if (!f.stored || !validElementName(f.name))
                continue;
            QString value;
            switch (f.kind) {
            case KE_FieldKind::String: value = XMLEscape(f.text(*this)); break;
            case KE_FieldKind::Int32:
            case KE_FieldKind::Int64: value = QString::number(f.integer(*this)); break;
            case KE_FieldKind::Double: value = QString::number(f.real(*this), 'g', QLocale::FloatingPointShortest); break;
            case KE_FieldKind::Boolean: value = f.boolean(*this) ? QStringLiteral("True") : QStringLiteral("False"); break;
            case KE_FieldKind::Picture: value = QString::fromLatin1(f.picture(*this).bytes().toBase64()); break;
            }
            out += QLatin1Char('<') + f.name + QStringLiteral(" type=\"") + KE_FieldKindName(f.kind) + QStringLiteral("\">");
            appendText(out, value);
            out += QStringLiteral("</") + f.name + QLatin1Char('>');
        }
        out += QStringLiteral("</instance></") + root + QLatin1Char('>');
    });
    return out;
}

bool KE_ActiveRecord_Base::FromXMLString(const QString& xml)
{
    if (xml.isEmpty())
        return true;
    // Parse fully first, so a malformed text changes nothing.
    struct Item {
        QString name, type, text;
    };
    QList<Item> items;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 3) {
                Item item{reader.name().toString(), reader.attributes().value(QLatin1String("type")).toString(), {}};
                item.text = reader.readElementText(QXmlStreamReader::SkipChildElements);
                --depth; // readElementText consumed the end element
                items.append(item);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        modAppGlobals::WriteDebugLog(QStringLiteral("XML error: ") + reader.errorString());
        return false;
    }
    const KE_FieldTable& table = FieldTable();
    for (const Item& item : items) {
        KE_FieldKind type;
        if (item.name.isEmpty() || item.text.isEmpty() || !KE_FieldKindFromName(item.type, type))
            continue;
        // Any field of the class, also one that is never stored.
        const KE_FieldInfo* f = table.Find(item.name);
        if (!f)
            continue;
        const QString text = type == KE_FieldKind::String ? XMLUnescape(item.text) : item.text;
        switch (f->kind) {
        case KE_FieldKind::String: f->setText(*this, text); break;
        case KE_FieldKind::Int32:
        case KE_FieldKind::Int64: f->setInteger(*this, wholeOf(text.trimmed().toDouble())); break;
        case KE_FieldKind::Double: f->setReal(*this, text.trimmed().toDouble()); break;
        case KE_FieldKind::Boolean: f->setBoolean(*this, text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0); break;
        case KE_FieldKind::Picture:
            // The text form carries pictures one way only: a picture element
            // never changes a record.
            break;
        }
    }
    return true;
}

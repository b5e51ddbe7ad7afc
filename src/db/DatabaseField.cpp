/*
 * Converts one cell of the record set's current row, choosing by the storage class SQLite gave
 * that value and not by the column's declared type. Reads fetch the cell from the owner on each
 * call, so they follow the row it stands on; a missing cell reads like NULL. Writes only hand a
 * value to the owner's setPending. The owner is a raw pointer, so a field must not outlive its
 * record set.
 */
#include "db/DatabaseField.h"

#include "db/RecordSet.h"
#include "platform/graphics/FwPicture.h"
#include "platform/text/FwText.h"

#include <sqlite3.h>

// The field counts columns from 0 and ColumnName from 1, so field 0 asks for name 1.
QString DatabaseField::Name() const { return mOwner->ColumnName(mColumn + 1); }

bool DatabaseField::IsNull() const
{
    const auto* c = mOwner->cell(mColumn);
    return !c || c->type == SQLITE_NULL;
}

QString DatabaseField::StringValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return {};
    switch (c->type) {
    case SQLITE_INTEGER: return QString::number(c->i);
    // The shortest digits that read back as the same double: 0.1 gives "0.1", not a long tail of
    // digits.
    case SQLITE_FLOAT: return QString::number(c->d, 'g', QLocale::FloatingPointShortest);
    case SQLITE_TEXT: return mOwner->textValue(*c, mColumn);
    case SQLITE_BLOB: return QString::fromUtf8(mOwner->mArena.data() + c->offset, qsizetype(c->size));
    default: return {};
    }
}

int64_t DatabaseField::IntegerValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return 0;
    switch (c->type) {
    case SQLITE_INTEGER: return c->i;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    case SQLITE_FLOAT: return int64_t(c->d);
    case SQLITE_TEXT: return fw::ValInt(StringValue());
    default: return 0;
    }
}

double DatabaseField::DoubleValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return 0.0;
    switch (c->type) {
    case SQLITE_INTEGER: return double(c->i);
    case SQLITE_FLOAT: return c->d;
    case SQLITE_TEXT: return fw::Val(StringValue());
    default: return 0.0;
    }
}

bool DatabaseField::BooleanValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return false;
    switch (c->type) {
    case SQLITE_INTEGER: return c->i != 0;
    case SQLITE_FLOAT: return c->d != 0.0;
    case SQLITE_TEXT: {
        const QString s = StringValue().trimmed();
        // Text counts as true when it is the word in any letter case, or when it reads as a number
        // other than zero; " TRUE " matches after trimming.
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || fw::Val(s) != 0.0;
    }
    default: return false;
    }
}

QDateTime DatabaseField::DateValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c || c->type != SQLITE_TEXT)
        return {};
    const QString s = StringValue().trimmed();
    // Each format must match the whole text. A date without a time fails the first three and
    // matches the last, giving midnight; text with fractions of a second matches none and stays
    // invalid.
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

QByteArray DatabaseField::BlobValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return {};
    // Text and blobs are copied straight from the owner's arena, without a detour through QString,
    // and the copy stays valid after the record set moves on.
    if (c->type == SQLITE_TEXT || c->type == SQLITE_BLOB)
        return QByteArray(mOwner->mArena.data() + c->offset, qsizetype(c->size));
    if (c->type == SQLITE_NULL)
        return {};
    return StringValue().toUtf8();
}

FwPicture DatabaseField::PictureValue() const { return FwPicture::fromBytes(BlobValue()); }

QVariant DatabaseField::Value() const
{
    const auto* c = mOwner->cell(mColumn);
    return c ? mOwner->cellValue(*c) : QVariant();
}

// A null QString is swapped for an empty one, so clearing a text this way differs from SetNull.
// SetBlobValue does the same for bytes, and therefore so does a picture without bytes.
void DatabaseField::SetStringValue(const QString& v) { mOwner->setPending(mColumn, v.isNull() ? QStringLiteral("") : v); }
void DatabaseField::SetIntegerValue(int64_t v) { mOwner->setPending(mColumn, QVariant::fromValue<qint64>(v)); }
void DatabaseField::SetDoubleValue(double v) { mOwner->setPending(mColumn, v); }
void DatabaseField::SetBooleanValue(bool v) { mOwner->setPending(mColumn, QVariant::fromValue<qint64>(v ? 1 : 0)); }
void DatabaseField::SetBlobValue(const QByteArray& v) { mOwner->setPending(mColumn, v.isNull() ? QByteArray("") : v); }
void DatabaseField::SetPictureValue(const FwPicture& v) { SetBlobValue(v.bytes()); }
void DatabaseField::SetValue(const QVariant& v) { mOwner->setPending(mColumn, v); }
void DatabaseField::SetNull() { mOwner->setPending(mColumn, QVariant()); }

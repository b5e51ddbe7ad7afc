/*
 * Sets fixture fields by name and keeps the text list of what was changed and by whom. SetField
 * walks the fields through VisitFields, lets Assigner convert the value to the type of the
 * matching field and then has FieldChanged update the list. SetAllFieldsChanged instead rebuilds
 * the list from scratch. Both walk the same visitor, so a field missing there can be neither set
 * nor marked.
 */
#include "records/CFixture.h"

#include "records/RecordFieldKinds.h"

#include "platform/FwText.h"
#include "platform/OrvException.h"

#include <QStringList>

namespace {

// The record base's own fields, which lead the record's field list.
const char* const kBaseFieldNames[] = {"mBaseRowID", "mBaseDatabaseTable", "mBaseDatabase",
                                       "mBaseIsNewRecord", "mBaseError", "mBaseErrorMessage",
                                       "mBaseUUID", "mBaseOptimisePropertyDelegate"};

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

[[noreturn]] void Unconvertible(const QString& fieldName)
{
    throw OrvException(QStringLiteral("Value can not be stored in field ") + fieldName);
}

// Assigns a value of the callers' kinds (text, integer, double, Boolean)
// to a field; anything else raises.
struct Assigner {
    const QString& fieldName;
    const QVariant& value;

    // An invalid QVariant is accepted and clears the text; the other overloads likewise store 0 or
    // false for it.
    void operator()(QString& f) const
    {
        if (value.isValid() && !value.canConvert<QString>())
            Unconvertible(fieldName);
        f = value.toString();
    }
    void operator()(int64_t& f) const
    {
        // Text is parsed by the fw helper instead of QVariant's own conversion, so it does not
        // reach the check that raises for unconvertible values.
        if (IsText(value)) {
            f = fw::ValInt(value.toString());
            return;
        }
        // Starts out true for an invalid value, so that case passes the check below and stores 0.
        bool ok = !value.isValid();
        const qlonglong v = value.isValid() ? value.toLongLong(&ok) : 0;
        if (!ok)
            Unconvertible(fieldName);
        f = v;
    }
    void operator()(double& f) const
    {
        if (IsText(value)) {
            f = fw::Val(value.toString());
            return;
        }
        bool ok = !value.isValid();
        const double v = value.isValid() ? value.toDouble(&ok) : 0;
        if (!ok)
            Unconvertible(fieldName);
        f = v;
    }
    void operator()(bool& f) const
    {
        if (IsText(value)) {
            const QString s = value.toString();
            // Text counts as true if it equals "True" or its numeric value is not 0, so "2" is
            // true and "0" is false.
            f = fw::TextEquals(s, QStringLiteral("True")) || fw::Val(s) != 0;
            return;
        }
        if (value.isValid() && !value.canConvert<bool>())
            Unconvertible(fieldName);
        f = value.toBool();
    }
};

QString Item(const QString& fieldName, int64_t changedBy)
{
    return fieldName + QChar(':') + QString::number(changedBy);
}

} // namespace

QList<QPair<QString, QString>> CFixture::DeclaredFields() { return RecordFieldKinds::Declared<CFixture>(); }

// The value is assigned before the change is recorded, and a failed conversion throws in between,
// so a rejected value leaves no entry in ChangedFields.
void CFixture::SetField(const QString& fieldName, const QVariant& value, int64_t changedBy)
{
    try {
        bool found = false;
        VisitFields(*this, [&](const QString& name, auto& field) {
            // The visitor cannot be stopped early, so found makes the remaining fields pass
            // without effect.
            if (found || !fw::TextEquals(name, fieldName))
                return;
            found = true;
            Assigner {name, value}(field);
        });
        if (!found)
            return;
        FieldChanged(fieldName, changedBy);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CFixture.SetField"));
        throw;
    }
}

// Keeps one entry per field: with "Lamp:1,Channel:2", changing Lamp with code 3 gives
// "Lamp:3,Channel:2", and changing Purpose with code 3 appends "Purpose:3".
void CFixture::FieldChanged(const QString& fieldName, int64_t changedBy)
{
    if (ChangedFields.isEmpty()) {
        ChangedFields = Item(fieldName, changedBy);
        return;
    }
    QStringList items = ChangedFields.split(QChar(','));
    bool matched = false;
    for (QString& item : items) {
        const qsizetype colon = item.indexOf(QChar(':'));
        // An entry without a colon is taken as a bare name, and gains its code when it is
        // rewritten.
        const QString namePart = colon < 0 ? item : item.left(colon);
        if (fw::TextEquals(namePart, fieldName)) {
            item = Item(fieldName, changedBy);
            matched = true;
        }
    }
    if (matched)
        ChangedFields = items.join(QChar(','));
    else
        ChangedFields += QChar(',') + Item(fieldName, changedBy);
}

void CFixture::SetAllFieldsChanged(int64_t changedBy)
{
    try {
        QStringList items;
        for (const char* name : kBaseFieldNames)
            items.append(Item(QLatin1String(name), changedBy));
        VisitFields(*this, [&](const QString& name, const auto&) {
            // Leaves out only the fixture's own UUID; mBaseUUID from the base names is still
            // listed, and so is ChangedFields itself.
            if (!fw::TextEquals(name, QStringLiteral("UUID")))
                items.append(Item(name, changedBy));
        });
        ChangedFields = items.join(QChar(','));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CFixture.SetAllFieldsChanged"));
        throw;
    }
}

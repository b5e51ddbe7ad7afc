#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <type_traits>

// Distinct, non-default values for every field of a rig record, and a
// snapshot of all its fields to compare a reloaded record with.
namespace RigRecordTestValues {

// JPEG-like bytes with NULs, bytes that are no valid UTF-8 and a CR LF, so
// any text conversion on the way would show.
inline QByteArray PictureBytes(int seed)
{
    QByteArray b = QByteArray::fromHex("FFD8FFE000104A464946000100");
    b.append(char(seed & 0xFF));
    b.append(QByteArray::fromHex("00C3280D0A80FEFF"));
    b.append(QByteArray::number(seed));
    b.append(QByteArray::fromHex("FFD9"));
    return b;
}

struct Filler {
    int index = 0;
    // Names skipped (the UUID key is set by the record itself).
    QStringList skip {QStringLiteral("UUID")};

    bool Skipped(const QString& name) const
    {
        return skip.contains(name) || name.contains(QStringLiteral("mNonDB_"), Qt::CaseInsensitive);
    }
    void operator()(const QString& name, QString& f)
    {
        ++index;
        if (!Skipped(name))
            f = name + QStringLiteral(" \u00e9\u20ac '\";") + QString::number(index);
    }
    void operator()(const QString& name, int64_t& f)
    {
        ++index;
        if (!Skipped(name))
            f = (int64_t(1) << 40) + index;
    }
    void operator()(const QString& name, double& f)
    {
        ++index;
        if (!Skipped(name))
            f = index + 0.125;
    }
    void operator()(const QString& name, bool& f)
    {
        ++index;
        if (!Skipped(name))
            f = true;
    }
    void operator()(const QString& name, QByteArray& f)
    {
        ++index;
        if (!Skipped(name))
            f = PictureBytes(index);
    }
};

template <typename Record>
void FillAll(Record& r, QStringList skip = {QStringLiteral("UUID")})
{
    Filler filler;
    filler.skip = skip;
    Record::VisitFields(r, filler);
}

// "name=value" for every field in declared order; pictures in hex.
template <typename Record>
QStringList Snapshot(const Record& r)
{
    QStringList out;
    Record::VisitFields(r, [&](const QString& name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        QString value;
        if constexpr (std::is_same_v<T, QByteArray>)
            value = QString::fromLatin1(field.toHex());
        else if constexpr (std::is_same_v<T, bool>)
            value = field ? QStringLiteral("True") : QStringLiteral("False");
        else if constexpr (std::is_same_v<T, QString>)
            value = field;
        else if constexpr (std::is_same_v<T, double>)
            value = QString::number(field, 'g', 17);
        else
            value = QString::number(field);
        out.append(name + QChar('=') + value);
    });
    return out;
}

} // namespace RigRecordTestValues

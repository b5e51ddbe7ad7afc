#include "records/CFixtureProfile.h"

namespace {

struct KindNamer {
    QList<QPair<QString, QString>>& out;
    void operator()(const QString& n, const QString&) const { out.append({n, QStringLiteral("String")}); }
    void operator()(const QString& n, const int64_t&) const { out.append({n, QStringLiteral("Int64")}); }
    void operator()(const QString& n, const double&) const { out.append({n, QStringLiteral("Double")}); }
    void operator()(const QString& n, const bool&) const { out.append({n, QStringLiteral("Boolean")}); }
    void operator()(const QString& n, const QByteArray&) const { out.append({n, QStringLiteral("Picture")}); }
};

} // namespace

QList<QPair<QString, QString>> CFixtureProfile::DeclaredFields()
{
    QList<QPair<QString, QString>> out;
    const CFixtureProfile prototype;
    VisitFields(prototype, KindNamer {out});
    return out;
}

QStringList CFixtureProfile::GetParametersForMode(int64_t mode) const
{
    if (mode < 1 || mode > kModes)
        return UnpackParameters(QString());
    return UnpackParameters(Control_DMXModeParameterList[size_t(mode - 1)]);
}

QString CFixtureProfile::PackParameters(const QStringList& items) const
{
    return items.join(QChar(';'));
}

QStringList CFixtureProfile::UnpackParameters(const QString& text) const
{
    if (text.isEmpty())
        return {};
    return text.split(QChar(';'));
}

/*
 * Turns the stored parameter text of a DMX mode into a list of names and back, and passes the
 * field listing on to RecordFieldKinds.
 */
#include "records/CFixtureProfile.h"

#include "records/RecordFieldKinds.h"

QList<QPair<QString, QString>> CFixtureProfile::DeclaredFields() { return RecordFieldKinds::Declared<CFixtureProfile>(); }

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
    // Splitting an empty text would give one empty item.
    if (text.isEmpty())
        return {};
    return text.split(QChar(';'));
}

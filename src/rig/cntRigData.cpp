#include "rig/cntRigData.h"

cntRigData::cntRigData(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntRigData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void cntRigData::UserActionDispatch(const QString& action)
{
    // The view's commands arrive with the view's own issue.
    (void)action;
}

QString cntRigData::GetGeneralStatusText() { return QString(); }

void cntRigData::UpdateFixtureList() {}

bool cntRigData::DoesFixtureGridHaveFocus() const { return false; }

void cntRigData::ClearChangedFieldMarkers() {}

QStringList cntRigData::DefaultColumns()
{
    return {QStringLiteral("Channel"),     QStringLiteral("Position"),   QStringLiteral("UnitNum"),
            QStringLiteral("FixtureType"), QStringLiteral("Purpose"),    QStringLiteral("Address"),
            QStringLiteral("Accessory"),   QStringLiteral("GoboColourLoad")};
}

void cntRigData::SetCurrentColumnsFromString(const QString& columns)
{
    mColumns.clear();
    for (const QString& c : columns.split(QLatin1Char(','), Qt::SkipEmptyParts))
        mColumns.append(c.trimmed());
}

void cntRigData::SetDefaultColumns() { mColumns = DefaultColumns(); }

QString cntRigData::GetListColumnsAsString() const { return mColumns.join(QLatin1Char(',')); }

void cntRigData::SetNumColumns(bool resetWidths)
{
    if (resetWidths)
        mColumnWidths.clear();
}

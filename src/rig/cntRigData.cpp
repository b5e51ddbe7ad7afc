/*
 * Keeps the fixture list's column set as an ordered list of names and its column widths as one
 * text, and converts the names to and from comma-separated text. Callers fill the set either from
 * such a text or from the built-in defaults, and can read it back in the same form. The static
 * tables hold the defaults and need no view instance. Actions, status text and focus queries have
 * fixed, empty answers here.
 */
#include "rig/cntRigData.h"

// The column set starts empty, so GetListColumnsAsString gives an empty text until
// SetDefaultColumns or SetCurrentColumnsFromString has run.
cntRigData::cntRigData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntRigData"));
    // Applies to this container alone; child widgets keep their own focus policy.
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

// The order here is the order SetDefaultColumns stores and GetListColumnsAsString writes. Each
// name also has an entry in DefaultColumnWidths; together these eight come to 582.
QStringList cntRigData::DefaultColumns()
{
    return {QStringLiteral("Channel"), QStringLiteral("Position"), QStringLiteral("UnitNum"),   QStringLiteral("FixtureType"),
            QStringLiteral("Purpose"), QStringLiteral("Address"),  QStringLiteral("Accessory"), QStringLiteral("GoboColourLoad")};
}

// Replaces the whole set and keeps the order of the text. Empty parts are dropped and blanks
// around names trimmed, so "Channel,, Purpose" gives Channel and Purpose. An empty text leaves no
// columns rather than the defaults, and names are not checked against the known ones.
void cntRigData::SetCurrentColumnsFromString(const QString& columns)
{
    mColumns.clear();
    for (const QString& c : columns.split(QLatin1Char(','), Qt::SkipEmptyParts))
        mColumns.append(c.trimmed());
}

void cntRigData::SetDefaultColumns() { mColumns = DefaultColumns(); }

// The text can be fed back to SetCurrentColumnsFromString, which holds only while no column name
// contains a comma.
QString cntRigData::GetListColumnsAsString() const { return mColumns.join(QLatin1Char(',')); }

// Emptying the width text drops widths set earlier through SetListColumnWidths; without
// resetWidths they stay.
void cntRigData::SetNumColumns(bool resetWidths)
{
    if (resetWidths)
        mColumnWidths.clear();
}

const QList<QPair<QString, int>>& cntRigData::DefaultColumnWidths()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. A
    // new entry must keep the case-sensitive name order, in which BAddress comes before Baffle.
    static const QList<QPair<QString, int>> widths = {
        {QStringLiteral("Accessory"), 60},
        {QStringLiteral("Address"), 60},
        {QStringLiteral("BAddress"), 60},
        {QStringLiteral("Baffle"), 60},
        {QStringLiteral("Bay1Option"), 90},
        {QStringLiteral("Bay2Option"), 90},
        {QStringLiteral("CAddress"), 80},
        {QStringLiteral("CaseColour"), 60},
        {QStringLiteral("Channel"), 70},
        {QStringLiteral("Circuit"), 60},
        {QStringLiteral("ConsoleFixtureProfile"), 100},
        {QStringLiteral("ConsoleID"), 60},
        {QStringLiteral("ConsolePatchLayer"), 0},
        {QStringLiteral("DeviceType"), 60},
        {QStringLiteral("ExternalID"), 60},
        {QStringLiteral("Filter"), 60},
        {QStringLiteral("FixtureID"), 60},
        {QStringLiteral("FixtureNumber"), 80},
        {QStringLiteral("FixtureOptionState"), 80},
        {QStringLiteral("FixturePower"), 80},
        {QStringLiteral("FixtureType"), 80},
        {QStringLiteral("Frost"), 60},
        {QStringLiteral("GateGobo"), 60},
        {QStringLiteral("GoboColourLoad"), 150},
        {QStringLiteral("IAddress"), 100},
        {QStringLiteral("InstrumentType"), 60},
        {QStringLiteral("InternalLens"), 85},
        {QStringLiteral("Lamp"), 60},
        {QStringLiteral("LampPower"), 80},
        {QStringLiteral("Lens"), 50},
        {QStringLiteral("LocationX"), 60},
        {QStringLiteral("LocationY"), 60},
        {QStringLiteral("LocationZ"), 60},
        {QStringLiteral("MatchFlag"), 60},
        {QStringLiteral("Mounting"), 80},
        {QStringLiteral("Name"), 80},
        {QStringLiteral("NumChans"), 80},
        {QStringLiteral("Orientation"), 60},
        {QStringLiteral("Position"), 60},
        {QStringLiteral("Profile"), 80},
        {QStringLiteral("Purpose"), 60},
        {QStringLiteral("Repeater"), 60},
        {QStringLiteral("RepeaterPort"), 60},
        {QStringLiteral("RotationX"), 60},
        {QStringLiteral("RotationY"), 60},
        {QStringLiteral("RotationZ"), 60},
        {QStringLiteral("SerialNumber"), 70},
        {QStringLiteral("SupplyAddress"), 60},
        {QStringLiteral("SupplyMulti"), 50},
        {QStringLiteral("SupplyMultiWay"), 60},
        {QStringLiteral("System"), 50},
        {QStringLiteral("UnitNum"), 42},
        {QStringLiteral("User1"), 60},
        {QStringLiteral("User2"), 60},
        {QStringLiteral("User3"), 60},
        {QStringLiteral("User4"), 60},
        {QStringLiteral("User5"), 60},
        {QStringLiteral("User6"), 60},
        {QStringLiteral("Weight"), 60},
    };
    return widths;
}

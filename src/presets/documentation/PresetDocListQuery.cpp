/*
 * Builds the SQL text and bound values for a filtered preset list and for the count of matching
 * channel entries. Build picks a condition by filter type, puts it into both statements, and
 * returns early with valid still false when the filter cannot be used. BindAll then feeds the
 * collected values to a statement. Values are bound by position, so the order of binds has to
 * match the order of the question marks.
 */
#include "presets/documentation/PresetDocListQuery.h"

#include "db/SQLiteBinder.h"
#include "platform/text/FwText.h"

namespace PresetDocListQuery {

using fw::Val;
using fw::ValInt;

namespace {

const QString kPresetColumns = QStringLiteral(
    "SELECT UUID, PresetType, PresetID, PresetName, Cue, Scenery, Priority, PresetUnused, Reconcilliation_PresetState "
    "FROM PresetData_PresetInfo WHERE ");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE ");
// Ends in AND and so needs a condition after it. The NULL test keeps rows whose flag holds no
// value, because in SQL a comparison of NULL with 0 is not true.
const QString kHideIgnored = QStringLiteral("(PresetUnused=0 OR PresetUnused IS NULL) AND ");
const QString kOrder = QStringLiteral(" ORDER BY PresetOrder");

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

Bind text(const QString& s)
{
    Bind b;
    b.text = s;
    return b;
}

Bind real(double v)
{
    Bind b;
    b.kind = Bind::Kind::Real;
    b.real = v;
    return b;
}

} // namespace

int FocusWordState(const QString& word)
{
    if (same(word, "Done"))
        return 2;
    if (same(word, "Partial"))
        return 1;
    if (same(word, "Not"))
        return 0;
    return -1;
}

Query Build(const Filter& filter)
{
    Query q;
    const QString op = filter.match == 0 ? QStringLiteral("=") : QStringLiteral("LIKE");
    const QString likeValue = filter.match == 0 ? filter.value : QLatin1Char('%') + filter.value + QLatin1Char('%');
    QString condition; // after "IsChannelEntry = N"
    const QString& type = filter.type;
    const bool empty = filter.value.isEmpty();

    // Accepts exactly two parts split at single spaces: "2 10" binds 2.0 and 10.0, while "2 5 10"
    // or a doubled space gives three parts and fails. The numeric column is needed because as text
    // "10" sorts before "2".
    auto range = [&](const QString& column) {
        const QStringList parts = filter.value.split(QLatin1Char(' '));
        if (parts.size() != 2)
            return false;
        condition = QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(column);
        q.binds = {real(Val(parts[0])), real(Val(parts[1]))};
        return true;
    };

    // An empty value lists everything for the known types, but an unknown type still yields an
    // invalid query. "Focussed" is kept out so that an empty word reaches its own branch and is
    // rejected there.
    if (same(type, "None") || (empty && !same(type, "Focussed"))) {
        if (!same(type, "None") && !same(type, "Preset Type") && !same(type, "Preset ID") && !same(type, "Preset Name")
            && !same(type, "Focus Cue") && !same(type, "Set") && !same(type, "Priority"))
            return q;
    } else if (same(type, "Preset Type") || same(type, "Preset Name") || same(type, "Set")) {
        const QString column = same(type, "Preset Type")   ? QStringLiteral("PresetType")
                               : same(type, "Preset Name") ? QStringLiteral("PresetName")
                                                           : QStringLiteral("Scenery");
        condition = QStringLiteral(" AND %1 %2 ?").arg(column, op);
        q.binds = {text(likeValue)};
    } else if (same(type, "Preset ID")) {
        if (filter.value.contains(QLatin1Char(' '))) {
            if (!range(QStringLiteral("PresetIDAsNumeric")))
                return q;
        } else {
            condition = QStringLiteral(" AND PresetID %1 ?").arg(op);
            q.binds = {text(likeValue)};
        }
    } else if (same(type, "Focus Cue")) {
        if (filter.value.contains(QLatin1Char(' '))) {
            if (!range(QStringLiteral("CueAsNumeric")))
                return q;
        } else {
            condition = QStringLiteral(" AND Cue = ?"); // always exact, whatever the match menu shows
            q.binds = {text(filter.value)};
        }
    } else if (same(type, "Priority")) {
        condition = QStringLiteral(" AND Priority = ?");
        Bind b;
        b.kind = Bind::Kind::Integer;
        b.integer = ValInt(filter.value);
        q.binds = {b};
    } else if (same(type, "Focussed")) {
        // No preset in the chosen state, or no such state: nothing is listed.
        if (FocusWordState(filter.value) < 0 || filter.focusList.isEmpty())
            return q;
        // The binds stay empty here, as the list text is pasted into both statements.
        const QString head = filter.hideIgnored ? kHideIgnored : QString();
        q.valid = true;
        q.presetSql = kPresetColumns + head + QStringLiteral("UUID IN ") + filter.focusList + kOrder;
        // The channel entries of the listed presets.
        q.channelSql = kCount + head + QStringLiteral("IsChannelEntry = 1 AND PresetUUID IN ") + filter.focusList;
        return q;
    } else {
        return q;
    }

    // With type "Priority", value "3" and ignored presets hidden, presetSql ends in
    // "(PresetUnused=0 OR PresetUnused IS NULL) AND IsChannelEntry = 0 AND Priority = ? ORDER BY
    // PresetOrder" and the integer 3 is bound; channelSql asks for IsChannelEntry = 1 and has no
    // order.
    const QString head = filter.hideIgnored ? kHideIgnored : QString();
    q.valid = true;
    q.presetSql = kPresetColumns + head + QStringLiteral("IsChannelEntry = 0") + condition + kOrder;
    q.channelSql = kCount + head + QStringLiteral("IsChannelEntry = 1") + condition;
    return q;
}

// Positions start at 0. Both statements carry the same condition, so the same values can be bound
// to either.
void BindAll(const Query& query, SQLiteBinder& binder)
{
    int index = 0;
    for (const Bind& b : query.binds) {
        switch (b.kind) {
        case Bind::Kind::Text: binder.Text(index, b.text); break;
        case Bind::Kind::Real: binder.Double(index, b.real); break;
        case Bind::Kind::Integer: binder.Integer(index, b.integer); break;
        }
        ++index;
    }
}

} // namespace PresetDocListQuery

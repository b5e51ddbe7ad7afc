#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class SQLiteBinder;

// The preset documentation list's filter state turned into its two queries:
// the listed preset entries (only the columns the list shows, never a photo,
// in PresetOrder) and the count of the matching channel entries. Every value
// typed by the user reaches SQLite as a bound parameter; the "Focussed"
// filter works out the focus states inside SQL, so no UUID is pasted into
// the text. Pure: no database access.
namespace PresetDocListQuery {

struct Filter {
    QString type = QStringLiteral("None");
    QString value;
    int64_t match = 0; // 0 "=", any other "~" (contains)
    bool hideIgnored = false;
};

struct Bind {
    enum class Kind { Text, Real, Integer };
    Kind kind = Kind::Text;
    QString text;
    double real = 0;
    int64_t integer = 0;
};

struct Query {
    // False: the filter selects nothing (a range that is not two numbers, an
    // unknown focus word or filter type); no query is run.
    bool valid = false;
    QString presetSql;       // columns: UUID, PresetType, PresetID, PresetName, Cue, Scenery, Priority, PresetUnused,
                             // Reconcilliation_PresetState
    QString channelSql;      // one column: the count
    std::vector<Bind> binds; // the same for both queries
};

Query Build(const Filter& filter);
// Binds a query's values in order.
void BindAll(const Query& query, SQLiteBinder& binder);

// The SQL condition that keeps the preset entries (of table alias-free
// PresetData_PresetInfo) whose focus state is 0, 1 or 2.
QString FocusStateCondition(int state);

} // namespace PresetDocListQuery

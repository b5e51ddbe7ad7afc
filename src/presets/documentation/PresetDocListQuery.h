#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class SQLiteBinder;

// The preset documentation list's filter state turned into its two queries:
// the listed preset entries (only the columns the list shows, never a photo,
// in PresetOrder) and the count of the matching channel entries. Every value
// typed by the user reaches SQLite as a bound parameter; the only text
// pasted in is the "Focussed" filter's list of preset UUIDs, which the view's
// focus list operations write as quoted SQL texts. Pure: no database access.
namespace PresetDocListQuery {

struct Filter {
    QString type = QStringLiteral("None");
    QString value;
    int64_t match = 0; // 0 "=", any other "~" (contains)
    bool hideIgnored = false;
    // Under "Focussed": the list text of the presets in the chosen focus state,
    // "('uuid','uuid')" with every quote inside doubled; empty when none is.
    QString focusList;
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

// The focus state a "Focussed" filter word chooses ("Done" 2, "Partial" 1,
// "Not" 0, in any letter case); -1 for any other word.
int FocusWordState(const QString& word);

} // namespace PresetDocListQuery

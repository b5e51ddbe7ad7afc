#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class CmdGrpEditPresetOrder;
class CPresetOrder;
class SQLiteDatabase;

// The renumberings of the preset documentation's stored order: each built-in
// sort and a named user order become one CmdGrpEditPresetOrder whose children
// write PresetOrder only. Nothing is written here; a group is built only when
// at least one preset entry loaded. Main thread (the group reaches the view
// when it runs).
namespace PresetOrdering {

enum class Kind { Set, PresetID, PresetType, FocusCue, Focussed, Priority };

// The query that lists the preset entries' UUIDs in the sort's order;
// `priorityReverse` (priority 1 is high) sorts Priority ascending.
QString QueryFor(Kind kind, bool priorityReverse);
// "Order by Set" and so on.
QString ActionName(Kind kind);

struct Sorts {
    QString previous;
    QString current;
};

// The renumbering group for a built-in sort; null when the show has no preset
// entry that loads. "Focussed" numbers three bands (no focus, some, all) from
// 1, 10001 and 20001, each band starting after the previous one's last number
// when that is higher, so bands never overlap.
std::shared_ptr<CmdGrpEditPresetOrder> Build(const std::shared_ptr<SQLiteDatabase>& db, Kind kind, bool priorityReverse,
                                             const Sorts& sorts);

// The open show's user order of that name, found by the show's own lookup
// (the name bound; an empty name finds none) and read back with Deserialise;
// null when there is none, or when the lookup fails, which it tells nobody.
std::shared_ptr<CPresetOrder> Find(const QString& name);

struct Filter {
    QString type;
    QString value;
    int64_t match = 0;
};

// The group "Order by <name>": listed presets take their positions in the
// order, the others follow from its length + 1 in preset ID order. It shows
// the order's stored filter after it and `before` on undo.
std::shared_ptr<CmdGrpEditPresetOrder> BuildUserSort(const std::shared_ptr<SQLiteDatabase>& db, const CPresetOrder& order,
                                                     bool priorityReverse, const Sorts& sorts, const Filter& before);

} // namespace PresetOrdering

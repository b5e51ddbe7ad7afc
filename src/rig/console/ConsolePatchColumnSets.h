#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class RecordSet;

// The column sets of the console patch list, one per console data format (1 grandMA1,
// 3 Eos, 4 grandMA2, 5 Hog 4, 6 Vx76, 7 grandMA3; 2 and any other value have none), and
// the fill as a pure function of a record set of Patch rows and the format, so the widget
// only copies texts. Each column's position in the record set is found once per fill.
namespace ConsolePatchColumnSets {

enum class CellKind { Text, Decimal };

struct Column {
    const char* heading;
    const char* patchColumn;
    CellKind kind;
};

struct ColumnSet {
    int64_t format;
    const char* widths; // given to the list unchanged; may hold more widths than columns
    QList<Column> columns;
};

// The sets in the order they are tried: 1, 3, 4, 6, 5, 7.
const QList<ColumnSet>& All();
// The set of that format, or none.
const ColumnSet* Find(int64_t format);

struct Fill {
    const ColumnSet* set = nullptr; // none: the list keeps its layout
    QList<QStringList> rows;        // one per record; empty texts for a format without a set
    QString missingColumn;          // a Patch column the record set lacks: nothing was filled
};

// The texts of every row of the record set, from its current record to its end; the record
// set is left after its last record. A null set or one without records gives no rows.
Fill Build(RecordSet* rs, int64_t format);

} // namespace ConsolePatchColumnSets

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The equipment count: the open show's fixtures counted by the value of one
// Fixtures column, each count optionally broken down by a second column, or
// their DMX slots added up; the result is kept as a two-level list of count
// items and rendered as tab-separated text.
//
// One select reads the rig in row order and the grouping happens in memory:
// counted values are told apart exactly (as SQLite's text of the value, in the
// order each first occurs), breakdown values without regard to letter case,
// a group keeping the first spelling met. Column names come only from the
// rig field table below, never from text the user typed, and are quoted.
//
// The list is one for the program; the count window clears, counts and builds
// back to back on the main thread, so nobody sees it half-filled. A count
// that fails adds nothing.
namespace modEquipmentCount {

class CCountItem {
public:
    int64_t ItemType = 0;
    QString ItemName;
    // Named after the Fixtures columns; nothing fills them.
    QString ItemCaseColour;
    QString ItemFrontLens;
    QString ItemInternalLens;
    QString ItemLamp;
    int64_t ItemCount = 0;
    std::vector<CCountItem> SubItems;
    QString ItemDBField;
};

// The program's count items, in the order they were made.
std::vector<CCountItem>& CountItems();

// Appends the items of a count by `countColumn` (DMX slots for "NumDMXChans",
// letter case ignored), broken down by `breakdownColumn` unless that is empty.
// False, with the database's message (the failure is logged as every show
// select's is), when the rig cannot be read, an empty count column included,
// or a column is not one of the rig fields; nothing is appended then.
bool CountByField(const QString& countColumn, const QString& breakdownColumn, QString* error = nullptr);
bool CountDMXSlots(const QString& breakdownColumn, QString* error = nullptr);

// Count, TAB, label; breakdown lines indented by a TAB; an empty line after
// each counted value; CR LF line ends. A fixture type's label is its profile's
// manufacturer, a space and the type (looked up once per name).
QString BuildCountOutput();

void ClearCountItems();

// The rig fields a count may offer, in popup order, with their labels in the
// current language (fixed ones stay English) followed by the six user column
// names given. The column of a label is ShowDBTools::GetRigColumnForDisplayName's.
QStringList FieldLabels(const QStringList& userColumnNames);
// Whether a column is one that a rig field label stands for.
bool IsRigFieldColumn(const QString& column);

} // namespace modEquipmentCount

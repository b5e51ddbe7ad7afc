#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <span>

// The fixed set of cue-list column keys. A key is a column's identity
// everywhere (position and width properties, grid tags, saved column lists);
// the heading the user sees depends on the console whose data the show holds.
namespace CueListColumnKeys {

enum class CellKind { Text, CheckBox };

// Console data formats 1 to 7 each have one heading slot.
inline constexpr int kConsoleFormats = 7;

struct Key {
    const char* text;     // the key itself, as saved and tagged
    const char* property; // suffix of CueListColumn_<property> and its _Width
    int defaultPosition;  // column in the layout used without a stored list; -1 hidden
    int initialWidth;     // width when the view is created
    int defaultWidth;     // width the column set-up resets to
    CellKind cells;
    const char* gridHeading;               // fixed grid heading, or nullptr for the console's heading
    const char* consoles;                  // console list, or nullptr where the format chooses it
    const char* headings[kConsoleFormats]; // per format 1..7; nullptr keeps the key
};

// The 56 keys, in the order the view lists them.
std::span<const Key> All();

// The key equal to `text` ignoring letter case, or nullptr.
const Key* Find(const QString& text);

// The heading of `key`'s column for a show of `consoleDataFormat`; the text
// passed in when a format names no console or the console keeps the key.
QString Heading(const Key& key, const QString& passed, int64_t consoleDataFormat);

// Whether the console list of `key` depends on the show's console.
bool ConsolesDependOnFormat(const Key& key);

// The console list of `key` for a show of `consoleDataFormat`.
QString Consoles(const Key& key, int64_t consoleDataFormat);

// The loop destination has width and position properties but no key.
inline constexpr const char* kLoopDestinationProperty = "LoopDestination";
inline constexpr int kLoopDestinationInitialWidth = 80;

// Every property pair (the keys and the loop destination) with its initial
// width, in the keys' order with the loop destination after "LoopDelay".
QList<QPair<QString, int>> InitialWidths();

} // namespace CueListColumnKeys

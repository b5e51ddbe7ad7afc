#pragma once

#include <QString>
#include <functional>
#include <memory>

class CGobo;
class CWheelLoad;
class ILibraryExchangeDocument;
class RecordSet;
class SQLiteDatabase;

// Gobos between a gobo library file, the program's gobo library (GoboDBTools) and a
// show's copies in Gobo_GoboLib. The main window's and the application's gobo
// operations call these with their document. Every text from a file or another
// database reaches SQL only as a bound value.
namespace GoboLibraryExchange {

// --- the matching rules, each held here once
// Import merge and show reconciliation: the library's GoboLib rows (lowest rowID
// first) with the gobo's Manufacturer and Reference1, or with its non-empty Reference2,
// Reference3 or Reference4 in the same column (any manufacturer).
std::shared_ptr<RecordSet> SelectLibraryMatches(SQLiteDatabase& library, RecordSet& gobo);
// Copy into a show: GoboLib rows with Manufacturer M and Reference1 R, or with R in
// any of Reference2 to Reference10 (any manufacturer); `columns` is a fixed column list.
std::shared_ptr<RecordSet> SelectLibraryGobosForItem(SQLiteDatabase& library, const QString& manufacturer,
                                                     const QString& reference, const QString& columns = QStringLiteral("*"));
// The show's copies of a library row: Manufacturer M and the row's Reference1, or the
// row's non-empty Reference2 to Reference10 in the same column.
std::shared_ptr<RecordSet> SelectShowCopies(SQLiteDatabase& show, const QString& manufacturer, RecordSet& libraryRow);
// After a library edit: GoboLib rows of manufacturer M whose Reference1 to Reference4
// holds R, lowest rowID first.
std::shared_ptr<RecordSet> SelectEditedLibraryGobo(SQLiteDatabase& library, const QString& manufacturer,
                                                   const QString& reference);
// The show copies of manufacturer M to refresh from a library row: one of the row's
// non-empty Reference1 to Reference4 in the same column, lowest rowID first. A row
// without any of these references names no copy.
std::shared_ptr<RecordSet> SelectShowCopiesToRefresh(SQLiteDatabase& show, const QString& manufacturer, RecordSet& libraryRow);
// A wheel load uses a gobo when a position names its manufacturer and one of its
// references (letter case ignored); with an empty manufacturer, a position with an
// empty manufacturer and one of its non-empty references.
bool IsGoboUsedByLoad(const CWheelLoad& load, const CGobo& gobo);

// --- gobo library file import
// Asks for a gobo library file, opens it where it lies without ever writing to it,
// checks that it is of the current version and merges it into the program's gobo
// library; `refreshLibraryList` runs after a merge (the open show's list).
void DoImportGoboLibrary(const std::function<void()>& refreshLibraryList);
// Merges every gobo of the open source library into the program's gobo library.
void ProcessImportGoboDatabase(const std::shared_ptr<SQLiteDatabase>& source);

// --- the show's copies
// Copies the library entries that a manufacturer and reference name into the show;
// an entry the show already holds is rewritten only when `rewrite` is True.
void AddGoboToShowDB(ILibraryExchangeDocument& doc, const QString& manufacturer, const QString& reference, bool rewrite);
// Brings the show's gobos into line with the library (once per opened show).
void ProcessShowGoboDatabase(ILibraryExchangeDocument& doc);
// Refreshes the show's copy of an edited library entry.
void UpdateGoboInShowDB(ILibraryExchangeDocument& doc, const QString& manufacturer, const QString& reference);
// Brings every entry a load names (its positions in use) into the show.
void CopyGobosForLoadToShowDB(ILibraryExchangeDocument& doc, const CWheelLoad* load);
// Copies a library wheel load (by UUID) into the show under `loadName`, with its
// gobos. False after a message when the copy could not be written.
bool CopyLoadFromProfileToShow(ILibraryExchangeDocument& doc, const QString& libraryLoadUUID, const QString& loadName,
                               bool unused);
// Deletes the show's gobo copies that no wheel load of the show uses.
void RemoveUnusedGobosFromShowGoboDatabase(ILibraryExchangeDocument& doc);

} // namespace GoboLibraryExchange

#pragma once

#include <QString>

class CDocumentPreferences;
class SQLiteDatabase;

// Moves a show's document preferences between the in-memory record and row 1
// of the show table ShowPreferences (the document window's Load/Save of them).
namespace ShowPreferencesStore {

// Fills the record from row 1; without a row the record keeps its values.
// A failure raises again with the message "windMain.LoadShowPreferences".
void Load(SQLiteDatabase& db, CDocumentPreferences& preferences);

// Writes the record into row 1, updating it or inserting it as row 1. Answers
// true when the row was written (the caller then marks the show changed);
// a failure is shown to the user and leaves the stored row as it was. With
// `refusal`, a write run inside a step is not told while the step's
// transaction is open: the database's message is put there instead, for
// TellRefused once the step is taken back.
bool Save(SQLiteDatabase& db, const CDocumentPreferences& preferences, QString* refusal = nullptr);

// Tells the user that a write of the record was refused at the commit of the
// step around it (another program reading the file), once the step is taken
// back: as Save tells a failed write, the update's text while the show holds
// row 1, else `databaseMessage` (the insert's).
void TellRefused(SQLiteDatabase& db, const QString& databaseMessage);

} // namespace ShowPreferencesStore

#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class SQLiteDatabase;

// The show's production information record (the first ProductionInfo row)
// without a window: its texts, its two optional dates and its two logos as
// the bytes stored for them, plus the rowID it was loaded from.
//
// One static binding table, in the order the production information dialog
// reads the columns, names each of the 51 columns besides the key, the control
// (or property) of the dialog it belongs to and how it is converted; both the
// load and the save walk it, so the two always agree.
//
// Load reads the first row of the table; a column an old file lacks loads as
// empty and is remembered. Save writes every column in one transaction: the
// loaded row is updated, and a row is inserted when the table held none at
// loading; a column the table lacks fails that statement. A failed step rolls the whole save back
// and answers the message for the user. Logos go to SQLite as BLOB, the
// bytes as the record holds them. Main thread (the dialog's); the connection is the
// caller's.
class ProductionInfoRecord {
public:
    enum class Kind {
        Text,     // a text field, shown and stored exactly as typed
        Stage,    // the paperwork stage combo box, by its text
        Date,     // three fields, control + "Day", "Month", "Year"
        Property, // a text the dialog holds outside its controls
        Logo,     // an image well; the bytes of a picture file
    };
    struct Binding {
        const char* column;
        const char* control;
        Kind kind;
    };
    static constexpr int kBindingCount = 51;
    static const std::array<Binding, kBindingCount>& Bindings();

    // What three date fields make: nothing (a field is empty), a date, or why not.
    enum class DateCheck { Empty, Valid, InvalidCharacters };
    struct DateFields {
        DateCheck check = DateCheck::Empty;
        QDate date;
    };
    // A field that is not ASCII digits only (a blank included) is invalid
    // characters; a day or month beyond its range runs on in the calendar. The
    // year is taken as written: 24 is the year 24.
    static DateFields ComposeDate(const QString& day, const QString& month, const QString& year);

    QString Text(const QString& column) const { return mTexts.value(column); }
    void SetText(const QString& column, const QString& value) { mTexts.insert(column, value); }
    std::optional<QDate> Date(const QString& column) const { return mDates.value(column); }
    void SetDate(const QString& column, std::optional<QDate> date) { mDates.insert(column, date); }
    // The stored bytes of a logo; empty for none.
    QByteArray Logo(const QString& column) const { return mLogos.value(column); }
    void SetLogo(const QString& column, const QByteArray& bytes) { mLogos.insert(column, bytes); }

    // The row the record was loaded from or last saved to; 0 for none.
    int64_t RowID() const { return mRowID; }
    // Whether the table held a row when the record was loaded (or the record
    // has since been saved as a new row).
    bool LoadedRow() const { return mLoadedRow; }
    // Columns of the binding table that the loaded table lacks.
    const QStringList& MissingColumns() const { return mMissingColumns; }

    // Reads the first row of "SELECT * FROM ProductionInfo" (an empty record
    // when the table has none). False, with the database's message, when the
    // query fails; the record is then left as it was.
    bool Load(SQLiteDatabase& db, QString* error);

    // Writes the record; the dates carry the time of day of `now`. Answers
    // the message for the user when nothing was written, none on success, and
    // an empty one when the failed commit of a new row has told the user and
    // the debug log itself. No connection: NilObjectException.
    std::optional<QString> Save(const std::shared_ptr<SQLiteDatabase>& db, const QDateTime& now);

    // The texts shown for a failed save.
    static QString UpdateErrorText(const QString& databaseMessage);
    static QString InsertErrorText(const QString& databaseMessage);
    static QString MissingColumnText();

private:
    QHash<QString, QString> mTexts;
    QHash<QString, std::optional<QDate>> mDates;
    QHash<QString, QByteArray> mLogos;
    QStringList mMissingColumns;
    int64_t mRowID = 0;
    bool mLoadedRow = false;
};

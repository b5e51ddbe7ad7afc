/*
 * Moves the show's production information between the first ProductionInfo row and hashes keyed by
 * column name. One ordered table, kBindings, drives both directions: Load walks it to read each
 * column by its kind, and Save walks it once to build the statement and again to bind the values.
 * Load also notes the row's key and whether there was a row at all, and Save relies on both to
 * choose between UPDATE and INSERT. ComposeDate stands apart from the database and turns three
 * typed fields into a date that a caller can put into the record.
 */
#include "production/ProductionInfoRecord.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"

namespace {

using Kind = ProductionInfoRecord::Kind;

constexpr ProductionInfoRecord::Binding T(const char* column, const char* control) { return {column, control, Kind::Text}; }

// The order here is the order of the names and placeholders Save generates. A new column needs a
// row here and a higher kBindingCount: an extra row alone would not compile, and a count set too
// high would leave an entry with a null column name.
const std::array<ProductionInfoRecord::Binding, ProductionInfoRecord::kBindingCount> kBindings{{
    T("ProductionTitle", "editShowTitle"),
    T("ProductionVenue", "editShowVenue"),
    T("ProductionCity", "editShowCity"),
    T("ProductionCountry", "editShowCountry"),
    T("ProductionPaperworkRevision", "editPaperworkRevision"),
    {"ProductionPaperworkStage", "cmboPaperworkStage", Kind::Stage},
    {"ProductionPremiereDate", "editPremiere", Kind::Date},
    {"ProductionPaperworkDate", "editPaperwork", Kind::Date},
    T("ProductionDirectorName", "editDirector"),
    T("ProductionSetDesignerName", "editSetDesigner"),
    T("ProductionCostumeDesignerName", "editCostumeDesigner"),
    T("ProductionProjectionDesignerName", "editVideoDesigner"),
    T("ProductionProducerName", "editProducer"),
    T("ProductionCreativeTeamMisc1Title", "editMiscTeamTitle1"),
    T("ProductionCreativeTeamMisc1Name", "editMiscTeamName1"),
    T("ProductionCreativeTeamMisc2Title", "editMiscTeamTitle2"),
    T("ProductionCreativeTeamMisc2Name", "editMiscTeamName2"),
    T("ProductionLightingDesignerName", "editLDName"),
    T("ProductionLightingDesignerTelephone", "editLDTelephone"),
    T("ProductionLightingDesignerEmail", "editLDEmail"),
    T("ProductionAssocLightingDesignerName", "editAssocLDName"),
    T("ProductionAssocLightingDesignerTelephone", "editAssocLDTelephone"),
    T("ProductionAssocLightingDesignerEmail", "editAssocLDEmail"),
    T("ProductionAssistLightingDesignerName", "editAssistLDName"),
    T("ProductionAssistLightingDesignerTelephone", "editAssistLDTelephone"),
    T("ProductionAssistLightingDesignerEmail", "editAssistLDEmail"),
    {"ProductionLightingDesignerDisclaimerText", "mDisclaimerString", Kind::Property},
    {"ProductionLightingDesignerCopyrightText", "mCopyrightString", Kind::Property},
    T("ProductionLightingProgrammerName", "editLightingProgrammerName"),
    T("ProductionLightingProgrammerEmail", "editLightingProgrammerEmail"),
    T("ProductionLightingProgrammerTelephone", "editLightingProgrammerTelephone"),
    T("ProductionProjectionProgrammerName", "editVideoProgrammerName"),
    T("ProductionProjectionProgrammerEmail", "editVideoProgrammerEmail"),
    T("ProductionProjectionProgrammerTelephone", "editVideoProgrammerTelephone"),
    T("ProductionLightingSupervisorName", "editLightingSupervisorName"),
    T("ProductionLightingSupervisorTelephone", "editLightingSupervisorTelephone"),
    T("ProductionLightingSupervisorEmail", "editLightingSupervisorEmail"),
    T("ProductionLightingProdLXName", "editProductionElectricianName"),
    T("ProductionLightingProdLXTelephone", "editProductionElectricianTelephone"),
    T("ProductionLightingProdLXEmail", "editProductionElectricianEmail"),
    T("ProductionLightingSupplierName", "editLightingSupplierCompany"),
    T("ProductionLightingSupplierContactName", "editLightingSupplierContact"),
    T("ProductionLightingSupplierTelephone", "editLightingSupplierTelephone"),
    T("ProductionLightingSupplierEmail", "editLightingSupplierEmail"),
    T("ProductionProjectionSupplierName", "editVideoSupplierCompany"),
    T("ProductionProjectionSupplierContactName", "editVideoSupplierContact"),
    T("ProductionProjectionSupplierTelephone", "editVideoSupplierTelephone"),
    T("ProductionProjectionSupplierEmail", "editVideoSupplierEmail"),
    {"ProductionLogoImage", "imgeLogo", Kind::Logo},
    {"ProductionLightingDesignerLogoImage", "imgeLDLogo", Kind::Logo},
    T("ProductionImportFileName", "editLastImportFile"),
}};

const QString kTable = QStringLiteral("ProductionInfo");

// Stricter than QChar::isDigit, which also accepts digits of other scripts; signs and blanks fail
// too. Empty text passes, so ComposeDate tests for emptiness first.
bool asciiDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString column(const ProductionInfoRecord::Binding& b) { return QString::fromLatin1(b.column); }

// The stored form of a date: the text the connection binds dates as, with the
// time of day of the save. Written from the parts, so no time zone shifts the day.
QString dateText(const QDate& date, const QDateTime& now)
{
    // Zero padding keeps the width fixed: 2 March 2024 saved at 09:05:07 gives "2024-03-02
    // 09:05:07", and the year 24 is written "0024".
    return QStringLiteral("%1-%2-%3 ")
               .arg(date.year(), 4, 10, QLatin1Char('0'))
               .arg(date.month(), 2, 10, QLatin1Char('0'))
               .arg(date.day(), 2, 10, QLatin1Char('0'))
           + now.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

const std::array<ProductionInfoRecord::Binding, ProductionInfoRecord::kBindingCount>& ProductionInfoRecord::Bindings()
{
    return kBindings;
}

// Counts from 1 January of the year, adding the month minus one and then the day minus one. For
// 31, 2, 2024 that is 1 February plus 30 days, 2 March; day 0 of month 3 is 29 February. A number
// too large for int reads as 0.
ProductionInfoRecord::DateFields ProductionInfoRecord::ComposeDate(const QString& day, const QString& month, const QString& year)
{
    // Emptiness is tested before the characters, so a letter in the day while the year is still
    // blank counts as Empty, not as invalid characters.
    if (day.isEmpty() || month.isEmpty() || year.isEmpty())
        return {};
    if (!asciiDigits(day) || !asciiDigits(month) || !asciiDigits(year))
        return {DateCheck::InvalidCharacters, {}};
    // No field is held to a range: a day or a month past its end runs on into
    // the next month or year, as the calendar counts (31 February 2024 is
    // 2 March). Only a year the calendar has no such day for (year 0) gives none.
    const QDate date = QDate(year.toInt(), 1, 1).addMonths(month.toInt() - 1).addDays(day.toInt() - 1);
    // A year without such a day gets the same answer as a blank field, Empty.
    if (!date.isValid())
        return {};
    return {DateCheck::Valid, date};
}

QString ProductionInfoRecord::UpdateErrorText(const QString& databaseMessage)
{
    return QStringLiteral("Error updating ProductionInfo database.") + fw::EndOfLine() + databaseMessage;
}

QString ProductionInfoRecord::InsertErrorText(const QString& databaseMessage)
{
    return QStringLiteral("Error inserting into ProductionInfo database.") + fw::EndOfLine() + databaseMessage;
}

QString ProductionInfoRecord::MissingColumnText()
{
    return QStringLiteral("NilObjectException Occured.") + fw::EndOfLine() + QStringLiteral("Database field access error.");
}

bool ProductionInfoRecord::Load(SQLiteDatabase& db, QString* error)
{
    auto rs = db.SQLSelect(QStringLiteral("SELECT * FROM ProductionInfo"));
    // Tested before the record is reset, which is what keeps the old values after a failed query.
    // A null error pointer is allowed.
    if (!rs) {
        if (error)
            *error = db.ErrorMessage();
        return false;
    }
    *this = ProductionInfoRecord();
    const bool hasRow = rs->RecordCount() > 0;
    mLoadedRow = hasRow;
    if (hasRow) {
        rs->MoveFirst();
        if (DatabaseField* key = rs->Field(QStringLiteral("rowID")))
            mRowID = key->IntegerValue();
    }
    // The walk runs even without a row, so the missing columns of an empty table are still
    // recorded.
    for (const Binding& b : kBindings) {
        const QString name = column(b);
        DatabaseField* field = rs->Field(name);
        if (!field) {
            mMissingColumns << name;
            continue;
        }
        if (!hasRow)
            continue;
        switch (b.kind) {
        case Kind::Text:
        case Kind::Stage:
        case Kind::Property: mTexts.insert(name, field->StringValue()); break;
        case Kind::Date: {
            const QDateTime value = field->DateValue();
            // An invalid date gets no entry, so Date answers nothing and Save writes NULL. Only
            // the day is kept; the stored time is dropped.
            if (value.isValid())
                mDates.insert(name, value.date());
            break;
        }
        // Text- or blob-stored, the bytes are the picture file.
        case Kind::Logo: mLogos.insert(name, field->BlobValue()); break;
        }
    }
    return true;
}

std::optional<QString> ProductionInfoRecord::Save(const std::shared_ptr<SQLiteDatabase>& db, const QDateTime& now)
{
    if (!db)
        throw NilObjectException(QStringLiteral("ProductionInfoRecord.Save"));
    SQLiteTransaction transaction(db);
    // Reads the connection's message at the moment of the call, so call it right after the failing
    // step, before another statement can replace the message.
    auto failed = [&](bool update) { return update ? UpdateErrorText(db->ErrorMessage()) : InsertErrorText(db->ErrorMessage()); };
    // The row counted when the record was loaded decides: it is updated in
    // place, and a table that was empty then gets a new row.
    const bool update = mLoadedRow;
    const int64_t row = mRowID;
    if (!transaction.Began())
        return failed(update);

    // An update names all 51 columns; an insert leaves out logos with no bytes, so 49 remain when
    // both are empty. The binding loop below applies the same condition, and the two must agree or
    // values land on the wrong placeholders.
    QStringList names;
    for (const Binding& b : kBindings)
        if (update || b.kind != Kind::Logo || !Logo(column(b)).isEmpty())
            names << SQLiteDatabase::QuoteIdentifier(column(b));
    QString sql;
    // The join supplies the marks between the names and the tail adds the last one: names A and B
    // give SET A = ?, B = ? WHERE rowID = ?, quoting aside.
    if (update) {
        sql = QStringLiteral("UPDATE ProductionInfo SET ") + names.join(QStringLiteral(" = ?, "))
              + QStringLiteral(" = ? WHERE rowID = ?");
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO ProductionInfo (") + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
              + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    auto stmt = db->Prepare(sql);
    // A null statement counts as a failed write, and then nothing is bound.
    const bool written = stmt && stmt->Execute([&](SQLiteBinder& bind) {
        // Advances only when a value is bound, so a logo left out of an insert leaves no gap.
        int i = 0;
        for (const Binding& b : kBindings) {
            const QString name = column(b);
            switch (b.kind) {
            case Kind::Text:
            case Kind::Stage:
            case Kind::Property: bind.Text(i++, QString(Text(name))); break;
            case Kind::Date:
                if (const auto date = Date(name))
                    bind.Text(i++, dateText(*date, now));
                else
                    bind.Null(i++);
                break;
            case Kind::Logo:
                // The bytes go as a blob, which a text would corrupt; no logo is
                // the empty text on a row being updated and left out of a new row.
                if (!Logo(name).isEmpty())
                    bind.Blob(i++, Logo(name));
                else if (update)
                    bind.Text(i++, QString());
                break;
            }
        }
        // By now an update has bound indices 0 to 50, so i is 51, the mark in the WHERE clause.
        if (update)
            bind.Integer(i, row);
    });
    if (!written)
        return failed(update);
    // Taken straight after the insert, because the connection's last row ID changes with the next
    // one.
    const int64_t savedRow = update ? row : db->LastRowID();
    // A new row's failed commit is told by the commit itself (its message and a
    // log line); an update's is told with the update's own message.
    if (!ShowDBTools::CommitShowDBTransaction(transaction, *db, !update))
        return update ? failed(update) : QString();
    // Set only after the commit succeeded: a failed save leaves the record as it was, so a retry
    // takes the same branch, and after a successful insert the next save updates that row.
    mRowID = savedRow;
    mLoadedRow = true;
    return std::nullopt;
}

/*
 * Reads and writes the document preferences through one list of columns, each pairing a column
 * name with a getter and a setter. Load walks the list to fill the record from row 1. Save walks
 * it once for the names and once for the values, and the statement joins the two by position, so
 * both must come from the same list in the same order. An existing row is updated inside a
 * transaction of its own, while a missing one is inserted.
 */
#include "mainwindow/ShowPreferencesStore.h"

#include "commands/CDocumentPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace ShowPreferencesStore {
namespace {

// One stored column of the preferences, in the order they are read and written.
struct Column {
    // Kept as a bare pointer, so the text must live as long as the list does; the string literals
    // passed below do.
    const char* name;
    std::function<QVariant(const CDocumentPreferences&)> get;
    std::function<void(CDocumentPreferences&, DatabaseField&)> set;
};

// T is deduced from the member, so one helper serves members of different integer types. The value
// is stored as a 64-bit integer and cast back on reading, with no range check on the way in.
template <typename T>
Column integer(const char* name, T CDocumentPreferences::*m)
{
    return {name, [m](const CDocumentPreferences& p) { return QVariant(qint64(p.*m)); },
            [m](CDocumentPreferences& p, DatabaseField& f) { p.*m = T(f.IntegerValue()); }};
}

Column boolean(const char* name, bool CDocumentPreferences::*m)
{
    return {name, [m](const CDocumentPreferences& p) { return QVariant(qint64(p.*m ? 1 : 0)); },
            [m](CDocumentPreferences& p, DatabaseField& f) { p.*m = f.BooleanValue(); }};
}

Column real(const char* name, double CDocumentPreferences::*m)
{
    return {name, [m](const CDocumentPreferences& p) { return QVariant(p.*m); },
            [m](CDocumentPreferences& p, DatabaseField& f) { p.*m = f.DoubleValue(); }};
}

// With onlyWhenNotEmpty, an empty stored text leaves the value the record already has, so a
// default name or colour outlives a blank column. The getter makes no such difference: an empty
// member is saved as empty.
Column text(const char* name, QString CDocumentPreferences::*m, bool onlyWhenNotEmpty = false)
{
    return {name, [m](const CDocumentPreferences& p) { return QVariant(p.*m); },
            [m, onlyWhenNotEmpty](CDocumentPreferences& p, DatabaseField& f) {
                const QString v = f.StringValue();
                if (!onlyWhenNotEmpty || !v.isEmpty())
                    p.*m = v;
            }};
}

// Three columns share the one HighlightColour member, each holding 8 bits of it. With the colour
// 0x336699, shift 16 gives 51, shift 8 gives 102 and shift 0 gives 153.
Column highlight(const char* name, int shift)
{
    return {name,
            [shift](const CDocumentPreferences& p) { return QVariant(qint64((p.HighlightColour.ToInteger() >> shift) & 255)); },
            [shift](CDocumentPreferences& p, DatabaseField& f) {
                // Only the 8 bits at the shift are replaced, so the three setters can run in any
                // order. Loading 255 at shift 16 into 0x336699 first clears it to 0x006699 and
                // then gives 0xFF6699.
                uint32_t rgb = p.HighlightColour.ToInteger() & 0x00FFFFFFu;
                rgb &= ~(0xFFu << shift);
                // The mask keeps a stored value above 255 from spilling into the neighbouring
                // channel: 300 becomes 44.
                rgb |= (uint32_t(f.IntegerValue()) & 0xFFu) << shift;
                p.HighlightColour = FwColor::FromInteger(rgb);
            }};
}

// Built at the first call and shared from then on. A new preference needs one entry here and a
// column of exactly that name in the table, because Load raises on a name the row lacks and Save
// puts each name into its SQL.
const std::vector<Column>& columns()
{
    using P = CDocumentPreferences;
    static const std::vector<Column> cols = {
        integer("DMXFormat_UniverseFormat", &P::UniverseFormat),
        text("DMXFormat_UnivereseSeparator", &P::UniverseSeparator),
        boolean("DMXFormat_AddressIs3Digit", &P::DMXFormat3Digit),
        boolean("DMXFormat_UniverseStartAtZero", &P::UniverseStartAtZero),
        boolean("Console_RoundIntensityValues", &P::RoundIntensityValues),
        text("Console_MainShowSequence", &P::MainShowSequence),
        boolean("Units_AreMeters", &P::UnitsAreMeters),
        integer("ImageResolution", &P::ImageResolution),
        integer("Default_SystemNumber", &P::DefaultSystem),
        boolean("RigCheckIgnore", &P::RigCheckIgnore),
        text("RigCheckSequence", &P::RigCheckSequence),
        boolean("RigCheckWholeSequence", &P::RigCheckWholeSequence),
        real("RigCheckFromCue", &P::RigCheckFromCue),
        real("RigCheckToCue", &P::RigCheckToCue),
        highlight("PresetDoc_HighlightColour_Red", 16),
        highlight("PresetDoc_HighlightColour_Green", 8),
        highlight("PresetDoc_HighlightColour_Blue", 0),
        text("ColumnUser1Name", &P::User1ColumnName, true),
        text("ColumnUser2Name", &P::User2ColumnName, true),
        text("ColumnUser3Name", &P::User3ColumnName, true),
        text("ColumnUser4Name", &P::User4ColumnName, true),
        text("ColumnUser5Name", &P::User5ColumnName, true),
        text("ColumnUser6Name", &P::User6ColumnName, true),
        text("PresetDoc_Priority1_Name", &P::PresetDoc_Priority1_Name, true),
        text("PresetDoc_Priority2_Name", &P::PresetDoc_Priority2_Name, true),
        text("PresetDoc_Priority3_Name", &P::PresetDoc_Priority3_Name, true),
        text("PresetDoc_Priority4_Name", &P::PresetDoc_Priority4_Name, true),
        text("PresetDoc_Priority5_Name", &P::PresetDoc_Priority5_Name, true),
        text("PresetDoc_Priority6_Name", &P::PresetDoc_Priority6_Name, true),
        integer("PresetDoc_PriorityDefault", &P::PresetDoc_PriorityDefault),
        text("PresetDoc_Priority1_Colour", &P::PresetDoc_Priority1_Colour, true),
        text("PresetDoc_Priority2_Colour", &P::PresetDoc_Priority2_Colour, true),
        text("PresetDoc_Priority3_Colour", &P::PresetDoc_Priority3_Colour, true),
        text("PresetDoc_Priority4_Colour", &P::PresetDoc_Priority4_Colour, true),
        text("PresetDoc_Priority5_Colour", &P::PresetDoc_Priority5_Colour, true),
        text("PresetDoc_Priority6_Colour", &P::PresetDoc_Priority6_Colour, true),
        real("Console_LowestOnIntensityValue", &P::Console_LowestOnIntensityValue),
    };
    return cols;
}

// Selects all columns rather than naming them, so Load can look up each one itself and say in its
// exception which is absent.
const QString kSelectRow1 = QStringLiteral("SELECT * FROM ShowPreferences WHERE rowID = 1");

// A failed save of row 1 is told the same way whatever refused it: the
// update's own text, or the database's message for the insert of a missing row.
void tellNotSaved(bool updating, const QString& databaseMessage)
{
    Prompts::instance().MsgBox(updating ? QStringLiteral("Unable to save Show Prefereces.") : databaseMessage);
}

// A failed read counts as no row.
bool hasRow1(SQLiteDatabase& db)
{
    auto rs = db.SQLSelect(kSelectRow1);
    return rs && rs->RecordCount() > 0;
}

// The values in the order of columns(), ready to bind to the question marks that Save writes in
// the same order.
QVariantList values(const CDocumentPreferences& p)
{
    QVariantList v;
    for (const Column& c : columns())
        v << c.get(p);
    return v;
}

} // namespace

void Load(SQLiteDatabase& db, CDocumentPreferences& preferences)
{
    try {
        auto rs = db.SQLSelect(kSelectRow1);
        if (!rs || rs->RecordCount() == 0)
            return;
        for (const Column& c : columns()) {
            DatabaseField* f = rs->Field(QString::fromLatin1(c.name));
            if (!f)
                throw DatabaseException(QStringLiteral("ShowPreferences has no column ") + QString::fromLatin1(c.name));
            c.set(preferences, *f);
        }
    } catch (OrvException& e) {
        // The caught exception is renamed in place and raised again with a plain throw, so callers
        // still see its original type.
        e.setMessage(QStringLiteral("windMain.LoadShowPreferences"));
        throw;
    }
}

bool Save(SQLiteDatabase& db, const CDocumentPreferences& preferences, QString* refusal)
{
    // The one way out for a refused write. The database's message goes either to the caller
    // through refusal or to the user in a prompt, not to both. The updating flag matters only for
    // the prompt.
    const auto notSaved = [&db, refusal](bool updating) {
        if (refusal)
            *refusal = db.ErrorMessage();
        else
            tellNotSaved(updating, db.ErrorMessage());
        return false;
    };
    if (!db.IsConnected())
        return false;
    QStringList names;
    // Names are quoted once here and used by both the update and the insert.
    for (const Column& c : columns())
        names << SQLiteDatabase::QuoteIdentifier(QString::fromLatin1(c.name));

    if (hasRow1(db)) {
        // shared_from_this needs the database to be held by a shared_ptr already; one created on
        // the stack would raise here.
        SQLiteTransaction tx(db.shared_from_this());
        // When the transaction does not begin, nothing is prepared and the code falls through to
        // the same failure exit as a refused update.
        bool ok = tx.Began();
        if (ok) {
            QStringList sets;
            for (const QString& n : names)
                sets << n + QStringLiteral(" = ?");
            // Two names a and b would give "a = ?, b = ?", with one mark for each value.
            auto stmt = db.Prepare(QStringLiteral("UPDATE ShowPreferences SET ") + sets.join(QStringLiteral(", "))
                                   + QStringLiteral(" WHERE rowID = 1"));
            ok = stmt && stmt->SQLExecute(values(preferences));
            // Commit is reached only after the update succeeded; a failed commit counts as a
            // failed save.
            ok = ok && tx.Commit();
        }
        if (!ok)
            return notSaved(true);
        return true;
    }

    // No row yet: write it as row 1, so the next load finds it whatever the
    // table held before.
    QStringList marks;
    // One mark for each name. The row number 1 is written into the SQL itself and takes no mark,
    // so the first value still meets the first column.
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    auto stmt = db.Prepare(QStringLiteral("INSERT INTO ShowPreferences (rowID, ") + names.join(QStringLiteral(", "))
                           + QStringLiteral(") VALUES (1, ") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"));
    if (!stmt || !stmt->SQLExecute(values(preferences)))
        return notSaved(false);
    return true;
}

// The row is looked up again at the time of the call, since taking the step back may have removed
// a row that the step inserted.
void TellRefused(SQLiteDatabase& db, const QString& databaseMessage) { tellNotSaved(hasRow1(db), databaseMessage); }

} // namespace ShowPreferencesStore

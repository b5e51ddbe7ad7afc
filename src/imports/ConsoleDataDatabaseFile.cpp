/*
 * Builds an SQLite file with the console tables and shows a connection's last error in a message
 * box. The string builders at the top turn lists of names into column definitions, table() wraps
 * those into CREATE TABLE statements, and schemaStatements() pairs each statement with the title
 * shown when it fails. The create function then runs everything in order on its own connection:
 * file, connection, version table, version row, remaining schema. Only the first two steps end the
 * run early, so a true result means the file exists and was connected, whatever the later steps
 * reported.
 */
#include "imports/ConsoleDataDatabaseFile.h"

#include "db/DatabaseRecord.h"
#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QStringList>

namespace {

// First column of every table built here. In SQLite an INTEGER PRIMARY KEY is another name for the
// built-in rowid, so queries may use either word. AUTOINCREMENT keeps the key of a deleted row
// from being given out again.
const QString kKey = QStringLiteral("rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT");

// {"Type", "Name"} becomes "Type varchar, Name varchar". An empty list gives an empty string,
// which table() would place after a comma, so pass at least one name.
QString varchars(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << n + QStringLiteral(" varchar");
    return out.join(QStringLiteral(", "));
}

// `count` numbered groups of the given column stems, all varchar.
QString numberedGroups(const QStringList& stems, int count)
{
    // The number runs in the outer loop, so the columns of one group stay together: stems A and B
    // with count 2 give A1, B1, A2, B2. Three stems with count 50 give 150 columns.
    QStringList out;
    for (int n = 1; n <= count; ++n)
        for (const QString& stem : stems)
            out << stem + QString::number(n) + QStringLiteral(" varchar");
    return out.join(QStringLiteral(", "));
}

// Four groups of five columns, 20 in all. The number sits inside names such as Image1Caption, so
// numberedGroups(), which puts it at the end, cannot build them.
QString imageGroups()
{
    QStringList out;
    for (int n = 1; n <= 4; ++n) {
        const QString k = QString::number(n);
        out << QStringLiteral("UseImage") + k + QStringLiteral(" Boolean")
            << QStringLiteral("Image") + k + QStringLiteral(" binary")
            << QStringLiteral("Image") + k + QStringLiteral("Caption varchar")
            << QStringLiteral("Image") + k + QStringLiteral("FileName varchar")
            << QStringLiteral("Image") + k + QStringLiteral("VectorData varchar");
    }
    return out.join(QStringLiteral(", "));
}

// Name and columns are pasted into the SQL unquoted, which suits the fixed identifiers used here.
// The comma after the key means that `columns` must not be empty.
QString table(const QString& name, const QString& columns)
{
    return QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (") + kKey + QStringLiteral(", ") + columns
           + QStringLiteral(")");
}

// One step of the schema; the title heads the message box if the step fails.
struct Statement {
    QString sql;
    QString title;
};

// Everything after the version table and its row, in the schema's order.
QList<Statement> schemaStatements()
{
    // Title and data alternate, FieldTitle1, FieldData1, FieldTitle2 and so on up to 6, which
    // makes 12 columns.
    QStringList fieldPairs;
    for (int n = 1; n <= 6; ++n)
        fieldPairs << QStringLiteral("FieldTitle") + QString::number(n) + QStringLiteral(" varchar")
                   << QStringLiteral("FieldData") + QString::number(n) + QStringLiteral(" varchar");
    // An index must come after the table it is on, because CREATE INDEX fails on a missing table.
    // If CueData cannot be created, its index fails as well and a second box follows. With the
    // key, 12 fixed columns and 150 parameter columns, CueData has 163 columns.
    return {
        {table(
             QStringLiteral("CueData"),
             QStringLiteral("Channel integer, Fixture integer, FixtureName varchar, FixtureType varchar, "
                            "ConsoleFixtureID varchar, CueNumber varchar, CueNumberAsNumeric double, Part varchar, "
                            "SequenceID varchar, NumParameters integer, DimmerParameterNumber integer, "
                            "DimmerLevelTracked double, ")
                 + numberedGroups(
                     {QStringLiteral("ParameterName"), QStringLiteral("ParameterPreset"), QStringLiteral("ParameterValue")}, 50)),
         QStringLiteral("Cue Data Database Error")},
        {QStringLiteral("CREATE INDEX Channel_Cue_Index ON CueData (Channel)"), QStringLiteral("Cue Data Index Database Error")},
        {table(QStringLiteral("PresetData"),
               QStringLiteral("Channel integer, Fixture integer, FixtureName varchar, FixtureType varchar, "
                              "ConsoleFixtureID varchar, PresetID varchar, PresetName varchar, PresetIDNumber integer, "
                              "PresetType varchar, NumParameters integer, ")
                   + numberedGroups({QStringLiteral("ParameterName"), QStringLiteral("ParameterValue")}, 50)),
         QStringLiteral("Preset Data Database Error")},
        {table(QStringLiteral("PresetData_PresetInfo"),
               QStringLiteral("IsChannelEntry Boolean, ChannelNumber integer, FixtureNumber integer, FixtureType varchar, "
                              "PresetID varchar, PresetType varchar, PresetName varchar, Notes varchar, Scenery varchar, "
                              "Cue varchar, IsFocused Boolean, AutoPhotograph Boolean, PresetOrder integer, ")
                   + fieldPairs.join(QStringLiteral(", ")) + QStringLiteral(", ") + imageGroups()),
         QStringLiteral("Preset Data Info Database Error")},
        {QStringLiteral("CREATE INDEX Channel_Preset_Index ON PresetData (Channel)"),
         QStringLiteral("Preset Data Index Database Error")},
        {table(QStringLiteral("CueList"), QStringLiteral("SequenceID varchar, CueNumber varchar, CueNumberAsNumeric double, ")
                                              + varchars({"Name",
                                                          "Part",
                                                          "MIB",
                                                          "Trigger",
                                                          "FadeTime",
                                                          "OutfadeTime",
                                                          "Snap",
                                                          "IndependentFade",
                                                          "IndependentDelay",
                                                          "Loop",
                                                          "LoopDelay",
                                                          "Link",
                                                          "LinkDelay",
                                                          "Effects",
                                                          "DelayTime",
                                                          "OutdelayTime",
                                                          "InfoText",
                                                          "DimPath",
                                                          "MovePath",
                                                          "UpTime",
                                                          "DownTime",
                                                          "FocusTime",
                                                          "FocusDelay",
                                                          "ColourTime",
                                                          "ColourDelay",
                                                          "BeamTime",
                                                          "BeamDelay",
                                                          "Rate",
                                                          "Wait"})),
         QStringLiteral("Cue List Database Error")},
        {table(QStringLiteral("CueList_CueInfo"),
               QStringLiteral("SequenceID varchar, CueNumber varchar, CueNumberAsNumeric double, Part varchar, Notes varchar, "
                              "ActNumber varchar, SceneNumber varchar, SceneText varchar, Scenery varchar, ")
                   + imageGroups()),
         QStringLiteral("Cue List Info Database Error")},
        {table(QStringLiteral("Patch"), QStringLiteral("DeviceGroup varchar, Channel integer, Fixture integer, ")
                                            + varchars({"Type", "Name", "DMXAddress", "DMXUniverse", "Master", "FuncPan",
                                                        "FuncTilt", "Swap", "DMXPanInv", "DMXTiltInv", "Colour", "LocationX",
                                                        "LocationY", "LocationZ", "RotationX", "RotationY", "RotationZ"})),
         QStringLiteral("Patch Database Error")},
        {table(QStringLiteral("Hog2UserNums"),
               QStringLiteral("Channel integer, TypeChanNum integer, FixtureType varchar, IsNew Boolean")),
         QStringLiteral("Hog2UserNums Database Error")},
    };
}

// Reads the connection's current error, so call it directly after the failed step, before another
// statement can replace the message.
void reportStep(SQLiteDatabase& db, const QString& title)
{
    Prompts::instance().MsgBox(title + fw::EndOfLine() + db.ErrorMessage());
}

} // namespace

namespace ConsoleDataDatabaseFile {

bool CreateConsoleDataDatabaseFile(const QString& path)
{
    auto db = SQLiteDatabase::create(path);
    const QString head = QStringLiteral("Console Data Database Error") + fw::EndOfLine() + fw::EndOfLine();
    // Without a file and a connection no later statement could run, so these two failures return
    // at once. Their boxes carry a fixed text instead of the database's message.
    if (!db->CreateDatabase()) {
        Prompts::instance().MsgBox(head + QStringLiteral("There was an error when creating the database."));
        return false;
    }
    // Connect() is called only if creating the file did not already leave the connection open.
    if (!db->IsConnected() && !db->Connect()) {
        Prompts::instance().MsgBox(head + QStringLiteral("There was an error connecting to the database."));
        return false;
    }
    // Shared by two steps, the version table and its row, so a failure of either shows the same
    // title.
    const QString versionTitle = QStringLiteral("Console Data VersionInfo Database Error");
    if (!db->SQLExecute(
            table(QStringLiteral("VersionInfo"),
                  QStringLiteral("ConsoleDataDatabaseVersion Integer, ConsoleDataFormat Integer, ConsoleDataImportLog varchar"))))
        reportStep(*db, versionTitle);
    // The first row of a new table gets rowID 1, the same key by which ConsoleDataOps finds a
    // show's version row. Only the schema version is given here, not the format or the import log.
    DatabaseRecord version;
    version.IntegerColumn(QStringLiteral("ConsoleDataDatabaseVersion"), 1);
    if (!db->InsertRecord(QStringLiteral("VersionInfo"), version))
        reportStep(*db, versionTitle);
    // No transaction is opened around these steps, so a table that was created stays in the file
    // when a later statement fails.
    for (const Statement& statement : schemaStatements())
        if (!db->SQLExecute(statement.sql))
            reportStep(*db, statement.title);
    db->Close();
    return true;
}

void DisplayConsoleDataDatabaseError(SQLiteDatabase& db, bool rollback)
{
    try {
        // The code and message are read before the rollback, which could replace them with its own
        // outcome.
        Prompts::instance().MsgBox(QStringLiteral("Console Data Database Error: ") + QString::number(db.ErrorCode())
                                   + fw::EndOfLine() + fw::EndOfLine() + db.ErrorMessage());
        // The ownership test leaves a transaction begun by another thread alone; without it this
        // call could undo that thread's work.
        if (rollback && db.TransactionOwnedByThisThread())
            db.Rollback();
    } catch (OrvException& e) {
        // The exception is caught by reference and raised again with a bare throw, so the caller
        // receives the same object, with its original type and the new message. Exceptions of
        // other types pass through unchanged.
        e.setMessage(QStringLiteral("windMain.DisplayConsoleDataDatabaseError"));
        throw;
    }
}

} // namespace ConsoleDataDatabaseFile

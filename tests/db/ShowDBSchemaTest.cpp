/*
 * Builds a new show database in a temporary directory and reads its catalogue back through SQLite
 * to compare it with a layout parsed from a text file. LoadGolden supplies the expected tables,
 * columns and indexes, and GoldenCreateSQL turns them into CREATE text. RawDB fetches the actual
 * side as rows of text. The fixture tests share one database that is built before the first of
 * them runs, so they have to leave its contents unchanged. The plain tests check the text layout
 * and ShowDBSchema directly, without a database file.
 */
#include "support/TestData.h"
#include "db/ShowDBSchema.h"
#include "records/CVersionInfo.h"
#include "TestShowDocument.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <sqlite3.h>

// The golden layout lives in tests/data/ShowSchemaV13.txt, transcribed column by
// column on its own; the tests compare a new show database (made from ShowDBSchema
// by ShowDBTools::CreateShowDatabaseFile) with it,
// so a slip in either one shows up as a difference.

namespace {

struct GoldenColumn {
    QString name;
    QString declaration; // declared type with its constraints; empty when untyped
};

// blankAfterKey records a difference in spelling only: whether the CREATE text has a blank after
// the comma that follows the key column. It matters because the stored text is compared letter for
// letter.
struct GoldenTable {
    QString name;
    bool blankAfterKey = false;
    QList<GoldenColumn> columns;
};

struct GoldenIndex {
    QString name;
    QString table;
    QStringList columns;
};

struct Golden {
    QList<GoldenTable> tables;
    QList<GoldenIndex> indexes;
    int columnCount() const
    {
        int n = 0;
        for (const auto& t : tables)
            n += int(t.columns.size());
        return n;
    }
};

// The lambda runs once per process, on the first call, and later callers get the same object. If
// the file can't be opened, the failure is recorded in whichever test called first and the layout
// stays empty, so loops over its tables then run zero times.
const Golden& LoadGolden()
{
    static const Golden golden = [] {
        Golden g;
        QFile f(TestDataDir() + QStringLiteral("/ShowSchemaV13.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ADD_FAILURE() << "golden layout file missing";
            return g;
        }
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Fields are split at single blanks, so a doubled blank would shift them. A "table"
            // line carries the name and an optional marker; an "index" line carries the index
            // name, its table and a comma-separated column list, which must contain no blanks. Any
            // other first word is taken as a column name, so a column called "table" or "index"
            // could not be written here.
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.first() == QLatin1String("table")) {
                g.tables.append(
                    GoldenTable{words.at(1), words.size() > 2 && words.at(2) == QLatin1String("blank-after-key"), {}});
            } else if (words.first() == QLatin1String("index")) {
                g.indexes.append(GoldenIndex{words.at(1), words.at(2), words.at(3).split(QLatin1Char(','))});
            } else {
                // Only the first blank separates name from declaration: "rowID integer NOT NULL
                // PRIMARY KEY AUTOINCREMENT" is cut at offset 5 and keeps all its constraints in
                // the second part. A line without a blank is an untyped column. The column joins
                // the table read last, so a table line has to come before it.
                const qsizetype sp = line.indexOf(QLatin1Char(' '));
                g.tables.last().columns.append(sp < 0 ? GoldenColumn{line, {}} : GoldenColumn{line.left(sp), line.mid(sp + 1)});
            }
        }
        return g;
    }();
    return golden;
}

// The CREATE text a table of the golden layout must have been made with.
QString GoldenCreateSQL(const GoldenTable& t)
{
    // Needs at least one column, because takeFirst removes the key definition from the list. The
    // key is split off since only the separator behind it varies: Gobo_GoboLib gets
    // "AUTOINCREMENT, Title varchar,Manufacturer varchar", while other columns are joined by a
    // bare comma.
    QStringList defs;
    for (const auto& c : t.columns)
        defs.append(c.declaration.isEmpty() ? c.name : c.name + QLatin1Char(' ') + c.declaration);
    QString body = defs.takeFirst();
    if (!defs.isEmpty())
        body += (t.blankAfterKey ? QStringLiteral(", ") : QStringLiteral(",")) + defs.join(QLatin1Char(','));
    return QStringLiteral("CREATE TABLE ") + t.name + QStringLiteral(" ( ") + body + QLatin1Char(')');
}

// Minimal raw access for reading a database back.
class RawDB {
public:
    explicit RawDB(const QString& path)
    {
        // With SQLITE_OPEN_CREATE a wrong path gives a new empty database instead of an error, so
        // such a mistake shows up later as missing tables. The QByteArray from toUtf8 lives until
        // the end of the full expression, which covers the call.
        if (sqlite3_open_v2(path.toUtf8().constData(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path.toStdString();
    }
    ~RawDB() { sqlite3_close_v2(mDb); }
    RawDB(const RawDB&) = delete;
    RawDB& operator=(const RawDB&) = delete;

    // Runs one statement; rows come back as text, NULL as a null QString.
    QList<QStringList> rows(const QString& sql, QString* error = nullptr) const
    {
        // Errors go to the caller when an error pointer is given and otherwise become a test
        // failure. The pointer is left untouched on success. Only the first statement in the text
        // is compiled. If a step fails midway, the rows read up to then are still returned.
        QList<QStringList> out;
        sqlite3_stmt* st = nullptr;
        // A failed prepare leaves st null, so the early return has nothing to finalize.
        if (sqlite3_prepare_v2(mDb, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(mDb));
            else
                ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(mDb);
            return out;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // The returned pointer is valid only until the next step or finalize, so the text
                // is copied into a QString at once. Numbers arrive converted to text, which is why
                // the tests compare with "0" and "1". A NULL stays distinguishable from an empty
                // string through isNull.
                const auto* text = sqlite3_column_text(st, i);
                row.append(text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString());
            }
            out.append(row);
        }
        // The message is fetched before sqlite3_finalize, while it still describes the failed
        // step.
        if (rc != SQLITE_DONE) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(mDb));
            else
                ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(mDb);
        }
        sqlite3_finalize(st);
        return out;
    }

    // Unlike rows, a failure here adds no test failure by itself; it is only returned, so callers
    // have to check the result.
    bool exec(const QString& sql, QString* error = nullptr) const
    {
        char* msg = nullptr;
        const bool ok = sqlite3_exec(mDb, sql.toUtf8().constData(), nullptr, nullptr, &msg) == SQLITE_OK;
        if (!ok && error)
            *error = QString::fromUtf8(msg);
        // SQLite allocates the message, so it must be released with sqlite3_free, which accepts
        // null when there was no error.
        sqlite3_free(msg);
        return ok;
    }

private:
    sqlite3* mDb = nullptr;
};

// Makes a new show database the way a new document gets one.
void BuildFromDescription(const QString& path)
{
    // CreateShowDatabaseFile takes no path, so the target has to be set on the document first.
    // Creation is expected to finish without showing a prompt. A failing ASSERT leaves only this
    // function, not the test or suite setup that called it.
    TestShowDocument doc(false);
    doc.db->SetDatabaseFile(path);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    ASSERT_EQ(ShowDBTools::CreateShowDatabaseFile(), ShowDBTools::Creation::Made);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// One database serves all tests of the suite, because building it again for each would only repeat
// the work. Tests that write rows need a database of their own, as the check for empty tables
// depends on this one staying as created.
class ShowSchemaGolden : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sDir = new QTemporaryDir;
        sPath = sDir->filePath(QStringLiteral("Untitled"));
        BuildFromDescription(sPath);
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the directory and the database in it. The tests
        // hold their RawDB as a local, so their connections are closed by then.
        delete sDir;
        sDir = nullptr;
    }
    static QTemporaryDir* sDir;
    static QString sPath;
};

QTemporaryDir* ShowSchemaGolden::sDir = nullptr;
QString ShowSchemaGolden::sPath;

// Guards the other comparisons: with a truncated or empty layout, the loops over its tables would
// check less or nothing and still pass.
TEST(ShowSchemaGoldenFile, HoldsTheDocumentedTotals)
{
    const Golden& g = LoadGolden();
    EXPECT_EQ(g.tables.size(), 33);
    EXPECT_EQ(g.columnCount(), 3773);
    EXPECT_EQ(g.indexes.size(), 8);
}

TEST_F(ShowSchemaGolden, TablesAreExactlyTheGoldenOnesInCreationOrder)
{
    RawDB db(sPath);
    QStringList actual;
    // SQLite adds sqlite_sequence itself once a table uses AUTOINCREMENT, so it is left out of the
    // comparison. In a new database the rowid order of sqlite_master is the order in which the
    // objects were created.
    for (const auto& r : db.rows(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY rowid")))
        actual.append(r.at(0));
    QStringList expected;
    for (const auto& t : LoadGolden().tables)
        expected.append(t.name);
    EXPECT_EQ(actual, expected);
}

TEST_F(ShowSchemaGolden, EveryColumnNameTypeAndOrderMatches)
{
    RawDB db(sPath);
    for (const auto& t : LoadGolden().tables) {
        SCOPED_TRACE(t.name.toStdString());
        const auto info = db.rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.name));
        // Has to be an ASSERT, since the loop below indexes both lists with the same i.
        ASSERT_EQ(info.size(), t.columns.size());
        for (qsizetype i = 0; i < info.size(); ++i) {
            const auto& col = t.columns.at(i);
            const auto& row = info.at(i); // cid, name, type, notnull, dflt_value, pk
            SCOPED_TRACE(col.name.toStdString());
            EXPECT_EQ(row.at(1), col.name);
            // The layout puts the key first in each table, so only column 0 may report NOT NULL
            // and a primary key position of 1.
            const bool key = (i == 0);
            // The engine reports the type words of the declaration without its constraints,
            // and writes "integer" in capitals; the exact letters are pinned by the stored
            // CREATE text below.
            QString typeWords = col.declaration;
            // The removed texts start with a blank, so nothing trails: "varchar UNIQUE" becomes
            // "varchar" and the key declaration becomes "integer". An untyped column stays empty
            // and matches the empty type SQLite reports.
            typeWords.remove(QStringLiteral(" NOT NULL PRIMARY KEY AUTOINCREMENT"));
            typeWords.remove(QStringLiteral(" UNIQUE"));
            EXPECT_EQ(row.at(2).compare(typeWords, Qt::CaseInsensitive), 0) << row.at(2).toStdString();
            EXPECT_EQ(row.at(3), key ? QStringLiteral("1") : QStringLiteral("0")) << "NOT NULL only on the key";
            EXPECT_TRUE(row.at(4).isNull()) << "no default values";
            EXPECT_EQ(row.at(5), key ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
}

TEST_F(ShowSchemaGolden, CreateTextsAreExactlyTheStoredForms)
{
    // The stored CREATE text carries everything the schema declares: the key with
    // AUTOINCREMENT, the two UNIQUE columns, and nothing else (no CHECK, DEFAULT or
    // REFERENCES clause can hide in it).
    RawDB db(sPath);
    // A table that is absent from the database yields an empty string from value(), which differs
    // from any golden text and so is reported under its name.
    QMap<QString, QString> stored;
    for (const auto& r : db.rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'")))
        stored.insert(r.at(0), r.at(1));
    for (const auto& t : LoadGolden().tables) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_EQ(stored.value(t.name), GoldenCreateSQL(t));
        EXPECT_TRUE(db.rows(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(t.name)).isEmpty());
    }
    EXPECT_TRUE(stored.contains(QStringLiteral("sqlite_sequence"))) << "AUTOINCREMENT keeps its sequence table";
}

TEST_F(ShowSchemaGolden, IndexesAreTheEightPlainOnesAndUniqueOnlyOnTwoNames)
{
    RawDB db(sPath);
    // Keys have the form table.index, so an index on the wrong table fails as well: CueInfo_Index
    // is filed as "CueList_CueInfo.CueInfo_Index" with UUID, SequenceID and CueNumber in that
    // order.
    QMap<QString, QStringList> created;
    QStringList uniqueColumns;
    for (const auto& t : LoadGolden().tables) {
        for (const auto& idx : db.rows(QStringLiteral("PRAGMA index_list(\"%1\")").arg(t.name))) {
            // seq, name, unique, origin, partial
            const QString name = idx.at(1);
            QStringList cols;
            for (const auto& c : db.rows(QStringLiteral("PRAGMA index_info(\"%1\")").arg(name)))
                cols.append(c.at(2));
            // Origin "c" marks an index made by CREATE INDEX and "u" one that SQLite made for a
            // UNIQUE constraint. An integer primary key uses the rowid and gets no index of its
            // own, so the origin "pk" would land in the failure branch.
            if (idx.at(3) == QLatin1String("c")) {
                EXPECT_EQ(idx.at(2), QStringLiteral("0")) << name.toStdString() << " must not be UNIQUE";
                created.insert(t.name + QLatin1Char('.') + name, cols);
            } else if (idx.at(3) == QLatin1String("u")) {
                uniqueColumns.append(t.name + QLatin1Char('.') + cols.join(QLatin1Char(',')));
            } else {
                ADD_FAILURE() << "unexpected index " << name.toStdString();
            }
        }
    }
    QMap<QString, QStringList> expected;
    for (const auto& i : LoadGolden().indexes)
        expected.insert(i.table + QLatin1Char('.') + i.name, i.columns);
    EXPECT_EQ(created, expected);
    // The names were gathered in golden table order, while the expected list is alphabetical.
    uniqueColumns.sort();
    EXPECT_EQ(uniqueColumns,
              (QStringList{QStringLiteral("Control_Consoles.Name"), QStringLiteral("Profile_FixtureProfiles.Name")}));
}

// The expected counts add up to 3773, the column total checked above, and the 33 keys give one per
// table. Keys of the map are case sensitive, so "Boolean" and "boolean" count separately. The
// entry with the empty key is the one untyped column.
TEST(ShowSchemaTotals, DeclaredTypeWordsCountAsDocumentedInBothTranscriptions)
{
    // Each transcription on its own against the documented number of columns per
    // declared type word (keys counted apart).
    const QMap<QString, int> expected{{QStringLiteral("varchar"), 3254},
                                      {QStringLiteral("Boolean"), 170},
                                      {QStringLiteral("integer"), 131},
                                      {QStringLiteral("Integer"), 94},
                                      {QStringLiteral("boolean"), 27},
                                      {QStringLiteral("double"), 22},
                                      {QStringLiteral("Binary"), 18},
                                      {QStringLiteral("binary"), 13},
                                      {QStringLiteral("Double"), 6},
                                      {QStringLiteral("date"), 2},
                                      {QStringLiteral("varchar UNIQUE"), 2},
                                      {QString(), 1},
                                      {QString::fromLatin1(ShowDBSchema::kKeyDeclaration), 33}};
    QMap<QString, int> golden;
    for (const auto& t : LoadGolden().tables)
        for (const auto& c : t.columns)
            ++golden[c.declaration];
    EXPECT_EQ(golden, expected);

    QMap<QString, int> described;
    for (const auto& t : ShowDBSchema::Tables())
        for (const auto& c : t.columns)
            ++described[c.type];
    EXPECT_EQ(described, expected);
}

TEST_F(ShowSchemaGolden, VersionRowIsTheOnlyRowOfANewDocument)
{
    RawDB db(sPath);
    const auto rows = db.rows(QStringLiteral(
        "SELECT rowID, ShowDatabaseVersion, ConsoleDataDatabaseVersion, ConsoleDataFormat, ConsoleDataControlType, "
        "ConsoleDataImportLog, ProfileDatabaseVersion, GoboDatabaseVersion, ControlDatabaseVersion, "
        "typeof(ShowDatabaseVersion) FROM VersionInfo"));
    ASSERT_EQ(rows.size(), 1);
    const QStringList& r = rows.first();
    // The slice holds rowID, ShowDatabaseVersion and ConsoleDataDatabaseVersion; the one at offset
    // 6 holds the profile, gobo and control versions.
    EXPECT_EQ(r.mid(0, 3), (QStringList{"1", "13", "1"}));
    EXPECT_TRUE(r.at(3).isNull());
    EXPECT_TRUE(r.at(4).isNull());
    EXPECT_TRUE(r.at(5).isNull());
    EXPECT_EQ(r.mid(6, 3), (QStringList{"5", "3", "1"}));
    // Since rows returns everything as text, "13" alone would not tell a stored number from a
    // stored string; typeof does.
    EXPECT_EQ(r.at(9), QStringLiteral("integer"));

    for (const auto& t : LoadGolden().tables) {
        if (t.name == QLatin1String("VersionInfo"))
            continue;
        // The value(0) calls give an empty string if the query returns nothing, so a missing table
        // fails the comparison instead of reading out of range.
        EXPECT_EQ(db.rows(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t.name)).value(0).value(0), QStringLiteral("0"))
            << t.name.toStdString();
    }
}

// In an empty table the first two inserts get keys 1 and 2; after 2 is deleted, the next insert
// must get 3. Without AUTOINCREMENT SQLite would hand out 2 again. VersionInfo already holds row
// 1, so there the keys are 2, 3 and then 4. The two UNIQUE columns don't block the inserts,
// because SQLite treats NULLs as distinct.
TEST_F(ShowSchemaGolden, KeysOfDeletedRowsAreNeverReused)
{
    // Declared before the RawDB, so the connection closes before the directory is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keys"));
    BuildFromDescription(path);
    RawDB db(path);
    for (const auto& t : LoadGolden().tables) {
        SCOPED_TRACE(t.name.toStdString());
        const QString key = t.columns.first().name;
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(t.name)));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(t.name)));
        const QString top = db.rows(QStringLiteral("SELECT MAX(\"%2\") FROM \"%1\"").arg(t.name, key)).value(0).value(0);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = %3").arg(t.name, key, top)));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(t.name)));
        // Compared as numbers, because as text "10" would sort before "9".
        EXPECT_GT(db.rows(QStringLiteral("SELECT MAX(\"%2\") FROM \"%1\"").arg(t.name, key)).value(0).value(0).toLongLong(),
                  top.toLongLong());
    }
}

TEST_F(ShowSchemaGolden, ColumnsSitAtTheirDocumentedPositions)
{
    // Positions the layout descriptions state in words (1-based), checked on the
    // database itself: the irregular families and the ends of the wide tables.
    struct Case {
        const char* table;
        int position;
        const char* column;
    };
    // Some entries pin spots where a regular pattern would mislead. The listed WheelLoad columns
    // sit one place later than their Profile_WheelLoad counterparts, such as 189 against 188.
    // Control_DMXModeParameterList4 and Control_DMXModeParameterList6 are 9 apart, so the two
    // steps between them can't be equally wide.
    const Case cases[] = {
        {"Fixtures", 54, "UserField1"},
        {"Fixtures", 77, "UUID"},
        {"WheelLoad", 6, "GoboLoad_Wh1_NumPositions"},
        {"WheelLoad", 67, "GoboLoad_Wh2_NumPositions"},
        {"WheelLoad", 189, "ColourLoad_Wh1_NumPositions"},
        {"WheelLoad", 480, "EffectLoad_Wh1_NumPositions"},
        {"WheelLoad", 663, "EffectLoad_HasAnimation"},
        {"WheelLoad", 667, "UUID"},
        {"Profile_WheelLoad", 5, "GoboLoad_Wh1_NumPositions"},
        {"Profile_WheelLoad", 188, "ColourLoad_Wh1_NumPositions"},
        {"Profile_WheelLoad", 479, "EffectLoad_Wh1_NumPositions"},
        {"Profile_WheelLoad", 666, "UUID"},
        {"Profile_FixtureProfiles", 28, "Control_DMXModeName4"},
        {"Profile_FixtureProfiles", 31, "Control_DMXModeCellCount4"},
        {"Profile_FixtureProfiles", 32, "Control_DMXModeParameterList4"},
        {"Profile_FixtureProfiles", 36, "Control_DMXModeCellCount5"},
        {"Profile_FixtureProfiles", 41, "Control_DMXModeParameterList6"},
        {"Profile_FixtureProfiles", 266, "Gobo_HasWheel1"},
        {"Profile_FixtureProfiles", 267, "Gobo_HasWheel2"},
        {"Profile_FixtureProfiles", 314, "Colour_HasWheel1"},
        {"Profile_FixtureProfiles", 359, "Effect_HasAnimationWheel"},
        {"Profile_FixtureProfiles", 366, "Effect_AnimationSize"},
        {"Profile_FixtureProfiles", 367, "Effect_WheelIsSideways1"},
        {"Profile_FixtureProfiles", 400, "Wheel_DefaultLoad"},
        {"Profile_FixtureProfiles", 409, "Bay_HasBay2"},
        {"Profile_FixtureProfiles", 425, "UUID"},
        {"Profile_FixtureProfiles", 426, "InternalMatchFlag"},
        {"CueData", 15, "ParameterName1"},
        {"CueData", 75, "ParameterEffectData8"},
        {"CueData", 76, "ParameterEffectID8"},
        {"CueData", 79, "ParameterName9"},
        {"CueData", 815, "Console_UID"},
        {"PresetData", 19, "ParameterName1"},
        {"PresetData", 419, "Console_UID"},
        {"MA2_Form", 6, "SubForm_1_Used"},
        {"MA2_Form", 70, "Console_UID"},
        {"MA2_Effect", 8, "Effect_Default_Off_On_Overwritten"},
        {"PresetData_PresetInfo", 35, "UseImage1"},
        {"CueList_CueInfo", 11, "UseImage1"},
        {"ShowPreferences", 40, "RigDataColSelectionNameUser1"},
        {"ShowPreferences", 99, "CueListColWidthsUser10"},
        {"Control_Consoles", 1, "ID"},
    };
    RawDB db(sPath);
    for (const Case& c : cases) {
        const auto info = db.rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(c.table));
        // Stops the test before the lookup below could read past the end. Position 54 is read as
        // info.at(53).
        ASSERT_GE(info.size(), c.position) << c.table;
        EXPECT_EQ(info.at(c.position - 1).at(1), QString::fromLatin1(c.column)) << c.table << " #" << c.position;
    }

    // 29 tables carry a UUID, as their last column except in the profile copies.
    int withUUID = 0;
    for (const auto& t : LoadGolden().tables) {
        const auto info = db.rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.name));
        for (qsizetype i = 0; i < info.size(); ++i) {
            if (info.at(i).at(1) != QLatin1String("UUID"))
                continue;
            ++withUUID;
            const bool last = (i == info.size() - 1);
            // For Profile_FixtureProfiles the expectation is reversed: its UUID is at 425,
            // followed by InternalMatchFlag at 426, so last must be false there.
            EXPECT_EQ(last, t.name != QLatin1String("Profile_FixtureProfiles")) << t.name.toStdString();
        }
    }
    EXPECT_EQ(withUUID, 29);
}

// --- the description itself --------------------------------------------------

TEST(ShowDBSchema, KnownCreateTextsComeOutLetterForLetter)
{
    // Two statements quoted in full where the version and production tables are
    // used elsewhere; upgrade steps and the report builder rely on them.
    EXPECT_EQ(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("VersionInfo"))),
              QStringLiteral("CREATE TABLE VersionInfo ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,"
                             "ShowDatabaseVersion Integer,ConsoleDataDatabaseVersion Integer,ConsoleDataFormat Integer,"
                             "ConsoleDataControlType varchar,ConsoleDataImportLog varchar,ProfileDatabaseVersion Integer,"
                             "GoboDatabaseVersion Integer,ControlDatabaseVersion Integer)"));
    // Only the beginning and the end of this longer statement are pinned here. FindTable returns
    // null for an unknown name, so dereferencing its result relies on the table being described.
    const QString production = ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("ProductionInfo")));
    EXPECT_TRUE(production.startsWith(
        QStringLiteral("CREATE TABLE ProductionInfo ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,ProductionTitle varchar,"
                       "ProductionVenue varchar,ProductionCity varchar,ProductionCountry varchar,ProductionPremiereDate date,"
                       "ProductionPaperworkDate date,ProductionPaperworkRevision varchar,ProductionPaperworkStage varchar,"
                       "ProductionLogoImage binary,")));
    EXPECT_TRUE(production.endsWith(QStringLiteral(",ProductionImportFileName varchar)")));

    // Covers the form with a blank after the key's comma, which VersionInfo and ProductionInfo
    // don't have.
    EXPECT_TRUE(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("Gobo_GoboLib")))
                    .startsWith(QStringLiteral("CREATE TABLE Gobo_GoboLib ( rowID integer NOT NULL PRIMARY KEY "
                                               "AUTOINCREMENT, Title varchar,Manufacturer varchar,")));
    // An untyped column is written as its bare name, with no blank before the comma.
    EXPECT_TRUE(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("MA2_Effect")))
                    .contains(QStringLiteral(",Effect_Default_Off_On_Overwritten,Effect_Default_On_Off_Time varchar,")));
    EXPECT_EQ(ShowDBSchema::CreateIndexSQL(*ShowDBSchema::FindIndex(QStringLiteral("CueInfo_Index"))),
              QStringLiteral("CREATE INDEX CueInfo_Index ON CueList_CueInfo (UUID,SequenceID,CueNumber)"));
}

TEST(ShowDBSchema, TheVersionRecordClassCreatesTheSameTable)
{
    // The report-side handle makes its version table from its record class; a new
    // show gets it from the description. Both must stay the same text.
    EXPECT_EQ(CVersionInfo::CreateTableSQL(),
              ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("VersionInfo"))));
}

TEST(ShowDBSchema, CreationStepsBuildEveryTableAndIndexOnceAfterItsTable)
{
    const auto& steps = ShowDBSchema::CreationSteps();
    // The 42 steps are 33 tables, 8 indexes and one version row. That row comes second, directly
    // after the VersionInfo table it is inserted into.
    ASSERT_EQ(steps.size(), 42);
    EXPECT_EQ(steps.at(0).object, QStringLiteral("VersionInfo"));
    EXPECT_EQ(steps.at(1).kind, ShowDBSchema::Step::Kind::InsertVersionRow);
    EXPECT_EQ(steps.at(2).errorTitle, QStringLiteral("Show Database Error"));
    EXPECT_EQ(steps.at(41).errorTitle, QStringLiteral("ShowDB - Control Database Error"));

    // The set answers whether a table already exists when an index refers to it, since CREATE
    // INDEX fails on a missing table. The list keeps the order for the comparison at the end.
    QSet<QString> tablesSoFar;
    QStringList tableOrder;
    int indexes = 0;
    for (const auto& s : steps) {
        EXPECT_FALSE(s.errorTitle.isEmpty());
        if (s.kind == ShowDBSchema::Step::Kind::CreateTable) {
            EXPECT_FALSE(tablesSoFar.contains(s.object));
            tablesSoFar.insert(s.object);
            tableOrder.append(s.object);
        } else if (s.kind == ShowDBSchema::Step::Kind::CreateIndex) {
            const auto* idx = ShowDBSchema::FindIndex(s.object);
            ASSERT_NE(idx, nullptr);
            EXPECT_TRUE(tablesSoFar.contains(idx->table)) << s.object.toStdString();
            ++indexes;
        }
    }
    EXPECT_EQ(indexes, 8);
    QStringList described;
    for (const auto& t : ShowDBSchema::Tables())
        described.append(t.name);
    // Ties the order of the steps to the order of Tables(), and also fails if a described table
    // has no creation step.
    EXPECT_EQ(tableOrder, described);
}

TEST(ShowDBSchema, LookupsAreExactAndGiveColumnsInOrder)
{
    // The lookup is case sensitive, although SQLite itself would accept "fixtures" for Fixtures.
    // Unknown names give null or an empty list.
    EXPECT_EQ(ShowDBSchema::FindTable(QStringLiteral("fixtures")), nullptr);
    EXPECT_EQ(ShowDBSchema::FindTable(QStringLiteral("NoSuchTable")), nullptr);
    EXPECT_TRUE(ShowDBSchema::ColumnNames(QStringLiteral("NoSuchTable")).isEmpty());
    EXPECT_EQ(ShowDBSchema::ColumnNames(QStringLiteral("Systems")),
              (QStringList{"rowID", "System_Number", "System_Name", "UUID"}));
    // The key of this table is called ID rather than rowID, so code that needs a key name has to
    // take it from the first column, as the key reuse test does.
    EXPECT_EQ(ShowDBSchema::ColumnNames(QStringLiteral("Control_Consoles")).first(), QStringLiteral("ID"));
}

} // namespace

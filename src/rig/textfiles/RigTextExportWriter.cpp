/*
 * Turns the rows of the Fixtures table into delimited text, one line per fixture. write() splits
 * the field list and has resolve() choose a Kind and the columns to read for a name; valueOf()
 * then fetches the value by that Kind, oneLine() takes out line breaks and put() sends the
 * finished line as UTF-8. The column types resolve() relies on are read from the database before
 * the first row. WriteFile() runs write() on a file that replaces the old one at Commit(), so an
 * exception before that point ends the export without a replacement.
 */
#include "rig/textfiles/RigTextExportWriter.h"

#include "common/TextFileSave.h"
#include "common/text/modDMXAddress.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/files/FolderItem.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <vector>

namespace RigTextExportWriter {

namespace {

// What one field of the list writes, worked out once per export.
enum class Kind {
    Formatted,
    SystemLetter,
    SystemName,
    FixturePower,
    LampPower,
    Weight,
    Integer,
    // Differs from Integer in one value: 0 writes an empty field, not "0".
    Channel,
    Double,
    Boolean,
    Text,
    // The empty field still takes its place between the separators, so the fields after it stay
    // under their headings.
    Nothing
};

struct Field {
    Kind kind = Kind::Nothing;
    QString column;  // the column read; a formatted field's universe column
    QString column2; // a formatted field's address column
};

enum class ColumnType { Integer, Double, Boolean, Text, Nothing };

// The first match wins, so the order of the tests counts; letter case does not. "BIGINT" gives
// Integer, "datetime" gives Nothing, and "varchar(40)" or an empty declaration falls through to
// Text.
ColumnType typeOf(const QString& declared)
{
    const QString t = declared.toLower();
    if (t.contains(QLatin1String("int")))
        return ColumnType::Integer;
    if (t.contains(QLatin1String("double")) || t.contains(QLatin1String("float")) || t.contains(QLatin1String("real")))
        return ColumnType::Double;
    if (t.contains(QLatin1String("bool")))
        return ColumnType::Boolean;
    if (t.contains(QLatin1String("date")) || t.contains(QLatin1String("time")) || t.contains(QLatin1String("blob"))
        || t.contains(QLatin1String("picture")))
        return ColumnType::Nothing;
    return ColumnType::Text;
}

// The declared types of the Fixtures columns, by lower-case name.
QHash<QString, ColumnType> columnTypes(SQLiteDatabase& db)
{
    // Stays empty when the query gives no record set; resolve() then finds no plain column and
    // those fields are written empty.
    QHash<QString, ColumnType> types;
    if (RecordSetPtr rs = db.SQLSelect(QStringLiteral("PRAGMA table_info(Fixtures)")))
        for (; !rs->AfterLastRow(); rs->MoveNext())
            types.insert(rs->FieldText(QStringLiteral("name")).toLower(), typeOf(rs->FieldText(QStringLiteral("type"))));
    return types;
}

// The key has to equal the text the field catalogue gives for the patch point, since resolve()
// compares the two.
struct FormattedKey {
    const char* key;
    const char* universe;
    const char* address;
};

constexpr FormattedKey kFormatted[] = {
    {"DMX Universe/Address Formatted", "DMXUniverse", "DMXAddress"},
    {"Intensity DMX Universe/Address Formatted", "IntensityDMXUniverse", "IntensityDMXAddress"},
    {"Colour DMX Universe/Address Formatted", "ColourDMXUniverse", "ColourDMXAddress"},
    {"Beam DMX Universe/Address Formatted", "BeamDMXUniverse", "BeamDMXAddress"},
    {"Supply DMX Universe/Address Formatted", "SupplyDMXUniverse", "SupplyDMXAddress"},
};

// Tests the special keys before the column types, because patch points and computed values need
// not be columns of Fixtures. Even if the table had a column "Weight", the profile's value would
// be written.
Field resolve(const QString& key, bool lightwright, const QHash<QString, ColumnType>& types)
{
    Field f;
    for (const FormattedKey& k : kFormatted) {
        if (fw::TextEquals(key, QLatin1String(k.key))) {
            f.kind = Kind::Formatted;
            f.column = QLatin1String(k.universe);
            f.column2 = QLatin1String(k.address);
            return f;
        }
    }
    f.column = key;
    if (fw::TextEquals(key, QStringLiteral("DMXSystem"))) {
        f.kind = lightwright ? Kind::SystemLetter : Kind::SystemName;
        return f;
    }
    if (fw::TextEquals(key, QStringLiteral("Fixture Power"))) {
        f.kind = Kind::FixturePower;
        return f;
    }
    if (fw::TextEquals(key, QStringLiteral("Lamp Power"))) {
        f.kind = Kind::LampPower;
        return f;
    }
    if (fw::TextEquals(key, QStringLiteral("Weight"))) {
        f.kind = Kind::Weight;
        return f;
    }
    // The map is keyed by lower-case names, so the key is lowered before the lookup.
    const auto type = types.constFind(key.toLower());
    if (type == types.constEnd())
        return f; // Nothing: no such column
    switch (*type) {
    case ColumnType::Integer: f.kind = fw::TextEquals(key, QStringLiteral("Channel")) ? Kind::Channel : Kind::Integer; break;
    case ColumnType::Double: f.kind = Kind::Double; break;
    case ColumnType::Boolean: f.kind = Kind::Boolean; break;
    case ColumnType::Text: f.kind = Kind::Text; break;
    case ColumnType::Nothing: f.kind = Kind::Nothing; break;
    }
    return f;
}

// A missing column and a NULL both read as 0, so a caller cannot tell them from a stored 0.
int64_t integerOf(RecordSet& rs, const QString& column)
{
    const DatabaseField* field = rs.Field(column);
    return field && !field->IsNull() ? field->IntegerValue() : 0;
}

QString textOf(RecordSet& rs, const QString& column)
{
    const DatabaseField* field = rs.Field(column);
    return field && !field->IsNull() ? field->StringValue() : QString();
}

// A value stays on its own line whatever it holds.
QString oneLine(QString value)
{
    if (!value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')))
        return value;
    // The pair goes first so that it becomes one blank: "a\r\nb" gives "a b", while replacing the
    // single characters alone would leave two.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QString valueOf(RecordSet& rs, const Field& f, const RigTextExportSource& source, const OpenShowPreferences& format)
{
    switch (f.kind) {
    case Kind::Formatted:
        return modDMXAddress::FormatDMXAddressForShow(integerOf(rs, f.column), integerOf(rs, f.column2), format);
    case Kind::SystemLetter: {
        const int64_t n = integerOf(rs, f.column);
        // Systems 1 to 6 become "A" to "F": 3 gives 'A' + 2, which is "C". A NULL system reads as
        // 0 and so writes the out-of-range text.
        return n >= 1 && n <= 6 ? QString(QChar(char16_t(u'A' + (n - 1)))) : QStringLiteral("Out of range system");
    }
    case Kind::SystemName: {
        const int64_t n = integerOf(rs, f.column);
        // The number is the index, so entry 0 is passed over and system 10 needs a list of at
        // least 11 entries. The size test keeps a shorter list from being read past its end.
        return n >= 1 && n <= 10 && n < source.systemNames.size() ? source.systemNames[n] : QString();
    }
    case Kind::FixturePower:
        // Calling an empty std::function throws, so a callback that was not set gives an empty
        // field instead.
        return source.fixturePower ? source.fixturePower(textOf(rs, QStringLiteral("FixtureType"))) : QString();
    case Kind::LampPower:
        return source.lampPower ? source.lampPower(textOf(rs, QStringLiteral("FixtureType")), textOf(rs, QStringLiteral("Lamp")))
                                : QString();
    case Kind::Weight: return source.weight ? source.weight(textOf(rs, QStringLiteral("FixtureType"))) : QString();
    case Kind::Integer: return QString::number(integerOf(rs, f.column));
    case Kind::Channel: {
        const int64_t channel = integerOf(rs, f.column);
        return channel == 0 ? QString() : QString::number(channel);
    }
    case Kind::Double: {
        const DatabaseField* field = rs.Field(f.column);
        const double v = field && !field->IsNull() ? field->DoubleValue() : 0.0;
        // Writes the fewest digits that read back as the same double. QString::number() uses the C
        // locale, so the decimal sign is a point in any user language and does not clash with a
        // comma separator.
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    }
    case Kind::Boolean: {
        const DatabaseField* field = rs.Field(f.column);
        return field && !field->IsNull() && field->BooleanValue() ? QStringLiteral("True") : QStringLiteral("False");
    }
    case Kind::Text: return textOf(rs, f.column);
    case Kind::Nothing: break;
    }
    return QString();
}

void put(QIODevice& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A short count is treated as a failure too, so a line cut off part-way does not pass for
    // written.
    if (out.write(bytes) != bytes.size())
        throw IOException(QStringLiteral("The text export could not be written: ") + out.errorString());
}

} // namespace

void write(QIODevice& out, const RigTextExportSource& source, const RigTextExportOptions& options)
{
    if (options.fieldList.isEmpty())
        return;
    const QStringList names = options.fieldList.split(QLatin1Char(','));
    // Comes before the test of the connection, so an export without a database still holds its
    // header.
    if (options.includeFieldNames)
        put(out, names.join(options.separator) + QStringLiteral("\r\n"));
    if (!source.db)
        return;

    OpenShowPreferences format = source.addressFormat;
    if (options.lightwrightFormatting) {
        format.UniverseFormat = 2;
        format.UniverseSeparator = QStringLiteral("/");
    }
    const QHash<QString, ColumnType> types = columnTypes(*source.db);

    RecordSetPtr rs = source.db->SQLSelect(QStringLiteral("SELECT * FROM Fixtures ORDER BY Channel"));
    if (!rs)
        return;
    const QString lineEnd = options.windowsLineEndings ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString line;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        line.clear();
        // The catalogue is asked for every field of every line.
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (i > 0)
                line += options.separator;
            // Without a catalogue function the listed name itself serves as the key, which then
            // has to be a column name or one of the special keys.
            const Field field
                = resolve(source.fieldKey ? source.fieldKey(names[i]) : names[i], options.lightwrightFormatting, types);
            line += oneLine(valueOf(*rs, field, source, format));
        }
        line += lineEnd;
        put(out, line);
    }
}

int WriteFile(const QString& path, const RigTextExportSource& source, const RigTextExportOptions& options)
{
    // A code other than 0 ends the export here, before a writer for the path exists.
    if (const int code = TextFileSave::RemoveFolderInTheWay(path))
        return code;
    // The old file goes only when the new one is whole: a full disk leaves it.
    WholeFileWriter out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        if (const int code = out.Result().ReplaceRefusedCode())
            return code;
        throw IOException(QStringLiteral("The text export could not be created: ") + out.ErrorText());
    }
    // An exception from here skips Commit(), the step that puts the new file in place.
    write(out, source, options);
    if (!out.Commit()) {
        if (const int code = out.Result().ReplaceRefusedCode())
            return code;
        throw IOException(QStringLiteral("The text export could not be written: ") + out.ErrorText());
    }
    return FolderItem::NoError;
}

// The separator is compared whole: "Tour.orv" gives "Tour.csv" for ",", but "Tour.txt" for a comma
// followed by a blank.
QString SuggestedFileName(const QString& windowTitle, const QString& separator)
{
    return fw::Replace(windowTitle, QStringLiteral(".orv"), QString())
           + (separator == QLatin1String(",") ? QStringLiteral(".csv") : QStringLiteral(".txt"));
}

} // namespace RigTextExportWriter

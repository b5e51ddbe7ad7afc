/*
 * Turns grandMA1 file names and export lines into the values the import works with; no state is
 * shared between calls. A file name gives the kind of file and the sequence, device group or
 * preset type it stands for. The first field of a parameter line goes through ReadDesignation,
 * DecideBlock holds the result against the block in progress, and BlockFromRow gives the identity
 * of a block that starts at that line. SplitValueCell parts a value field into preset and value,
 * and InsertBuilder writes a statement whose placeholders follow the order of the added columns.
 */
#include "imports/ma1/MA1Text.h"

#include "platform/text/FwText.h"

#include <QRegularExpression>

namespace MA1 {

namespace {

bool contains(const QString& text, const QString& word) { return text.contains(word, Qt::CaseInsensitive); }

// The name series of the devices and presets files: two apostrophes go, the
// kind word goes, the first blank becomes a point, the extension and a "./" go.
QString groupFromName(const QString& displayName, const QString& kindWord)
{
    QString name = fw::Replace(displayName, QStringLiteral("'"), QString());
    name = fw::Replace(name, QStringLiteral("'"), QString());
    // The kind word carries its own blank and must go before the blank is replaced: otherwise
    // "Devices 12 Wash" would become "Devices.12 Wash", and "Devices " would no longer be found in
    // it.
    name = fw::Replace(name, kindWord, QString());
    name = fw::Replace(name, QStringLiteral(" "), QStringLiteral("."));
    name = fw::Replace(name, QStringLiteral(".csv"), QString());
    return fw::Replace(name, QStringLiteral("./"), QString());
}

} // namespace

FileKind KindOfName(const QString& displayName)
{
    // The order of the tests decides for a name that holds several of the words: "Presets 2
    // Sequins.csv" counts as a sequence file, since "Seq" also matches inside a word.
    if (contains(displayName, QStringLiteral("Seq")))
        return FileKind::Sequence;
    if (contains(displayName, QStringLiteral("Presets")))
        return FileKind::Presets;
    if (contains(displayName, QStringLiteral("Devices")))
        return FileKind::Devices;
    return FileKind::None;
}

QString SequenceIDFromName(const QString& displayName)
{
    QString id = fw::Replace(displayName, QStringLiteral("'"), QStringLiteral("<"));
    // The same search finds the second apostrophe here, because the first one has already become
    // "<".
    id = fw::Replace(id, QStringLiteral("'"), QStringLiteral(">"));
    id = fw::Replace(id, QStringLiteral(".csv"), QString());
    return fw::Replace(id, QStringLiteral("./"), QString());
}

int64_t SequenceIndexFromName(const QString& displayName)
{
    if (displayName.isEmpty())
        return 0;
    // A name without a blank has no second field, and two blanks in a row make that field empty;
    // both read as 0.
    return LeadingInteger(displayName.section(QLatin1Char(' '), 1, 1));
}

QString DeviceGroupFromName(const QString& displayName) { return groupFromName(displayName, QStringLiteral("Devices ")); }

QString PresetTypeFromName(const QString& displayName) { return groupFromName(displayName, QStringLiteral("Presets ")); }

InsertBuilder& InsertBuilder::AddBlockNumbers(int kind)
{
    // Kind 3 adds both columns, Channel first, so the channel number has to be bound before the
    // fixture number.
    if (kind == 1 || kind == 3)
        Add(QStringLiteral("Channel"));
    if (kind == 2 || kind == 3)
        Add(QStringLiteral("Fixture"));
    return *this;
}

QString InsertBuilder::Sql(const QString& table) const
{
    // One placeholder per column: Channel and Fixture give (Channel, Fixture) VALUES (?, ?). At
    // least one column must have been added, and the names go into the text as they are, only the
    // table's in quotes.
    QStringList marks;
    for (qsizetype i = 0; i < mColumns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO \"") + table + QStringLiteral("\" (") + mColumns.join(QStringLiteral(", "))
           + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Empty fields are kept, so a field's position holds: "a;;b" gives three fields with "b" at index
// 2.
QStringList SplitFields(const QString& line) { return line.split(QLatin1Char(';')); }

int64_t LeadingInteger(const QString& text) { return fw::ValInt(text); }

RowIdentity ReadDesignation(const QString& field)
{
    RowIdentity row;
    row.NamesChannel = contains(field, QStringLiteral("Ch"));
    row.NamesFixture = contains(field, QStringLiteral("Fix"));
    if (row.NamesChannel && row.NamesFixture) {
        const QStringList parts = field.split(QLatin1Char('/'));
        // With more than one "/" no number is read: both flags stay set, the numbers stay -1 and
        // the progress text stays empty.
        if (parts.size() != 2)
            return row;
        if (contains(parts[0], QStringLiteral("Ch")))
            row.Channel = LeadingInteger(fw::Replace(parts[0], QStringLiteral("Ch "), QString()));
        // In "Ch 12 / Fix 3" the second part is " Fix 3", so the blank before the word belongs to
        // the text taken away.
        if (contains(parts[1], QStringLiteral("Fix")))
            row.Fixture = LeadingInteger(fw::Replace(parts[1], QStringLiteral(" Fix "), QString()));
        row.progressText = QStringLiteral("Channel/Fixture : ") + QString::number(row.Channel) + QStringLiteral(" / ")
                           + QString::number(row.Fixture);
    } else if (row.NamesChannel) {
        row.Channel = LeadingInteger(fw::Replace(field, QStringLiteral("Ch "), QString()));
        row.progressText = QStringLiteral("Channel : ") + QString::number(row.Channel);
    } else if (row.NamesFixture) {
        row.Fixture = LeadingInteger(fw::Replace(field, QStringLiteral("Fix "), QString()));
        row.progressText = QStringLiteral("Fixture : ") + QString::number(row.Fixture);
    }
    return row;
}

BlockStep DecideBlock(const RowIdentity& row, const BlockIdentity& block)
{
    if (row.NamesChannel) {
        if (block.Kind == 0)
            return BlockStep::StartBlock;
        if (block.Kind == 2)
            return BlockStep::FinishBlock;
        // Kinds 1 and 3 both get here, so a line "Ch 12" joins a block begun by "Ch 12 / Fix 3".
        return row.Channel != block.Channel ? BlockStep::FinishBlock : BlockStep::Join;
    }
    if (row.NamesFixture) {
        if (block.Kind == 0)
            return BlockStep::StartBlock;
        // A block that names a channel ends here even when its fixture number is the same: "Fix 3"
        // does not join "Ch 12 / Fix 3".
        if (block.Kind != 2)
            return BlockStep::FinishBlock;
        return row.Fixture != block.Fixture ? BlockStep::FinishBlock : BlockStep::Join;
    }
    // A line naming neither joins whatever is in progress, even when no block has begun.
    return BlockStep::Join;
}

BlockIdentity BlockFromRow(const RowIdentity& row)
{
    BlockIdentity block;
    block.Channel = row.Channel;
    block.Fixture = row.Fixture;
    // A row naming neither leaves Kind at 0, which DecideBlock takes as no block yet.
    if (row.NamesChannel)
        block.Kind = row.NamesFixture ? 3 : 1;
    else if (row.NamesFixture)
        block.Kind = 2;
    return block;
}

QString BlockSummaryName(const BlockIdentity& block)
{
    switch (block.Kind) {
    case 1: return QStringLiteral("Channel : ") + QString::number(block.Channel);
    case 2: return QStringLiteral("Fixture : ") + QString::number(block.Fixture);
    case 3: return QStringLiteral("Channel/Fixture : ") + QString::number(block.Channel);
    default: return {};
    }
}

QString BlockErrorName(const BlockIdentity& block)
{
    switch (block.Kind) {
    case 1: return QStringLiteral("Channel: ") + QString::number(block.Channel);
    case 2: return QStringLiteral("Fixture: ") + QString::number(block.Fixture);
    case 3: return QStringLiteral("Channel/Fixture: ") + QString::number(block.Channel);
    default: return {};
    }
}

QStringList TooManyParametersLines(const BlockIdentity& block, int limit)
{
    // The blanks that begin the second line set its text in below the first, after "ERROR - ".
    return {QStringLiteral("ERROR - ") + BlockErrorName(block) + QStringLiteral(" has more than ") + QString::number(limit)
                + QStringLiteral(" parameters."),
            QStringLiteral("              Only ") + QString::number(limit)
                + QStringLiteral(" parameters will be stored for this channel/fixture.")};
}

namespace {

QString withoutTrailingSpace(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    text.truncate(end);
    return text;
}

QString withoutFirst(QString text, QChar c)
{
    const qsizetype at = text.indexOf(c);
    if (at >= 0)
        text.remove(at, 1);
    return text;
}

} // namespace

QString withoutFirstQuote(const QString& text) { return withoutFirst(text, QLatin1Char('"')); }

// The field must not be the same string object as value, which is written before preset is built
// from the field.
void SplitValueCell(const QString& field, QString& preset, QString& value)
{
    if (field.isEmpty()) {
        preset.clear();
        value.clear();
        return;
    }
    if (field.contains(QLatin1Char('('))) {
        // The token may hold no blank, so "a (b c)" does not match and falls through to the last
        // lines: value "a b c", preset "a (b c)". The match is greedy: "(1)(2)" is one token and
        // gives the value "1(2)".
        static const QRegularExpression token(QStringLiteral("\\(\\S+\\)"));
        const QRegularExpressionMatch m = token.match(field);
        if (m.hasMatch()) {
            value = withoutFirst(withoutFirst(m.captured(0), QLatin1Char('(')), QLatin1Char(')'));
            // Text on both sides of the token is kept; from "abc (50)" the remaining "abc " loses
            // its last blank.
            preset = withoutTrailingSpace(field.left(m.capturedStart()) + field.mid(m.capturedEnd()));
            return;
        }
    }
    value = withoutFirst(withoutFirst(field, QLatin1Char('(')), QLatin1Char(')'));
    preset = field;
}

} // namespace MA1

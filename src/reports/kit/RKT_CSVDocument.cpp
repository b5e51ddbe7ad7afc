/*
 * Holds a table of text cells in memory, fills it by parsing CSV text and writes it back out. Rows
 * sit in a hash by stored index, with a separate list for the order they were made in, and each
 * row keeps its cells the same way. Callers pass data row numbers, which storedRow shifts by one
 * while the header flag is set, so that flag decides what row 0 means. Column names are looked up
 * in an index that HasHeaderRow rebuilds from stored row 0, so it has to run after the rows are
 * filled.
 */
#include "reports/kit/RKT_CSVDocument.h"

#include "platform/files/WholeFileWriter.h"
#include "platform/runtime/OrvException.h"

#include <QFile>

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
constexpr qint64 kCopyChunk = 1 << 20;
} // namespace

void RKT_CSVDocument::Row::SetValue(int64_t column, const QString& text)
{
    // A column enters the order once; setting it again replaces the text but keeps its place and
    // leaves Count unchanged.
    if (!mCells.contains(column))
        mOrder.append(column);
    mCells.insert(column, text);
}

void RKT_CSVDocument::storeRow(int64_t index, RowPtr row)
{
    if (!m_dictDataRows.contains(index))
        mRowOrder.append(index);
    m_dictDataRows.insert(index, std::move(row));
}

std::shared_ptr<RKT_CSVDocument> RKT_CSVDocument::FromFile(const FolderItem& file, bool hasHeaderRow)
{
    auto document = std::make_shared<RKT_CSVDocument>();
    if (!document->ImportFile(file, hasHeaderRow))
        return nullptr;
    return document;
}

bool RKT_CSVDocument::ImportFile(const FolderItem& file, bool hasHeaderRow)
{
    // Emptied before the file is checked, so a failed import leaves no rows, while mCSVFile and
    // the header flag keep their earlier values.
    m_dictDataRows.clear();
    mRowOrder.clear();
    if (!file.IsValid() || !file.Exists())
        return false;
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(in.readAll());
    in.close();

    auto row = std::make_shared<Row>();
    int64_t column = 0;
    int64_t rowIndex = 0;
    QString field;
    bool inQuotes = false;
    QChar previous;
    const QChar quote(u'"'), backslash(u'\\'), comma(u','), lf(u'\n'), cr(u'\r');
    for (const QChar c : text) {
        if (c == quote) {
            if (previous == backslash)
                field += c;
            else
                inQuotes = !inQuotes;
        } else if (c == comma) {
            if (inQuotes || previous == backslash) {
                field += c;
            } else {
                row->SetValue(column++, field);
                field.clear();
            }
        } else if (c == lf) {
            // Inside quotes a line feed is text. Outside them it ends the record only right after
            // a CR, which previous still shows although the CR was not added to the field.
            if (inQuotes) {
                field += c;
            } else if (previous == cr) {
                row->SetValue(column, field);
                storeRow(rowIndex++, row);
                row = std::make_shared<Row>();
                column = 0;
                field.clear();
            }
        } else if (c == cr) {
            if (inQuotes)
                field += c;
        } else {
            field += c;
        }
        previous = c;
    }
    // A final CR LF has already stored its row and emptied the field, so no extra row follows; a
    // last field without a line end is stored here.
    if (!field.isEmpty()) {
        row->SetValue(column, field);
        storeRow(rowIndex, row);
    }
    mCSVFile = file;
    // Must follow the storing of the rows, as it builds the name index from stored row 0.
    HasHeaderRow(hasHeaderRow);
    return true;
}

QString RKT_CSVDocument::CommaEscapedString(const QString& text)
{
    const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoted)
        return text;
    QString doubled = text;
    // The text 5" pipe, for example, becomes "5"" pipe".
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString RKT_CSVDocument::GetDelimitedRow(int64_t row) const
{
    const RowPtr cells = GetRowAsDictionary(row);
    if (!cells || cells->Count() == 0)
        return {};
    // A blank line is read as one empty cell. It yields empty text here, which ExportFile skips,
    // whereas two empty cells yield a single comma and are written.
    if (cells->Count() == 1 && cells->Value(cells->Keys().first()).isEmpty())
        return {};
    QStringList fields;
    for (const int64_t column : cells->Keys())
        fields.append(CommaEscapedString(cells->Value(column)));
    return fields.join(QLatin1Char(','));
}

bool RKT_CSVDocument::ExportFile(const FolderItem& file, bool overwrite)
{
    const FolderItem target = file.IsValid() ? file : mCSVFile;
    if (!target.IsValid())
        return false;
    const bool append = !overwrite && target.Exists();
    // The old file is replaced only by a whole new one, so an append too is
    // written as the old text followed by the rows: a failure leaves the file
    // as it was.
    WholeFileWriter out(target.NativePath());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    bool written = true;
    QString readFailure;
    if (append) {
        QFile old(target.NativePath());
        written = old.open(QIODevice::ReadOnly);
        while (written && !old.atEnd()) {
            const QByteArray chunk = old.read(kCopyChunk);
            // An empty chunk before the end of the old file counts as a failure, which also keeps
            // the loop from running forever.
            written = !chunk.isEmpty() && out.write(chunk) == chunk.size();
        }
        if (old.error() != QFileDevice::NoError)
            readFailure = old.errorString();
    }
    // Stored rows are written, the header row with them.
    const bool hadHeader = bHasHeaderRow;
    // With the flag off, storedRow leaves the index alone, so GetDelimitedRow(0) gives the header
    // row; left on, it would give stored row 1.
    bHasHeaderRow = false;
    for (const int64_t index : mRowOrder) {
        if (!written)
            break;
        const QString line = GetDelimitedRow(index);
        if (line.isEmpty())
            continue;
        const QByteArray bytes = (line + kLineEnd).toUtf8();
        written = out.write(bytes) == bytes.size();
    }
    bHasHeaderRow = hadHeader;
    if (!written)
        out.Cancel();
    written = out.Commit();
    // A read error of the old file is reported ahead of the writer's own text, as it is the cause.
    if (append && !written)
        throw IOException(QStringLiteral("The CSV file %1 could not be written: %2")
                              .arg(target.NativePath(), readFailure.isEmpty() ? out.ErrorText() : readFailure));
    return written;
}

QString RKT_CSVDocument::Cell(int64_t row, int64_t column) const
{
    const RowPtr cells = GetRowAsDictionary(row);
    return cells && cells->HasKey(column) ? cells->Value(column) : QString();
}

void RKT_CSVDocument::Cell(int64_t row, int64_t column, const QString& value)
{
    // With a header row, data row 0 goes to stored index 1, so the header stays untouched.
    const int64_t index = storedRow(row);
    RowPtr cells = stored(index);
    if (!cells) {
        cells = std::make_shared<Row>();
        storeRow(index, cells);
    }
    cells->SetValue(column, value.trimmed());
}

QString RKT_CSVDocument::Cell(int64_t row, const QString& name) const
{
    if (!bHasHeaderRow)
        return {};
    const auto it = m_dictHeaderIndexMap.constFind(name);
    if (it == m_dictHeaderIndexMap.constEnd())
        throw KeyNotFoundException();
    return Cell(row, it.value());
}

int64_t RKT_CSVDocument::ColumnCount() const
{
    const RowPtr first = stored(0);
    return first ? first->Count() : 0;
}

// Counts the rows made, not the highest index: setting only row 5 in an empty document without a
// header gives 1.
int64_t RKT_CSVDocument::RowCount() const { return int64_t(m_dictDataRows.size()) - (bHasHeaderRow ? 1 : 0); }

QString RKT_CSVDocument::Header(int64_t index) const
{
    if (bHasHeaderRow) {
        const RowPtr header = stored(0);
        if (header && header->HasKey(index))
            return header->Value(index);
    }
    return QString::number(index);
}

QStringList RKT_CSVDocument::GetHeaderNames() const
{
    QStringList names;
    for (int64_t i = 0; i < ColumnCount(); ++i)
        names.append(Header(i));
    return names;
}

QStringList RKT_CSVDocument::ColumnList() const
{
    if (bHasHeaderRow)
        return GetHeaderNames();
    // Counted from 1, unlike the numbers Header falls back to, which start at 0.
    QStringList numbers;
    for (int64_t i = 0; i < ColumnCount(); ++i)
        numbers.append(QString::number(i + 1));
    return numbers;
}

RKT_CSVDocument::RowPtr RKT_CSVDocument::GetRowAsDictionary(int64_t row) const { return stored(storedRow(row)); }

QStringList RKT_CSVDocument::GetRowAsArray(int64_t row, bool withRowNumber) const
{
    const RowPtr cells = GetRowAsDictionary(row);
    if (!cells)
        return {QString()};
    QStringList out;
    if (withRowNumber)
        out.append(QString::number(row + 1));
    // Stored row 0 sets the width: with 3 cells there, a row of 2 gets an empty third text and a
    // row of 4 loses its last.
    for (int64_t i = 0; i < ColumnCount(); ++i)
        out.append(cells->Value(i));
    return out;
}

void RKT_CSVDocument::HasHeaderRow(bool hasHeaderRow)
{
    bHasHeaderRow = hasHeaderRow;
    ReIndexHeaders();
}

void RKT_CSVDocument::ReIndexHeaders()
{
    m_dictHeaderIndexMap.clear();
    const RowPtr header = stored(0);
    if (!bHasHeaderRow || !header)
        return;
    // Of two equal names the later column wins: A,B,A maps A to 2.
    for (int64_t i = 0; i < header->Count(); ++i)
        m_dictHeaderIndexMap.insert(header->Value(i), i);
}

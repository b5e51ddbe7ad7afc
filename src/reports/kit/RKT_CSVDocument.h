#pragma once

#include "platform/files/FolderItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The report kit's in-memory table of text cells, read from and written to
// comma-separated files (UTF-8 without byte-order mark, every line ended by CR
// LF). Rows and columns count from 0; with HasHeaderRow the first stored row
// names the columns and data row r is stored row r + 1. Rows keep the order in
// which they were first made, cells the order in which they were first set.
//
// Writing follows RFC 4180 quoting: a cell holding a comma, a double quote,
// CR or LF is quoted and an inner quote doubled; a row gives one field per
// cell it holds, in the cells' order (a column without a cell gives none).
// Reading: a record ends at CR LF outside quotes (a lone LF or CR is dropped
// there), every double quote toggles quoting and is dropped, and a backslash
// keeps the quote or comma after it from acting (both stay in the text).
// A file is written in place: a failure answers false and what was written
// so far stays. One thread at a time.
class RKT_CSVDocument {
public:
    // The cells of one row, by column, in the order they were first set.
    class Row {
    public:
        bool HasKey(int64_t column) const { return mCells.contains(column); }
        QString Value(int64_t column) const { return mCells.value(column); }
        void SetValue(int64_t column, const QString& text);
        qsizetype Count() const { return mOrder.size(); }
        // The columns in the order their cells were first set.
        const QList<int64_t>& Keys() const { return mOrder; }

    private:
        QList<int64_t> mOrder;
        QHash<int64_t, QString> mCells;
    };
    using RowPtr = std::shared_ptr<Row>;

    RKT_CSVDocument() = default;

    // A document read from the file, or none when ImportFile answers false.
    static std::shared_ptr<RKT_CSVDocument> FromFile(const FolderItem& file, bool hasHeaderRow);
    // Empties the rows first; false for a missing file or one that does not open.
    bool ImportFile(const FolderItem& file, bool hasHeaderRow);
    // Writes every stored row (the header row too) to the file, or to CSVFile
    // when `file` is not valid; appends to an existing file unless
    // `overwrite`. The file changes only once the whole new text is stored.
    // False for no target or a target that cannot be written; an append that
    // fails raises IOException.
    bool ExportFile(const FolderItem& file, bool overwrite);

    // The text of a cell of a data row; empty for an absent row or cell.
    QString Cell(int64_t row, int64_t column) const;
    // Stores the value without leading and trailing white space, making the row.
    void Cell(int64_t row, int64_t column, const QString& value);
    // The cell in the column the header row names; empty without a header
    // row. A name the header does not hold raises KeyNotFoundException.
    QString Cell(int64_t row, const QString& name) const;

    // The number of cells of stored row 0.
    int64_t ColumnCount() const;
    int64_t RowCount() const;
    // The header cell's text, or the column's 0-based number as text.
    QString Header(int64_t index) const;
    QStringList GetHeaderNames() const;
    // The header names, or without a header row the numbers 1 to ColumnCount.
    QStringList ColumnList() const;
    // The stored row itself (changes made to it change the document), or none.
    RowPtr GetRowAsDictionary(int64_t row) const;
    // The row's cells 0 to ColumnCount - 1, after its 1-based number when
    // asked; a single empty text for an absent row.
    QStringList GetRowAsArray(int64_t row, bool withRowNumber) const;

    bool HasHeaderRow() const { return bHasHeaderRow; }
    // Sets the flag and rebuilds the header index from stored row 0.
    void HasHeaderRow(bool hasHeaderRow);
    FolderItem CSVFile() const { return mCSVFile; }
    void CSVFile(const FolderItem& file) { mCSVFile = file; }

protected:
    // The data row as one CSV line without line end; empty for an absent row.
    QString GetDelimitedRow(int64_t row) const;

private:
    static QString CommaEscapedString(const QString& text);
    void ReIndexHeaders();
    int64_t storedRow(int64_t row) const { return bHasHeaderRow ? row + 1 : row; }
    RowPtr stored(int64_t index) const { return m_dictDataRows.value(index); }
    void storeRow(int64_t index, RowPtr row);

    bool bHasHeaderRow = false;
    FolderItem mCSVFile;
    QHash<int64_t, RowPtr> m_dictDataRows;
    QList<int64_t> mRowOrder;
    QHash<QString, int64_t> m_dictHeaderIndexMap;
};

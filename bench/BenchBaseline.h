#pragma once

// The least a bulk job must do, measured beside the job on the same input: one raw
// pass over the input (every token of an XML file, or every field of every line of a
// text file) and one raw prepared insert of the rows the job stored, in one
// transaction. The job's figures are reported against it as a ratio.

#include "BenchMemory.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <time.h>
#include <vector>

namespace BenchBaseline {

inline double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double MB(int64_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// The processor time of the whole process (every thread) so far. On a machine other
// work loads, a job's time on the processor against the baseline's is the steadier
// comparison; the wall-clock one also holds the waits (a commit's disk flushes).
inline double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

namespace detail {
// The processor time of the timed inserts of the last RawInsert calls (see Measure).
inline double& insertCpuSeconds()
{
    static double seconds = 0;
    return seconds;
}
} // namespace detail

// Every token of the XML files, each start element's attributes read once.
inline int64_t XmlPass(const QStringList& paths)
{
    int64_t tokens = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                tokens += reader.attributes().size();
            ++tokens;
        }
        if (reader.hasError())
            return -1;
    }
    return tokens;
}

// Every line of the text files split into its fields at `delimiter`, as text.
inline int64_t LinePass(const QStringList& paths, char delimiter)
{
    int64_t fields = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            const QStringList parts = QString::fromUtf8(line).split(QLatin1Char(delimiter));
            fields += parts.size();
        }
    }
    return fields;
}

namespace detail {

inline std::vector<std::string> column(sqlite3* db, const char* sql)
{
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

inline std::string quoted(const std::string& name) { return '"' + name + '"'; }

} // namespace detail

// The rows of every table of `source` inserted into `target` (an empty database on
// which `source`'s schema is laid first, indexes included) in one transaction. Only a
// row's non-NULL values are bound, through one prepared insert per table and set of
// columns used, as a hand-written loop would: the least a job that stores those rows
// must do. The rows are read out of `source` a batch at a time, untimed, and
// `seconds` gets the time of the inserts alone (the schema, the transaction and its
// commit included). With `commitEvery` above 0 the transaction is committed and a
// new one begun after every that many rows, for a job whose rows must be committed
// object by object. Returns the number of rows, -1 on an error.
inline int64_t RawInsert(sqlite3* source, sqlite3* target, double& seconds, int64_t commitEvery = 0)
{
    using Clock = std::chrono::steady_clock;
    seconds = 0;
    auto start = Clock::now();
    double cpuStart = CpuSeconds();
    for (const std::string& sql :
         detail::column(source, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                                "ORDER BY type = 'table' DESC, rowid"))
        if (sqlite3_exec(target, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return -1;
    int64_t rows = 0;
    bool failed = sqlite3_exec(target, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK;
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    detail::insertCpuSeconds() += CpuSeconds() - cpuStart;

    // A batch of rows as a hand-written loop would hold them: values packed side by
    // side, text and blobs in one block, bound without a copy.
    struct Value {
        int column, type;
        int64_t i;
        double d;
        size_t offset, size;
    };
    struct Row {
        sqlite3_stmt* insert;
        size_t first, count; // into values
    };
    constexpr size_t kBatch = 2000;
    std::vector<Row> batch;
    std::vector<Value> values;
    std::string bytes;
    int64_t sinceCommit = 0;
    auto flush = [&] {
        start = Clock::now();
        cpuStart = CpuSeconds();
        for (const Row& row : batch) {
            for (size_t k = 0; k < row.count; ++k) {
                const Value& v = values[row.first + k];
                const int at = int(k) + 1;
                switch (v.type) {
                case SQLITE_INTEGER: sqlite3_bind_int64(row.insert, at, v.i); break;
                case SQLITE_FLOAT: sqlite3_bind_double(row.insert, at, v.d); break;
                case SQLITE_TEXT: sqlite3_bind_text(row.insert, at, bytes.data() + v.offset, int(v.size), SQLITE_STATIC); break;
                default: sqlite3_bind_blob(row.insert, at, bytes.data() + v.offset, int(v.size), SQLITE_STATIC); break;
                }
            }
            if (sqlite3_step(row.insert) != SQLITE_DONE)
                failed = true;
            sqlite3_reset(row.insert);
            if (commitEvery > 0 && ++sinceCommit == commitEvery) {
                sinceCommit = 0;
                if (sqlite3_exec(target, "COMMIT; BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
                    failed = true;
            }
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        detail::insertCpuSeconds() += CpuSeconds() - cpuStart;
        batch.clear();
        values.clear();
        bytes.clear();
    };
    std::vector<sqlite3_stmt*> statements;
    for (const std::string& table :
         detail::column(source, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
        sqlite3_stmt* select = nullptr;
        const std::string selectSql = "SELECT * FROM " + detail::quoted(table);
        if (sqlite3_prepare_v2(source, selectSql.c_str(), -1, &select, nullptr) != SQLITE_OK)
            return -1;
        const int n = sqlite3_column_count(select);
        std::map<std::string, sqlite3_stmt*> inserts; // by the columns a row uses
        std::string used;
        std::vector<int> columns;
        while (!failed && sqlite3_step(select) == SQLITE_ROW) {
            used.assign(size_t(n), '0');
            columns.clear();
            for (int i = 0; i < n; ++i)
                if (sqlite3_column_type(select, i) != SQLITE_NULL) {
                    used[size_t(i)] = '1';
                    columns.push_back(i);
                }
            sqlite3_stmt*& insert = inserts[used];
            if (!insert) {
                std::string names, marks;
                for (int c : columns) {
                    names += (names.empty() ? "" : ",") + detail::quoted(sqlite3_column_name(select, c));
                    marks += marks.empty() ? "?" : ",?";
                }
                const std::string insertSql
                    = columns.empty() ? "INSERT INTO " + detail::quoted(table) + " DEFAULT VALUES"
                                      : "INSERT INTO " + detail::quoted(table) + " (" + names + ") VALUES (" + marks + ")";
                if (sqlite3_prepare_v2(target, insertSql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
                    failed = true;
                    break;
                }
                statements.push_back(insert);
            }
            batch.push_back({insert, values.size(), columns.size()});
            for (int c : columns) {
                Value v{c, sqlite3_column_type(select, c), 0, 0, 0, 0};
                if (v.type == SQLITE_INTEGER) {
                    v.i = sqlite3_column_int64(select, c);
                } else if (v.type == SQLITE_FLOAT) {
                    v.d = sqlite3_column_double(select, c);
                } else {
                    const char* p = v.type == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(select, c))
                                                          : static_cast<const char*>(sqlite3_column_blob(select, c));
                    v.size = size_t(sqlite3_column_bytes(select, c));
                    v.offset = bytes.size();
                    bytes.append(p ? p : "", v.size);
                    if (v.type != SQLITE_TEXT)
                        v.type = SQLITE_BLOB;
                }
                values.push_back(v);
            }
            ++rows;
            if (batch.size() == kBatch)
                flush();
        }
        flush(); // a table's rows go in before the next table's
        sqlite3_finalize(select);
    }
    start = Clock::now();
    cpuStart = CpuSeconds();
    if (sqlite3_exec(target, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        failed = true;
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    detail::insertCpuSeconds() += CpuSeconds() - cpuStart;
    for (sqlite3_stmt* st : statements)
        sqlite3_finalize(st);
    return failed ? -1 : rows;
}

// The same into a new database file at `targetPath` (SQLite's private temporary
// database for an empty path), set up first by `settings` when given.
inline int64_t RawInsert(sqlite3* source, const QString& targetPath, double& seconds, const char* settings = nullptr,
                         int64_t commitEvery = 0)
{
    sqlite3* target = nullptr;
    const QByteArray name = targetPath.isEmpty() ? QByteArray() : QFile::encodeName(targetPath);
    if (!targetPath.isEmpty())
        QFile::remove(targetPath);
    if (sqlite3_open_v2(name.constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        sqlite3_close(target);
        return -1;
    }
    if (settings && sqlite3_exec(target, settings, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(target);
        return -1;
    }
    const int64_t rows = RawInsert(source, target, seconds, commitEvery);
    sqlite3_close(target);
    if (!targetPath.isEmpty())
        QFile::remove(targetPath);
    return rows;
}

inline int64_t RawInsertFromFile(const QString& sourcePath, const QString& targetPath, double& seconds, int64_t commitEvery = 0)
{
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(sourcePath).constData(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        sqlite3_close(source);
        return -1;
    }
    const int64_t rows = RawInsert(source, targetPath, seconds, nullptr, commitEvery);
    sqlite3_close(source);
    return rows;
}

struct Figures {
    double passSeconds = 0, insertSeconds = 0;
    double passCpuSeconds = 0, insertCpuSeconds = 0;
    int64_t peakBytes = 0, rows = 0;
    double Seconds() const { return passSeconds + insertSeconds; }
    double CpuSeconds() const { return passCpuSeconds + insertCpuSeconds; }
};

// Runs `pass`, timed, then `insert`, which reports the time of its inserts itself,
// with the peak resident memory of both (growth over the memory in use before, which
// the job's figure gets in the same way where the benchmark holds much before it runs).
template <class Pass, class Insert>
Figures Measure(Pass&& pass, Insert&& insert)
{
    Figures f;
    BenchMemory::ResetPeakResident();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = BenchBaseline::CpuSeconds();
    if (pass() < 0)
        f.rows = -1;
    f.passSeconds = BenchBaseline::Seconds(start);
    f.passCpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
    detail::insertCpuSeconds() = 0;
    const int64_t rows = insert(f.insertSeconds);
    f.insertCpuSeconds = detail::insertCpuSeconds();
    f.peakBytes = BenchMemory::PeakResidentBytes();
    if (f.rows == 0)
        f.rows = rows;
    return f;
}

// The job's and the baseline's figures, side by side in the benchmark's counters;
// with the job's processor time (from CpuSeconds, when given) also that ratio.
inline void Report(benchmark::State& state, double jobSeconds, int64_t jobPeakBytes, const Figures& baseline,
                   double jobCpuSeconds = -1)
{
    if (jobCpuSeconds >= 0) {
        state.counters["job_cpu_s"] = jobCpuSeconds;
        state.counters["base_cpu_s"] = baseline.CpuSeconds();
        state.counters["cpu_ratio"] = baseline.CpuSeconds() > 0 ? jobCpuSeconds / baseline.CpuSeconds() : 0;
    }
    state.counters["job_s"] = jobSeconds;
    state.counters["job_peak_MB"] = MB(jobPeakBytes);
    state.counters["base_pass_s"] = baseline.passSeconds;
    state.counters["base_insert_s"] = baseline.insertSeconds;
    state.counters["base_s"] = baseline.Seconds();
    state.counters["base_peak_MB"] = MB(baseline.peakBytes);
    state.counters["base_rows"] = double(baseline.rows);
    state.counters["ratio"] = baseline.Seconds() > 0 ? jobSeconds / baseline.Seconds() : 0;
    if (baseline.rows < 0) {
        std::fprintf(stderr, "the baseline failed\n");
        state.SkipWithError("the baseline failed");
    }
}

} // namespace BenchBaseline

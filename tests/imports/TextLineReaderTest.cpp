/*
 * Checks how TextLineReader splits a file into lines, whether they end in LF, CR or CR LF, and
 * wherever an end falls against the edge of a chunk. Each case is written to a temporary file,
 * read back until ReadLine returns false, and compared with the expected lines and with
 * CountLines. A separate test reads UTF-8 text whose two lines both begin with byte order mark
 * bytes.
 */
#include "imports/TextLineReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cctype>
#include <ostream>

namespace {

struct LineCase {
    const char* name;
    QByteArray bytes;
    // An empty file counts as one empty line, but a final line end opens no further one: "a\n\n"
    // gives "a" and "".
    QStringList lines;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Filler that puts the next byte exactly `at` bytes into the file.
QByteArray upTo(qint64 at, qsizetype already = 0) { return QByteArray(at - already, 'x'); }
QString xs(qint64 count) { return QString(count, QLatin1Char('x')); }

// Taken from the reader, so the edge cases follow its chunk size.
constexpr qint64 kChunk = TextLineReader::kChunkBytes;

class TextLineReaderEndings : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextLineReaderEndings, EveryLineEndReadsAsOneAndNoneIsKept)
{
    const LineCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    // Closing flushes the buffered bytes, which the reader needs as it opens the file by path.
    f.close();
    TextLineReader reader(path, TextLineReader::Encoding::MacRoman);
    reader.Open();
    QStringList got;
    QString line;
    while (reader.ReadLine(line))
        got << line;
    EXPECT_EQ(got, c.lines);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_EQ(TextLineReader::CountLines(path), c.lines.size());
}

// In "a\r\r\nb" the second CR pairs with the LF, giving "a", "" and "b". In the short line case, 2
// bytes plus kChunk - 3 of filler put the CR at offset kChunk - 1, the chunk's last byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLineReaderEndings,
    ::testing::Values(LineCase{"empty file", "", {""}}, LineCase{"no line end", "a", {"a"}}, LineCase{"LF", "a\nb\n", {"a", "b"}},
                      LineCase{"CR LF", "a\r\nb\r\n", {"a", "b"}}, LineCase{"CR", "a\rb\r", {"a", "b"}},
                      LineCase{"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      LineCase{"CR then LF of an empty line", "a\r\r\nb", {"a", "", "b"}},
                      LineCase{"empty last line", "a\n\n", {"a", ""}}, LineCase{"empty last line after CR", "a\r\r", {"a", ""}},
                      LineCase{"only a CR", "\r", {""}},
                      LineCase{"the sanitizer's cue text", "1,1\r\n\n1,2\r", {"1,1", "", "1,2"}},
                      LineCase{"Mac OS Roman", "\x8e", {QString::fromUtf8("\xc3\xa9")}},
                      LineCase{"CR LF split by the chunk edge", upTo(kChunk - 1) + "\r\nnext", {xs(kChunk - 1), "next"}},
                      LineCase{"CR as the chunk's last byte, then a line", upTo(kChunk - 1) + "\rnext", {xs(kChunk - 1), "next"}},
                      LineCase{"CR as the chunk's and the file's last byte", upTo(kChunk - 1) + "\r", {xs(kChunk - 1)}},
                      LineCase{
                          "CR at the chunk edge after a short line", "a\n" + upTo(kChunk - 1, 2) + "\r", {"a", xs(kChunk - 3)}},
                      LineCase{"LF as the chunk's last byte", upTo(kChunk - 1) + "\nnext", {xs(kChunk - 1), "next"}},
                      LineCase{"a line longer than two chunks", upTo(2 * kChunk + 5) + "\r\nend\r", {xs(2 * kChunk + 5), "end"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // GoogleTest allows no spaces in test names. The cast matters because isalnum is undefined
        // for negative char values.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(TextLineReader, Utf8DropsTheByteOrderMarkOfTheFirstLineOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("u.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literals are split because a hex escape would otherwise take the following "a" or "b" as
    // further digits.
    f.write("\xEF\xBB\xBF"
            "a\r\xEF\xBB\xBF"
            "b");
    f.close();
    TextLineReader reader(path, TextLineReader::Encoding::Utf8);
    reader.Open();
    QString first, second;
    ASSERT_TRUE(reader.ReadLine(first));
    ASSERT_TRUE(reader.ReadLine(second));
    EXPECT_EQ(first, "a");
    EXPECT_EQ(second, QString::fromUtf8("\xEF\xBB\xBF"
                                        "b"));
}

} // namespace

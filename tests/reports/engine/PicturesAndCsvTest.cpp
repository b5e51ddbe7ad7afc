/*
 * Checks two ways data passes through the engine: database values decoded into pictures, and a
 * finished document written out as CSV. The picture test changes the connection's kind and feeds
 * each kind a value in its own encoding, then moves on to sizes and limits. For the limits it uses
 * a tiny JPEG with a forged size in its header, so no large file is needed. The CSV test builds a
 * page by hand, renders it to a temporary file and reads the bytes back.
 */
#include "EngineFixture.h"

#include "platform/runtime/OrvException.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/View.h"
#include "reports/kit/engine/CSVRenderer.h"
#include "reports/kit/engine/ReportPictures.h"
#include "reports/kit/layout/PrintBand.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cstdio>

using namespace enginetest;
using namespace RKT_Doriza;

namespace {

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return FwPicture::fromImage(image, 90).bytes();
}

// A small JPEG whose header claims the given size.
QByteArray claimingJpeg(quint16 width, quint16 height)
{
    QByteArray bytes = jpeg(8, 8);
    // FF C0 opens the JPEG frame header. Two bytes of length and one of precision follow the
    // marker, so the height starts at offset 5 and the width at 7, each with its high byte first.
    // A height of 9000, or 0x2328, is stored as 23 28.
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xFF);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xFF);
    return bytes;
}

int64_t residentBytes()
{
    long pages = 0, rss = 0;
    if (FILE* f = fopen("/proc/self/statm", "r")) {
        if (fscanf(f, "%ld %ld", &pages, &rss) != 2)
            rss = 0;
        fclose(f);
    }
    // The second number in statm counts resident memory pages, taken here as 4096 bytes each. The
    // result is 0 when the file cannot be read.
    return int64_t(rss) * 4096;
}

} // namespace

TEST(PicturesTest, FieldPicturesDecodeByTheConnectionKindUnderLimits)
{
    Report report(nullptr, QJsonObject());
    // Without a connection object the encoding of the value is unknown, so this is an error and
    // not an empty picture.
    EXPECT_THROW(report.DBFieldToPicture(QByteArray("x")), NilObjectException);
    const QByteArray small = jpeg(40, 30);
    // SQLite and ODBC hand over raw bytes, CubeSQL base64 text and PostgreSQL hex text after \x. A
    // value that does not decode, or a kind with no decoding such as MySQL here, gives a null
    // picture without throwing.
    const std::tuple<const char*, QVariant, bool> cases[] = {
        {"sqlite", small, true},
        {"ODBC", small, true},
        {"SQLite", QString(), false},
        {"SQLite", QByteArray("not a picture"), false},
        {"CubeSQL", QString::fromLatin1(small.toBase64()), true},
        {"CubeSQL", "", false},
        {"PostgreSQL", "\\x" + QString::fromLatin1(small.toHex()), true},
        {"PostgreSQL", "zz", false},
        {"MySQL", small, false},
    };
    for (const auto& [kind, value, picture] : cases) {
        report.oDBWrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>("sqlite");
        report.oDBWrapper->Type = kind;
        EXPECT_EQ(!report.DBFieldToPicture(value).isNull(), picture) << kind;
    }
    report.oDBWrapper->Type = "sqlite";
    // A picture that fits its box keeps its bytes; a larger one is kept at 300 dpi of the box.
    EXPECT_EQ(report.DBFieldToPicture(small, 72, 72).bytes(), small);
    const FwPicture scaled = report.DBFieldToPicture(jpeg(2000, 1000), 72, 72);
    // The longer side is brought to 300 and the ratio kept: 2000 × 1000 becomes 300 × 150.
    EXPECT_EQ(scaled.image().size(), QSize(300, 150));

    // Bytes claiming 60000 × 60000 pixels are refused before anything is decoded.
    const int64_t before = residentBytes();
    EXPECT_TRUE(report.DBFieldToPicture(claimingJpeg(60000, 60000)).isNull());
    // At four bytes a pixel, 60000 × 60000 would take 14.4 billion bytes, so growth below 500 MiB
    // shows that no such buffer was filled.
    EXPECT_LT(residentBytes() - before, 500LL * 1024 * 1024);
    EXPECT_TRUE(ReportPictures::Decode(claimingJpeg(20000, 20000)).isNull());

    // Past the limit, a JPEG decodes straight at its box's size (300 dpi of
    // an inch square), so its pixels are never all held.
    const FwPicture large = report.DBFieldToPicture(claimingJpeg(12000, 9000), 72, 72);
    // The file holds data for only 8 × 8 pixels, so the size is what counts here: 12000 × 9000
    // keeps its ratio as 300 × 225.
    EXPECT_EQ(large.image().size(), QSize(300, 225));
}

TEST(CsvRendererTest, BodyTextsBecomeOneLinePerGroupAndHeadersStayOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    auto document = std::make_shared<Document>();
    auto page = std::make_shared<Page>(612, 792);
    auto row = [](const QString& type, const QStringList& texts) {
        const PAF_PrintKit::PrintBand band(Band(type, 0, {}));
        auto group = std::make_shared<GroupItemPF>(band, static_cast<const Dictionary*>(nullptr));
        // Each row starts with a rectangle, which must not turn into a cell.
        group->Append(std::make_shared<RectItem>(0, 0, 10, 10));
        for (const QString& t : texts)
            group->Append(std::make_shared<TextItem>(t, 0, 0, 10, 10));
        return group;
    };
    page->Append(row("Header", {"Title"}));
    page->Append(row("Body", {"a", "b,c"}));
    page->Append(row("Body", {"", "", ""}));
    page->Append(row("Body", {""}));
    page->Append(row("Grand Summary Trailing", {"  total  ", "say \"hi\""}));
    page->Append(row("reportfooter", {"End"}));
    document->AppendPage(page);

    // The braces are needed: with round brackets this line would declare a function taking a
    // FolderItem named path.
    CSVRenderer renderer{FolderItem(path)};
    document->Render(&renderer, std::make_shared<View>());
    EXPECT_TRUE(renderer.Written());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The body row comes first in the file, so the header leaves not even an empty line. The text
    // with a comma is quoted, and lines end in CR LF.
    EXPECT_TRUE(text.startsWith("a,\"b,c\"\r\n")) << text.toStdString();
    // Three empty texts still make three cells, hence two commas.
    EXPECT_TRUE(text.contains("\r\n,,\r\n")) << text.toStdString();
    // The comma directly after "total" shows that the blanks behind the word were trimmed.
    EXPECT_TRUE(text.contains("total,")) << text.toStdString();
    EXPECT_FALSE(text.contains("Title"));
    EXPECT_FALSE(text.contains("End"));

    CSVRenderer early{FolderItem(path)};
    // This renderer was never passed to Render(), so a text given to it directly raises the
    // missing-object error.
    EXPECT_THROW(early.PlainText(std::make_shared<TextItem>("x", 0, 0, 1, 1), nullptr), NilObjectException);
}

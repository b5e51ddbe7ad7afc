/*
 * Writes report documents to PDF and checks the outcome from outside, with poppler's command line
 * tools for text, fonts and page sizes and with the pixels of the rendered first page for shapes
 * and colours. A typical test builds a document with documentOf, writes it to the fixture's single
 * file and then asks poppler() or firstPage() about that file. Errors of the PDF engine arrive as
 * questions to the user, which the scripted prompts answer and record, so tests count and read
 * them. The tests at the end call the picture padding and the error events directly, without a
 * document.
 */
#include "UnwritableFile.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GraphicsRenderer.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/OvalItem.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "reports/kit/pdf/DynaPDF.h"
#include "reports/kit/pdf/Renderer.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/FwPicture.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

#include <functional>

using namespace RKT_Doriza;
using RKT_DorizaDynaPDF::DynaPDF;
using RKT_DorizaDynaPDF::Renderer;

namespace {

// Scale 1 makes one item unit one point, which the pixel positions in these tests take for
// granted.
ViewPtr pointView()
{
    auto view = std::make_shared<View>();
    view->Scale = 1;
    return view;
}

// Runs one of poppler's tools on a file and answers what it printed.
QString poppler(const QString& tool, const QStringList& arguments)
{
    // A tool that is missing, runs longer than 30 seconds or ends with an error gives a "failed"
    // text in place of its output. A check that looks for words then fails and, when it prints the
    // text, shows the reason.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfFixture : ::testing::Test {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Declared after the prompts it refers to. Members are destroyed in reverse order, so the
    // scope ends while the prompts still exist.
    ScopedPrompts scoped{prompts};
    QString file() const { return dir.filePath(QStringLiteral("report.pdf")); }

    // The items go on page 0, so sizes needs at least one entry whenever items are given.
    DocumentPtr documentOf(const std::vector<std::pair<double, double>>& sizes, const ItemList& firstPageItems = {})
    {
        auto document = std::make_shared<Document>();
        for (const auto& [w, h] : sizes)
            document->AppendPage(std::make_shared<Page>(w, h));
        for (const ItemPtr& item : firstPageItems)
            document->Page(0)->Append(item);
        return document;
    }
    // The renderer is gone when this returns, before a tool opens the file. Each call replaces the
    // report of the one before.
    void write(const DocumentPtr& document)
    {
        Renderer renderer{FolderItem(file())};
        document->Render(&renderer, pointView());
    }
    // The first page as pixels at 72 dots per inch: one pixel a point.
    QImage firstPage()
    {
        // With -singlefile the tool adds just ".png" to the stem and no page number, so the
        // picture's name is known beforehand. A picture that cannot be read is null, which callers
        // check.
        const QString stem = dir.filePath(QStringLiteral("page"));
        poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-singlefile"), file(), stem});
        return QImage(stem + QStringLiteral(".png"));
    }
};

TEST_F(PdfFixture, ADocumentBecomesOnePdfPageAPageInItsOwnSize)
{
    auto hello = std::make_shared<TextItem>(QStringLiteral("Hello"), 72, 72, 200, 20);
    write(documentOf({{612, 792}, {612, 792}, {612, 792}}, {hello}));
    QFile pdf(file());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The sizes may be written with or without decimals. The bytes are decoded as Latin-1 because
    // that maps each byte to one character and cannot stumble over binary data.
    const QRegularExpression letter(QStringLiteral("/MediaBox \\[0 0 612(\\.0+)? 792(\\.0+)?\\]"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(letter), 3);
    EXPECT_TRUE(poppler(QStringLiteral("pdftotext"), {file(), QStringLiteral("-")}).contains(QStringLiteral("Hello")));
    const QString fonts = poppler(QStringLiteral("pdffonts"), {file()});
    // The pdffonts row has to name a Liberation font, which stands in for the default Arial,
    // followed by a "yes" in one of the columns for embedded, subset and Unicode.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("Liberation.*yes"))));

    // Written over the first report. The order of the two sizes in the listing shows that the
    // pages keep their order as well as their own format.
    write(documentOf({{612, 792}, {792, 612}}));
    const QString info = poppler(QStringLiteral("pdfinfo"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), file()});
    const qsizetype first = info.indexOf(QStringLiteral("612 x 792 pts"));
    const qsizetype second = info.indexOf(QStringLiteral("792 x 612 pts"));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
}

TEST_F(PdfFixture, WithoutAFileThePdfIsLeftInTheBuffer)
{
    Renderer renderer;
    documentOf({{300, 300}})->Render(&renderer, pointView());
    // Without a target the finished PDF stays in the renderer's buffer for the caller. With a
    // target the buffer stays empty, so a caller must not look for the bytes there.
    EXPECT_TRUE(renderer.m_sBuffer.startsWith("%PDF-"));
    // Trimmed because a line end may follow the end marker.
    EXPECT_TRUE(renderer.m_sBuffer.trimmed().endsWith("%%EOF"));

    Renderer toFile{FolderItem(file())};
    documentOf({{300, 300}})->Render(&toFile, pointView());
    EXPECT_TRUE(toFile.m_sBuffer.isEmpty());
}

TEST_F(PdfFixture, EngineFailuresAreAskedAsFileErrorsAndKeepTheOldFile)
{
    // Gathers the explanations in the order in which the questions were asked. It reads the
    // prompts anew at each call, so clear() starts a fresh list for the next part.
    const auto explanations = [&] {
        QStringList all;
        for (const ScriptedPrompts::Shown& shown : prompts.shown())
            all.append(shown.dialog.explanation);
        return all;
    };
    // A target that cannot be created: the engine reports it and the walk
    // goes on, so the page it cannot start is reported too.
    const FolderItem locked = UnwritableFile();
    QFile before(locked.NativePath());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    Renderer renderer{locked};
    // Engine errors do not come out of Render as exceptions. No answer is scripted here, which
    // counts as No, and the walk through the document still goes on.
    EXPECT_NO_THROW(documentOf({{612, 792}})->Render(&renderer, pointView()));
    const QStringList asked = explanations();
    // One question for the file that could not be created and one for the page that then had no
    // document to go into.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("File Error. ErrorCode: 1\n")));
    EXPECT_EQ(asked[1], QStringLiteral("File Error. ErrorCode: 3\nNo PDF document is open."));
    QFile after(locked.NativePath());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);

    // A document without pages leaves an existing file alone.
    prompts.clear();
    // The old content is needed to tell an untouched file from one that was created empty.
    QFile existing(file());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    Renderer empty{FolderItem(file())};
    EXPECT_NO_THROW(std::make_shared<Document>()->Render(&empty, pointView()));
    EXPECT_EQ(explanations(), QStringList({"File Error. ErrorCode: 5\nThe PDF document has no pages."}));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));
    existing.close();

    // A disk that fills while the document is written: a write error in the
    // system's words, and the old file stays whole with nothing beside it.
    prompts.clear();
    {
        FileSizeLimit full(200);
        // If the limit were not in force the document would be written and the checks below would
        // say nothing about a full disk.
        ASSERT_TRUE(full.Active());
        Renderer cut{FolderItem(file())};
        EXPECT_NO_THROW(documentOf({{612, 792}, {612, 792}})->Render(&cut, pointView()));
    }
    // A single question although two pages were drawn: the error is raised once, when the file is
    // written. EFBIG is the system's error for a file that grows past the process's size limit,
    // which is how the full disk is imitated.
    EXPECT_EQ(explanations(), QStringList({"File Error. ErrorCode: 2\n" + qt_error_string(EFBIG)}));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));
    // Hidden files are included, so a temporary file left next to the report would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

TEST_F(PdfFixture, ShapesAreFilledAndOutlinedInTheirStylesColoursAtGroupOffsets)
{
    auto red = std::make_shared<StyleSet>();
    red->FillColor(FwColor(255, 0, 0));
    // The outline is red as well, so that it cannot tint the filled area that is measured.
    red->LineColor(FwColor(255, 0, 0));
    auto filled = std::make_shared<RectItem>(5, 5, 20, 20, red);
    auto group = std::make_shared<GroupItem>(100, 50, ItemList{filled});
    auto clear = std::make_shared<StyleSet>();
    // The last value, 255, means fully transparent, so the green must not show.
    clear->FillColor(FwColor(0, 255, 0, 255));
    auto outlined = std::make_shared<RectItem>(10, 10, 40, 40, clear);
    write(documentOf({{200, 200}}, {group, outlined}));
    const QImage page = firstPage();
    ASSERT_FALSE(page.isNull());
    // The group moves the square to 105, 55 and its size is 20, so 115, 65 is its centre. Without
    // the group's offset this pixel would be white.
    EXPECT_EQ(page.pixelColor(115, 65), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(30, 30), QColor(255, 255, 255)); // a fill without opacity is no fill
    // The edge at x = 10 may fall on pixel 9 or 10 or be shared between them by smoothing, so the
    // darker one counts and a grey below 160 is enough.
    EXPECT_LT(std::min(page.pixelColor(9, 30).value(), page.pixelColor(10, 30).value()), 160); // the black outline
}

// Ovals and rounded rectangles are drawn as their own shapes: filled inside, their box's
// corners left blank.
TEST_F(PdfFixture, OvalsAndRoundedRectanglesKeepTheirBoxCornersBlank)
{
    auto red = std::make_shared<StyleSet>();
    red->FillColor(FwColor(255, 0, 0));
    red->LineColor(FwColor(255, 0, 0));
    auto oval = std::make_shared<OvalItem>(10, 10, 60, 40, red);
    auto rounded = std::make_shared<RoundRectItem>(100, 10, 60, 40, 30, 30, red);
    write(documentOf({{200, 100}}, {oval, rounded}));
    const QImage page = firstPage();
    ASSERT_FALSE(page.isNull());
    // Both shapes have the same box size and top, so the same three points serve for each: the
    // centre, the top left corner and the bottom right corner, just inside the box.
    for (int left : {10, 100}) {
        EXPECT_EQ(page.pixelColor(left + 30, 30), QColor(255, 0, 0)) << left;
        EXPECT_EQ(page.pixelColor(left + 1, 11), QColor(255, 255, 255)) << left;
        EXPECT_EQ(page.pixelColor(left + 58, 48), QColor(255, 255, 255)) << left;
    }
    // The straight middle of the rounded rectangle's top edge is drawn.
    EXPECT_EQ(page.pixelColor(130, 11), QColor(255, 0, 0));
}

TEST_F(PdfFixture, PicturesFitTheirBoxTopLeftOrStretchOverIt)
{
    QImage source(100, 50, QImage::Format_RGB32);
    source.fill(QColor(0, 0, 255));
    const FwPicture picture = FwPicture::fromImage(source, 95);
    auto fitted = std::make_shared<ImageItem>(picture, 10, 10, 72, 72);
    auto stretched = std::make_shared<ImageItem>(picture, 100, 10, 72, 72);
    // The fitted picture keeps its proportions and this one gives them up; otherwise both items
    // are alike.
    stretched->RetainAspectRatio(false);
    write(documentOf({{200, 100}}, {fitted, stretched}));
    const QImage page = firstPage();
    ASSERT_FALSE(page.isNull());
    // Checks for roughly blue, not the exact value, so that small colour shifts from encoding or
    // smoothing do not matter.
    const auto blue = [&](int x, int y) { return page.pixelColor(x, y).blue() > 200 && page.pixelColor(x, y).red() < 60; };
    // The picture of 100 by 50 fits a box of 72 by 72 as 72 by 36. It covers y from 10 to 46, so
    // row 20 lies in the picture and row 70 below it.
    EXPECT_TRUE(blue(40, 20));
    EXPECT_FALSE(blue(40, 70)); // below the fitted picture: the white pad
    EXPECT_TRUE(blue(130, 70)); // stretched over the whole box
}

TEST_F(PdfFixture, TextIsWrittenPlainAndCutBelowItsBoxAskingEveryTime)
{
    // Yes, No, Yes: the No in the middle must neither stop the report nor silence the next
    // question.
    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerDialog(Prompts::Button::Cancel);
    prompts.answerDialog(Prompts::Button::Action);
    ItemList items{std::make_shared<TextItem>(QStringLiteral("{\\b}Hello<b>"), 10, 10, 300, 20)};
    // 13-point lines are about 15 points apart: the second line's top lies
    // inside a 16-point box, the third one's below it.
    for (int i = 0; i < 3; ++i)
        items.push_back(std::make_shared<TextItem>(QStringLiteral("line one\nline two\nline three"), 10, 50 + 40 * i, 300, 16));
    write(documentOf({{400, 400}}, items));
    const QString text = poppler(QStringLiteral("pdftotext"), {file(), QStringLiteral("-")});
    // Braces, backslashes and tags are written as they are and not taken as formatting commands.
    EXPECT_TRUE(text.contains(QStringLiteral("{\\b}Hello<b>")));
    EXPECT_EQ(text.count(QStringLiteral("line one")), 3);
    EXPECT_EQ(text.count(QStringLiteral("line two")), 3);
    EXPECT_EQ(text.count(QStringLiteral("line three")), 0);
    // One question for each of the three texts that lost a line, and none for the text that
    // fitted.
    ASSERT_EQ(prompts.shown().size(), 3);
    EXPECT_TRUE(prompts.lastDialog().explanation.startsWith(QStringLiteral("Warning. ErrorCode: 116\n")));
}

TEST_F(PdfFixture, ALineWhoseTopLiesInItsBoxIsWrittenAndOnlyALostLineAsks)
{
    // A line is written when its top lies within the box. With tops at 0, 13.8 and 27.6, a height
    // of 12 takes the first line, 15 also the second, and 42 all three. The first line is written
    // whatever the height.
    struct Case {
        QString text;
        double height;
        QStringList written;
        QStringList cut;
        // How many questions the case may raise: one for a text that loses ink, however many lines
        // are cut, and none when just blank lines are lost.
        int questions;
    };
    // Arial 12: lines about 13.8 points apart.
    const Case cases[] = {
        {"SET :", 12, {"SET :"}, {}, 0},                                 // the label in a box of its font size
        {"SET :", 1, {"SET :"}, {}, 0},                                  // a first line is written into any height
        {"Check focus\n", 12, {"Check focus"}, {}, 0},                   // a trailing line end loses nothing
        {"Gobo 3\n\n  \n", 12, {"Gobo 3"}, {}, 0},                       // nor do blank lines
        {"first\nsecond\nthird", 12, {"first"}, {"second", "third"}, 1}, // the lines below are cut
        {"first\nsecond\nthird", 15, {"first", "second"}, {"third"}, 1},
        {"first\nsecond\nthird", 42, {"first", "second", "third"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.height));
        // Shown questions add up until they are cleared, so without this a case would also count
        // those of the cases before it.
        prompts.clear();
        auto style = std::make_shared<StyleSet>();
        style->TextFont(QStringLiteral("Arial"));
        style->TextSize(12);
        write(documentOf({{300, 100}}, {std::make_shared<TextItem>(c.text, 10, 10, 200, c.height, style)}));
        const QString text = poppler(QStringLiteral("pdftotext"), {file(), QStringLiteral("-")});
        for (const QString& line : c.written)
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        for (const QString& line : c.cut)
            EXPECT_FALSE(text.contains(line)) << line.toStdString();
        EXPECT_EQ(prompts.shown().size(), c.questions);
    }
}

// The lines of ink in a page picture: for each run of rows holding a dark
// pixel, its top row and its rightmost dark column.
struct InkLine {
    int top;
    int right;
};
// Goes through the picture row by row. A row with ink opens a new line if the row above was blank
// and otherwise widens the current one. Two text lines that touch are therefore seen as one, so
// callers need text with a blank row between its lines.
std::vector<InkLine> inkLines(const QImage& picture)
{
    std::vector<InkLine> lines;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        // Stays at -1 for a row without ink, since 0 is a valid column.
        int right = -1;
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                right = x;
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.push_back({y, right});
        lines.back().right = std::max(lines.back().right, right);
        inLine = true;
    }
    return lines;
}

// The leftmost and rightmost columns holding a dark pixel; -1, -1 for none.
std::pair<int, int> inkColumns(const QImage& picture)
{
    // Both start at -1, so a blank picture can be told from ink in column 0; callers check for it
    // before they use the values.
    int left = -1, right = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(PdfFixture, TextGoesToTheEngineWholeWhetherItWrapsOrNot)
{
    // Capitals and digits only: no descender joins one line's ink to the next.
    const QString words = QStringLiteral("CHECK THE FOCUS OF 101 102 AND 103 ON THE TRUSS BEFORE THE OPENING OF ACT 2 TONIGHT");
    // Holds the wrapped run first and the unwrapped one second; the comparisons below rely on that
    // order.
    std::vector<std::vector<InkLine>> seen;
    for (const bool wrap : {true, false}) {
        auto style = std::make_shared<StyleSet>();
        style->TextFont(QStringLiteral("Arial"));
        style->TextSize(12);
        auto item = std::make_shared<TextItem>(words, 20, 20, 150, 200, style);
        item->WrapLines(wrap);
        write(documentOf({{200, 260}}, {item}));
        seen.push_back(inkLines(firstPage()));
    }
    // The engine breaks the text at its rectangle's width either way.
    EXPECT_GE(seen[0].size(), 3u);
    // Has to stop the test, because the loop uses the same index for both runs.
    ASSERT_EQ(seen[1].size(), seen[0].size());
    for (size_t i = 0; i < seen[0].size(); ++i) {
        EXPECT_EQ(seen[1][i].top, seen[0][i].top) << "line " << i;
        EXPECT_EQ(seen[1][i].right, seen[0][i].right) << "line " << i;
        // The box ends at 20 + 150 = 170; one more pixel is allowed for smoothed edges.
        EXPECT_LE(seen[0][i].right, 171) << "line " << i;
    }
    // The box is high enough for the broken text in both runs, so no cut may be reported.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(PdfFixture, TextIsAlignedByItsStylesWordWhateverItsCase)
{
    // The side on which the ink is expected. "default", an unset word and the unknown "middle" all
    // go left.
    enum Side { Left, Centre, Right };
    const std::pair<QString, Side> cases[] = {
        {"right", Right}, {"RIGHT", Right}, {"Center", Centre}, {"left", Left}, {"default", Left}, {"", Left}, {"middle", Left},
    };
    for (const auto& [word, side] : cases) {
        SCOPED_TRACE(word.toStdString());
        auto style = std::make_shared<StyleSet>();
        style->TextFont(QStringLiteral("Arial"));
        style->TextSize(12);
        // For the empty word the key is left out altogether, so this case tests a style without
        // any alignment.
        if (!word.isEmpty())
            style->Value(QStringLiteral("TextAlign"), word);
        write(documentOf({{200, 60}}, {std::make_shared<TextItem>(QStringLiteral("FL"), 20, 20, 150, 20, style)}));
        const auto [left, right] = inkColumns(firstPage());
        // Stops on a blank page, where the columns would be -1 and the messages below misleading.
        ASSERT_GE(left, 0);
        const double middle = (left + right) / 2.0;
        switch (side) {
        // The box runs from 20 to 170 with its middle at 95. The letters keep a little space of
        // their own at the sides, so three pixels are allowed.
        case Left: EXPECT_NEAR(left, 20, 3); break;
        case Centre: EXPECT_NEAR(middle, 95, 3); break;
        case Right: EXPECT_NEAR(right, 170, 3); break;
        }
    }
}

TEST_F(PdfFixture, TextIsWrittenInItsStylesFontAndOpaqueColour)
{
    const QString words = QStringLiteral("check the focus on the trusses and the stand in the cold room");
    struct Case {
        const char* name;
        std::function<void(StyleSet&)> set;
        QColor ink; // the colour the letters are written in
    };
    const Case cases[] = {
        {"plain", [](StyleSet&) {}, Qt::black},
        {"bold", [](StyleSet& s) { s.TextBold(true); }, Qt::black},
        {"another font", [](StyleSet& s) { s.TextFont(QStringLiteral("DejaVu Sans Mono")); }, Qt::black},
        {"a colour",
         [](StyleSet& s) {
             // Large bold letters have strokes thick enough to cover whole pixels, so the pure
             // colour shows somewhere; thin strokes would just give paler mixtures with the page.
             s.TextColor(FwColor(200, 0, 0));
             s.TextBold(true);
             s.TextSize(16);
         },
         QColor(200, 0, 0)},
        // The engine takes no transparency: the colour is written opaque.
        {"a half-transparent colour",
         [](StyleSet& s) {
             s.TextColor(FwColor(200, 0, 0, 128));
             s.TextBold(true);
             s.TextSize(16);
         },
         QColor(200, 0, 0)},
    };
    // The fullest ink: the pixel furthest from the white page in green and blue.
    const auto fullestInk = [](const QImage& page) {
        // Works for inks with little green and blue, such as the black and the red used here:
        // white adds up to 510 and both inks to 0. A case with a green or blue ink would need
        // another measure.
        QColor best(Qt::white);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.green() + c.blue() < best.green() + best.blue())
                    best = c;
            }
        return best;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto style = std::make_shared<StyleSet>();
        style->TextFont(QStringLiteral("Arial"));
        style->TextSize(12);
        // Applied after Arial 12 is set, so a case can override the font or size and otherwise
        // keeps them.
        c.set(*style);
        write(documentOf({{200, 260}}, {std::make_shared<TextItem>(words, 20, 20, 150, 200, style)}));
        const QImage page = firstPage();
        // The sentence is too wide for the 150-point box, so at least two lines must show.
        EXPECT_GE(inkLines(page).size(), 2u);
        const QColor ink = fullestInk(page);
        EXPECT_NEAR(ink.red(), c.ink.red(), 12);
        EXPECT_NEAR(ink.green(), c.ink.green(), 12);
        EXPECT_NEAR(ink.blue(), c.ink.blue(), 12);
    }
    // Looks at the file of the last case, whose font is Arial or the Liberation font that stands
    // in for it.
    const QString fonts = poppler(QStringLiteral("pdffonts"), {file()});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Arial")) || fonts.contains(QStringLiteral("Liberation"))) << fonts.toStdString();
}

TEST_F(PdfFixture, AFontNobodyHasFallsBackAndIsLogged)
{
    // Has to exist before the document is written, since it records what is logged during its
    // life.
    DebugLog::Capture log;
    auto style = std::make_shared<StyleSet>();
    style->TextFont(QStringLiteral("No Such Font Family"));
    write(documentOf({{300, 100}}, {std::make_shared<TextItem>(QStringLiteral("Fallback"), 10, 10, 200, 20, style)}));
    // Exactly one entry and no other output: the missing font is a matter for the log and does not
    // stop the report.
    EXPECT_EQ(log.lines(), QStringList({"DynaPDF Font Error Code: -1"}));
    EXPECT_TRUE(poppler(QStringLiteral("pdffonts"), {file()}).contains(QStringLiteral("DejaVu")));
}

TEST_F(PdfFixture, BarcodesWriteNothingRaiseNothingAndLogNothing)
{
    DebugLog::Capture log;
    auto barcode = std::make_shared<BarcodeItem>(10, 10, 150, 30);
    barcode->Text(QStringLiteral("CODE1"));
    // The second barcode has no width; neither of the two may raise, log or leave text on the
    // page.
    EXPECT_NO_THROW(write(documentOf({{300, 300}}, {barcode, std::make_shared<BarcodeItem>(10, 60, 0, 30)})));
    const QString text = poppler(QStringLiteral("pdftotext"), {file(), QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QStringLiteral("CODE1")));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(PdfFixture, AFontsFolderAddsItsFontsToTheEngine)
{
    // The font lies one level down and the folder above holds none, so searching with and without
    // subfolders gives different counts.
    const QString nested = dir.filePath(QStringLiteral("fonts/more"));
    ASSERT_TRUE(QDir().mkpath(nested));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), nested + QStringLiteral("/Extra.ttf")));
    Renderer renderer;
    // The answer is the number of fonts added: 0 without subfolders, 1 with them, and -1 when the
    // folder does not exist, so a missing folder can be told from an empty one.
    EXPECT_EQ(renderer.SetFontsPath(FolderItem(dir.filePath(QStringLiteral("fonts"))), false), 0);
    EXPECT_EQ(renderer.SetFontsPath(FolderItem(dir.filePath(QStringLiteral("fonts"))), true), 1);
    EXPECT_EQ(renderer.SetFontsPath(FolderItem(dir.filePath(QStringLiteral("none"))), true), -1);
}

TEST(PdfPictures, PadImageGivesTheBoxsProportionsWithThePictureTopLeft)
{
    QImage source(100, 50, QImage::Format_RGB32);
    source.fill(QColor(0, 0, 200));
    const QImage padded = Renderer::PadImage(source, 72, 72);
    // A box of 72 points gives 300 pixels, that is 300 dots per inch. A box of 10 points gives 10
    // * 300 / 72 = 41.67, cut to 41.
    EXPECT_EQ(padded.size(), QSize(300, 300));
    EXPECT_TRUE(padded.hasAlphaChannel());
    // The picture fills the full width and, at 2 to 1, the upper half of the square. Row 50 is
    // picture and row 250 is the white pad.
    EXPECT_EQ(padded.pixelColor(150, 50), QColor(0, 0, 200));
    EXPECT_EQ(padded.pixelColor(150, 250), QColor(255, 255, 255));
    EXPECT_EQ(Renderer::PadImage(source, 10, 10).size(), QSize(41, 41));
    // The box has the proportions of the picture, so no padding is needed and the picture comes
    // back without a copy, as the equal cache keys show.
    const QImage same = Renderer::PadImage(source, 200, 100);
    EXPECT_EQ(same.cacheKey(), source.cacheKey()); // the picture itself
}

TEST(PdfEvents, ErrorsAreExplainedWithTheirKindsAndHints)
{
    const QString m = QStringLiteral("M");
    // The last argument is a set of bits, one for each kind of error. Code 116 as a warning adds a
    // hint for the user, while code 12 has none.
    EXPECT_EQ(
        DynaPDF::ErrorExplanation(116, m, 0x02000000),
        QStringLiteral("Warning. ErrorCode: 116\nM\nThis is most likely caused by the text being to long for the report text "
                       "field. The text will be shortened to fit the report text field"));
    EXPECT_EQ(DynaPDF::ErrorExplanation(12, m, 0x02000000), QStringLiteral("Warning. ErrorCode: 12\nM"));
    // With several bits each kind gets its own line with the code, but the engine's message
    // follows the first one alone.
    EXPECT_EQ(DynaPDF::ErrorExplanation(7, m, 0x04000000 | 0x08000000),
              QStringLiteral("Syntax Error. ErrorCode: 7\nM\nValue Error. ErrorCode: 7"));
    EXPECT_EQ(DynaPDF::ErrorExplanation(-3, m, 0x20000000 | 0x40000000),
              QStringLiteral("Fatal Error. ErrorCode: -3\nM\nFile Error. ErrorCode: -3"));
    // With no known bit set there is nothing to explain and the answer is empty.
    EXPECT_EQ(DynaPDF::ErrorExplanation(1, m, 0), QString());
}

TEST(PdfEvents, EachErrorAsksWhetherToGoOn)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    DynaPDF pdf;
    prompts.answerDialog(Prompts::Button::Action);
    // 0 tells the engine to go on and 1 to stop. Action is the Yes button and Cancel the No
    // button.
    EXPECT_EQ(pdf.Event_Error(300, QStringLiteral("M"), 0x02000000 | 0x10000000), 0);
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, QStringLiteral("An error has occured generating the report\nDo you want to continue ?"));
    // The hint for code 300 belongs to the warning, so it comes after the message and before the
    // line of the second kind.
    EXPECT_EQ(
        asked.explanation,
        QStringLiteral("Warning. ErrorCode: 300\nM\nThis is most likely caused by a character supported not in the font. Invalid "
                       "characters will appear in the report as empty square.\nFont Error. ErrorCode: 300"));
    EXPECT_EQ(asked.actionCaption, QStringLiteral("Yes"));
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_EQ(asked.cancelCaption, QStringLiteral("No"));
    EXPECT_FALSE(asked.alternateVisible);
    EXPECT_EQ(asked.parent, nullptr);
    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_EQ(pdf.Event_Error(300, QStringLiteral("M"), 0x02000000), 1);
    EXPECT_EQ(pdf.Event_Error(300, QStringLiteral("M"), 0x02000000), 1); // unscripted: the dialog closed is No
    // Three errors, three questions: an earlier answer is not remembered for the next error, even
    // an identical one.
    EXPECT_EQ(prompts.shown().size(), 3);

    // With the same first two values the last argument alone decides between -1 and 0.
    EXPECT_EQ(pdf.Event_PageBreak(1, 2, false), -1);
    EXPECT_EQ(pdf.Event_PageBreak(1, 2, true), 0);
    EXPECT_TRUE(pdf.IsEventImplemented(QStringLiteral("Error")));
    EXPECT_TRUE(pdf.IsEventImplemented(QStringLiteral("PageBreak")));
    // The engine asks by name which events are handled; a name without a handler, the empty one
    // included, must be denied.
    EXPECT_FALSE(pdf.IsEventImplemented(QStringLiteral("Progress")));
    EXPECT_FALSE(pdf.IsEventImplemented(QString()));
}

} // namespace

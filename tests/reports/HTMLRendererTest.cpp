/*
 * Renders small report pages to HTML files in a temporary directory and checks the text that ends
 * up on disk. Most tests build items, hand them to renderItems, which puts them on an A4 page and
 * passes it to render, and then search the whole answer or cut it with elements() into one string
 * per written item. The text is taken from GetHTML, which answers what the target file holds, also
 * for a file that no Render call has touched. Tests about failing writes, logging or plain pages
 * drive Page::Render themselves so that they can look at the exception or at what is left in the
 * directory.
 */
#include "UnwritableFile.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/HTMLRenderer.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/OvalItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/FwPicture.h"
#include "platform/runtime/OrvException.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace RKT_Doriza;

namespace {

// At scale 1 the item coordinates come out as points unchanged, so the expected positions below
// can be added up by hand.
ViewPtr pointView(double scale = 1)
{
    auto view = std::make_shared<View>();
    view->Scale = scale;
    return view;
}

struct HTMLFixture : ::testing::Test {
    QTemporaryDir dir;
    // One fixed name for the whole fixture: a second render in the same test replaces the first
    // page, and the replacement test puts its old file exactly here.
    QString path() const { return dir.filePath(QStringLiteral("page_1.html")); }

    // Renders the page alone, as the export does, and answers the file's text.
    QString render(const PagePtr& page, double scale = 1)
    {
        // The renderer is still alive when GetHTML is called, so Render itself must have completed
        // the file; nothing here waits for a destructor to do it.
        HTMLRenderer renderer{FolderItem(path())};
        page->Render(&renderer, pointView(scale));
        return renderer.GetHTML();
    }
    // The default style set holds no keys and so gives the page no rule of its own. That is why
    // the first text class is Style0 in tests that pass no page style.
    QString renderItems(const ItemList& items, const StyleSetPtr& pageStyle = std::make_shared<StyleSet>())
    {
        // A4 in points. The sheet's picture is written in whole points that cover it, 596 by 842.
        auto page = std::make_shared<Page>(595.28, 841.89, pageStyle);
        for (const ItemPtr& item : items)
            page->Append(item);
        return render(page);
    }
    // The body's elements after the page image.
    QStringList elements(const QString& html)
    {
        const QStringList pieces = html.split(QStringLiteral("\r\n"));
        // QStringList::indexOf matches a regular expression against the whole string, hence the
        // closing ".*". The sheet's picture is the first element at TOP:0pt, so it is found before
        // any picture item at the top of the page.
        qsizetype image = pieces.indexOf(QRegularExpression(QStringLiteral("^<IMG STYLE=\"position:absolute; TOP:0pt.*")));
        while (image < pieces.size() && !pieces[image].endsWith(QStringLiteral("alt=\"\">")))
            ++image; // the sheet's picture data runs over several lines
        // The two last pieces are the closing body and html tags and are left out. With 10 pieces
        // and the sheet ending at piece 4, mid(5, 3) answers pieces 5 to 7 and drops 8 and 9.
        return pieces.mid(image + 1, pieces.size() - image - 3);
    }
};

TEST_F(HTMLFixture, APageFileIsAnHtml401DocumentWithItsSheetOfPaper)
{
    const QString html = renderItems({});
    // The opening lines compared here end in a lone CR up to the meta tag, and in CRLF from there
    // on. elements() splits at CRLF, so a change of these line ends also changes the pieces it
    // sees.
    EXPECT_TRUE(html.startsWith(QStringLiteral("  <!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r  \"")));
    EXPECT_TRUE(html.contains(QStringLiteral("\r  <html>\r  <head>\r    <meta http-equiv=\"Content-Type\" content=\"text/html; "
                                             "charset=UTF-8\" />\r\n<title> Report </title>\r\n<style>\r\n</style>\r\n</head>\r\n"
                                             "<body bgcolor=\"#CCCCCC\">\r\n<IMG STYLE=\"position:absolute; TOP:0pt; LEFT:0pt; "
                                             "WIDTH:596pt; HEIGHT:842pt;")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</body>\r\n</html>")));
    // Asking for the text of a file that does not exist gives an empty answer and no exception.
    // QString treats null and empty as equal, so the test does not fix which of the two comes
    // back.
    EXPECT_EQ(HTMLRenderer(FolderItem(dir.filePath(QStringLiteral("missing.html")))).GetHTML(), QString());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The check reads raw bytes because decoding to a QString may already have dropped a byte
    // order mark.
    EXPECT_FALSE(file.readAll().startsWith("\xEF\xBB\xBF"));
}

TEST_F(HTMLFixture, TextsShareClassesBuiltFromTheirResolvedStyles)
{
    // Holds a CRLF and a lone CR. Each counts as one line end, so the expected markup has two
    // breaks and not three.
    auto plain = std::make_shared<TextItem>(QStringLiteral("one\r\ntwo\rthree"), 0, 0, 100, 20);
    auto same = std::make_shared<TextItem>(QStringLiteral("a<b & c>d &lt;"), 0, 30, 100, 20);
    auto bold = std::make_shared<TextItem>(QStringLiteral("bold"), 0, 60, 100, 20);
    bold->Style()->TextBold(true);
    // The text class writes 10.6 as 11pt, while the same size in a page style is written as 10pt
    // in the next test. The two rules turn fractions into whole points differently, so they cannot
    // be swapped for one another.
    bold->Style()->TextSize(10.6);
    bold->Style()->TextAlign(int(TextAlignment::Right));
    // Wrapping changes the white-space part of the element's own style and not its class: nowrap
    // becomes pre-wrap with word breaking.
    bold->WrapLines(true);
    const QString html = renderItems({plain, same, bold});
    // Neither of the first two items sets a style, so the class is filled with the defaults, Arial
    // at 13 points. Both resolve to the same values and share this one rule.
    EXPECT_TRUE(html.contains(QStringLiteral(".Style0 {\r\nfont-family: Arial;\r\nfont-size: 13pt;\r\n}")));
    EXPECT_TRUE(html.contains(QStringLiteral(".Style1 {\r\nfont-family: Arial;\r\nfont-size: 11pt;\r\nfont-weight: bold;\r\n}")));
    const QStringList items = elements(html);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0],
              QStringLiteral("<DIV class=\"Style0\" style=\"position: absolute; top:0pt; left:0pt; width:100pt; height:20pt; "
                             "text-align:left;overflow-x:hidden ;overflow-y:hidden;white-space:nowrap\">"
                             "one<br />two<br />three</DIV>"));
    // Text is taken literally, so an entity typed by the user has its ampersand escaped as well
    // and is shown as typed. The ampersand has to be replaced before the angle brackets; the other
    // way round "a<b" would become "a&amp;lt;b".
    EXPECT_TRUE(items[1].contains(QStringLiteral(">a&lt;b &amp; c&gt;d &amp;lt;</DIV>")));
    EXPECT_TRUE(items[2].startsWith(QStringLiteral("<DIV class=\"Style1\"")));
    EXPECT_TRUE(items[2].contains(QStringLiteral("text-align:right;overflow-x:hidden ;overflow-y:hidden;word-break:normal;"
                                                 "white-space:pre-wrap;word-wrap:break-word\">")));
}

TEST_F(HTMLFixture, PageAndGroupStylesBecomeRulesFromTheirOwnKeys)
{
    auto pageStyle = std::make_shared<StyleSet>();
    pageStyle->TextSize(10.6);
    // The flag is stored as a word in mixed case, and the rule still comes out bold, so the word
    // is read ignoring case.
    pageStyle->Value(QStringLiteral("TextBold"), QStringLiteral("tRuE"));
    auto groupStyle = std::make_shared<StyleSet>();
    // Blue 10 must be padded to two digits, giving 00000A; without the padding the colour would
    // have five digits.
    groupStyle->LineColor(FwColor(0, 0, 10));
    groupStyle->LineWidth(0.5);
    auto group
        = std::make_shared<GroupItem>(0, 0, ItemList{std::make_shared<TextItem>(QStringLiteral("x"), 0, 0, 10, 10)}, groupStyle);
    const QString html = renderItems({group}, pageStyle);
    // The rule lists just the keys that were set. No font-family appears, although a style set
    // answers Arial when asked for its font, so the defaults are not written out here.
    EXPECT_TRUE(html.contains(QStringLiteral("body, p, td {\r\nfont-size: 10pt;\r\nfont-weight: bold;\r\n}")));
    // The line colour and the line width each bring their own border-style line, which is why it
    // is expected twice. The width keeps its fraction, unlike the font size.
    EXPECT_TRUE(html.contains(QStringLiteral("{\r\nborder-style:solid;\r\nborder-color: #00000A;\r\nborder-style:solid;\r\n"
                                             "border-width: 0.5pt;\r\n}")));
    // With a page rule the first text class is Style2 here (the group's took Style1).
    EXPECT_TRUE(html.contains(QStringLiteral("class=\"Style2\"")));
}

TEST_F(HTMLFixture, AlignmentWordsAreWrittenAsStored)
{
    // The page rule copies the stored word with its case and does not check it against the known
    // alignments. "Middle" is no alignment that StyleSet::TextAlign recognises, yet it is written.
    for (const QString& word : {QStringLiteral("justify"), QStringLiteral("Middle")}) {
        auto pageStyle = std::make_shared<StyleSet>();
        pageStyle->Value(QStringLiteral("TextAlign"), word);
        const QString html = renderItems({std::make_shared<TextItem>(QStringLiteral("x"), 0, 0, 10, 10)}, pageStyle);
        EXPECT_TRUE(html.contains(QStringLiteral("body, p, td {\r\ntext-align:%1;\r\n}").arg(word))) << word.toStdString();
    }
}

TEST_F(HTMLFixture, FontNamesCannotLeaveTheirDeclaration)
{
    auto pageStyle = std::make_shared<StyleSet>();
    // Characters with a meaning in CSS or HTML are written as hexadecimal escapes, each closed by
    // a blank: "}" is 7D and becomes "\7D ". The name is put in quotes as well, so it stays one
    // value inside its declaration.
    pageStyle->TextFont(QStringLiteral("x}</style><script>alert(1)</script>"));
    auto text = std::make_shared<TextItem>(QStringLiteral("x"), 0, 0, 10, 10);
    // A name of letters and blanks needs no escapes and is written without quotes.
    text->Style()->TextFont(QStringLiteral("Liberation Sans"));
    const QString html = renderItems({text}, pageStyle);
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("</style><")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-family: \"x\\7D \\3C \\2F style\\3E \\3C script\\3E alert\\28 1\\29 \\3C \\2F "
                                             "script\\3E \";")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-family: Liberation Sans;")));
}

TEST_F(HTMLFixture, ShapesAreBoxesOnWholePointsWithTheirColours)
{
    // The group's offset is added before rounding matters: 100 + 10.2 is written as 110, 200 + 20
    // as 220, and the width of 5.6 as 6.
    auto rect = std::make_shared<RectItem>(10.2, 20, 5.6, 10);
    auto group = std::make_shared<GroupItem>(100, 200, ItemList{rect});
    auto redStyle = std::make_shared<StyleSet>();
    redStyle->FillColor(FwColor(255, 0, 0));
    redStyle->LineWidth(2);
    auto red = std::make_shared<RectItem>(0, 0, 10, 10, redStyle);
    auto nearlyClear = std::make_shared<StyleSet>();
    // The fourth colour part counts transparency, from 0 for opaque to 255 for clear. At 254 the
    // fill is still written, and as the full colour #0500FF, since six hex digits hold no
    // transparency.
    nearlyClear->FillColor(FwColor(5, 0, 255, 254));
    auto tinted = std::make_shared<OvalItem>(0, 0, 75, 50, nearlyClear);
    // The two last values differ on purpose for the check: the radius written is the first one,
    // 2.5, and the 9 does not appear.
    auto round = std::make_shared<RoundRectItem>(10, 20, 100, 50, 2.5, 9);
    // A box without width writes nothing, so five items give four elements.
    auto hidden = std::make_shared<RectItem>(10, 0, 0, 10);
    const QStringList items = elements(renderItems({group, red, tinted, round, hidden}));
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], QStringLiteral("<div style=\"position: absolute; top:220pt; left:110pt; background-color:transparent; "
                                       "width:6pt; height:10pt; border:1pt; border-style: solid; color:transparent\"></div>"));
    EXPECT_TRUE(items[1].contains(QStringLiteral("background-color:#FF0000;")));
    EXPECT_TRUE(items[1].contains(QStringLiteral("border:2pt;")));
    EXPECT_TRUE(items[2].contains(QStringLiteral("background-color:#0500FF;")));
    // The radii of an oval are half its box, 75 / 2 = 37.5 and 50 / 2 = 25, which turns the
    // rectangle into an ellipse.
    EXPECT_TRUE(items[2].contains(QStringLiteral("border-radius: 37.5pt / 25pt;")));
    EXPECT_EQ(items[3], QStringLiteral("<div style=\"position: absolute; top:20pt; left:10pt; background-color:transparent; "
                                       "width:100pt; height:50pt; border:1pt; border-style: solid; color:transparent; "
                                       "-moz-border-radius: 2.5pt; border-radius: 2.5pt;\"></div>"));
}

TEST_F(HTMLFixture, LinesAreFilledBoxesWhicheverWayTheyRun)
{
    // For an upright line the line width becomes the box's width and the length its height; for a
    // level line the two change places. The items without a width of their own use 1.
    auto wide = std::make_shared<StyleSet>();
    wide->LineWidth(2);
    auto blue = std::make_shared<StyleSet>();
    blue->LineColor(FwColor(0, 0, 255));
    const QStringList items = elements(renderItems({
        std::make_shared<LineItem>(10, 50, 110, 50, blue),
        std::make_shared<LineItem>(10, 50, 10, 150, wide),
        std::make_shared<LineItem>(10, 150, 10, 50, wide),
        std::make_shared<LineItem>(110, 50, 10, 50),
    }));
    ASSERT_EQ(items.size(), 4);
    // The box is written 3 points below the line's own y, so 50 becomes 53. The same offset shows
    // in the other three lines.
    EXPECT_EQ(items[0], QStringLiteral("<DIV <hr style=\"position: absolute; top:53pt; left:10pt; width:100pt; height:1pt; "
                                       "color: #0000FF; background-color: #0000FF;\"</hr></DIV>"));
    EXPECT_TRUE(items[1].contains(QStringLiteral("top:53pt; left:10pt; width:2pt; height:100pt; color: #000000;")));
    EXPECT_EQ(items[2], items[1]); // drawn upwards: its forward twin
    // Drawn from right to left: the box starts at the smaller x, 10, and keeps a positive width of
    // 100.
    EXPECT_TRUE(items[3].contains(QStringLiteral("top:53pt; left:10pt; width:100pt; height:1pt;")));
}

TEST_F(HTMLFixture, FittedPicturesAreEmbeddedAtTheirBoxAndStretchedOnesAtTheirOwnSize)
{
    QImage photo(1000, 500, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const FwPicture picture = FwPicture::fromImage(photo);
    auto fitted = std::make_shared<ImageItem>(picture, 0, 0, 100, 100);
    auto stretched = std::make_shared<ImageItem>(picture, 0, 200, 100, 100);
    stretched->RetainAspectRatio(false);
    // An item with an empty picture writes no element at all, which the count of three at the end
    // confirms.
    auto none = std::make_shared<ImageItem>(FwPicture(), 0, 0, 50, 50);
    const QString html = renderItems({fitted, stretched, none});
    const QStringList lines = html.split(QStringLiteral("\r\n"));
    // Finds the picture by the start of its style and answers it decoded. When there is none the
    // answer is a null image, whose size then fails the comparison.
    const auto embedded = [&](const QString& place) {
        const qsizetype at
            = lines.indexOf(QRegularExpression(QStringLiteral("^<IMG STYLE=\"position:absolute; %1.*base64,.*").arg(place)));
        if (at < 0)
            return QImage();
        // The base64 text breaks after every 76 characters; reassemble and decode it.
        QString data = lines[at].mid(lines[at].indexOf(QStringLiteral("base64,")) + 7);
        // The first row must be full, which shows that the data really is broken into rows and
        // that the loop below has something to join.
        EXPECT_EQ(data.size(), 76);
        for (qsizetype next = at + 1; !data.endsWith(QStringLiteral("\" alt=\"\">")); ++next)
            data += lines[next];
        // Cuts off the closing quote and the empty alt attribute, nine characters, which are not
        // part of the base64 text.
        data.chop(9);
        return QImage::fromData(QByteArray::fromBase64(data.toLatin1()), "PNG");
    };
    // A 1000 by 500 picture fitted into 100 by 100 is scaled by 0.1 to 100 by 50 before it is
    // embedded, so the tag needs no size. The stretched one keeps its own pixels and leaves the
    // stretching to WIDTH and HEIGHT.
    EXPECT_EQ(embedded(QStringLiteral("TOP:0pt; LEFT:0pt;\" SRC=")).size(), QSize(100, 50));
    EXPECT_EQ(embedded(QStringLiteral("TOP:200pt; LEFT:0pt; WIDTH:100pt; HEIGHT:100pt;\" SRC=")).size(), QSize(1000, 500));
    EXPECT_EQ(html.count(QStringLiteral("<IMG")), 3); // the sheet and two pictures
}

TEST_F(HTMLFixture, BarcodesWriteNothingRaiseNothingAndLogNothing)
{
    DebugLog::Capture log;
    auto own = std::make_shared<StyleSet>();
    // A size no other item uses: if the barcode registered its style it would take Style0 and push
    // the following text to Style1.
    own->TextSize(23);
    auto barcode = std::make_shared<BarcodeItem>(10, 10, 80, 20, own);
    barcode->Text(QStringLiteral("A<1>"));
    auto style = std::make_shared<StyleSet>();
    style->TextSize(17);
    auto p = std::make_shared<Page>(200, 200);
    p->Append(barcode);
    // A barcode without width must pass just as quietly as the one with text.
    p->Append(std::make_shared<BarcodeItem>(10, 50, 0, 20));
    p->Append(std::make_shared<TextItem>(QStringLiteral("after"), 10, 80, 80, 20, style));
    HTMLRenderer renderer{FolderItem(dir.filePath(QStringLiteral("page_1.html")))};
    EXPECT_NO_THROW(p->Render(&renderer, pointView()));
    const QString html = renderer.GetHTML();
    EXPECT_FALSE(html.contains(QStringLiteral("A&lt;1&gt;")));
    // The barcode registers no style, so the text after it is the first.
    EXPECT_TRUE(html.contains(QStringLiteral("class=\"Style0\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("Style1")));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(HTMLFixture, AnEarlierPageFileIsReplacedOnlyByAWholePage)
{
    QFile earlier(path());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // Filled with one letter, so that any remains of the old file would show as a long run of x
    // after the later render.
    earlier.write(QByteArray(20000, 'x'));
    earlier.close();
    {
        // The disk fills part-way through the page.
        FileSizeLimit full(100);
        // Without the limit in force the render would succeed and the expectation below would fail
        // for the wrong reason.
        ASSERT_TRUE(full.Active());
        HTMLRenderer renderer{FolderItem(path())};
        EXPECT_THROW(std::make_shared<Page>(100, 100)->Render(&renderer, pointView()), IOException);
    }
    QFile kept(path());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(20000, 'x'));
    // Hidden files are listed too, so a partly written temporary file left beside the page would
    // be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page_1.html"});

    const QString html = render(std::make_shared<Page>(100, 100));
    EXPECT_TRUE(html.endsWith("</html>"));
    // Looks for 101 letters in a row. Picture data cannot produce that by chance, because its rows
    // break after 76 characters.
    EXPECT_FALSE(html.contains('x' + QString(100, 'x')));
}

TEST_F(HTMLFixture, AFileThatCannotBeWrittenRaisesAndTheOldPageStays)
{
    const FolderItem locked = UnwritableFile();
    HTMLRenderer renderer{locked};
    const QString before = renderer.GetHTML();
    // Proves that the file exists and has content; otherwise the comparison at the end could hold
    // between two empty answers.
    ASSERT_FALSE(before.isEmpty());
    auto page = std::make_shared<Page>(100, 100);
    EXPECT_THROW(page->Render(&renderer, pointView()), IOException);
    EXPECT_EQ(renderer.GetHTML(), before);
}

TEST(HTMLRendererColors, ColoursAreSixHexDigitsOrTransparent)
{
    // The digits come without the number sign, which the rules and elements add. "transparent"
    // takes none, so the sign cannot be put in front of every answer.
    EXPECT_EQ(HTMLRenderer::HTMLColor(FwColor(255, 0, 0)), QStringLiteral("FF0000"));
    EXPECT_EQ(HTMLRenderer::HTMLColor(FwColor(0, 0, 10)), QStringLiteral("00000A"));
    // 254 is the last value that still gives a colour; one step further, at 255, the channels are
    // ignored.
    EXPECT_EQ(HTMLRenderer::HTMLColor(FwColor(1, 2, 3, 254)), QStringLiteral("010203"));
    EXPECT_EQ(HTMLRenderer::HTMLColor(FwColor(1, 2, 3, 255)), QStringLiteral("transparent"));
}

} // namespace

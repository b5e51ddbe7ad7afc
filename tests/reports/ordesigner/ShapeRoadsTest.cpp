#include "../InstalledReportKit.h"
#include "../UserSteps.h"
#include "OrvDesignerFixture.h"

#include "reports/kit/PreferencesModule.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/RKT_DorizaViewer.h"

#include <QImage>
#include <QProcess>
#include <QScrollBar>

// A report with an oval, a rounded rectangle, a line, a stored picture and a
// barcode beside its field,
// run in the program's designer: the preview draws the shapes and scrolls
// sideways, the PDF holds them, and the CSV holds only the field's values.

using namespace orvdesignertest;

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255);

class ShapeRoads : public OrvDesignerTest {
protected:
    void SetUp() override
    {
        OrvDesignerTest::SetUp();
        kit = std::make_unique<InstalledReportKit>();
        QJsonObject t = ChannelTemplate();
        const QJsonObject oval{{"type", "oval"},
                               {"uid", "o"},
                               {"position", QJsonArray{150, 0, 16, 16}},
                               {"FillColor", "&cFF0000"},
                               {"LineColor", "&cFF0000"}};
        const QJsonObject rounded{{"type", "rect"},
                                  {"uid", "r"},
                                  {"position", QJsonArray{200, 0, 40, 16}},
                                  {"FillColor", "&c0000FF"},
                                  {"LineColor", "&c0000FF"},
                                  {"cornerwidth", 6},
                                  {"cornerheight", 6}};
        const QJsonObject line{{"type", "line"}, {"uid", "l"}, {"position", QJsonArray{260, 8, 400, 8}}};
        // A stored picture and a barcode too, which draw but give the CSV no cell.
        QDir().mkpath(PreferencesModule::ImagesFolder().NativePath());
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(Qt::green);
        logo.save(PreferencesModule::ImagesFolder().Child("Logo.png").NativePath());
        const QJsonObject picture{{"type", "image"}, {"uid", "i"}, {"name", "Logo"}, {"position", QJsonArray{420, 0, 16, 16}}};
        const QJsonObject barcode{
            {"type", "barcode"}, {"uid", "b"}, {"BarcodeText", "12345"}, {"position", QJsonArray{450, 0, 60, 16}}};
        t["Bands"] = QJsonArray{enginetest::Band(
            "Body", 0, {enginetest::Field("c", "Fixtures.Channel", 0, 0, 100, 16), oval, rounded, line, picture, barcode})};
        w = Open(WriteTemplate("Shapes.orv_report", t));
        ASSERT_TRUE(w);
        w->resize(1100, 800);
        usersteps::ChooseFromMenuBar(w, *w->Menus(), "ReportMenu", "ReportRun");
        ASSERT_TRUE(previewtest::WaitFor([this] { return !w->pwStatus()->isVisible(); }, 20000));
        ASSERT_TRUE(w->ctlPreview()->ctlViewer->Document());
    }
    void TearDown() override
    {
        OrvDesignerTest::TearDown();
        kit.reset();
    }
    // The first column of the picture that holds a pixel near the colour, -1 for none.
    static int LeftmostOf(const QImage& picture, const QColor& colour)
    {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                    && std::abs(c.blue() - colour.blue()) < 40)
                    return x;
            }
        return -1;
    }
    static bool Holds(const QImage& picture, const QColor& colour) { return LeftmostOf(picture, colour) >= 0; }
    void ExportAs(const char* item, const QString& path)
    {
        prompts.answerFile(path);
        usersteps::ChooseFromMenuBar(w, *w->Menus(), "FileMenu", item, "FileExport");
    }

    std::unique_ptr<InstalledReportKit> kit;
    winReportDesignerORV* w = nullptr;
};

TEST_F(ShapeRoads, ThePreviewDrawsTheShapesAndScrollsSideways)
{
    RKT_DorizaViewer* viewer = w->ctlPreview()->ctlViewer;
    const QImage shown = viewer->grab().toImage();
    EXPECT_TRUE(Holds(shown, kRed));
    EXPECT_TRUE(Holds(shown, kBlue));
    EXPECT_TRUE(Holds(shown, QColor(0, 255, 0)));

    // A click on a row of the preview picks its items (the designer shows
    // nothing for it): the page is left as drawn.
    const QPoint oval(LeftmostOf(shown, kRed) + 4, 0);
    int ovalY = 0;
    for (int y = 0; y < shown.height(); ++y)
        if (QColor(shown.pixel(oval.x(), y)).red() > 200 && QColor(shown.pixel(oval.x(), y)).green() < 60) {
            ovalY = y + 2;
            break;
        }
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(oval.x(), ovalY));
    EXPECT_EQ(viewer->grab().toImage(), shown);

    // Narrower than the page, the preview offers a horizontal bar; a click in
    // its track scrolls the page a step to the left.
    w->resize(560, 800);
    QScrollBar* bar = viewer->HorizontalScrollbar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(usersteps::Until([bar] { return bar->isVisible() && bar->maximum() > 0; }));
    const QImage before = viewer->grab().toImage();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 30, bar->height() / 2));
    const int step = bar->value();
    ASSERT_GT(step, 0);
    const QImage after = viewer->grab().toImage();
    // The oval's left edge is where it was, less the step.
    EXPECT_EQ(LeftmostOf(after, kRed), LeftmostOf(before, kRed) - step);
}

TEST_F(ShapeRoads, ThePdfHoldsTheShapesAndTheCsvOnlyTheValues)
{
    const QString pdf = dir.filePath("shapes.pdf");
    ExportAs("ExportPDF", pdf);
    QProcess render;
    render.start("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("shapes")});
    ASSERT_TRUE(render.waitForFinished(20000));
    const QImage page(dir.filePath("shapes.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(Holds(page, kRed));
    EXPECT_TRUE(Holds(page, kBlue));

    const QString csv = dir.filePath("shapes.csv");
    ExportAs("ExportCSV", csv);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 2) << rows.join(" | ").toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains("10")) << row.toStdString();
}

} // namespace

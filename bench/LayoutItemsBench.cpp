// Report layout items: a template of 20 bands × 50 items read and written
// (target < 50 ms), a 50-item band cloned 10,000 times (< 3 s), a text item
// holding one 5,000-character word drawn (< 5 ms), and a 4000 × 3000 stored
// image drawn 1,000 times (< 1 s).
//
//   build-test/bench/bench_LayoutItemsBench

#include "platform/graphics/QPainterGraphics.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace PAF_PrintKit;

// Builds report bands as JSON and measures reading, writing, cloning and drawing them on an
// in-memory canvas. This function supplies the content: items sit ten to a row and cycle through
// eight types, so item 23 is a barcode at x 150, y 32. band collects such items, and the template
// and clone benchmarks turn the result into PrintBand objects. The two drawing benchmarks set up a
// single item directly. The image one relies on main having saved a picture named Logo in the
// images folder before the benchmarks start.
QJsonObject item(int i)
{
    const QJsonArray position{double(i % 10) * 50, double(i / 10) * 16, 48, 14};
    const QString uid = QStringLiteral("Item%1").arg(i);
    switch (i % 8) {
    case 0: return {{"type", "text"}, {"uid", uid}, {"data", "Channel"}, {"position", position}};
    case 1: return {{"type", "field"}, {"uid", uid}, {"FieldName", "Fixtures.Channel"}, {"position", position}};
    case 2: return {{"type", "constant"}, {"uid", uid}, {"constant", "Venue"}, {"position", position}};
    case 3: return {{"type", "rect"}, {"uid", uid}, {"cornerwidth", 4}, {"position", position}};
    case 4: return {{"type", "oval"}, {"uid", uid}, {"LineColor", "&h00FF0000"}, {"position", position}};
    case 5: return {{"type", "line"}, {"uid", uid}, {"position", position}};
    case 6: return {{"type", "image"}, {"uid", uid}, {"name", "Logo"}, {"position", position}};
    default: return {{"type", "barcode"}, {"uid", uid}, {"BarcodeText", "123"}, {"position", position}};
    }
}

QJsonObject band(int index, int items)
{
    QJsonArray list;
    for (int i = 0; i < items; ++i)
        list.append(item(i));
    // Tops are 100 apart and a band is 90 high, so bands do not overlap. Fifty items make five
    // rows, the last ending at 4 x 16 + 14 = 78, inside the band.
    return {{"type", "Body"}, {"index", index}, {"top", index * 100}, {"height", 90}, {"Items", list}};
}

void BM_ReadAndWriteTemplate(benchmark::State& state)
{
    QJsonArray bands;
    for (int b = 0; b < 20; ++b)
        bands.append(band(b, 50));
    for (auto _ : state) {
        OrderedJsonArray written;
        // Reading starts from ready QJsonValue objects, so parsing JSON text is not part of the
        // time, while producing the compact text is.
        for (const QJsonValue& b : bands)
            written.append(PrintBand(b).SerializeJSON());
        benchmark::DoNotOptimize(written.toJson(QJsonDocument::Compact));
    }
}
BENCHMARK(BM_ReadAndWriteTemplate)->Unit(benchmark::kMillisecond);

void BM_CloneBand10000Times(benchmark::State& state)
{
    const PrintBand source(band(0, 50));
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(source.Clone());
}
BENCHMARK(BM_CloneBand10000Times)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawLongWord(benchmark::State& state)
{
    QImage canvas(600, 200, QImage::Format_ARGB32_Premultiplied);
    PrintText text;
    // Without a space there is no word boundary to break at, and the word is far wider than the
    // 200 set below.
    text.Data = QString(5000, QLatin1Char('W'));
    text.Width = 200;
    text.Selected = true;
    for (auto _ : state) {
        QPainter painter(&canvas);
        QPainterGraphics g(painter);
        text.Draw(g, 1);
    }
}
BENCHMARK(BM_DrawLongWord)->Unit(benchmark::kMillisecond);

void BM_DrawStoredImage1000Times(benchmark::State& state)
{
    QImage canvas(600, 400, QImage::Format_ARGB32_Premultiplied);
    PrintImage image;
    image.Name = QStringLiteral("Logo");
    // Argument 1 keeps the aspect ratio and 0 does not. The 4000 x 3000 picture and the 200 x 150
    // item are both 4:3, so the two runs cover the same area.
    image.RetainAspectRatio = state.range(0) != 0;
    image.Width = 200;
    image.Height = 150;
    image.Selected = true;
    for (auto _ : state) {
        QPainter painter(&canvas);
        QPainterGraphics g(painter);
        for (int i = 0; i < 1000; ++i)
            image.Draw(g, 1);
    }
}
BENCHMARK(BM_DrawStoredImage1000Times)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is constructed, so this has to be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const QString images = PreferencesModule::ImagesFolder().NativePath();
    // QImage::save does not create missing folders.
    QDir().mkpath(images);
    QImage logo(4000, 3000, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    logo.save(images + QStringLiteral("/Logo.png"));
    EnsureStyles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

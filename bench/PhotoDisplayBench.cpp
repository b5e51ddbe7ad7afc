// The photo display of a 24-megapixel JPEG with 200 drawn objects: SetImage
// onto the 633 x 475 canvas, decode included (target < 60 ms each), and 500
// off-screen renders of the same stored photo, fitted (target < 20 s for all).

#include "photos/annotation/BoxClass.h"
#include "photos/display/COffscreenPhoto.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/graphics/FwPicture.h"

#include "BenchWindowMain.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

// Feeds one generated JPEG and one generated drawing text through two display paths: the on-screen
// canvas, and a fresh off-screen photo per render with one object highlighted. Both inputs are
// made before the timed loops. The drawing is plain text, a header followed by one comma-separated
// line per object, and this line ending closes each of them.
const QString kEnd = QStringLiteral("\r\n");

QByteArray bigJpeg()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

QString twoHundredObjects()
{
    // The second header line gives the same 633 x 475 as the canvas in BM_SetImage, so the object
    // coordinates below fit its area.
    QString text = "1" + kEnd + "633,475" + kEnd + "10,5,False" + kEnd;
    for (int i = 0; i < 200; ++i) {
        // A grid of 20 columns and 10 rows. The last object, i = 199, lands at x = 20 + 19 * 30 =
        // 590 and y = 30 + 9 * 40 = 390, still inside the drawing area.
        const int x = 20 + (i % 20) * 30, y = 30 + (i / 20) * 40;
        // Cycles through four kinds of line, 50 of each; the last field is always the object's
        // index.
        switch (i % 4) {
        case 0:
            // The second point is absolute: object 0 starts at 20,30 and has 45,50 here.
            text += QStringLiteral("1,%1,%2,100,255,0,0,2,0,0,0,0,0,1,%3,%4,12,True,True,%5")
                        .arg(x)
                        .arg(y)
                        .arg(x + 25)
                        .arg(y + 20)
                        .arg(i);
            break;
        case 1: text += QStringLiteral("2,%1,%2,100,0,255,0,2,0,0,0,0,0,1,25,17,0,False,False,%3").arg(x).arg(y).arg(i); break;
        case 2: text += QStringLiteral("3,%1,%2,100,0,0,255,2,50,0,0,255,0,1,20,20,0,False,False,%3").arg(x).arg(y).arg(i); break;
        default:
            // %3 stands twice, and arg() replaces both, so the index is the object's text as well
            // as its last field.
            text += QStringLiteral("6,%1,%2,100,0,0,0,1,100,0,0,0,0,1,%3,Helvetica,12,True,False,False,0,False,False,%3")
                        .arg(x)
                        .arg(y)
                        .arg(i);
        }
        text += kEnd;
    }
    return text;
}

void BM_SetImage(benchmark::State& state)
{
    const FwPicture stored = FwPicture::fromBytes(bigJpeg());
    const QString drawing = twoHundredObjects();
    PhotoDisplayCanvas canvas;
    canvas.resize(633, 475);
    for (auto _ : state) {
        // Views hand the canvas the stored photo decoded as the canvas needs it.
        canvas.SetImage(BoxClass::FitPicture(stored, 633, 475), drawing);
        // Fetching the picture inside the loop counts the finished canvas in the time, and
        // DoNotOptimize keeps the unused result from being dropped.
        benchmark::DoNotOptimize(canvas.GetCanvasAsPicture());
    }
}
BENCHMARK(BM_SetImage)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OffscreenRenders(benchmark::State& state)
{
    const QByteArray stored = bigJpeg();
    const QString drawing = twoHundredObjects();
    for (auto _ : state) {
        // All 500 renders form one iteration, so the reported time is the total: 20 s would be 40
        // ms per render.
        for (int i = 0; i < 500; ++i) {
            COffscreenPhoto photo(stored, drawing, true);
            photo.EnableHighlight();
            // Moves the highlight through the indexes 0 to 199, so render 450 highlights object
            // 50.
            photo.UpdateHighlightSelection(i % 200, false);
            benchmark::DoNotOptimize(photo.GetPhotoPicture());
        }
    }
}
BENCHMARK(BM_OffscreenRenders)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }

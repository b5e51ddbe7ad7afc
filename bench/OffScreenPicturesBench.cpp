// The rig and wheel-load reports' off-screen pictures. Targets: GetWheelAsPicture
// of a 32-position wheel with a 1500 x 1500 wheel picture, 200 x 200 gobos and
// numbers under 150 ms; 5,000 fixture DIP pictures (GetDIPAsPicture through the
// report builder's function) under 5 s.

#include "rig/dipswitch/FixtureDIPPicture.h"
#include "rig/wheelpicture/COffScreenWheel.h"

#include "BenchWindowMain.h"

#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

QImage noise(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return picture;
}

QImage roundMask(int side)
{
    QImage mask(side, side, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(0, 0, side, side));
    return mask;
}

void BM_GetWheelAsPicture(benchmark::State& state)
{
    const QImage wheelPicture = noise(1500, 1500, 7);
    const QImage mask = roundMask(117);
    std::array<QImage, COffScreenWheel::kMaxPositions> gobos;
    for (size_t i = 0; i < gobos.size(); ++i)
        gobos[i] = noise(200, 200, quint32(i + 100));
    for (auto _ : state) {
        // Made and filled per picture, as the report builder does.
        COffScreenWheel wheel;
        wheel.mWheelPicture = wheelPicture;
        wheel.mGoboMask = mask;
        wheel.mNumberOfPositions = 32;
        wheel.mOpenOrientation = 3;
        wheel.mOpenPositionNumber = 1;
        wheel.mGoboDistanceFromCentre = 650;
        wheel.mShowPositionNumbers = true;
        wheel.mGoboPicture = gobos;
        benchmark::DoNotOptimize(wheel.GetWheelAsPicture());
    }
}
BENCHMARK(BM_GetWheelAsPicture)->Unit(benchmark::kMillisecond);

void BM_FiveThousandDIPPictures(benchmark::State& state)
{
    DIPSwitchProfileControls dip;
    dip.Control_AddressSelectionType = QStringLiteral("DIP Switch");
    dip.Control_DIP_NumberOfSwitches = 10;
    dip.Control_DIP_NumberOfAddressSwitches = 9;
    for (auto _ : state)
        for (int64_t address = 1; address <= 5000; ++address)
            benchmark::DoNotOptimize(GetFixtureDIPPicture(&dip, address % 512, 16));
}
BENCHMARK(BM_FiveThousandDIPPictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }

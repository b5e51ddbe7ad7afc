#include "platform/camera/SimVideoCapture.h"

#include <QPainter>
#include <QTimer>

SimVideoCapture::SimVideoCapture() : mCurrent(format(1280, 720, 333333, 24))
{
    mProcAmp[Brightness] = 0;
    mProcAmp[Gain] = 128;
}

SimVideoCapture::~SimVideoCapture() { delete mTimer; }

IVideoCapture::VideoInfo SimVideoCapture::format(int width, int height, int64_t frameTime, int bits)
{
    VideoInfo info;
    info.Width = width;
    info.Height = height;
    info.AvgTimePerFrame = frameTime;
    info.BitCount = bits;
    info.BitRate = static_cast<int64_t>(width) * height * bits * 30;
    info.SourceRight = width;
    info.SourceBottom = height;
    info.TargetRight = width;
    info.TargetBottom = height;
    return info;
}

void SimVideoCapture::DeliverFrame(const QImage& frame)
{
    if (!mRunning || mUnplugged || !mCallback)
        return;
    if (!frame.isNull()) {
        mCallback(frame);
        return;
    }
    QImage pattern(static_cast<int>(mCurrent.Width), static_cast<int>(mCurrent.Height), QImage::Format_RGB32);
    pattern.fill(Qt::black);
    QPainter painter(&pattern);
    const int bars = 7;
    for (int i = 0; i < bars; ++i)
        painter.fillRect(pattern.width() * i / bars, 0, pattern.width() / bars + 1, pattern.height(),
                         QColor::fromHsv((i * 51 + mFrameNumber * 3) % 360, 180, 230));
    painter.end();
    ++mFrameNumber;
    mCallback(pattern);
}

void SimVideoCapture::StartFrameTimer(int intervalMs)
{
    if (!mTimer) {
        mTimer = new QTimer();
        QObject::connect(mTimer, &QTimer::timeout, [this] { DeliverFrame(); });
    }
    mTimer->start(intervalMs);
}

void SimVideoCapture::Unplug()
{
    mUnplugged = true;
    mRunning = false;
}

QList<IVideoCapture::Device> SimVideoCapture::Devices()
{
    if (mUnplugged)
        return {};
    return {
        {QStringLiteral("Sim Camera"), {}},
        {QStringLiteral("Sim Capture Card"), {QStringLiteral("SDI 1"), QStringLiteral("SDI 2"), QStringLiteral("HDMI, rear")}}};
}

bool SimVideoCapture::Bind(const QString& name, int index)
{
    for (const Device& device : Devices()) {
        if (device.Name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const int components = static_cast<int>(device.ComponentNames.size());
        if (components == 0 || (index >= 1 && index <= components)) {
            mBound = true;
            BoundName = device.Name;
            BoundIndex = components == 0 ? 1 : index;
            return true;
        }
    }
    return false;
}

void SimVideoCapture::Unbind()
{
    Stop();
    mBound = false;
}

std::optional<IVideoCapture::VideoInfo> SimVideoCapture::CurrentFormat()
{
    if (!mBound)
        return std::nullopt;
    return mCurrent;
}

bool SimVideoCapture::SetFormat(const VideoInfo& info)
{
    if (!mBound)
        return false;
    mCurrent = info;
    FormatsSet.append(info);
    return true;
}

QList<std::optional<IVideoCapture::VideoInfo>> SimVideoCapture::Capabilities()
{
    if (!mBound)
        return {};
    return {format(1280, 720, 333333, 24), format(640, 480, 333333, 24), std::nullopt, format(720, 486, 417083, 20)};
}

int SimVideoCapture::Run()
{
    if (!mBound || mUnplugged)
        return -1;
    if (FailRun)
        return std::exchange(FailRun, 0);
    mRunning = true;
    return 0;
}

void SimVideoCapture::Stop() { mRunning = false; }

std::optional<IVideoCapture::Range> SimVideoCapture::ProcAmpRange(ProcAmp property)
{
    if (!mBound)
        return std::nullopt;
    switch (property) {
    case Brightness: return Range{-64, 64, 1, 0};
    case Gain: return Range{0, 255, 1, 128};
    case Contrast:
    case Saturation: return Range{0, 100, 1, 50};
    default: return std::nullopt;
    }
}

std::optional<int> SimVideoCapture::ProcAmpGet(ProcAmp property)
{
    if (!mBound || !ProcAmpRange(property))
        return std::nullopt;
    return mProcAmp.value(property, ProcAmpRange(property)->Default);
}

bool SimVideoCapture::ProcAmpSet(ProcAmp property, int value)
{
    ProcAmpWrites.append(property);
    if (!mBound || !ProcAmpRange(property))
        return false;
    mProcAmp[property] = value;
    return true;
}

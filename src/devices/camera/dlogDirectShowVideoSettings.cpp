/*
 * Shows a capture device's picture controls as seven slider rows and passes changes on to the
 * device at once. The constructor builds the rows disabled and connects their signals, then calls
 * SetControls, which reads ranges and values and enables the rows that have a range. Slider moves
 * and arrow clicks both end in write(), through the slider's valueChanged signal. A reset goes
 * round the sliders: it sends the defaults to the device and lets SetControls bring the rows in
 * line. The format popup has a path of its own, through modDirectShow.
 */
#include "devices/camera/dlogDirectShowVideoSettings.h"

#include "common/preferences/modPreferences.h"
#include "devices/camera/modDirectShow.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwUpDownArrows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The rows in the order the device is read; the reset writes the same order.
constexpr int kRowTop = 14;
// Row k starts at 14 + 35 * k, so the seventh row (k = 6) starts at 224 and its 23-pixel slider
// ends at 247, above the reset button at 259. An eighth row would start at 259 and land on that
// button.
constexpr int kRowPitch = 35;

IVideoCapture& capture() { return VideoCapture::Current(); }

} // namespace

dlogDirectShowVideoSettings::dlogDirectShowVideoSettings(QWidget* parent)
    : QDialog(parent), mRows{{{"Brightness : ", IVideoCapture::Brightness, "Brightness"},
                              {"Contrast : ", IVideoCapture::Contrast, "Contrast"},
                              {"Hue : ", IVideoCapture::Hue, "Hue"},
                              {"Saturation : ", IVideoCapture::Saturation, "Saturation"},
                              {"Sharpness : ", IVideoCapture::Sharpness, "Sharpness"},
                              {"White Balance : ", IVideoCapture::WhiteBalance, "WhiteBalance"},
                              {"Gain : ", IVideoCapture::Gain, "Gain"}}}
{
    setObjectName(QStringLiteral("dlogDirectShowVideoSettings"));
    setWindowTitle(QStringLiteral("Direct Show Video Settings"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(374, 405));

    for (size_t k = 0; k < mRows.size(); ++k) {
        Row& row = mRows[k];
        const int top = kRowTop + kRowPitch * static_cast<int>(k);
        const QString stem = QLatin1String(row.Name);
        row.Label = new QLabel(QLatin1String(row.Caption), this);
        row.Label->setObjectName(QStringLiteral("labl") + stem);
        row.Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.Label->setGeometry(20, top, 110, 20);
        row.Slider = new QSlider(Qt::Horizontal, this);
        row.Slider->setObjectName(QStringLiteral("sldr") + stem);
        row.Slider->setGeometry(142, top, 135, 23);
        row.Slider->setRange(0, 100);
        row.Slider->setSingleStep(1);
        row.Slider->setPageStep(20);
        // Without tracking, valueChanged comes when a drag ends rather than all the way along it,
        // so one drag makes one device write.
        row.Slider->setTracking(false);
        row.Value = new QLabel(QStringLiteral("0.0%"), this);
        row.Value->setObjectName(QStringLiteral("lablValue") + stem);
        row.Value->setAlignment(Qt::AlignCenter);
        row.Value->setGeometry(289, top, 40, 20);
        row.Arrows = new FwUpDownArrows(this);
        row.Arrows->setObjectName(QStringLiteral("updn") + stem);
        row.Arrows->setGeometry(341, top, 13, 23);
        row.Arrows->setFocusPolicy(Qt::NoFocus);
        // A row stays disabled until SetControls has read a range for its property, so a control
        // the device does not offer cannot be moved.
        for (QWidget* control : {static_cast<QWidget*>(row.Label), static_cast<QWidget*>(row.Slider),
                                 static_cast<QWidget*>(row.Value), static_cast<QWidget*>(row.Arrows)})
            control->setEnabled(false);
        const QString where = QStringLiteral("dlogDirectShowVideoSettings.sldr") + stem;
        connect(row.Slider, &QSlider::valueChanged, this, EventGuard::Guarded(where, [this, k](int) { write(mRows[k]); }));
        // setValue() keeps the result within the slider's range and signals only a real change, so
        // an arrow pressed at either end writes nothing. Step is looked up at the click, after
        // SetControls has stored the device's own.
        connect(row.Arrows, &FwUpDownArrows::Up, this,
                EventGuard::Guarded(where, [this, k] { mRows[k].Slider->setValue(mRows[k].Slider->value() + mRows[k].Step); }));
        connect(row.Arrows, &FwUpDownArrows::Down, this,
                EventGuard::Guarded(where, [this, k] { mRows[k].Slider->setValue(mRows[k].Slider->value() - mRows[k].Step); }));
    }
    mBevlDefaults = new QPushButton(QStringLiteral("Reset To Defaults"), this);
    mBevlDefaults->setObjectName(QStringLiteral("bevlDefaults"));
    mBevlDefaults->setGeometry(127, 259, 120, 22);
    auto* group = new QGroupBox(QStringLiteral("Video Format"), this);
    group->setObjectName(QStringLiteral("grpbVideoFormat"));
    group->setGeometry(20, 293, 334, 60);
    mPopmVideoFormat = new QComboBox(this);
    mPopmVideoFormat->setObjectName(QStringLiteral("popmVideoFormat"));
    mPopmVideoFormat->setGeometry(40, 321, 294, 20);
    mPushDone = new QPushButton(QStringLiteral("Done"), this);
    mPushDone->setObjectName(QStringLiteral("pushDone"));
    mPushDone->setGeometry(274, 365, 80, 20);

    connect(mBevlDefaults, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogDirectShowVideoSettings.bevlDefaults_Action"),
                                [this] { Action_ResetToDefaults(); }));
    connect(mPushDone, &QPushButton::clicked, this, &QDialog::accept);
    // No Cancel: Escape leaves the dialog open; Done and the close box end it.
    DialogKeys::Set(this, mPushDone, nullptr);
    // A change of the chosen row reconnects the device; a fill is no choice
    // (FillVideoFormatPopup changes the row unheard).
    connect(mPopmVideoFormat, &QComboBox::currentIndexChanged, this,
            EventGuard::Guarded(QStringLiteral("dlogDirectShowVideoSettings.popmVideoFormat_Change"), [this](int index) {
                const QList<CDSVideoFormat> formats = modDirectShow::VideoFormats();
                const int at = mPopmVideoFormat->itemData(index).toInt();
                // With no row chosen, index is -1 and the missing item data converts to 0, which
                // would pass for the first format; hence the separate test of index. The upper
                // bound matters because the list is fetched afresh and may be shorter than when
                // the popup was filled.
                if (index < 0 || at < 0 || at >= formats.size())
                    return;
                modDirectShow::SetVideoFormat(formats.at(at));
                // The preference takes the format the device reports after the change, not the one
                // asked for, and stays as it was when none is reported.
                if (const std::optional<CDSVideoFormat> current = modDirectShow::GetVideoFormat())
                    modPreferences::pCameraDirectShowVideoFormat = current->FormatDescription();
            }));
    SetControls();
}

QString dlogDirectShowVideoSettings::ValueText(int value, int maximum)
{
    // A maximum of 0 has no share: it reads as a share of 0.
    const double percent = maximum != 0 ? 100.0 * value / maximum : 0.0;
    // The C locale guarantees a dot as decimal sign, which the prefix tests below rely on. 1 of
    // 200 gives "0.5" and ends as ".5%"; -1 of 200 ends as "-.5%"; 10 of 100 stays "10.0%".
    QString text = QLocale::c().toString(percent, 'f', 1);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text + QLatin1Char('%');
}

const dlogDirectShowVideoSettings::Row& dlogDirectShowVideoSettings::row(IVideoCapture::ProcAmp property) const
{
    for (const Row& r : mRows)
        if (r.Property == property)
            return r;
    // The first row stands in for an unknown property, so there is something to refer to. The
    // properties in the reset list all have a row and do not get here.
    return mRows.front();
}

void dlogDirectShowVideoSettings::SetControls()
{
    for (Row& row : mRows) {
        const std::optional<IVideoCapture::Range> range = capture().ProcAmpRange(row.Property);
        // A row without a range is left as it is: disabled if it never had one, otherwise with its
        // earlier range and default.
        if (!range)
            continue;
        {
            // setRange() moves a value that lies outside the new range, for example 0 to 16 for a
            // range of 16 to 255. Unblocked, that would write 16 to the device before its real
            // value has been read.
            const QSignalBlocker quiet(row.Slider);
            row.Slider->setRange(range->Min, range->Max);
        }
        row.Step = range->Step;
        row.Default = range->Default;
        const int value = capture().ProcAmpGet(row.Property).value_or(row.Slider->value());
        // setValue() stays silent when the value is unchanged, so write() is called directly then;
        // otherwise the read-out could keep its initial "0.0%". When the device gives no value,
        // the slider's own is used and this branch runs.
        if (row.Slider->value() == value)
            write(row);
        else
            row.Slider->setValue(value);
        for (QWidget* control : {static_cast<QWidget*>(row.Label), static_cast<QWidget*>(row.Slider),
                                 static_cast<QWidget*>(row.Value), static_cast<QWidget*>(row.Arrows)})
            control->setEnabled(true);
    }
    modDirectShow::FillVideoFormatPopup(mPopmVideoFormat, modDirectShow::GetVideoFormat());
}

void dlogDirectShowVideoSettings::write(Row& row)
{
    row.Value->setText(ValueText(row.Slider->value(), row.Slider->maximum()));
    capture().ProcAmpSet(row.Property, row.Slider->value());
}

void dlogDirectShowVideoSettings::Action_ResetToDefaults()
{
    // Gain is written before white balance here, the other way round from the rows on screen.
    static constexpr IVideoCapture::ProcAmp kResetOrder[]
        = {IVideoCapture::Brightness, IVideoCapture::Contrast, IVideoCapture::Hue,         IVideoCapture::Saturation,
           IVideoCapture::Sharpness,  IVideoCapture::Gain,     IVideoCapture::WhiteBalance};
    // A property whose range was never read still holds 0 as its default.
    for (IVideoCapture::ProcAmp property : kResetOrder)
        capture().ProcAmpSet(property, row(property).Default);
    SetControls();
}

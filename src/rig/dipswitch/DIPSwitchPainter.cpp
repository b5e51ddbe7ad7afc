/*
 * Paints a bank in layers from back to front: cleared area, background picture, texts, knobs.
 * Knobs and texts use the same DrawingCentre as the background's slots, so they line up. Painting
 * takes down the bank's configuration flag, which is why the bank is passed non-const.
 */
#include "rig/dipswitch/DIPSwitchPainter.h"

#include "platform/graphics/FwGraphics.h"
#include "rig/dipswitch/DIPSwitchBank.h"
#include "rig/dipswitch/DIPSwitchImages.h"

namespace {

constexpr double kKnobWidth = 23;
constexpr double kKnobHeight = 43;
constexpr double kValueBaseline = 20;
const QColor kAddressKnob(255, 255, 255);
const QColor kOptionKnob(180, 180, 180);
const QColor kKnobBorder(0, 0, 0);

// Half a switch pitch right of the last switch, for the banks that have one.
double plusOneCentre(int64_t numSwitches)
{
    // 45 + 51.1 * (count - 0.5): for 8 switches 45 + 383.25 = 428.25. The -1 tells the caller to
    // leave the marker out.
    switch (numSwitches) {
    case 8: return 428.25;
    case 9: return 479.35;
    case 10: return 530.45;
    default: return -1;
    }
}

void centredText(FwGraphics& g, const QString& text, double centre)
{
    if (text.isEmpty())
        return;
    g.DrawString(text, centre - g.TextWidth(text) / 2, kValueBaseline);
}

} // namespace

namespace DIPSwitchPainter {

void PaintToGraphics(FwGraphics& g, DIPSwitchBank& bank)
{
    g.TextFont(QStringLiteral("Helvetica"));
    g.TextSize(11);
    if (bank.SwitchConfigChanged()) {
        g.ClearRect(0, 0, g.Width(), g.Height());
        bank.SwitchConfigChanged(false);
    }
    g.DrawPicture(DIPSwitchImages::Background(bank.NumDIPSwitches()), 0, 0);
    if (bank.ShowDIPValues()) {
        for (int64_t n = 1; n <= DIPSwitchBank::kMaxSwitches; ++n)
            centredText(g, bank.DIPValue(n), DIPSwitchBank::DrawingCentre(n));
        const double plusOne = plusOneCentre(bank.NumDIPSwitches());
        if (bank.AllOffIsOne() && plusOne > 0)
            centredText(g, QStringLiteral("+1"), plusOne);
    }
    for (int64_t n = 1; n <= DIPSwitchBank::kMaxSwitches; ++n) {
        if (!bank.IsDrawnSwitch(n))
            continue;
        const double x = DIPSwitchBank::DrawingCentre(n) - kKnobWidth / 2;
        // A knob centred on y 53 spans 31.5 to 74.5, one on 98 spans 76.5 to 119.5; with OFF-is-ON
        // an ON switch takes the lower place.
        const double y = bank.KnobY(bank.GetSwitchState(n)) - kKnobHeight / 2;
        g.ForeColor(bank.IsAddressSwitch(n) ? kAddressKnob : kOptionKnob);
        g.FillRect(x, y, kKnobWidth, kKnobHeight);
        g.ForeColor(kKnobBorder);
        g.DrawRect(x, y, kKnobWidth, kKnobHeight);
    }
}

} // namespace DIPSwitchPainter

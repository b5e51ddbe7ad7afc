/*
 * Fits a caption to its box and draws it clipped. The draw sets the font and size first, because
 * the fitting and the alignment both measure text with whatever font the context holds at that
 * moment. The fitted text then goes through a second context clipped to the box, so the drawing
 * position is relative to the label and not to the canvas.
 */
#include "photos/hud/HUDLabel.h"

#include "common/modAppGlobals.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"

namespace {
constexpr double kTextInset = 5;
}

// A size of 0 counts as set and is used; only -1 or below falls back to the height, so a label 22
// high gets 18.
double HUDLabel::textSize() const { return mFontSize > -1 ? mFontSize : static_cast<float>(Height() - 4); }

void HUDLabel::DrawControl(FwGraphics& g)
{
    DrawPreamble(g);
    const double ox = AbsoluteLeft();
    const double oy = AbsoluteTop();
    g.TextFont(kHUDFontName);
    g.TextUnit(FwGraphics::kTextUnitPixel);
    g.TextSize(textSize());
    const QString fitted = reformatTextToFit(Caption(), g);
    const double textWidth = g.TextWidth(fitted);
    // Text still wider than the label after fitting keeps this left inset whatever the alignment.
    // Otherwise a centred text 40 wide in a label 96 wide starts at 48 - 20 = 28.
    double x = kTextInset;
    if (textWidth <= Width()) {
        if (mAlignment == Alignment::Center)
            x = Width() / 2 - textWidth / 2;
        else if (mAlignment == Alignment::Right)
            x = Width() - textWidth;
    }
    const double y = g.TextSize();
    if (y <= 0 || fitted.isEmpty())
        return;
    std::unique_ptr<FwGraphics> clip = g.Clip(ox, oy, Width(), Height());
    clip->TextFont(kHUDFontName);
    clip->TextSize(textSize());
    clip->ForeColor(kHUDForeColour);
    clip->Transparency(Enabled() ? kHUDEnabledTransparency : kHUDDisabledTransparency);
    clip->DrawString(fitted, x, y, Width() - kTextInset);
}

QString HUDLabel::reformatTextToFit(const QString& text, FwGraphics& g) const
{
    const double stringWidth = g.TextWidth(text);
    const double stringHeight = g.WrappedTextHeight(text, Width());
    const qsizetype numCharacters = text.size();
    const QString prefix = QStringLiteral("HUDLabel.ReformatTextToFit - ");
    modAppGlobals::WriteDebugLog(prefix + "stringWidth = " + QString::number(stringWidth), true);
    modAppGlobals::WriteDebugLog(prefix + "stringHeight = " + QString::number(stringHeight), true);
    modAppGlobals::WriteDebugLog(prefix + "numCharacters = " + QString::number(numCharacters), true);
    modAppGlobals::WriteDebugLog(prefix + "mWidth = " + QString::number(Width()), true);
    modAppGlobals::WriteDebugLog(prefix + "mHeight = " + QString::number(Height()), true);
    if (stringWidth <= Width())
        return text;

    // Breaks fall only between words: a word wider than the label keeps a
    // line of its own rather than being split.
    QString finished;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        // The line is measured with its trailing space and must be strictly narrower than the
        // label, so a candidate exactly as wide as the label already moves the word down.
        if (Width() > g.TextWidth(line + word + " ")) {
            line += word + " ";
        } else {
            finished += line + fw::EndOfLine();
            line = word + " ";
        }
    }
    if (!line.isEmpty())
        finished += line;
    return finished;
}

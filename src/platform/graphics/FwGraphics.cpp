/*
 * Keeps the drawing state that back ends read, and works out the colour and opacity they draw
 * with. Resetting and copying write the fields directly, past the setters, so both mark the font
 * as changed themselves; otherwise a back end would go on using its old font.
 */
#include "platform/graphics/FwGraphics.h"

#include <algorithm>

FwGraphics::~FwGraphics() = default;

// The context's size and ScaleY stay as they are.
void FwGraphics::ResetState()
{
    mForeColor = QColor(0, 0, 0);
    mTransparency = 0;
    mPenSize = 1;
    mTextFont.clear();
    mTextSize = 0;
    mBold = mItalic = mUnderline = false;
    mTextUnit = 0;
    mFontChanged = true;
}

QColor FwGraphics::DrawColor() const
{
    if (mTransparency <= 0)
        return mForeColor;
    // ForeColor's own alpha counts as a factor: alpha 0.5 at 50 per cent transparency is drawn at
    // 0.25.
    QColor c = mForeColor;
    c.setAlphaF(static_cast<float>(c.alphaF() * Opacity()));
    return c;
}

double FwGraphics::Opacity() const { return (100.0 - std::clamp(mTransparency, 0.0, 100.0)) / 100.0; }

void FwGraphics::CopyStateFrom(const FwGraphics& other)
{
    mForeColor = other.mForeColor;
    mTransparency = other.mTransparency;
    mPenSize = other.mPenSize;
    mTextFont = other.mTextFont;
    mTextSize = other.mTextSize;
    mBold = other.mBold;
    mItalic = other.mItalic;
    mUnderline = other.mUnderline;
    mTextUnit = other.mTextUnit;
    mScaleY = other.mScaleY;
    mFontChanged = true;
}

QString FwGraphics::UnifyLineEnds(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    // Pairs go first; replacing lone CRs first would turn each CR LF into two line ends.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

/*
 * Puts the colour, pen and text settings back to their starting values and flags the font as
 * changed.
 */
#include "platform/FwGraphics.h"

FwGraphics::~FwGraphics() = default;

void FwGraphics::ResetState()
{
    mForeColor = QColor(0, 0, 0);
    mPenSize = 1;
    mTextFont.clear();
    mTextSize = 0;
    mBold = mItalic = mUnderline = false;
    mTextUnit = 0;
    mFontChanged = true;
}

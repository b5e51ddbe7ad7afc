#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

// Text and colour style of a cell, a row or a whole sheet. Styles are shared
// by reference: a change shows wherever the style is held.
class ListStyle {
public:
    bool FontBold = false;
    bool FontItalic = false;
    QString FontName;
    int64_t FontSize = 0; // points
    bool FontUnderline = false;
    bool FontStrikeThrough = false; // carried and copied, never drawn
    QColor BackColor{0, 0, 0};
    bool HasBackColor = false;
    QColor FontColor{0, 0, 0};
    QColor EvenBackColor{0xFF, 0xFF, 0xFF};
    QColor OddBackColor{0xFF, 0xFF, 0xFF};
    QColor SheetDefaultSelectionColor{0xEB, 0xB5, 0x62};
    QColor SheetBorderColor{0, 0, 0}; // opaque black: no grid lines
    bool HasFontColor = false;
};

#include "common/listsheet/ListBoxAltRows.h"

#include "platform/Appearance.h"
#include "platform/FwGraphics.h"

ListBoxAltRows::ListBoxAltRows(QWidget* parent) : FwListBox(parent) {}

bool ListBoxAltRows::IsEventImplemented(const QString& name) const
{
    if (name.compare(QLatin1String("CellBackgroundPaint"), Qt::CaseInsensitive) == 0)
        return bool(CellBackgroundPaint);
    if (name.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0)
        return bool(Open);
    return false;
}

void ListBoxAltRows::RefreshRowColors(bool forceDark)
{
    if (!UseSystemColors) {
        mEvenRowColor = EvenRowBackColor;
        mOddRowColor = OddRowBackColor;
        return;
    }
    if (Appearance::IsDarkMode() || forceDark) {
        mEvenRowColor = QColor(0x29, 0x29, 0x29);
        mOddRowColor = QColor(0x40, 0x40, 0x39);
        mDarkMode = Appearance::IsDarkMode();
    } else {
        mEvenRowColor = EvenRowBackColor;
        mOddRowColor = OddRowBackColor;
    }
}

bool ListBoxAltRows::Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column)
{
    if (AlternatingRowColors) {
        RefreshRowColors(false);
        g.ForeColor(row % 2 == 0 ? mEvenRowColor : mOddRowColor);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    if (CellBackgroundPaint)
        return CellBackgroundPaint(this, g, row, column);
    return false;
}

void ListBoxAltRows::Event_Open()
{
    RefreshRowColors(true);
    if (Open)
        Open(this);
    FwListBox::Event_Open();
}

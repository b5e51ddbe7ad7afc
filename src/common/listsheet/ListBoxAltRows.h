#pragma once

#include "platform/FwListBox.h"

#include <QColor>
#include <functional>

// The list box of the smaller lists: every cell's background is filled by the
// parity of its row, and a fixed dark pair replaces the configured colours
// while the desktop is dark. Everything else is the plain list box.
class ListBoxAltRows : public FwListBox {
    Q_OBJECT

public:
    explicit ListBoxAltRows(QWidget* parent = nullptr);

    bool AlternatingRowColors = false;
    QColor OddRowBackColor{0, 0, 0};
    QColor EvenRowBackColor{0, 0, 0};
    bool UseSystemColors = false;

    // Raised after the class's own work; the handler's answer is the hook's answer.
    std::function<bool(ListBoxAltRows*, FwGraphics& g, int64_t row, int64_t column)> CellBackgroundPaint;
    std::function<void(ListBoxAltRows*)> Open;

    bool IsEventImplemented(const QString& name) const;

protected:
    bool Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column) override;
    void Event_Open() override;

private:
    void RefreshRowColors(bool forceDark);

    bool mDarkMode = false;
    QColor mOddRowColor{0, 0, 0};
    QColor mEvenRowColor{0, 0, 0};
};

#pragma once

#include <QComboBox>

// A popup menu of a parameter row, inside the scrolling row list of the prompt dialog.
// Turned while the popup is closed and not focused, the wheel scrolls the list, as it does
// over any other part of a row: Qt's popup took the wheel and stepped its row, so scrolling
// the list past a time or a list answer changed that answer unseen. Focused (clicked or
// reached by Tab), the popup steps its row with the wheel as any popup does. Main thread only.
class RowPopup : public QComboBox {
public:
    explicit RowPopup(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

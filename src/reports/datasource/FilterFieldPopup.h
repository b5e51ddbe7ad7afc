#pragma once

#include <QComboBox>

#include <functional>

// The field chooser of the data-filter window: a popup menu whose own row
// list never opens. A press (or the key that would open the list) goes to
// MouseDown instead, whose owner offers the hierarchical schema menu and
// selects the chosen row. The wheel and the list's stepping keys, which
// would change the row without the menu, do nothing. Main thread only.
class FilterFieldPopup : public QComboBox {
public:
    explicit FilterFieldPopup(QWidget* parent = nullptr);

    // The press position in the popup's own coordinates; the answer is not used.
    std::function<bool(int x, int y)> MouseDown;

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

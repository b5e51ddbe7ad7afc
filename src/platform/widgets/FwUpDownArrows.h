#pragma once

#include <QWidget>

class QToolButton;

// The platform's up/down arrow pair: two small arrow buttons stacked in the
// control's rectangle, raising Up or Down when one is pressed. It holds no
// value of its own; the owner decides what a step means.
class FwUpDownArrows : public QWidget {
    Q_OBJECT

public:
    explicit FwUpDownArrows(QWidget* parent = nullptr);

    QToolButton* upButton() const { return mUp; }
    QToolButton* downButton() const { return mDown; }

Q_SIGNALS:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* mUp;
    QToolButton* mDown;
};

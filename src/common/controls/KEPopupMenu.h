#pragma once

#include <QComboBox>

// A popup menu whose rows the program can select without the owner hearing
// about it: UserChanged is raised for every change except those made through
// SetListIndexNoEvent.
class KEPopupMenu : public QComboBox {
    Q_OBJECT

public:
    explicit KEPopupMenu(QWidget* parent = nullptr);

    // Selects a row (-1 none) quietly; an index outside the rows raises
    // OutOfBoundsException and changes nothing.
    void SetListIndexNoEvent(int index);

Q_SIGNALS:
    void UserChanged();

private:
    void Change();

    bool mIgnoreChangeEvent = false;
};

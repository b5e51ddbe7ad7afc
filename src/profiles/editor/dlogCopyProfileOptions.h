#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Copy Options From Profile": choose a manufacturer of the profile library,
// then one of its profiles, and get that profile's stored options text,
// unchanged. Nothing is written anywhere. Main thread only.
class dlogCopyProfileOptions : public QDialog {
    Q_OBJECT
public:
    explicit dlogCopyProfileOptions(QWidget* parent = nullptr);

    // Modal. OK: the chosen profile's options text, empty when no profile is
    // chosen, the library no longer holds it or it has no options; Cancel,
    // Escape or the close box: empty.
    QString ShowDialog();

    QLabel* Label1;
    QLabel* StaticText2;
    QComboBox* popmManufacturer;
    QLabel* StaticText4;
    QComboBox* popmFixtureType;
    QPushButton* pushCancel;
    QPushButton* pushOK;

private:
    void Event_Open();
    void popmManufacturer_Change();
    void pushOK_Action();

    QString mOptionString;
};

#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a new DMX system and stores it under the lowest free
// system number, without undo. One shared instance; closing destroys it.
// Main thread only.
class dlogNameSystem : public QDialog {
public:
    // The open dialog, else a new one with an empty name, a sheet of `parent`.
    static dlogNameSystem* ImplicitInstance(QWidget* parent = nullptr);
    // The lowest of 1 to 10 no stored system holds; 0 when all are taken.
    static int64_t GetFreeSystemNumber();

    void pushOK_Action();
    void pushCancel_Action();

    QLabel* StaticText1 = nullptr;
    QLineEdit* editName = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

private:
    explicit dlogNameSystem(QWidget* parent = nullptr);
    void Event_Open();
};

#pragma once

#include <QRadioButton>

// A radio button whose value the program can set without the owner hearing about
// it: UserAction is raised for every change except SetValueNoEvent's.
class KERadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit KERadioButton(QWidget* parent = nullptr);
    KERadioButton(const QString& text, QWidget* parent = nullptr);

    void SetValueNoEvent(bool value);

Q_SIGNALS:
    void UserAction();

private:
    bool mIgnoreChangeEvent = false;
};

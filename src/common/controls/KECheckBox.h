#pragma once

#include <QCheckBox>

// A check box whose value the program can set without the owner hearing about
// it: UserAction is raised for every change except SetValueNoEvent's.
class KECheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit KECheckBox(QWidget* parent = nullptr);
    KECheckBox(const QString& text, QWidget* parent = nullptr);

    void SetValueNoEvent(bool value);

Q_SIGNALS:
    void UserAction();

private:
    bool mIgnoreChangeEvent = false;
};

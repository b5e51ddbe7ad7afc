#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Asks a running script's question with two buttons the script captions.
// One instance per prompt; no close box: Enter is the default button (true),
// Esc the alternate one (false). Main thread only.
class dlogScriptPromptChoice : public QDialog {
public:
    explicit dlogScriptPromptChoice(QWidget* parent = nullptr);

    bool ShowDialog(const QString& question, const QString& defaultCaption, const QString& alternateCaption);
    void pushDefault_Action();
    void pushAlternate_Action();

    QLabel* lablQuestion = nullptr;
    QPushButton* pushDefault = nullptr;
    QPushButton* pushAlternate = nullptr;

private:
    void Event_Open();
    bool mReturnValue = false;
};

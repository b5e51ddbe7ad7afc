#pragma once

#include <QDialog>

class KEPopupMenu;
class QLabel;
class QPushButton;

// Asks a running script's question with a popup of choices made from one
// comma-separated text, taken as it stands (blanks, empty and equal pieces
// kept). One instance per prompt; answers the chosen entry's text on OK and
// "" otherwise. Main thread only.
class dlogScriptPromptPopupMenu : public QDialog {
public:
    explicit dlogScriptPromptPopupMenu(QWidget* parent = nullptr);

    QString ShowDialog(const QString& prompt, const QString& choices);
    void BuildPopupMenu(const QString& choices);
    void pushOK_Action();
    void pushCancel_Action();

    QLabel* lablPrompt = nullptr;
    KEPopupMenu* popmChoices = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

private:
    void Event_Open();
    QString mReturnItem;
};

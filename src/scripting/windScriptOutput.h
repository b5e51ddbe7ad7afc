#pragma once

#include <QWidget>
#include <memory>

class CScript;
class KEPopupMenu;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows what one run of a script prints (the runtime appends to textOutput)
// and saves that text, with the user's edits, as a text, CSV or XML file:
// the three differ only in the dialog's filter and the suggested name's
// extension. Closing it while the script runs asks first and then stops the
// script. Destroyed when closed. Main thread only.
class windScriptOutput : public QWidget {
public:
    explicit windScriptOutput(std::shared_ptr<CScript> script, QWidget* parent = nullptr);

    void pushSave_Action();
    // Asks for a file and writes the text (line ends made the platform's).
    void SaveOutput(const QString& text, const QString& fileType);
    // True keeps the window open.
    bool Event_CancelClose(bool appQuitting);

    QPlainTextEdit* textOutput = nullptr;
    QPushButton* pushSave = nullptr;
    QLabel* lablFileType = nullptr;
    KEPopupMenu* popmFileType = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<CScript> mScript;
};

#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextEdit;

// "Web Server": a floating test window for the web-server helper link.
// Launch and Kill start and stop the helper through the open show's window;
// "Get XML" queues the cues of one fixed sequence ("Seq 1 <MAIN> ", its
// trailing space included) as "rpQL" commands, behind whatever the queue
// holds, for a connected helper to collect; nothing is written to the link
// here. The text area is a scratch pad. Each button acts on the show open
// when it is pressed and does nothing while none is. Every opening makes
// another window. Main thread only.
class dlogWebServer : public QWidget {
    Q_OBJECT
public:
    explicit dlogWebServer(QWidget* parent = nullptr);

    void BevelButton1_Action();
    void bevlLaunch_Action();
    void bevlKill_Action();
    // Queues one "rpQL" command, the cue's XML, per CueList row of the sequence.
    void GetCueList(const QString& sequenceID);

    QTextEdit* TextArea1() const { return mText; }
    QPushButton* BevelButton1() const { return mGetXML; }
    QPushButton* bevlLaunch() const { return mLaunch; }
    QPushButton* bevlKill() const { return mKill; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    QTextEdit* mText;
    QPushButton* mGetXML;
    QPushButton* mLaunch;
    QPushButton* mKill;
};

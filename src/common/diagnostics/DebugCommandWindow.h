#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The design of the two debug command windows: an action string and a
// parameter typed by hand and sent, exactly as typed, to the string-command
// entry of one view of the open show (Send). The texts stay after a send.
// Floating, 352 by 120, controls fixed at the top left. Main thread only.
class DebugCommandWindow : public QWidget {
    Q_OBJECT
public:
    void bevlSend_Action();

    QLabel* Label1() const { return mLabel1; }
    QLabel* Label2() const { return mLabel2; }
    QLineEdit* textCommand() const { return mCommand; }
    QLineEdit* textParameter() const { return mParameter; }
    QPushButton* bevlSend() const { return mSend; }

protected:
    DebugCommandWindow(const QString& objectName, const QString& title);
    // Hands the texts to the view; the show is looked up afresh each time.
    virtual void Dispatch(const QString& action, const QString& parameter) = 0;

private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QLineEdit* mCommand;
    QLineEdit* mParameter;
    QPushButton* mSend;
};

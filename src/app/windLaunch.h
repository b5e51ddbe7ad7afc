#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The window shown while no show is open: logo, version line, the recent show
// and the ways on (new show, load show, load recent, exit). Its title is
// "Splash", by which the menu enabling recognises it.
class windLaunch : public QWidget {
    Q_OBJECT
public:
    windLaunch();

    void UpdateControls();
    void DisplayLaunchDialog();

    void pushNew_Action();
    void pushLoad_Action();
    void pushLoadRecent_Action();
    void bevlExit_Action();

    QLabel* Canvas1() const { return mCanvas1; }
    QLabel* lablBeta() const { return mLablBeta; }
    QPushButton* pushNew() const { return mPushNew; }
    QPushButton* pushLoad() const { return mPushLoad; }
    QPushButton* pushLoadRecent() const { return mPushLoadRecent; }
    QPushButton* bevlExit() const { return mBevlExit; }
    QLabel* textVersion() const { return mTextVersion; }
    QLabel* textRecentFile() const { return mTextRecentFile; }
    QLabel* textCopyright1() const { return mTextCopyright1; }

    // The maker's one-line rights notice.
    static QString RightsNotice();

private:
    void Event_Open();

    QLabel* mCanvas1 = nullptr;
    QLabel* mLablBeta = nullptr;
    QPushButton* mPushNew = nullptr;
    QPushButton* mPushLoad = nullptr;
    QPushButton* mPushLoadRecent = nullptr;
    QLabel* mTextVersion = nullptr;
    QLabel* mTextRecentFile = nullptr;
    QPushButton* mBevlExit = nullptr;
    QLabel* mTextCopyright1 = nullptr;
};

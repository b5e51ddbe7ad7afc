/*
 * Declares a dialog whose widgets are public members, all created in the constructor and owned by
 * the dialog through Qt's parent chain.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

// The About box: logo, version, build, toolkit version, credits and links.
class dlogAbout : public QDialog {
    Q_OBJECT
public:
    explicit dlogAbout(QWidget* parent = nullptr);

    // Never null. The box deletes itself when closed, so the pointer must not be used after that.
    static dlogAbout* ImplicitInstance();

    // Host name only: it serves as the link's visible text, and the click handler adds the scheme
    // and the slash.
    static QString WebAddressHost() { return QStringLiteral("www.kelm.com"); }
    static QString SupportMailAddress() { return QStringLiteral("orvane@kelm.com"); }
    static QString CreditsText();

    QLabel* canvAppIcon;
    QLabel* lablBeta;
    QTabWidget* tabpAbout;
    QLabel* Label2;
    QLabel* textVersion;
    QLabel* Label3;
    QLabel* textBuild;
    QLabel* Label9;
    QLabel* textFrameworkVersion;
    QTextEdit* TextArea1;
    QLabel* Label7;
    QLabel* textSupportMail;
    QLabel* Label5;
    QLabel* textWebLink;
    QLabel* Label4;
    QPushButton* pushOK;

    void Event_Open();
    bool textWebLink_MouseDown(int x, int y);
    bool textSupportMail_MouseDown(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pushOK_Action();
};

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class SQLiteDatabase;

// Asks, after the production information has been saved, whether it may be
// e-mailed for publicity; "Email" prepares the message in the user's own mail
// program (the program sends nothing itself), "Do Not Email" and the close
// box end the question. Return chooses "Do Not Email", Escape "Email". A new
// instance for every question. Main thread only.
class dlogEmailPermission : public QDialog {
public:
    explicit dlogEmailPermission(QWidget* parent = nullptr);

    QLabel* Label1() const { return mLabel1; }
    QLabel* Label2() const { return mLabel2; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }

    // Shows the question modally and returns when it has closed.
    void ShowDialog();
    void pushOK_Action();
    void pushCancel_Action();
    // Hands the mailto: text of the open show's production information to the desktop.
    void PrepareEmail();

    // The mailto: text for the first ProductionInfo row of `db`: the two
    // recipients, the subject and the body, each percent-encoded on its own.
    // An empty body when there is no row or the query fails.
    static QByteArray MailtoText(SQLiteDatabase* db);
    // The labelled lines of the body, CR LF after each.
    static QString MailBody(SQLiteDatabase* db);

protected:
    // The close box.
    void reject() override;

private:
    void Event_Open();

    QLabel* mLabel1 = nullptr;
    QLabel* mLabel2 = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};

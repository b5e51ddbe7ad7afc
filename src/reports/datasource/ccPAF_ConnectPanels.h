#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// The entry panels of the data connection window: where a database server is
// and how to log in (ccPAF_ServerConnect), or an ODBC data source
// (ccPAF_ODBCConnect). They connect to nothing: after every change of a field,
// typed or set by the window, and whenever the window asks, they raise
// ConnectOK with whether the entries are complete enough to try. The captions
// are one indexed set of labels, "stLabel" with the index in the property
// "index". Main thread only.

class ccPAF_ConnectPanel : public QWidget {
    Q_OBJECT
public:
    QLabel* stLabel(int index) const;
    // Works the completeness out afresh and raises ConnectOK with it.
    virtual void TestCanConnect() = 0;
    // The opening rule: the first field takes the focus, nothing is raised.
    void Opened();

    bool Cancelled = false;

Q_SIGNALS:
    void ConnectOK(bool complete);

protected:
    ccPAF_ConnectPanel(const QSize& size, QWidget* parent);
    QLabel* AddLabel(int index, const QString& text, int top);
    QLineEdit* AddField(const char* name, int top, int width, bool masked = false);

private:
    QLineEdit* mFirstField = nullptr;
};

class ccPAF_ODBCConnect : public ccPAF_ConnectPanel {
    Q_OBJECT
public:
    explicit ccPAF_ODBCConnect(QWidget* parent = nullptr);

    QLineEdit* txtDSN() const { return mDSN; }
    QLineEdit* txtUser() const { return mUser; }
    QLineEdit* txtPass() const { return mPass; }

    // A data-source text naming both "UID" and "PWD" is complete on its own;
    // otherwise all three fields must hold something.
    void TestCanConnect() override;

private:
    QLineEdit* mDSN;
    QLineEdit* mUser;
    QLineEdit* mPass;
};

class ccPAF_ServerConnect : public ccPAF_ConnectPanel {
    Q_OBJECT
public:
    explicit ccPAF_ServerConnect(QWidget* parent = nullptr);

    QLineEdit* txtHost() const { return mHost; }
    QLabel* lblPort() const { return mPortLabel; }
    QLineEdit* txtPort() const { return mPort; }
    QLineEdit* txtDatabase() const { return mDatabase; }
    QLineEdit* txtUser() const { return mUser; }
    QLineEdit* txtPass() const { return mPass; }

    // Hides or shows the port row; nothing moves and the port keeps its text
    // (a hidden port still counts).
    void HidePort(bool hide);
    // Host, port, database and user must hold something; the password may be empty.
    void TestCanConnect() override;

private:
    QLineEdit* mHost;
    QLabel* mPortLabel;
    QLineEdit* mPort;
    QLineEdit* mDatabase;
    QLineEdit* mUser;
    QLineEdit* mPass;
};

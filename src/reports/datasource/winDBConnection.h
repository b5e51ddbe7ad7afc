#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class ccPAF_ODBCConnect;
class ccPAF_ServerConnect;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The data connection window: chooses a report's data source among six
// connection kinds (only SQLite can be chosen and connected; the others are
// read from and written to connection texts and favourites all the same) or a
// named favourite, and hands back the connected wrapper. One window per
// request: the caller makes it, calls Connect and reads the answer. Every
// database opens read-only and no file is ever created. Main thread only.
//
// Callers outside the kit's tests reach it through the dialog table entry
// "winDBConnection" (arguments: the connection text; answer: the wrapper, or
// nothing when cancelled), which InstallDataSourceDialogs installs.
class winDBConnection : public QDialog {
    Q_OBJECT
public:
    // The connection kinds, by the index of their buttons.
    enum Kind { SQLite = 0, CubeSQL, PostgreSQL, ODBC, MySQL, Informix, KindCount };

    explicit winDBConnection(QWidget* parent = nullptr);
    ~winDBConnection() override;

    // An SQLite text ("SQLite," and the Base64 of the file's native path)
    // connects without showing the window; any other text is loaded into the
    // fields, and then, as for an empty text, the window is shown modally.
    // Nothing when cancelled, else the wrapper the connect step made (empty
    // when the close box closed the window before any).
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> Connect(const QString& connectionText);

    // The text form of the chosen kind and its fields; never a password.
    QString BuildConnectionString() const;
    // Chooses the text's kind and fills its fields; an SQLite text makes a
    // new wrapper for the file and connects it.
    void LoadConnectionString(const QString& connectionText);
    void EnableConnect(bool enable);
    void ClearEntry();

    bool Cancelled = false;
    bool LoadingFavorite = false;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;

    QRadioButton* rbConnectionType(int index) const { return mKinds.at(size_t(index)); }
    ccPAF_ServerConnect* HostCC() const { return mHostCC; }
    ccPAF_ODBCConnect* ODBCHostCC() const { return mODBCHostCC; }
    QComboBox* pmFavorites() const { return mFavorites; }
    QToolButton* bbAddFavorite() const { return mAddFavorite; }
    QToolButton* bbDeleteFavorite() const { return mDeleteFavorite; }
    QCheckBox* cbAddToFavorites() const { return mAddToFavorites; }
    QPushButton* pbConnect() const { return mConnect; }
    QPushButton* pbCancel() const { return mCancel; }

    // The window's modal run (tests replace it to act on the window and close
    // it); an empty function restores exec().
    using ModalRunner = std::function<void(winDBConnection& window)>;
    static void SetModalRunner(ModalRunner runner);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void rbConnectionType_Action(int index);
    void pmFavorites_Change();
    void pbConnect_Action();
    void pbCancel_Action();
    void bbAddFavorite_Action();
    void bbDeleteFavorite_Action();
    void CheckConnection(bool forceClose);
    void LoadFavorites();
    void AddFavorite(bool fromConnectionStep);
    void Event_Close();
    void CloseWindow();
    void SetHeight(int height);
    bool KindIsOn(int index) const;

    std::array<QRadioButton*, KindCount> mKinds{};
    QLabel* mFavoritesLabel = nullptr;
    QComboBox* mFavorites = nullptr;
    QToolButton* mAddFavorite = nullptr;
    QToolButton* mDeleteFavorite = nullptr;
    QFrame* mSeparator1 = nullptr;
    QFrame* mSeparator2 = nullptr;
    QCheckBox* mAddToFavorites = nullptr;
    QPushButton* mCancel = nullptr;
    QPushButton* mConnect = nullptr;
    ccPAF_ServerConnect* mHostCC = nullptr;
    ccPAF_ODBCConnect* mODBCHostCC = nullptr;
    bool mClosed = false;
};

// Asks for a connection through the dialog table entry "winDBConnection":
// the connected wrapper, or nothing when cancelled.
std::shared_ptr<PAF_DatabaseKit::DBWrapper> RequestConnection(QWidget* parent, const QString& connectionText);

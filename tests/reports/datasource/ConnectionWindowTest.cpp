/*
 * Drives the database connection window through its fields, buttons, keys and favourites, and
 * checks the wrapper that Connect returns. A runner set on the window class stands in for the
 * modal loop and plays the user, while file, text and confirmation prompts take answers queued
 * before the click that raises them. A connection is a comma-separated text that begins with its
 * kind; favourites are such texts with a name in front, joined by "||" in one preference. That
 * preference and the runner outlive a window, so the fixture clears them.
 */
#include "DataSourceFixture.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "reports/datasource/ccPAF_ConnectPanels.h"
#include "reports/datasource/DataSourceDialogs.h"
#include "reports/datasource/winDBConnection.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using dstest::DataSourceTest;

namespace {

// The path is stored as Base64 of its UTF-8 bytes. That alphabet has neither a comma nor a bar, so
// a path cannot break the separators of the connection text or of the favourites list.
QString SQLiteText(const QString& path)
{
    return "SQLite," + QString::fromLatin1(QFileInfo(path).absoluteFilePath().toUtf8().toBase64());
}

class ConnectionWindow : public DataSourceTest {
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        PreferencesModule::SetPref("ConnectionFavorites", "Array", QString());
    }
    void TearDown() override
    {
        // The runners are lambdas that can hold references to a test's local variables, so none
        // may stay installed after the test has ended.
        winDBConnection::SetModalRunner({});
        PreferencesModule::SetPref("ConnectionFavorites", "Array", QString());
        DataSourceTest::TearDown();
    }
    // Reads the stored preference, not the combo box, so it shows what a window has written back
    // when it was closed.
    QString Favorites() const { return PreferencesModule::GetPref("ConnectionFavorites").toString(); }
    QString ShowData() { return dstest::MakeDatabase(mDir, "show.db", {"CREATE TABLE Cues (ID, Label)"}); }
};

} // namespace

TEST_F(ConnectionWindow, OpensWithSQLiteChosenAndOnlySQLiteChoosable)
{
    winDBConnection window;
    EXPECT_EQ(window.windowTitle(), "Database Connection");
    EXPECT_TRUE(window.rbConnectionType(winDBConnection::SQLite)->isChecked());
    EXPECT_EQ(window.height(), 164);
    // The window is not shown here, so its children would count as not visible in any case.
    // isHidden tells whether a panel was hidden explicitly.
    EXPECT_TRUE(window.HostCC()->isHidden());
    EXPECT_TRUE(window.ODBCHostCC()->isHidden());
    EXPECT_EQ(window.pbConnect()->text(), "Select");
    EXPECT_TRUE(window.pbConnect()->isEnabled());
    EXPECT_FALSE(window.bbAddFavorite()->isEnabled());
    EXPECT_FALSE(window.bbDeleteFavorite()->isEnabled());
    EXPECT_FALSE(window.cbAddToFavorites()->isHidden());
    EXPECT_EQ(window.cbAddToFavorites()->text(), "Add to favorites");
    for (int kind = 1; kind < winDBConnection::KindCount; ++kind)
        EXPECT_FALSE(window.rbConnectionType(kind)->isEnabled()) << kind;
    // The bottom row keeps its 20 points at every height.
    EXPECT_EQ(window.pbConnect()->geometry().bottom() + 1, 164 - 20);
    EXPECT_TRUE(CaptionsFit(&window));
    window.LoadConnectionString("PostgreSQL,h,6000,d,u");
    EXPECT_EQ(window.pbConnect()->geometry().bottom() + 1, 330 - 20);
    EXPECT_TRUE(CaptionsFit(&window));
}

// The ODBC cases fill three of the five fields and leave the others null. The order for servers
// must match the array of line edits in the test below.
struct PanelCase {
    const char* fields[5]; // ODBC: DSN, user, password; server: host, port, database, user, password
    bool complete;
};

TEST_F(ConnectionWindow, PanelsTellWhetherTheirEntriesAreComplete)
{
    // A DSN that contains both "uid" and "pwd" is complete by itself, otherwise user and password
    // are needed. The search is for plain substrings, as "squidpwdx" passes. Entries are not
    // trimmed, so single spaces count as filled.
    const PanelCase odbc[] = {
        {{"x;uid=a;pwd=b", "", ""}, true}, {{"x", "u", ""}, false}, {{" ", " ", " "}, true},
        {{"x;UID=a", "u", ""}, false},     {{"", "u", "p"}, false}, {{"squidpwdx", "", ""}, true},
    };
    for (const PanelCase& c : odbc) {
        ccPAF_ODBCConnect panel;
        QSignalSpy spy(&panel, &ccPAF_ODBCConnect::ConnectOK);
        panel.txtDSN()->setText(c.fields[0]);
        panel.txtUser()->setText(c.fields[1]);
        panel.txtPass()->setText(c.fields[2]);
        // Setting the texts already raises signals for half-filled panels. Only the last answer,
        // asked for once all fields are set, is compared.
        panel.TestCanConnect();
        ASSERT_FALSE(spy.isEmpty());
        EXPECT_EQ(spy.last().at(0).toBool(), c.complete) << c.fields[0] << "/" << c.fields[1];
    }
    // A server needs host, port, database and user, while the password may be empty. The port only
    // has to be filled, so "abc" is accepted.
    const PanelCase server[] = {
        {{"h", "3306", "d", "u", ""}, true}, {{"", "1", "d", "u", "p"}, false}, {{"h", "", "d", "u", "p"}, false},
        {{"h", "abc", "d", "u", ""}, true},  {{"h", "1", "d", " ", ""}, true},
    };
    for (const PanelCase& c : server) {
        ccPAF_ServerConnect panel;
        QSignalSpy spy(&panel, &ccPAF_ServerConnect::ConnectOK);
        QLineEdit* fields[] = {panel.txtHost(), panel.txtPort(), panel.txtDatabase(), panel.txtUser(), panel.txtPass()};
        for (int i = 0; i < 5; ++i)
            fields[i]->setText(c.fields[i]);
        panel.TestCanConnect();
        ASSERT_FALSE(spy.isEmpty());
        EXPECT_EQ(spy.last().at(0).toBool(), c.complete) << c.fields[0] << "/" << c.fields[1];
    }

    // Every keystroke raises one answer; the captions come from the kit's strings.
    ccPAF_ODBCConnect typed;
    QSignalSpy keystrokes(&typed, &ccPAF_ODBCConnect::ConnectOK);
    QTest::keyClicks(typed.txtUser(), "abc");
    EXPECT_EQ(keystrokes.size(), 3);
    EXPECT_EQ(typed.stLabel(0)->text(), "DSN");
    EXPECT_EQ(typed.stLabel(2)->text(), "Username");
    EXPECT_EQ(typed.txtPass()->echoMode(), QLineEdit::Password);

    ccPAF_ServerConnect server1;
    EXPECT_EQ(server1.stLabel(2)->text(), "Username:");
    EXPECT_EQ(server1.size(), QSize(499, 146));
    QSignalSpy spy(&server1, &ccPAF_ServerConnect::ConnectOK);
    server1.txtHost()->setText("h");
    server1.txtDatabase()->setText("d");
    server1.txtUser()->setText("u");
    // Hiding the port does not drop it from the requirements: with the field empty, the panel
    // stays incomplete. A port set while hidden is still there when the field returns.
    server1.HidePort(true);
    server1.TestCanConnect();
    EXPECT_FALSE(spy.last().at(0).toBool());
    server1.txtPort()->setText("3306");
    server1.HidePort(false);
    EXPECT_FALSE(server1.txtPort()->isHidden());
    EXPECT_EQ(server1.txtPort()->text(), "3306");
    EXPECT_EQ(server1.txtDatabase()->geometry(), QRect(140, 64, 359, 22));
}

TEST_F(ConnectionWindow, ConnectionTextsLoadIntoTheFieldsAndNeverCarryAPassword)
{
    winDBConnection window;
    window.show();
    // The text stops after the port. The parts that are there are loaded all the same, and the
    // message about the malformed text comes once.
    window.LoadConnectionString("MySQL,db1,3306");
    EXPECT_TRUE(window.rbConnectionType(winDBConnection::MySQL)->isChecked());
    EXPECT_EQ(window.HostCC()->txtHost()->text(), "db1");
    EXPECT_EQ(window.HostCC()->txtPort()->text(), "3306");
    EXPECT_EQ(mPrompts.messages(), QStringList{"Connection string was malformed."});

    mPrompts.clear();
    // The kind is matched without regard to case, and parts after the password are ignored.
    // Building the text again writes the kind as "MySQL" and leaves the password out.
    window.LoadConnectionString("mysql,db1,3306,shows,tech,pw,ignored");
    EXPECT_EQ(window.HostCC()->txtPass()->text(), "pw");
    EXPECT_EQ(window.focusWidget(), window.HostCC()->txtPass());
    EXPECT_EQ(window.BuildConnectionString(), "MySQL,db1,3306,shows,tech");
    EXPECT_TRUE(mPrompts.shown().isEmpty());

    // An unknown kind changes nothing and raises no message, so the MySQL choice from the text
    // before stays.
    window.LoadConnectionString("XYZ,h,1,d,u");
    EXPECT_TRUE(window.rbConnectionType(winDBConnection::MySQL)->isChecked());
    EXPECT_TRUE(mPrompts.shown().isEmpty());

    window.LoadConnectionString("PostgreSQL,h,6000,d,u");
    EXPECT_EQ(window.HostCC()->txtPort()->text(), "6000");
    EXPECT_EQ(window.height(), 330);
    EXPECT_EQ(window.HostCC()->pos(), QPoint(20, 124));
    EXPECT_EQ(window.pbConnect()->text(), "Connect");
    // Host, port, database and user are filled, which is complete by the panel's own rule, yet the
    // button stays disabled for this kind.
    EXPECT_FALSE(window.pbConnect()->isEnabled());

    window.LoadConnectionString("ODBC,a,b,u");
    EXPECT_EQ(window.height(), 266);
    EXPECT_EQ(window.ODBCHostCC()->txtDSN()->text(), "a");
    EXPECT_EQ(window.BuildConnectionString(), "ODBC,a,b");
    // A kind with nothing after it is malformed as well. value(0) gives an empty string if no
    // message was raised, so the check fails instead of reading past the list.
    window.LoadConnectionString("ODBC");
    EXPECT_EQ(mPrompts.messages().value(0), "Connection string was malformed.");
}

TEST_F(ConnectionWindow, AnSQLiteTextConnectsReadOnlyWithoutShowingTheWindow)
{
    const QString path = ShowData();
    bool shown = false;
    // The runner only notes that it was called, which proves whether Connect tried to open the
    // window.
    winDBConnection::SetModalRunner([&shown](winDBConnection&) { shown = true; });
    winDBConnection window;
    const auto wrapper = window.Connect(SQLiteText(path));
    ASSERT_TRUE(wrapper);
    EXPECT_FALSE(shown);
    ASSERT_TRUE(wrapper->GetDB());
    EXPECT_TRUE(wrapper->GetDB()->IsReadOnly());
    const RecordSetPtr cache = wrapper->GetDB()->SQLSelect("PRAGMA cache_size");
    ASSERT_TRUE(cache);
    // Field indexes start at 1 here. The value is read back through SQLite itself, so it shows the
    // setting active on this connection.
    EXPECT_EQ(cache->IdxField(1)->IntegerValue(), 10000);
    // The text the window writes for it reads back to the same file.
    EXPECT_EQ(wrapper->SQLiteDataSource(), SQLiteText(path));

    // Opening a missing database for writing could create it. The test therefore checks that no
    // file appears, besides the single message and the empty result.
    const QString gone = mDir.filePath("gone.db");
    winDBConnection missing;
    EXPECT_FALSE(missing.Connect(SQLiteText(gone)));
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_EQ(mPrompts.messages().size(), 1);
    EXPECT_FALSE(shown);
}

TEST_F(ConnectionWindow, ChoosingAFileInTheOpenWindow)
{
    // No file chosen: the window stays open without a wrapper; Cancel then ends it.
    winDBConnection::SetModalRunner([this](winDBConnection& w) {
        // An empty path stands for a file dialog left without a choice. The window treats it as a
        // failed try and not as Cancel, so the flag is still false until the Cancel button is
        // pressed.
        mPrompts.answerFile(QString());
        w.pbConnect()->click();
        EXPECT_EQ(mPrompts.messages(), QStringList{"No file selected"});
        EXPECT_FALSE(w.oDBWrapper);
        EXPECT_FALSE(w.Cancelled);
        w.pbCancel()->click();
    });
    {
        winDBConnection window;
        EXPECT_FALSE(window.Connect(QString()));
        EXPECT_TRUE(window.Cancelled);
    }

    // A file that is no database is taken for an encrypted one: the key is
    // asked for again after each failed key, with no message between, until
    // the prompt is cancelled; then the database's message, nothing returned.
    const QString text = mDir.filePath("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database, just some notes that are long enough to be read as a header");
    file.close();
    mPrompts.clear();
    winDBConnection::SetModalRunner([this, text](winDBConnection& w) {
        mPrompts.answerFile(text);
        // The text answers are used up in order: two wrong keys, then a cancelled prompt, which is
        // what the second argument marks. That gives the three prompts counted below.
        mPrompts.answerText("first key");
        mPrompts.answerText("second key");
        mPrompts.answerText(QString(), true);
        w.pbConnect()->click();
    });
    {
        winDBConnection window;
        EXPECT_FALSE(window.Connect(QString()));
        const auto asked = mPrompts.textsAsked();
        ASSERT_EQ(asked.size(), 3);
        EXPECT_EQ(asked[0].prompt, "The database appears to be encrypted.\nPlease enter the key.");
        EXPECT_TRUE(asked[0].masked);
        EXPECT_TRUE(asked[0].emptyValueWarning.endsWith("You must enter a key or press cancel to continue"));
        ASSERT_EQ(mPrompts.messages().size(), 1);
        // The wrapper of the failed try is still held by the window although Connect returned
        // nothing, and the message shown is the wrapper's own.
        EXPECT_EQ(mPrompts.messages()[0], window.oDBWrapper->ErrorMessage());
        EXPECT_TRUE(window.Cancelled);
    }

    // The close box returns what the window holds: nothing yet.
    winDBConnection::SetModalRunner([](winDBConnection& w) { w.close(); });
    winDBConnection closed;
    EXPECT_FALSE(closed.Connect(QString()));
    EXPECT_FALSE(closed.Cancelled);
}

TEST_F(ConnectionWindow, EscapePressesCancelAndReturnPressesConnect)
{
    winDBConnection::SetModalRunner([](winDBConnection& w) {
        // The window is shown first so that it can take the simulated key.
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    winDBConnection window;
    EXPECT_FALSE(window.Connect(QString()));
    EXPECT_TRUE(window.Cancelled);

    int files = 0;
    winDBConnection::SetModalRunner([this, &files](winDBConnection& w) {
        w.show();
        mPrompts.answerFile(QString());
        // Return is sent to the check box and not to the button, so the window has to pass it on
        // to Connect wherever the focus is.
        QTest::keyClick(w.cbAddToFavorites(), Qt::Key_Return);
        files = mPrompts.messages().count("No file selected");
        w.pbCancel()->click();
    });
    winDBConnection second;
    second.Connect(QString());
    EXPECT_EQ(files, 1);
}

TEST_F(ConnectionWindow, FavouritesLoadChooseRefuseDuplicatesAndDelete)
{
    // The middle entry has a name but no connection text and is dropped on loading, so the list
    // shows two rows. This also leaves the name "Gamma" free for the favourite added later.
    PreferencesModule::SetPref("ConnectionFavorites", "Array", "Alpha,MySQL,db1,3306,shows,tech||Gamma||Beta,ODBC,Lighting,ops");
    {
        winDBConnection window;
        window.show();
        QComboBox* favorites = window.pmFavorites();
        ASSERT_EQ(favorites->count(), 2);
        EXPECT_EQ(favorites->itemText(0), "Alpha");
        EXPECT_EQ(favorites->itemText(1), "Beta");
        EXPECT_EQ(favorites->currentIndex(), -1);

        favorites->setCurrentIndex(0);
        EXPECT_TRUE(window.rbConnectionType(winDBConnection::MySQL)->isChecked());
        EXPECT_EQ(window.HostCC()->txtUser()->text(), "tech");
        EXPECT_TRUE(window.HostCC()->txtPass()->text().isEmpty());
        EXPECT_EQ(window.focusWidget(), window.HostCC()->txtPass());
        EXPECT_EQ(favorites->currentIndex(), 0); // loading a favourite keeps it chosen
        EXPECT_TRUE(window.bbDeleteFavorite()->isEnabled());

        // A duplicate name is refused and asked again; a cancelled second prompt adds nothing.
        mPrompts.answerText("alpha");
        mPrompts.answerText(QString(), true);
        window.bbAddFavorite()->click();
        EXPECT_EQ(mPrompts.messages(), QStringList{"There is already a favorite with that name"});
        EXPECT_EQ(favorites->count(), 2);

        // A new server favourite holds no password and is chosen and loaded back.
        window.HostCC()->txtPass()->setText("secret");
        mPrompts.answerText("Gamma");
        window.bbAddFavorite()->click();
        ASSERT_EQ(favorites->count(), 3);
        EXPECT_EQ(favorites->currentIndex(), 2);
        EXPECT_EQ(favorites->itemData(2).toString(), "MySQL,db1,3306,shows,tech");

        // Deleting asks first; "Delete" removes the row and empties the fields.
        favorites->setCurrentIndex(1);
        EXPECT_TRUE(window.rbConnectionType(winDBConnection::ODBC)->isChecked());
        // The first answer cancels and must leave all three rows. Only the second, which confirms,
        // removes one.
        mPrompts.answerDialog(Prompts::Button::Cancel);
        window.bbDeleteFavorite()->click();
        EXPECT_EQ(favorites->count(), 3);
        mPrompts.answerDialog(Prompts::Button::Action);
        window.bbDeleteFavorite()->click();
        EXPECT_EQ(mPrompts.lastDialog().message, "Are you sure you want to delete this favorite?");
        EXPECT_EQ(mPrompts.lastDialog().actionCaption, "Delete");
        EXPECT_EQ(favorites->count(), 2);
        EXPECT_EQ(favorites->currentIndex(), -1);
        EXPECT_FALSE(window.bbDeleteFavorite()->isEnabled());
        EXPECT_TRUE(window.ODBCHostCC()->txtDSN()->text().isEmpty());
        window.close();
    }
    // Read after the window has closed, this shows that the list was written back without Beta and
    // with the new Gamma.
    EXPECT_EQ(Favorites(), "Alpha,MySQL,db1,3306,shows,tech||Gamma,MySQL,db1,3306,shows,tech");
}

TEST_F(ConnectionWindow, AnSQLiteConnectionAddedToFavouritesIsConnectedOnce)
{
    const QString path = ShowData();
    // Connect first takes the file, and the ticked box then raises the prompt for a name. Both
    // answers have to be queued before the click.
    winDBConnection::SetModalRunner([this, path](winDBConnection& w) {
        w.cbAddToFavorites()->setChecked(true);
        mPrompts.answerFile(path);
        mPrompts.answerText("Shows");
        w.pbConnect()->click();
    });
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> wrapper;
    {
        winDBConnection window;
        wrapper = window.Connect(QString());
        ASSERT_TRUE(wrapper);
        // The new favourite is selected in the list, and selecting one normally connects. The same
        // wrapper on both sides shows that no second connection took the first one's place.
        EXPECT_EQ(window.oDBWrapper, wrapper);
        ASSERT_EQ(window.pmFavorites()->count(), 1);
        EXPECT_EQ(window.pmFavorites()->itemData(0).toString(), SQLiteText(path));
        EXPECT_EQ(window.pmFavorites()->currentIndex(), 0);
    }
    // The window is gone by now, so the returned wrapper keeps the connection open on its own.
    EXPECT_TRUE(wrapper->GetDB()->IsConnected());
    EXPECT_EQ(Favorites(), "Shows," + SQLiteText(path));

    // Chosen again in the next window, it connects and waits for Connect.
    winDBConnection::SetModalRunner([](winDBConnection& w) {
        w.pmFavorites()->setCurrentIndex(0);
        // Choosing an SQLite favourite opens the database at once but does not end the window.
        // That takes the click on Connect, which returns a wrapper of its own and not the one from
        // before.
        EXPECT_TRUE(w.oDBWrapper && w.oDBWrapper->GetDB()->IsConnected());
        EXPECT_TRUE(w.isVisible() || !w.Cancelled);
        w.pbConnect()->click();
    });
    winDBConnection again;
    const auto chosen = again.Connect(QString());
    ASSERT_TRUE(chosen);
    EXPECT_NE(chosen, wrapper);
}

TEST_F(ConnectionWindow, TheDialogTableEntryAnswersTheWrapper)
{
    InstallDataSourceDialogs();
    const QString path = ShowData();
    EXPECT_TRUE(RequestConnection(nullptr, SQLiteText(path)));
    // The first request named a file and needed no window. This one has no text, so the window
    // opens, and cancelling it gives an empty answer.
    winDBConnection::SetModalRunner([](winDBConnection& w) { w.pbCancel()->click(); });
    EXPECT_FALSE(RequestConnection(nullptr, QString()));
    // The dialog table is global, so it is emptied again for the tests that follow.
    ReportKitDialogs::ResetAll();
}

TEST_F(ConnectionWindow, AFavouritesFileThatCannotBeWrittenIsToldAndTheWindowStillCloses)
{
    // A folder holds the preferences file's place.
    const QString file = PreferencesModule::PrefsFile().NativePath();
    // The file has to go first, because a folder cannot be made where a file of that name exists.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    winDBConnection::SetModalRunner([](winDBConnection& w) {
        w.show();
        w.pbCancel()->click();
    });
    {
        winDBConnection window;
        // The failed write may not leave Connect as an exception: the window still closes, and the
        // user learns of it by a single message.
        EXPECT_NO_THROW(EXPECT_FALSE(window.Connect(QString())));
        EXPECT_FALSE(window.isVisible());
    }
    ASSERT_EQ(mPrompts.messages().size(), 1);
    EXPECT_TRUE(mPrompts.messages().front().startsWith("PreferencesModule.SavePrefs - the file \"" + file + "\""))
        << mPrompts.messages().front().toStdString();
    EXPECT_TRUE(QDir(file).isEmpty());
    // The folder must be gone before TearDown sets the favourites preference again, or the
    // preferences file could not be written there either.
    QDir(file).removeRecursively();
}

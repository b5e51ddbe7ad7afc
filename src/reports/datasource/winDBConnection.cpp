/*
 * Lets the user pick or enter a database connection and hands it back as a DBWrapper. Connect may
 * first load a connection text, then runs the window; the Connect button builds a wrapper from the
 * visible panel, and CheckConnection opens it and closes the window. The same comma-separated
 * connection text serves the caller and the favourites, which are read in the constructor and
 * written back on closing. The handlers share oDBWrapper as the result, Cancelled to withhold it,
 * mClosed to run the closing work once, and LoadingFavorite to keep a favourite chosen while its
 * kind is being switched.
 */
#include "reports/datasource/winDBConnection.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/DebugLog.h"
#include "platform/files/FolderItem.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "reports/datasource/ccPAF_ConnectPanels.h"
#include "reports/kit/MenuTags.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/dialogs/winInput.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"
#include "reports/kit/template/ReportTemplateJSON.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>

using PAF_DatabaseKit::DBWrapper;

namespace {

constexpr int kWidth = 609;
// Both panels are moved to this top when shown. The server panel then ends at 124 + 147 = 271,
// above the bottom row at 330 - 40 = 290; the ODBC panel ends at 207, above its row at 226.
constexpr int kPanelTop = 124;
// The bottom row keeps 20 points below it at every height.
constexpr int kBottomRowGap = 40;

// The caption is more than display text: BuildConnectionString writes it as the first field and
// KindOfName finds the kind by it, so changing one would leave stored favourites of that kind
// unrecognised.
struct KindLayout {
    const char* caption;
    int left;
    int width;
    const char* wrapperKind; // the kind the connect step gives a new wrapper
};

// By button index; on screen they stand alphabetically from left to right.
constexpr KindLayout kKinds[winDBConnection::KindCount] = {
    {"SQLite", 521, 68, "SQLite"}, {"CubeSQL", 20, 77, "CubeSQL"}, {"PostgreSQL", 403, 100, "PostgreSQL"},
    {"ODBC", 308, 77, "odbc"},     {"MySQL", 212, 77, "MySQL"},    {"Informix", 116, 77, "Informix"},
};

// One runner shared by all windows of this class. While it is empty, Connect falls back to exec().
winDBConnection::ModalRunner& Runner()
{
    static winDBConnection::ModalRunner runner;
    return runner;
}

QString Caption(int kind) { return QLatin1String(kKinds[kind].caption); }

// Gives -1 for an unknown name. LoadConnectionString has no branch for that value, so such a text
// leaves the window as it was.
int KindOfName(const QString& name)
{
    for (int kind = 0; kind < winDBConnection::KindCount; ++kind)
        if (fw::TextEquals(name, Caption(kind)))
            return kind;
    return -1;
}

bool IsServerKind(int kind)
{
    return kind == winDBConnection::CubeSQL || kind == winDBConnection::PostgreSQL || kind == winDBConnection::MySQL;
}

// The last branch serves MySQL and also Informix, whose hidden port field must hold some text for
// the server panel to count as complete.
QString DefaultPort(int kind)
{
    switch (kind) {
    case winDBConnection::CubeSQL: return QStringLiteral("4430");
    case winDBConnection::PostgreSQL: return QStringLiteral("5432");
    default: return QStringLiteral("3306");
    }
}

QFrame* Separator(QWidget* parent, const char* name, int top)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(20, top, 569, 1);
    return line;
}

QToolButton* IconButton(QWidget* parent, const char* name, const QString& symbol, int left)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(symbol);
    button->setAutoRaise(true);
    button->setGeometry(left, 21, 22, 22);
    return button;
}

} // namespace

winDBConnection::winDBConnection(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winDBConnection"));
    setWindowTitle(mStrings::Database_Connection());
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(kWidth, 164));

    mFavoritesLabel = new QLabel(mStrings::Favorites(), this);
    mFavoritesLabel->setObjectName(QStringLiteral("Label1"));
    mFavoritesLabel->setGeometry(20, 21, 78, 20);
    mFavorites = new QComboBox(this);
    mFavorites->setObjectName(QStringLiteral("pmFavorites"));
    mFavorites->setGeometry(110, 20, 350, 22);
    mAddFavorite = IconButton(this, "bbAddFavorite", QStringLiteral("+"), 538);
    mDeleteFavorite = IconButton(this, "bbDeleteFavorite", QStringLiteral("\u2212"), 567);
    mSeparator2 = Separator(this, "Separator2", 62);
    // Radio buttons under one parent exclude each other, so at most one kind is on at a time. The
    // loop index is the kind itself, which ties kKinds, mKinds and the handlers to the same
    // numbering.
    for (int kind = 0; kind < KindCount; ++kind) {
        auto* button = new QRadioButton(Caption(kind), this);
        button->setObjectName(QStringLiteral("rbConnectionType%1").arg(kind));
        button->setGeometry(kKinds[kind].left, 75, kKinds[kind].width, 20);
        mKinds[size_t(kind)] = button;
    }
    mSeparator1 = Separator(this, "Separator1", 107);
    mAddToFavorites = new QCheckBox(mStrings::Add_to_favorites(), this);
    mAddToFavorites->setObjectName(QStringLiteral("cbAddToFavorites"));
    mCancel = new QPushButton(mStrings::Cancel(), this);
    mCancel->setObjectName(QStringLiteral("pbCancel"));
    mConnect = new QPushButton(mStrings::Connect(), this);
    mConnect->setObjectName(QStringLiteral("pbConnect"));
    mHostCC = new ccPAF_ServerConnect(this);
    mHostCC->setObjectName(QStringLiteral("HostCC"));
    mHostCC->setGeometry(20, 341, 500, 147);
    mODBCHostCC = new ccPAF_ODBCConnect(this);
    mODBCHostCC->setObjectName(QStringLiteral("ODBCHostCC"));
    mODBCHostCC->setGeometry(20, 507, 500, 83);
    // Places the check box and the two bottom buttons, which got no geometry above, so it must
    // come after all three are created.
    SetHeight(164);

    // The tab order of the layout: favourites row, kinds left to right, bottom row, panels.
    QList<QWidget*> order{mFavorites,
                          mAddFavorite,
                          mDeleteFavorite,
                          mKinds[CubeSQL],
                          mKinds[Informix],
                          mKinds[MySQL],
                          mKinds[ODBC],
                          mKinds[PostgreSQL],
                          mKinds[SQLite],
                          mAddToFavorites,
                          mCancel,
                          mConnect,
                          mHostCC->txtHost(),
                          mHostCC->txtPort(),
                          mHostCC->txtDatabase(),
                          mHostCC->txtUser(),
                          mHostCC->txtPass(),
                          mODBCHostCC->txtDSN(),
                          mODBCHostCC->txtUser(),
                          mODBCHostCC->txtPass()};
    // setTabOrder links one pair at a time, so the list is walked from first to last to form a
    // single chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(mHostCC, &ccPAF_ServerConnect::ConnectOK, this, [this](bool complete) { EnableConnect(complete); });
    connect(mODBCHostCC, &ccPAF_ODBCConnect::ConnectOK, this, [this](bool complete) { EnableConnect(complete); });
    connect(mCancel, &QPushButton::clicked, this, [this] { pbCancel_Action(); });
    connect(mConnect, &QPushButton::clicked, this, [this] { pbConnect_Action(); });
    // Listening to toggled instead of clicked lets setChecked from code run the same handler, even
    // on a button that is disabled for the user. The button being switched off raises the signal
    // too and is ignored.
    for (int kind = 0; kind < KindCount; ++kind)
        connect(mKinds[size_t(kind)], &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on)
                rbConnectionType_Action(kind);
        });
    connect(mFavorites, &QComboBox::currentIndexChanged, this, [this] { pmFavorites_Change(); });
    connect(mAddFavorite, &QToolButton::clicked, this, [this] { bbAddFavorite_Action(); });
    connect(mDeleteFavorite, &QToolButton::clicked, this, [this] { bbDeleteFavorite_Action(); });

    // Opening: only SQLite can be chosen by hand; the delete button waits for a
    // chosen favourite.
    for (int kind = CubeSQL; kind < KindCount; ++kind)
        mKinds[size_t(kind)]->setEnabled(false);
    mDeleteFavorite->setEnabled(false);
    mHostCC->Opened();
    mODBCHostCC->Opened();
    LoadFavorites();
    // Needs the signal connections above: the toggle runs rbConnectionType_Action, which hides
    // both panels and gives the SQLite captions and height.
    mKinds[SQLite]->setChecked(true);
    DialogKeys::Set(this, mConnect, mCancel);
}

winDBConnection::~winDBConnection() = default;

// Setting an empty runner brings exec() back.
void winDBConnection::SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

bool winDBConnection::KindIsOn(int index) const { return mKinds[size_t(index)]->isChecked(); }

// The window has a fixed size, so a change of height goes through here to keep the bottom row in
// step: 164 puts it at 124, 330 at 290.
void winDBConnection::SetHeight(int height)
{
    WindowFrame::Fixed(this, QSize(kWidth, height));
    const int top = height - kBottomRowGap;
    mAddToFavorites->setGeometry(20, top, 212, 20);
    mCancel->setGeometry(417, top, 80, 20);
    mConnect->setGeometry(515, top, 80, 20);
}

// ---- kinds and fields --------------------------------------------------------------

void winDBConnection::rbConnectionType_Action(int index)
{
    // The kind is told by the button's caption, as the layout gives it.
    const int kind = KindOfName(mKinds[size_t(index)]->text());
    // First undo what an earlier kind may have left: the SQLite branch switches these settings the
    // other way, and Informix hides the port.
    mAddFavorite->setEnabled(true);
    mAddToFavorites->setEnabled(false);
    mAddToFavorites->hide();
    mHostCC->HidePort(false);
    // The other panel is hidden before the chosen one is moved into place, since both use the same
    // spot.
    const auto showPanel = [this](QWidget* shown, QWidget* hidden) {
        hidden->setEnabled(false);
        hidden->hide();
        if (shown) {
            shown->setEnabled(true);
            shown->move(20, kPanelTop);
            shown->show();
        }
    };
    if (kind == SQLite) {
        mAddFavorite->setEnabled(false);
        mAddToFavorites->setEnabled(true);
        mAddToFavorites->show();
        mConnect->setText(mStrings::Select_());
        // SQLite has no fields to complete, so nothing will raise ConnectOK and the button is
        // enabled directly.
        mConnect->setEnabled(true);
        mHostCC->setEnabled(false);
        mHostCC->hide();
        showPanel(nullptr, mODBCHostCC);
        SetHeight(164);
    } else if (IsServerKind(kind) || kind == Informix) {
        mConnect->setText(mStrings::Connect());
        mHostCC->setEnabled(true);
        // Replaces whatever port was there. LoadConnectionString checks the kind's button before
        // it fills the fields, so a port from a connection text overwrites this default.
        mHostCC->txtPort()->setText(DefaultPort(kind));
        showPanel(mHostCC, mODBCHostCC);
        // Informix has no port of its own: the hidden default still completes the panel.
        if (kind == Informix)
            mHostCC->HidePort(true);
        SetHeight(330);
        mHostCC->txtHost()->setFocus();
        // Asked for explicitly because setText raises no signal when the text stays the same:
        // going from MySQL to Informix with port 3306 in place would otherwise leave the Connect
        // button's state stale.
        mHostCC->TestCanConnect();
    } else if (kind == ODBC) {
        mConnect->setText(mStrings::Connect());
        showPanel(mODBCHostCC, mHostCC);
        SetHeight(266);
        mODBCHostCC->txtDSN()->setFocus();
        mODBCHostCC->TestCanConnect();
    }
    // A kind chosen by hand no longer matches the chosen favourite, so the favourite is dropped;
    // that change also disables the delete button through pmFavorites_Change.
    if (!LoadingFavorite)
        mFavorites->setCurrentIndex(-1);
}

// Complete entries are not enough: the checked kind's own button must be enabled as well. If a
// favourite switches to PostgreSQL while that button is disabled, Connect stays off with every
// field filled.
void winDBConnection::EnableConnect(bool enable)
{
    for (int kind = 0; kind < KindCount; ++kind)
        if (KindIsOn(kind)) {
            mConnect->setEnabled(mKinds[size_t(kind)]->isEnabled());
            break;
        }
    if (mConnect->isEnabled())
        mConnect->setEnabled(enable);
}

// Acts on the panel of the checked kind. SQLite has no entry fields, so neither branch applies to
// it.
void winDBConnection::ClearEntry()
{
    if (KindIsOn(CubeSQL) || KindIsOn(PostgreSQL) || KindIsOn(MySQL)) {
        for (QLineEdit* field :
             {mHostCC->txtDatabase(), mHostCC->txtHost(), mHostCC->txtPass(), mHostCC->txtPort(), mHostCC->txtUser()})
            field->clear();
        mHostCC->txtHost()->setFocus();
    } else if (KindIsOn(ODBC) || KindIsOn(Informix)) {
        // Informix texts carry the ODBC panel's DSN and user, so clearing empties those.
        for (QLineEdit* field : {mODBCHostCC->txtDSN(), mODBCHostCC->txtPass(), mODBCHostCC->txtUser()})
            field->clear();
        mODBCHostCC->txtDSN()->setFocus();
    }
}

// ---- connection texts --------------------------------------------------------------

QString winDBConnection::BuildConnectionString() const
{
    const QString comma = QStringLiteral(",");
    if (KindIsOn(ODBC) || KindIsOn(Informix))
        return Caption(KindIsOn(ODBC) ? ODBC : Informix) + comma + mODBCHostCC->txtDSN()->text() + comma
               + mODBCHostCC->txtUser()->text();
    // Without a wrapper there is no file to name, and the path field after the comma stays empty.
    if (KindIsOn(SQLite))
        return oDBWrapper ? oDBWrapper->SQLiteDataSource() : QStringLiteral("SQLite,");
    for (int kind : {int(CubeSQL), int(PostgreSQL), int(MySQL)})
        if (KindIsOn(kind))
            return Caption(kind) + comma + mHostCC->txtHost()->text() + comma + mHostCC->txtPort()->text() + comma
                   + mHostCC->txtDatabase()->text() + comma + mHostCC->txtUser()->text();
    return {};
}

// Reverses BuildConnectionString: "PostgreSQL,localhost,5432,shop,anna" checks the PostgreSQL
// button, then sets host, port, database and user from fields 1 to 4. A SQLite text goes further
// and connects at once.
void winDBConnection::LoadConnectionString(const QString& connectionText)
{
    const QStringList fields = connectionText.split(QLatin1Char(','));
    const int kind = KindOfName(fields.value(0));
    // Each field is set in turn; the first missing one stops with the message
    // and leaves what was set before.
    const auto setFields = [&fields](const QList<QLineEdit*>& targets) {
        for (qsizetype i = 0; i < targets.size(); ++i) {
            // Target i reads field i + 1, so the list must hold at least i + 2 fields; the user,
            // at i = 3, needs five.
            if (fields.size() < i + 2) {
                Prompts::instance().MsgBox(mDesignerStrings::Connection_string_malformed());
                return false;
            }
            targets[i]->setText(fields[i + 1]);
        }
        return true;
    };
    if (kind == ODBC || kind == Informix) {
        mKinds[size_t(kind)]->setChecked(true);
        if (setFields({mODBCHostCC->txtDSN(), mODBCHostCC->txtUser()}))
            mODBCHostCC->txtPass()->setFocus();
    } else if (IsServerKind(kind)) {
        // The button comes first because its handler shows the panel and writes the default port,
        // which would overwrite a port set earlier.
        mKinds[size_t(kind)]->setChecked(true);
        if (!setFields({mHostCC->txtHost(), mHostCC->txtPort(), mHostCC->txtDatabase(), mHostCC->txtUser()}))
            return;
        // A sixth field is optional and holds the password; BuildConnectionString does not write
        // one, but a caller's text may.
        if (fields.size() >= 6)
            mHostCC->txtPass()->setText(fields[5]);
        mHostCC->txtPass()->setFocus();
    } else if (kind == SQLite) {
        // Cleared so that CheckConnection does not ask for a favourite's name while a stored
        // connection is being loaded.
        mAddToFavorites->setChecked(false);
        mKinds[SQLite]->setChecked(true);
        oDBWrapper = std::make_shared<DBWrapper>(QStringLiteral("SQLite"));
        // The path is kept as Base64, which contains no comma, so it survives the split. A missing
        // field reads as empty and no file is set.
        const QString path = QString::fromUtf8(ReportTemplateJSON::DecodeBase64Lines(fields.value(1)));
        if (!path.isEmpty())
            oDBWrapper->SQLiteDatabaseFile(FolderItem(path));
        // Unforced, so the window stays open if this load came from a chosen favourite and the
        // connection succeeds.
        CheckConnection(false);
    }
}

// ---- connecting --------------------------------------------------------------------

void winDBConnection::pbConnect_Action()
{
    if (KindIsOn(SQLite)) {
        // The file is asked for just when nothing has supplied one; an existing wrapper or a
        // chosen favourite goes straight to the check.
        if (!oDBWrapper && mFavorites->currentIndex() == -1) {
            oDBWrapper = std::make_shared<DBWrapper>(QStringLiteral("SQLite"));
            // The chooser has a title only; "Select SQLite Database" would be its prompt.
            const QString path = Prompts::instance().OpenFile(mStrings::Open_Database(), QString(), {});
            if (!path.isEmpty())
                oDBWrapper->SQLiteDatabaseFile(FolderItem(path));
            if (oDBWrapper->SQLiteDatabaseFile().IsValid()) {
                CheckConnection(false);
            } else {
                // Dropped so that the next press offers the file chooser again instead of checking
                // a wrapper without a file.
                oDBWrapper.reset();
                Prompts::instance().MsgBox(mStrings::No_file_selected());
            }
        } else {
            // Forced, since a chosen favourite would otherwise keep the window open after a
            // successful connection, and pressing the button is the user's confirmation.
            CheckConnection(true);
        }
        return;
    }
    // SQLite was dealt with above, so the search starts at the next kind; the first one that is on
    // is handled and ends the method.
    for (int kind = CubeSQL; kind < KindCount; ++kind) {
        if (!KindIsOn(kind))
            continue;
        // Only SQLite has a database here: the wrapper's constructor tells the
        // user so, and a wrapper without a database is given no settings.
        oDBWrapper = std::make_shared<DBWrapper>(QLatin1String(kKinds[kind].wrapperKind));
        if (!oDBWrapper->GetDB()) {
            oDBWrapper.reset();
            return;
        }
        if (IsServerKind(kind)) {
            oDBWrapper->Host(mHostCC->txtHost()->text());
            bool number = false;
            // Read as a number and cut to its whole part: "5432.9" gives 5432, and a text that is
            // no number gives 0.
            const double port = mHostCC->txtPort()->text().toDouble(&number);
            oDBWrapper->Port(number ? int64_t(std::trunc(port)) : 0);
            oDBWrapper->DatabaseName(mHostCC->txtDatabase()->text());
            oDBWrapper->UserName(mHostCC->txtUser()->text());
            oDBWrapper->Password(mHostCC->txtPass()->text());
        } else if (kind == ODBC) {
            oDBWrapper->DataSource(QStringLiteral("DSN=") + mODBCHostCC->txtDSN()->text() + QStringLiteral(";UID=")
                                   + mODBCHostCC->txtUser()->text() + QStringLiteral(";PWD=") + mODBCHostCC->txtPass()->text()
                                   + QStringLiteral(";MARS_Connection=yes"));
        } else {
            oDBWrapper->DatabaseName(QStringLiteral("Informix:Server=") + mHostCC->txtHost()->text()
                                     + QStringLiteral(";Database=") + mHostCC->txtDatabase()->text()
                                     + QStringLiteral(";DB_LOCALE=en_US.819;CLIENT_LOCALE=en_US.UTF8;SKIPPARSING=1"));
            DebugLog::write(QStringLiteral("oDBWrapper.DatabaseName : ") + oDBWrapper->DatabaseName());
            oDBWrapper->UserName(mHostCC->txtUser()->text());
            oDBWrapper->Password(mHostCC->txtPass()->text());
        }
        CheckConnection(false);
        return;
    }
}

// Opens oDBWrapper and decides whether the window ends. For SQLite, forceClose matters only after
// a success with a favourite chosen and the check box off; a failure closes the window in either
// case.
void winDBConnection::CheckConnection(bool forceClose)
{
    if (!oDBWrapper)
        return;
    if (!fw::TextEquals(oDBWrapper->Type, QStringLiteral("SQLite"))) {
        if (!oDBWrapper->Connect())
            Prompts::instance().MsgBox(oDBWrapper->ErrorMessage());
        CloseWindow();
        return;
    }
    // Misuse and "not a database" are taken for an encrypted file: the key is
    // asked for until it opens or the prompt is cancelled.
    const bool connected
        = winInput::OpenAskingForKey([this] { return oDBWrapper->Connect(); }, [this] { return oDBWrapper->ErrorCode(); },
                                     [this](const QString& key) { oDBWrapper->EncryptionKey(key); });
    if (connected) {
        // SQLite keeps cache_size per connection, so it has to be set after each successful
        // connect.
        oDBWrapper->SQLExecute(QStringLiteral("PRAGMA cache_size = 10000"));
        // Three outcomes: a ticked check box asks for a name and closes, even if naming is
        // cancelled; no chosen favourite, or a forced close, just closes; a favourite picked from
        // the popup leaves the window open with its connection ready.
        if (mAddToFavorites->isChecked()) {
            AddFavorite(true);
            CloseWindow();
        } else if (mFavorites->currentIndex() == -1 || forceClose) {
            CloseWindow();
        }
        return;
    }
    Prompts::instance().MsgBox(oDBWrapper->ErrorMessage());
    // Makes Connect answer nullptr instead of the wrapper that failed to open.
    Cancelled = true;
    CloseWindow();
}

// A SQLite text is connected directly and the window is not run: no favourite is chosen at that
// point, so CheckConnection closes it on success as well as on failure. Any other text just fills
// the panel before the window runs, and an empty one starts it with SQLite checked.
std::shared_ptr<DBWrapper> winDBConnection::Connect(const QString& connectionText)
{
    const QString kind = connectionText.section(QLatin1Char(','), 0, 0);
    if (fw::TextEquals(kind, QStringLiteral("SQLite"))) {
        LoadConnectionString(connectionText);
    } else {
        if (!connectionText.isEmpty())
            LoadConnectionString(connectionText);
        // A window that has already closed is not run again.
        if (!mClosed) {
            if (Runner())
                Runner()(*this);
            else
                exec();
        }
    }
    // The close box leaves Cancelled alone, so a wrapper that a chosen favourite has already
    // connected is still returned. With neither a wrapper nor a cancel, the answer is null too.
    return Cancelled ? nullptr : oDBWrapper;
}

// ---- favourites --------------------------------------------------------------------

void winDBConnection::LoadFavorites()
{
    if (!PreferencesModule::PrefsLoaded())
        return;
    const QString stored = PreferencesModule::GetPref(QStringLiteral("ConnectionFavorites")).toString();
    // Filling an empty popup would choose its first row; no row is chosen after loading.
    const QSignalBlocker quiet(mFavorites);
    for (const QString& item : stored.split(QStringLiteral("||"))) {
        QStringList parts = item.split(QLatin1Char(','));
        // An empty preference still splits into one empty item; it has a single part and is
        // skipped here, as is a name without a connection text.
        if (parts.size() < 2)
            continue;
        const QString name = parts.takeFirst();
        AddRowWithTag(mFavorites, name, parts.join(QLatin1Char(',')));
    }
    mFavorites->setCurrentIndex(-1);
}

void winDBConnection::pmFavorites_Change()
{
    const QString text = mFavorites->currentIndex() >= 0 ? mFavorites->currentText() : QString();
    // Covers both no chosen row and a row without a name; the fields keep what they hold.
    if (text.isEmpty()) {
        mDeleteFavorite->setEnabled(false);
        return;
    }
    mDeleteFavorite->setEnabled(true);
    // Must surround the load: checking the kind's button runs rbConnectionType_Action within this
    // call, and without the flag it would deselect the row being loaded.
    LoadingFavorite = true;
    LoadConnectionString(mFavorites->currentData().toString());
    LoadingFavorite = false;
}

void winDBConnection::bbAddFavorite_Action() { AddFavorite(false); }

// Asks for a name until it is new or the prompt is cancelled, then stores the current entries
// under it. The flag says that CheckConnection is calling with a live connection, which must not
// be replaced.
void winDBConnection::AddFavorite(bool fromConnectionStep)
{
    for (;;) {
        winInput input;
        const QString name = input.GetInput(mStrings::Please_name_this_favorit(), mStrings::OK(), mStrings::Cancel(),
                                            mStrings::You_need_to_enter_a_name(), false);
        if (input.bCancelled)
            return;
        if (PAF_DatabaseKit::FindPopupRow(mFavorites, name) >= 0) {
            // Names must be unique because rows are looked up by their text; the loop then opens a
            // fresh prompt.
            Prompts::instance().MsgBox(mStrings::There_is_already_a_favor());
            continue;
        }
        const QString connectionText = BuildConnectionString();
        {
            // Adding to an empty popup would choose the row before its tag is set.
            const QSignalBlocker quiet(mFavorites);
            const int chosen = mFavorites->currentIndex();
            AddRowWithTag(mFavorites, name, connectionText);
            mFavorites->setCurrentIndex(chosen);
        }
        if (fromConnectionStep) {
            // Loading the new favourite back would replace the wrapper just
            // connected by a second one; the row is only chosen.
            const QSignalBlocker quiet(mFavorites);
            mFavorites->setCurrentIndex(mFavorites->count() - 1);
            mDeleteFavorite->setEnabled(true);
        } else {
            // Signals are live again here, so selecting the row can run pmFavorites_Change and
            // load the entries back.
            PAF_PrintKit::SelectPopupText(mFavorites, name);
        }
        return;
    }
}

void winDBConnection::bbDeleteFavorite_Action()
{
    const int chosen = mFavorites->currentIndex();
    if (chosen < 0)
        return;
    Prompts::Dialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = mStrings::Are_you_sure_you_want_to();
    dialog.actionCaption = mStrings::Delete();
    dialog.cancelVisible = true;
    dialog.alternateCaption = mStrings::No();
    dialog.alternateVisible = false;
    dialog.parent = this;
    // Any answer other than Delete keeps the favourite.
    if (Prompts::instance().ShowDialog(dialog) != Prompts::Button::Action)
        return;
    {
        // Removing the chosen row would choose another; none is chosen instead.
        const QSignalBlocker quiet(mFavorites);
        mFavorites->removeItem(chosen);
        mFavorites->setCurrentIndex(-1);
    }
    // Called by hand because the blocker silenced the index change; with no row chosen it disables
    // the delete button.
    pmFavorites_Change();
    ClearEntry();
}

// ---- ending ------------------------------------------------------------------------

void winDBConnection::pbCancel_Action()
{
    // Connect reads this once the window has ended and returns nullptr, even if a wrapper exists.
    Cancelled = true;
    CloseWindow();
}

// Writes every row as name, comma and tag, joined by "||", the form LoadFavorites reads. Additions
// and deletions live in the popup alone until this runs.
void winDBConnection::Event_Close()
{
    // Without loaded preferences LoadFavorites read nothing, so writing here would store a list
    // that lacks the saved entries.
    if (!PreferencesModule::PrefsLoaded())
        return;
    QStringList items;
    for (int row = 0; row < mFavorites->count(); ++row)
        items << mFavorites->itemText(row) + QLatin1Char(',') + mFavorites->itemData(row).toString();
    PreferencesModule::SetPref(QStringLiteral("ConnectionFavorites"), QStringLiteral("Array"), items.join(QStringLiteral("||")));
    PreferencesModule::SavePrefs();
}

void winDBConnection::CloseWindow()
{
    if (!mClosed) {
        // Set before the work starts, so that a second close arriving meanwhile does not store the
        // favourites again.
        mClosed = true;
        // The window's Close event. A favourites file that cannot be written
        // is told and the window closes all the same: passed on, the failure
        // would end the program.
        try {
            Event_Close();
        } catch (const IOException& failure) {
            Prompts::instance().MsgBox(failure.message());
        }
    }
    // The result is Accepted even after a cancel; Cancelled and oDBWrapper carry the real answer.
    done(QDialog::Accepted);
}

void winDBConnection::reject()
{
    // The close box: the window closes without an answer of its own.
    CloseWindow();
}

void winDBConnection::closeEvent(QCloseEvent* event)
{
    // Takes the place of QDialog's own handling, so closing from the title bar also stores the
    // favourites.
    CloseWindow();
    event->accept();
}

// ---- dialog table ------------------------------------------------------------------

std::shared_ptr<DBWrapper> RequestConnection(QWidget* parent, const QString& connectionText)
{
    // Goes through the dialog table, so InstallDataSourceDialogs must have run before this can
    // open the window.
    const QVariant answer = ReportKitDialogs::Open(QStringLiteral("winDBConnection"), parent, {connectionText});
    // The type is compared exactly, so an invalid or foreign answer falls through to nullptr. A
    // cancelled window answers with the right type holding a null pointer, which callers see the
    // same way.
    if (answer.metaType() == QMetaType::fromType<std::shared_ptr<DBWrapper>>())
        return answer.value<std::shared_ptr<DBWrapper>>();
    return nullptr;
}

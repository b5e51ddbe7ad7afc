/*
 * Lets the user edit the mail server settings and the column sorting choice in a dialog backed by
 * the preferences store. The constructor creates the controls, connects their change signals to
 * the store and only then calls Open to fill them from it, so loading runs through the same
 * handlers as typing. Edits reach the store as they are made; OK adds the SavePrefs call and
 * closes the dialog only if that succeeds. Cancel, Escape and the close box all end in one
 * handler, which rejects the dialog.
 */
#include "reports/kit/designer/winPreferences.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/MenuTags.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Ignoring case lets both a stored "True" and the "true" that a boolean QVariant converts to
// count. Everything else, an empty value or "1" included, reads as false.
bool readsTrue(const QVariant& value) { return value.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    return l;
}

QLineEdit* field(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(x, y, w, h);
    return f;
}

} // namespace

// Turns the text into UTF-8, then base64, broken by "\n" after every 76 characters, with none at
// the end. A text of 60 bytes gives 80 characters, stored as 76, a line break and 4; one of 57
// bytes gives exactly 76 and no break. DecodePassword reverses this.
QString winPreferences::EncodePassword(const QString& clear)
{
    const QByteArray base64 = clear.toUtf8().toBase64();
    QByteArray lines;
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        if (i > 0)
            lines += '\n';
        lines += base64.mid(i, 76);
    }
    return QString::fromLatin1(lines);
}

QString winPreferences::DecodePassword(const QString& stored)
{
    // The line breaks must go first: the strict decoding below rejects any character outside the
    // base64 alphabet, and breaks are among them. A value that fails to decode gives an empty
    // string instead of a partial password.
    QByteArray bytes = stored.toLatin1();
    bytes.replace('\r', QByteArray()).replace('\n', QByteArray());
    const auto decoded = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

winPreferences::winPreferences(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winPreferences"));
    setWindowTitle(mDesignerStrings::Preferences());
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(440, 320));

    // The group box is a sibling of the controls drawn inside it, not their parent. It is created
    // first so that they stack above it; moving, hiding or disabling it would not affect them.
    grpEmailSettings = new QGroupBox(QStringLiteral("Mail Server"), this);
    grpEmailSettings->setObjectName(QStringLiteral("grpEmailSettings"));
    grpEmailSettings->setGeometry(20, 12, 400, 218);
    // The group's controls are placed in window coordinates, as laid out.
    lblEmailServer = label(this, "lblEmailServer", mStrings::EMail_Server_Address(), 40, 38, 138, 20);
    txtServerAddress = field(this, "txtServerAddress", 190, 37, 220, 22);
    lblEmailPort = label(this, "lblEmailPort", mStrings::EMail_Server_Port(), 40, 70, 138, 20);
    txtServerPort = field(this, "txtServerPort", 190, 69, 52, 22);
    lblEmailUsername = label(this, "lblEmailUsername", mStrings::EMail_Username(), 40, 103, 138, 20);
    txtServerUserName = field(this, "txtServerUserName", 190, 102, 210, 22);
    lblEmailPassword = label(this, "lblEmailPassword", mStrings::EMail_Password(), 40, 136, 138, 19);
    txtServerPassword = field(this, "txtServerPassword", 190, 134, 210, 22);
    // Only the display is masked: text() and textChanged still carry the typed characters, which
    // the handler below encodes.
    txtServerPassword->setEchoMode(QLineEdit::Password);
    lblEmailConnectionType = label(this, "lblEmailConnectionType", mStrings::EMail_Connection_Type(), 40, 168, 146, 19);
    pmConnectionType = new QComboBox(this);
    pmConnectionType->setObjectName(QStringLiteral("pmConnectionType"));
    pmConnectionType->setGeometry(190, 166, 184, 20);
    chkUseSecureConnection = new QCheckBox(mStrings::EMail_Secure_Connection(), this);
    chkUseSecureConnection->setObjectName(QStringLiteral("chkUseSecureConnection"));
    chkUseSecureConnection->setGeometry(40, 196, 202, 20);
    chkSortDBColumns = new QCheckBox(QStringLiteral("Sort database columns alphabetically in source list"), this);
    chkSortDBColumns->setObjectName(QStringLiteral("chkSortDBColumns"));
    chkSortDBColumns->setGeometry(20, 242, 382, 20);
    ccOKCancelInstance = new ccOKCancel(this);
    ccOKCancelInstance->setObjectName(QStringLiteral("ccOKCancelInstance"));
    ccOKCancelInstance->PlaceBottomRight(20);

    setTabOrder(txtServerAddress, txtServerPort);
    setTabOrder(txtServerPort, txtServerUserName);
    setTabOrder(txtServerUserName, txtServerPassword);
    setTabOrder(txtServerPassword, pmConnectionType);
    setTabOrder(pmConnectionType, chkUseSecureConnection);
    setTabOrder(chkUseSecureConnection, chkSortDBColumns);

    // Every change goes into the store's memory at once, the values set at
    // open among them; Cancel undoes none of it.
    using PreferencesModule::SetPref;
    // The name is captured by value, since the connection lives on after the constructor and its
    // temporary strings are gone.
    const auto storeText = [this](QLineEdit* field, const QString& name) {
        connect(field, &QLineEdit::textChanged, this,
                [name](const QString& text) { SetPref(name, QStringLiteral("String"), text); });
    };
    storeText(txtServerAddress, QStringLiteral("ServerAddress"));
    storeText(txtServerPort, QStringLiteral("ServerPort"));
    storeText(txtServerUserName, QStringLiteral("ServerUserName"));
    connect(txtServerPassword, &QLineEdit::textChanged, this, [](const QString& text) {
        SetPref(QStringLiteral("ServerPassword"), QStringLiteral("String"), EncodePassword(text));
    });
    connect(pmConnectionType, &QComboBox::currentIndexChanged, this, [this] { pmConnectionType_Change(); });
    connect(chkUseSecureConnection, &QCheckBox::toggled, this, [this](bool on) {
        SetPref(QStringLiteral("EMailSecureConnection"), QStringLiteral("boolean"), on);
        // With the box off, the connection type can't be changed but keeps its selection and its
        // stored value.
        pmConnectionType->setEnabled(on);
    });
    connect(chkSortDBColumns, &QCheckBox::toggled, this,
            [](bool on) { SetPref(QStringLiteral("DontSortFieldnames"), QStringLiteral("boolean"), !on); });

    // Must come after the connections above: ticking the secure box while loading relies on them
    // just as a click does.
    Open();

    connect(ccOKCancelInstance, &ccOKCancel::OKClicked, this, [this] { ccOKCancelInstance_OKClicked(); });
    connect(ccOKCancelInstance, &ccOKCancel::CancelClicked, this, [this] { ccOKCancelInstance_CancelClicked(); });
    ccOKCancelInstance->OpenStep();
}

void winPreferences::Open()
{
    using PreferencesModule::GetPref;
    // A new window's fields are empty: an empty value raises no change and
    // stores nothing.
    txtServerAddress->setText(GetPref(QStringLiteral("ServerAddress")).toString());
    txtServerPort->setText(GetPref(QStringLiteral("ServerPort")).toString());
    txtServerUserName->setText(GetPref(QStringLiteral("ServerUserName")).toString());
    txtServerPassword->setText(DecodePassword(GetPref(QStringLiteral("ServerPassword")).toString()));

    {
        // Clearing the box and adding its first row both move the current index. Unblocked, that
        // would run pmConnectionType_Change and overwrite the stored type before it is read below.
        const QSignalBlocker filling(pmConnectionType);
        pmConnectionType->clear();
        AddRowWithTag(pmConnectionType, QStringLiteral("SSL v2.3"), 1);
        AddRowWithTag(pmConnectionType, QStringLiteral("TLS v1"), 3);
        AddRowWithTag(pmConnectionType, QStringLiteral("TLS v1.1"), 4);
        AddRowWithTag(pmConnectionType, QStringLiteral("TLS v1.2"), 5);
        const qint64 type = GetPref(QStringLiteral("ConnectionType")).toLongLong();
        // Starts from the last row, which stays selected when no tag matches. A stored 4 stops the
        // loop at row 2; a stored 2, or a value that is not a number and so reads as 0, leaves row
        // 3.
        int row = pmConnectionType->count() - 1;
        for (int i = 0; i < pmConnectionType->count(); ++i)
            if (pmConnectionType->itemData(i).toLongLong() == type) {
                row = i;
                break;
            }
        pmConnectionType->setCurrentIndex(row);
    }
    // The selection is stored as a change is: an unlisted type becomes 5.
    pmConnectionType_Change();

    const bool secure = readsTrue(GetPref(QStringLiteral("EMailSecureConnection")));
    chkUseSecureConnection->setChecked(secure);
    // Needed besides the toggled handler: a new check box is already off, so setChecked(false)
    // raises no signal and the combo box would stay enabled.
    pmConnectionType->setEnabled(secure);

    // The preference has the opposite sense of the check box, so it is negated here and again when
    // stored. A value that doesn't read as true, such as an empty one, therefore shows the box
    // ticked.
    chkSortDBColumns->setChecked(!readsTrue(GetPref(QStringLiteral("DontSortFieldnames"))));
}

void winPreferences::pmConnectionType_Change()
{
    PreferencesModule::SetPref(QStringLiteral("ConnectionType"), QStringLiteral("Integer"),
                               pmConnectionType->currentData().toLongLong());
}

void winPreferences::ccOKCancelInstance_OKClicked()
{
    try {
        // The edits are already in the store, so saving needs nothing from the controls. accept()
        // is reached only when no exception came out of this call.
        PreferencesModule::SavePrefs();
    } catch (const OrvException&) {
        // Left to the unhandled-failure handling, a preferences file that cannot
        // be written would end the program. The window stays open with the edits.
        return;
    }
    accept();
}

// The call names QDialog explicitly because this class's own reject() emits CancelClicked, which
// leads back here; an unqualified call would recurse without end.
void winPreferences::ccOKCancelInstance_CancelClicked() { QDialog::reject(); }

// Escape and the close box come here: they only press Cancel.
void winPreferences::reject() { Q_EMIT ccOKCancelInstance->CancelClicked(); }

/*
 * Builds the entry panels from absolutely placed captions and line edits, and reports through a
 * signal whether the entries are complete. AddField ties each field's text change to the panel's
 * virtual TestCanConnect, so derived classes supply just their rows and their completeness rule.
 * The panels hold no connection state; the window reads the fields when it connects.
 */
#include "reports/datasource/ccPAF_ConnectPanels.h"

#include "reports/kit/strings/mStrings.h"

namespace {

constexpr int kLabelWidth = 128;
constexpr int kFieldLeft = 140;
constexpr int kWideField = 359;

} // namespace

ccPAF_ConnectPanel::ccPAF_ConnectPanel(const QSize& size, QWidget* parent) : QWidget(parent)
{
    resize(size);
    setFocusPolicy(Qt::NoFocus);
}

// The index is a lookup key chosen by the caller, not a running count: the ODBC panel uses 0, 2
// and 3, so stLabel(1) gives nullptr there.
QLabel* ccPAF_ConnectPanel::AddLabel(int index, const QString& text, int top)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("stLabel"));
    label->setProperty("index", index);
    label->setGeometry(0, top, kLabelWidth, 20);
    return label;
}

QLineEdit* ccPAF_ConnectPanel::AddField(const char* name, int top, int width, bool masked)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(kFieldLeft, top, width, 22);
    if (masked)
        field->setEchoMode(QLineEdit::Password);
    // Every change counts, the window's assignments as much as typing.
    connect(field, &QLineEdit::textChanged, this, [this] { TestCanConnect(); });
    // The first field added gets the focus in Opened, so the order of the AddField calls matters:
    // DSN for ODBC, host for a server.
    if (!mFirstField)
        mFirstField = field;
    return field;
}

QLabel* ccPAF_ConnectPanel::stLabel(int index) const
{
    for (QLabel* label : findChildren<QLabel*>(QStringLiteral("stLabel"), Qt::FindDirectChildrenOnly))
        if (label->property("index").toInt() == index)
            return label;
    return nullptr;
}

void ccPAF_ConnectPanel::Opened()
{
    if (mFirstField)
        mFirstField->setFocus();
}

// ---- ODBC --------------------------------------------------------------------------

ccPAF_ODBCConnect::ccPAF_ODBCConnect(QWidget* parent) : ccPAF_ConnectPanel(QSize(499, 82), parent)
{
    setObjectName(QStringLiteral("ccPAF_ODBCConnect"));
    AddLabel(0, QStringLiteral("DSN"), 0);
    AddLabel(2, mStrings::Username(), 30);
    AddLabel(3, mStrings::Password(), 60);
    // Set no text before all three pointers are assigned: a text change runs TestCanConnect, which
    // reads every one of them.
    mDSN = AddField("txtDSN", 0, kWideField);
    mUser = AddField("txtUser", 30, kWideField);
    mPass = AddField("txtPass", 60, kWideField, true);
}

void ccPAF_ODBCConnect::TestCanConnect()
{
    const QString dsn = mDSN->text();
    // For example "DSN=shop;uid=a;pwd=b" passes with the user and password fields empty, as case
    // is ignored.
    if (dsn.contains(QLatin1String("UID"), Qt::CaseInsensitive) && dsn.contains(QLatin1String("PWD"), Qt::CaseInsensitive)) {
        Q_EMIT ConnectOK(true);
        return;
    }
    Q_EMIT ConnectOK(!dsn.isEmpty() && !mUser->text().isEmpty() && !mPass->text().isEmpty());
}

// ---- server ------------------------------------------------------------------------

ccPAF_ServerConnect::ccPAF_ServerConnect(QWidget* parent) : ccPAF_ConnectPanel(QSize(499, 146), parent)
{
    setObjectName(QStringLiteral("ccPAF_ServerConnect"));
    AddLabel(0, mStrings::Host(), 0);
    // The port caption has its own name and no index, so stLabel does not find it; HidePort
    // reaches it through the member.
    mPortLabel = new QLabel(mStrings::Port(), this);
    mPortLabel->setObjectName(QStringLiteral("lblPort"));
    mPortLabel->setGeometry(0, 32, kLabelWidth, 20);
    AddLabel(5, mStrings::Database(), 64);
    AddLabel(2, mStrings::Username_2(), 94);
    AddLabel(3, mStrings::Password(), 124);
    mHost = AddField("txtHost", 0, kWideField);
    mPort = AddField("txtPort", 32, 80);
    mDatabase = AddField("txtDatabase", 64, kWideField);
    mUser = AddField("txtUser", 94, kWideField);
    mPass = AddField("txtPass", 124, kWideField, true);
}

void ccPAF_ServerConnect::HidePort(bool hide)
{
    mPortLabel->setVisible(!hide);
    mPort->setVisible(!hide);
}

void ccPAF_ServerConnect::TestCanConnect()
{
    // Just emptiness is tested here; turning the port text into a number is left to the connect
    // step.
    Q_EMIT ConnectOK(!mHost->text().isEmpty() && !mPort->text().isEmpty() && !mDatabase->text().isEmpty()
                     && !mUser->text().isEmpty());
}

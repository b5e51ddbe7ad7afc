/*
 * Asks whether the production information may be used for publicity and, if the user agrees,
 * passes a ready-made message to the desktop as a mailto: link. The constructor builds the whole
 * window, and ShowDialog blocks until one of the two buttons or the close box ends it. Agreeing
 * runs PrepareEmail, which takes the open show's database, lets MailtoText wrap the lines from
 * MailBody in a percent-encoded link and opens that link. Both text builders are static and need
 * only a database pointer, so they work without a dialog. Declining closes the window and touches
 * neither the database nor the desktop.
 */
#include "production/dlogEmailPermission.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/ProductInfo.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/EventGuard.h"
#include "platform/desktop/SystemLinks.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>

namespace {

// A mailto: body marks its line breaks as CR LF, which percent-encoding turns into %0D%0A, so a
// bare LF would not follow the standard.
const QString kLineEnd = QStringLiteral("\r\n");

// The parent owns the label, so nobody deletes it by hand. The rectangle is in the parent's
// coordinates, and word wrap is needed because both questions are longer than one line of it.
QLabel* question(QWidget* parent, const char* name, const QString& text, const QRect& at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(at);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// As with the labels, the parent owns the button. The caller connects it, as nothing is wired
// here.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setGeometry(at);
    return push;
}

} // namespace

dlogEmailPermission::dlogEmailPermission(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogEmailPermission"));
    setWindowTitle(QStringLiteral("Email Production Information"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(600, 231));

    mLabel1 = question(this, "Label1",
                       QStringLiteral("Would you mind if we email the production information to Halvercraft so they may "
                                      "include details of who is using Orvane in their newsletter and press releases ?"),
                       QRect(20, 20, 560, 60));
    mLabel2 = question(this, "Label2",
                       QStringLiteral("Clicking on the Email button will prepare an email in your email application that you "
                                      "can send directly. Feel free to edit the email if you wish to add or remove any "
                                      "information. By sending the email, you are consenting that the production "
                                      "information in the email may be used for marketing purposes."),
                       QRect(20, 92, 560, 76));
    mPushOK = button(this, "pushOK", QStringLiteral("Email"), QRect(500, 191, 80, 20));
    mPushCancel = button(this, "pushCancel", QStringLiteral("Do Not Email"), QRect(388, 191, 100, 20));
    // Return is "Do Not Email", Escape is "Email".
    DialogKeys::Set(this, mPushCancel, mPushOK);
    setTabOrder(mPushOK, mPushCancel);
    // Passing this as the context ends the connection with the dialog, so the captured pointer
    // cannot outlive it.
    connect(mPushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogEmailPermission.pushOK_Action"), [this] { pushOK_Action(); }));
    connect(mPushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogEmailPermission.pushCancel_Action"), [this] { pushCancel_Action(); }));
    // Comes last because the swap works on both buttons, which must already exist and have their
    // places.
    Event_Open();
}

void dlogEmailPermission::Event_Open() { SwapButtonPositions(mPushOK, mPushCancel); }

void dlogEmailPermission::ShowDialog() { exec(); }

// The message is prepared while the dialog is still open, and only then does it close. ShowDialog
// drops the result code, so its caller cannot tell the two answers apart.
void dlogEmailPermission::pushOK_Action()
{
    PrepareEmail();
    done(QDialog::Accepted);
}

void dlogEmailPermission::pushCancel_Action() { done(QDialog::Rejected); }

// QDialog sends the close box here. The call goes on to done() and not back to reject(), so it
// does not loop.
void dlogEmailPermission::reject() { pushCancel_Action(); }

QString dlogEmailPermission::MailBody(SQLiteDatabase* db)
{
    // A null database, a failed query and an empty table all end the same way, with an empty body.
    auto rs = db ? db->SQLSelect(QStringLiteral("SELECT * FROM ProductionInfo")) : nullptr;
    if (!rs || rs->RecordCount() == 0)
        return QString();
    rs->MoveFirst();
    // Reads by column name from the row MoveFirst selected; later rows are ignored.
    auto value = [&](const char* column) { return rs->FieldText(QString::fromLatin1(column)); };
    QString body;
    auto line = [&](const QString& text) { body += text + kLineEnd; };
    // The label is written even when its column is empty, so a show without a producer still gets
    // the line "Producer : ", ready to be filled in by hand.
    auto labelled = [&](const char* label, const char* column) { line(QString::fromLatin1(label) + value(column)); };
    labelled("Production Title : ", "ProductionTitle");
    labelled("Production Venue : ", "ProductionVenue");
    labelled("Production City : ", "ProductionCity");
    labelled("Production Country : ", "ProductionCountry");
    // Unlike the labelled lines, this one is left out altogether when the column is absent or
    // holds no valid date. The date is spelled out in the long form of the application's default
    // locale.
    if (DatabaseField* premiere = rs->Field(QStringLiteral("ProductionPremiereDate"))) {
        const QDateTime date = premiere->DateValue();
        if (date.isValid())
            line(QStringLiteral("Production Premiere Date : ") + QLocale().toString(date.date(), QLocale::LongFormat));
    }
    // An empty text adds just the CR LF, which shows as a blank line between two groups.
    line(QString());
    labelled("Lighting Designer : ", "ProductionLightingDesignerName");
    labelled("Associate Lighting Designer : ", "ProductionAssocLightingDesignerName");
    labelled("Assistant Lighting Designer : ", "ProductionAssistLightingDesignerName");
    labelled("Lighting Programmer : ", "ProductionLightingProgrammerName");
    labelled("Production Electrician : ", "ProductionLightingProdLXName");
    labelled("Lighting Supervisor : ", "ProductionLightingSupervisorName");
    labelled("Lighting Supplier : ", "ProductionLightingSupplierName");
    line(QString());
    labelled("Producer : ", "ProductionProducerName");
    labelled("Director : ", "ProductionDirectorName");
    labelled("Set Designer : ", "ProductionSetDesignerName");
    labelled("Projection Designer : ", "ProductionProjectionDesignerName");
    labelled("Projection Programmer : ", "ProductionProjectionProgrammerName");
    labelled("Costume Designer : ", "ProductionCostumeDesignerName");
    // The user names these two roles, so the title column serves as the label: a title of
    // "Choreographer" starts the line with "Choreographer : ". An empty title drops the line, even
    // if a name is present.
    for (const auto& [title, name] : {std::pair{"ProductionCreativeTeamMisc1Title", "ProductionCreativeTeamMisc1Name"},
                                      std::pair{"ProductionCreativeTeamMisc2Title", "ProductionCreativeTeamMisc2Name"}})
        if (!value(title).isEmpty())
            line(value(title) + QStringLiteral(" : ") + value(name));
    line(QString());
    return body;
}

QByteArray dlogEmailPermission::MailtoText(SQLiteDatabase* db)
{
    // Every piece is encoded on its own, so nothing in the show's texts can
    // add a recipient or a parameter (an attachment) to the message.
    auto encoded = [](const QString& text) { return QUrl::toPercentEncoding(text); };
    // The comma, "?subject=" and "&body=" stay unencoded because they are the link's own
    // structure. Inside the texts the same characters are escaped: a title "Fire & Ice" becomes
    // "Fire%20%26%20Ice", so its ampersand cannot end the body early.
    return QByteArrayLiteral("mailto:") + encoded(ProductInfo::MarketingEmailAddress()) + ','
           + encoded(ProductInfo::SupportEmailAddress()) + QByteArrayLiteral("?subject=")
           + encoded(QStringLiteral("Orvane Production Information")) + QByteArrayLiteral("&body=") + encoded(MailBody(db));
}

void dlogEmailPermission::PrepareEmail()
{
    // The local shared pointer keeps the database alive while MailtoText works with the raw one.
    std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    // The outcome of the hand-over is not reported: the mail program has it or not.
    SystemLinks::ShowURL(QUrl::fromEncoded(MailtoText(db.get()), QUrl::StrictMode));
}

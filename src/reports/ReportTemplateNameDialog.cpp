/*
 * Builds a fixed-size modal prompt for one line of text and passes the answer back through
 * mNameString. The constructor lays out the controls, connects the buttons and runs Event_Open; a
 * derived class then calls RunDialog, which blocks until the dialog closes. Only the OK handler
 * stores the field's text, so cancelling a fresh dialog leaves the empty text set by Event_Open.
 */
#include "reports/ReportTemplateNameDialog.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ReportTemplateNameDialog::ReportTemplateNameDialog(const QString& objectName, const QString& title, const QString& prompt,
                                                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(414, 120));

    Label1 = new QLabel(prompt, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 14, 374, 20);
    Label1->setAlignment(Qt::AlignCenter);

    textName = new QLineEdit(this);
    textName->setObjectName(QStringLiteral("textName"));
    textName->setGeometry(20, 46, 374, 22);

    // The stored layout has Cancel on the left; Event_Open exchanges them.
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(314, 80, 80, 20);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(222, 80, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    setTabOrder(textName, pushOK);
    setTabOrder(pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // Comes last because the swap needs both buttons created and placed.
    Event_Open();
}

void ReportTemplateNameDialog::Event_Open()
{
    modMessages::SwapButtonPositions(pushOK, pushCancel);
    mNameString.clear();
}

QString ReportTemplateNameDialog::RunDialog()
{
    // The result code is not used, so an empty answer can mean either a cancel or OK on an empty
    // field.
    exec();
    return mNameString;
}

void ReportTemplateNameDialog::pushOK_Action()
{
    // Stored before accept(), which closes the dialog and lets RunDialog return this text.
    mNameString = textName->text();
    accept();
}

void ReportTemplateNameDialog::pushCancel_Action() { reject(); }

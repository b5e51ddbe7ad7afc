#include "reports/dlogRenameReportTemplate.h"

#include "common/modMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogRenameReportTemplate::dlogRenameReportTemplate(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogRenameReportTemplate"));
    setWindowTitle(QStringLiteral("Rename Report Template"));
    setFixedSize(414, 120);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Enter new name for Report Template"), this);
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
    pushOK->setDefault(true);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(222, 80, 80, 20);
    pushCancel->setAutoDefault(false);

    setTabOrder(textName, pushOK);
    setTabOrder(pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    Event_Open();
}

void dlogRenameReportTemplate::Event_Open()
{
    modMessages::SwapButtonPositions(pushOK, pushCancel);
    mNameString.clear();
}

QString dlogRenameReportTemplate::ShowDialog(const QString& name)
{
    textName->setText(name);
    exec();
    return mNameString;
}

void dlogRenameReportTemplate::pushOK_Action()
{
    mNameString = textName->text();
    accept();
}

void dlogRenameReportTemplate::pushCancel_Action() { reject(); }

#include "app/dlogNameCopiedReportTemplate.h"

#include "common/modMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogNameCopiedReportTemplate::dlogNameCopiedReportTemplate(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogNameCopiedReportTemplate"));
    setWindowTitle(QStringLiteral("Name Report Template"));
    setFixedSize(414, 120);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Enter a name for the copied Report Template"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 14, 374, 20);
    Label1->setAlignment(Qt::AlignCenter);

    textName = new QLineEdit(this);
    textName->setObjectName(QStringLiteral("textName"));
    textName->setGeometry(20, 46, 374, 22);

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
    connect(pushOK, &QPushButton::clicked, this, &dlogNameCopiedReportTemplate::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogNameCopiedReportTemplate::pushCancel_Action);
    Event_Open();
}

void dlogNameCopiedReportTemplate::Event_Open()
{
    modMessages::SwapButtonPositions(pushOK, pushCancel);
    mNameString.clear();
}

QString dlogNameCopiedReportTemplate::ShowDialog(const QString& name)
{
    if (!name.isEmpty())
        textName->setText(name);
    exec();
    return mNameString;
}

void dlogNameCopiedReportTemplate::pushOK_Action()
{
    mNameString = textName->text();
    accept();
}

void dlogNameCopiedReportTemplate::pushCancel_Action() { reject(); }

bool dlogNameCopiedReportTemplate::IsAcceptableTemplateName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

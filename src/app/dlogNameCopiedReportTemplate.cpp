#include "app/dlogNameCopiedReportTemplate.h"

#include <QLineEdit>

dlogNameCopiedReportTemplate::dlogNameCopiedReportTemplate(QWidget* parent)
    : ReportTemplateNameDialog(QStringLiteral("dlogNameCopiedReportTemplate"), QStringLiteral("Name Report Template"),
                               QStringLiteral("Enter a name for the copied Report Template"), parent)
{}

QString dlogNameCopiedReportTemplate::ShowDialog(const QString& name)
{
    if (!name.isEmpty())
        textName->setText(name);
    return RunDialog();
}

bool dlogNameCopiedReportTemplate::IsAcceptableTemplateName(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

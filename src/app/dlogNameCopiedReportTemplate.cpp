/*
 * Adds a preset name to the shared name dialog: a non-empty name is put in the field before the
 * dialog runs, and RunDialog's result is passed back unchanged.
 */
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
